// LabelFitting.h — the size a label's text is set in within a width: what its measure and its
// drawing share.
#pragma once

#include <sdk/ui/Font.h>

namespace sdk {

class Label;

// Whether the label sets its text smaller to fit its width: one line that adjusts its font size.
bool shrinksToFitWidth(const Label& label);

// The font the label's text is set in within `width`: a label that shrinks to fit its width sets
// a line wider than `width` smaller, down to minimumScaleFactor of its size (a factor of 0 allows
// any size); past that the line is cut. Otherwise the label's font.
Font fontFitting(const Label& label, double width);

}  // namespace sdk
