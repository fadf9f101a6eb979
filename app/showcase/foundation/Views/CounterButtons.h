// CounterButtons.h — names the views of a quantity counter's inner rows for the accessibility tree.
#pragma once

#include <string_view>

#include <sdk/ui/View.h>

namespace VizShowcase {

// What each view of a counter's inner row is named, before its place in that row.
inline constexpr std::string_view counterButtonPrefix = "counterButton - ";

// Every view inside each stack view among the counter's own subviews becomes an accessibility
// element named "counterButton - " and its place in that stack view, counted from 0.
void identifyCounterButtons(sdk::View& counter);

}  // namespace VizShowcase
