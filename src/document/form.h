// What a step of practice asks, as the page shows it: a sentence, fields
// for numbers and for a line such as an equation, questions with answers
// to choose from, and a group of fields shown only for one answer. The kind of
// exercise writes it once; the page only sets it out and sends back what was
// typed, by the fields' names. Pure: no I/O.
#pragma once

#include <array>
#include <string>
#include <vector>

// One item of a step's form.
struct FormItem {
    enum class Kind {
        note,   // a sentence on what to do
        number, // a field for a number
        line,   // a wider field for a line of text, such as an equation
        choice, // a question with answers to choose from
        group,  // fields shown only for one answer of a choice
    };
    Kind kind;
    std::string name; // number, line, choice: the field's name for the
                      // check
    std::string text; // note: the sentence; number, line: the label;
                      // choice: the question; group: its heading
    std::vector<std::array<std::string, 2>> options =
        {}; // choice: each
            // answer's value and words
    std::array<std::string, 2> shown_when =
        {}; // group: the name of the
            // choice and the value of the answer that shows it
    std::vector<FormItem> items = {}; // group: its fields
};

// A step's form: its title and its items.
struct StepForm {
    std::string title;           // "Schritt 1: ..."
    std::vector<FormItem> items; // in the order shown
};

// A sentence on what to do.
FormItem note(std::string text);

// A field for a number named `name`, labelled `label`.
FormItem number_field(std::string name, std::string label);

// A field for a line of text named `name`, labelled `label`.
FormItem line_field(std::string name, std::string label);

// A question `question` answered by one of `options`, each a value and
// its words.
FormItem choice(std::string name, std::string question,
                std::vector<std::array<std::string, 2>> options);

// Fields under `heading`, shown where the choice `choice_name` has the
// answer `value`.
FormItem group_shown_when(std::string heading, std::string choice_name,
                          std::string value, std::vector<FormItem> items);
