// A step's form as JSON for the page: {"title": ..., "items": [item, ...]},
// each item {"note": sentence}, {"number": name, "label": ...},
// {"choice": name, "question": ..., "options": [[value, words], ...]} or
// {"group": heading, "when": [choice, value], "items": [...]}. Pure: no
// I/O.
#pragma once

#include "document/form.h"
#include "document/json_writer.h"

#include <vector>

// Writes the forms of an exercise's steps as a JSON array.
void write_forms(JsonWriter &json, const std::vector<StepForm> &forms);
