// PictureCheck.h — whether a picture of a window shows every text of the screen a person looks at.
#pragma once

#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Geometry.h>

namespace sdk {

class Window;

// The texts of the screen a person looks at that `picture` of `window` does not show: a label,
// button title or field text with no size, outside the screen, or whose frame holds nothing but
// background (unless an opaque view covers it). Each names the text and the view.
std::vector<std::string> undrawnTexts(const Window& window, const Image& picture);
// The same, where the picture draws `drawnOver` (window coordinates: the on-screen keyboard)
// over everything: a text under them is not meant to be seen.
std::vector<std::string> undrawnTexts(const Window& window, const Image& picture, const std::vector<Rect>& drawnOver);

// The views of the screen a person looks at that have something to show (a text, an image, a
// control) and that no layout placed: at no size, or wholly outside the screen without a view
// that clips (a list scrolled past it) having put them there. A hidden or clear view, or one
// inside a hidden or clear view, is not meant to be seen and is never named. Each names the
// view, its text and its frame.
std::vector<std::string> unplacedViews(const Window& window);

}  // namespace sdk
