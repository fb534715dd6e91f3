// The builders of a step's form.
#include "document/form.h"

#include <utility>

// Fills FormItem by position: kind, name, text, options, shown_when, items. A new or moved member
// in the struct shifts what these lists set, and members left off the end stay empty.
FormItem note(std::string text)
{
    return {FormItem::Kind::note, "", std::move(text)};
}

FormItem number_field(std::string name, std::string label)
{
    return {FormItem::Kind::number, std::move(name), std::move(label)};
}

FormItem line_field(std::string name, std::string label)
{
    return {FormItem::Kind::line, std::move(name), std::move(label)};
}

FormItem choice(std::string name, std::string question,
                std::vector<std::array<std::string, 2>> options)
{
    return {FormItem::Kind::choice, std::move(name), std::move(question),
            std::move(options)};
}

FormItem group_shown_when(std::string heading, std::string choice_name,
                          std::string value, std::vector<FormItem> items)
{
    // The empty name and the empty options hold their places, so that the pair lands in shown_when
    // and the fields in items.
    return {FormItem::Kind::group,
            "",
            std::move(heading),
            {},
            {std::move(choice_name), std::move(value)},
            std::move(items)};
}
