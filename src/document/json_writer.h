// A small writer of JSON text: objects, arrays, whole numbers, booleans,
// fixed words and German text, with every comma put in by the writer.
// Names and words are this program's own ASCII words, which need no
// escaping. Pure: no I/O.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON value, member by member, into a string.
class JsonWriter {
  public:
    // Opens an object, {.
    void begin_object();

    // Closes the innermost object, }.
    void end_object();

    // Opens an array, [.
    void begin_array();

    // Closes the innermost array, ].
    void end_array();

    // Names the next value of the innermost object, "name":.
    void key(std::string_view name);

    // Writes a whole number.
    void integer(std::int64_t value);

    // Writes true or false.
    void boolean(bool value);

    // Writes null.
    void null();

    // Writes a fixed word as a string, "word"; it holds no quote, backslash
    // or control character.
    void word(std::string_view text);

    // Writes UTF-8 text as a string, its quotes, backslashes and control
    // characters escaped.
    void string(std::string_view text);

    // Writes the member "name": value.
    void integer_field(std::string_view name, std::int64_t value);

    // Writes the member "name":"word".
    void word_field(std::string_view name, std::string_view text);

    // Writes an array of whole numbers.
    template <class List>
    void integers(const List &values)
    {
        begin_array();
        for (const auto &value : values)
            integer(value);
        end_array();
    }

    // The text written so far.
    const std::string &text() const { return out_; }

  private:
    // Puts the comma before a value that follows another in its container.
    void before_value();

    void open(char bracket);
    void close(char bracket);

    std::string out_;
    std::vector<bool> empty_; // per open container: nothing in it yet
    bool after_key_ = false;  // a key waits for its value
};
