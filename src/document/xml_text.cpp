// Text made safe to stand in XML: in Moodle's question banks and in the
// SVG files of pictures.
#include "document/xml_text.h"

std::string xml_text(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            // XML 1.0 allows no control character but tab and line feed,
            // and neither U+FFFE nor U+FFFF.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' &&
                c != '\n') {
                out += ' ';
            } else if (text.substr(i, 3) == "\xef\xbf\xbe" ||
                       text.substr(i, 3) == "\xef\xbf\xbf") {
                out += "\xef\xbf\xbd";
                i += 2;
            } else {
                out += c;
            }
        }
    }
    return out;
}
