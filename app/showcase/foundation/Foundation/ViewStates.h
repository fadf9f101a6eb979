// ViewStates.h — what a presenter tells a view to show of a label, a button or a list.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VizShowcase {

struct Label {
    std::optional<std::string> text;
    bool isHidden = false;
    std::optional<bool> isStrikeThrough;
    bool operator==(const Label&) const = default;
};

struct Button {
    std::optional<std::string> title;
    bool isHidden = false;
    bool isEnabled = true;
    bool operator==(const Button&) const = default;
};

template <class Element>
struct Table {
    std::vector<Element> data;
    bool isHidden = false;
    bool operator==(const Table&) const = default;
};

}  // namespace VizShowcase
