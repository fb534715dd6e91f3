// Text as XML holds it, for every output written in XML. Pure: no I/O.
#pragma once

#include <string>
#include <string_view>

// `text` with &, <, >, " and ' as XML's entities, and the characters XML
// 1.0 allows nowhere replaced.
std::string xml_text(std::string_view text);
