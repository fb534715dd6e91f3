// The commas of JSON: a value is preceded by one unless it is the first in
// its container or the value of a key.
#include "document/json_writer.h"

#include <cassert>

// Appends JSON to one string and settles each comma from a stack that holds one flag per open
// container. Values, keys and opening brackets all pass through before_value first; a key then
// sets after_key_, so its value gets no comma. For {"a":1,"b":2} the comma comes with the key b,
// since a has cleared the flag. Containers close in reverse order of opening.
void JsonWriter::before_value()
{
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (empty_.empty())
        return;
    if (!empty_.back())
        out_ += ',';
    empty_.back() = false;
}

void JsonWriter::open(char bracket)
{
    before_value();
    out_ += bracket;
    // Pushed only after before_value, which must see the flag of the outer container, not of this
    // one.
    empty_.push_back(true);
}

void JsonWriter::close(char bracket)
{
    // A key still waiting for its value may not be closed over.
    assert(!empty_.empty() && !after_key_);
    empty_.pop_back();
    out_ += bracket;
}

void JsonWriter::begin_object()
{
    open('{');
}

void JsonWriter::end_object()
{
    close('}');
}

void JsonWriter::begin_array()
{
    open('[');
}

void JsonWriter::end_array()
{
    close(']');
}

void JsonWriter::key(std::string_view name)
{
    before_value();
    out_ += '"';
    out_ += name;
    out_ += "\":";
    after_key_ = true;
}

void JsonWriter::integer(std::int64_t value)
{
    before_value();
    out_ += std::to_string(value);
}

void JsonWriter::boolean(bool value)
{
    before_value();
    out_ += value ? "true" : "false";
}

void JsonWriter::null()
{
    before_value();
    out_ += "null";
}

void JsonWriter::word(std::string_view text)
{
    before_value();
    out_ += '"';
    out_ += text;
    out_ += '"';
}

void JsonWriter::string(std::string_view text)
{
    before_value();
    out_ += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out_ += "\\u00";
            out_ += hex[(c >> 4) & 0xf];
            out_ += hex[c & 0xf];
        } else {
            out_ += c;
        }
    }
    out_ += '"';
}

void JsonWriter::integer_field(std::string_view name, std::int64_t value)
{
    key(name);
    integer(value);
}

void JsonWriter::word_field(std::string_view name, std::string_view text)
{
    key(name);
    word(text);
}
