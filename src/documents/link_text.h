// The text of a link's values: percent-decoding as the page's
// URLSearchParams reads a fragment, percent-encoding as its
// encodeURIComponent writes one, and a teacher's text kept on one line.
// Pure: no I/O.
#pragma once

#include <string>
#include <string_view>

// The text of a link's value: "+" a space, "%C3%A4" a byte each, a stray
// "%" itself; ill-formed UTF-8 each one U+FFFD, as the page decodes it.
std::string percent_decoded(std::string_view text);

// `bytes` as valid UTF-8: each ill-formed part (the longest that starts a
// sequence and breaks off, or a single byte) one U+FFFD, as the page's
// URLSearchParams decodes a link.
std::string valid_utf8(std::string_view bytes);

// `text` percent-encoded as the page's encodeURIComponent writes it.
std::string percent_encoded(std::string_view text);

// A teacher's title or line as the page keeps it: white space of any
// kind run together into one space, none at either end, and no control
// character.
std::string one_line(std::string_view text);

// `text` with each control character shown as U+FFFD, for a message that
// quotes what a link or command line holds.
std::string visible(std::string_view text);
