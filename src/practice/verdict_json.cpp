// Writing a verdict as JSON. Its sentences may quote what a student typed,
// so every string is escaped here rather than trusted.
#include "practice/verdict_json.h"

namespace {

constexpr char hex_digits[] = "0123456789abcdef";

// Adds the surrounding quotes itself, so empty text gives a valid empty JSON string. Bytes from
// 0x80 up, as in UTF-8 umlauts, pass unchanged; without the unsigned cast a signed char would make
// them negative and escape them.
std::string quoted(const std::string &text)
{
    std::string made = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            made += '\\';
            made += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            const auto code = static_cast<unsigned char>(c);
            made += "\\u00";
            made += hex_digits[code >> 4];
            made += hex_digits[code & 0xf];
        } else {
            made += c;
        }
    }
    return made + "\"";
}

const char *judgement_word(Judgement judgement)
{
    switch (judgement) {
    case Judgement::right:
        return "richtig";
    case Judgement::wrong:
        return "falsch";
    case Judgement::unreadable:
        break;
    }
    // Also reached by a value outside the enumeration, so the result is never null.
    return "unlesbar";
}

} // namespace

std::string verdict_json(const Verdict &verdict)
{
    // The judgement word skips quoted because it is one of three fixed words with nothing to
    // escape.
    return std::string("{\"urteil\":\"") + judgement_word(verdict.judgement) +
           "\",\"fehler\":" + quoted(verdict.mistake) +
           ",\"satz\":" + quoted(verdict.sentence) +
           ",\"hinweis\":" + quoted(verdict.hint) + "}";
}

std::string no_exercise_json()
{
    return verdict_json(cannot_check());
}
