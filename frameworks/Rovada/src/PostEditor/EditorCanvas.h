// EditorCanvas.h — what the post editor and the image editor do alike: their texts in the
// framework's language, placing and re-styling a text on the canvas, putting a removed element
// back, the leave dialog, and writing the canvas as a JPEG under the temporary folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <sdk/ui/Color.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/View.h>

#include "CanvasElements.h"
#include "EditView.h"
#include "TextEntry.h"
#include "ZizoHome/ZizoDesignSystem.h"

namespace Rovada::editor {

// Where the finished canvases are written, under the temporary folder.
inline constexpr std::string_view tempFolder = "photo/temp";

// Portuguese for Brazil, English for Malaysia, Spanish for the other markets.
const char* byLanguage(const char* pt, const char* es, const char* en);

// A text's own size with 8 points of room on every side.
sdk::Size paddedSize(const sdk::Label& label);

// A new text in the design system's font of size step 4 and the weight step, centred on the
// canvas and in front of everything on it, its border grey and of width 0 until selected.
std::shared_ptr<ImageTextView> addText(const std::shared_ptr<sdk::View>& canvas, const std::string& text, int weight,
                                       const sdk::Color& color);

// A text shown again with new words, weight and colour; its point size stays, in the platform's
// bold weight for weight 2 and its regular weight otherwise.
void restyleText(ImageTextView& element, const std::string& text, int weight, const sdk::Color& color);

// A pinch on a text: its point size follows the pinch between 5 and 200 points.
void pinchText(ImageTextView& text, sdk::PinchGestureRecognizer& pinch);

// The one marked element of the canvas, in `selected`. The editing tooltip shows for elements
// that offer it; the selection's controls replace the complete button.
void select(EditView& edit, std::shared_ptr<sdk::View>& selected, const std::shared_ptr<sdk::View>& view);
void unselect(EditView& edit, std::shared_ptr<sdk::View>& selected);
// A delete with nothing selected only points at the delete tooltip; true when there was nothing.
bool pointAtDeleteWithoutSelection(EditView& edit, const std::shared_ptr<sdk::View>& selected);

// A drag that ends with the finger outside the canvas brings the element back to the middle of
// its superview over 0.3 s; the finger's place counts, not the element's.
void returnIfDroppedOutside(const sdk::GestureRecognizer& recognizer, const std::shared_ptr<sdk::View>& element,
                            const sdk::View& canvas, const std::shared_ptr<sdk::View>& root);

// The recognizer with the given delegate, ready to be attached.
template <class Recognizer>
std::shared_ptr<Recognizer> withDelegate(const std::weak_ptr<sdk::GestureRecognizerDelegate>& delegate,
                                         std::shared_ptr<Recognizer> recognizer) {
    recognizer->delegate = delegate;
    return recognizer;
}

// A removed element back on the canvas, in front, without the gesture recognizers it had.
void putBack(const std::shared_ptr<sdk::View>& canvas, const std::shared_ptr<sdk::View>& element);

// The text entry panel over the whole surface, hidden, with its parts placed, and the undo toast
// above it: 16 points inside the surface's sides, its bottom 17 points above the text button of
// the post editor or the products button of the image editor, 48 high. Placed once per surface; a later call only brings the two to the front again.
void installOverlays(EditView& edit, const std::shared_ptr<CurrentEditView>& panel,
                     const std::shared_ptr<FeedbackView>& toast);

// "Leave? You will lose your edit": stay or leave.
ZizoDialogBuilder leaveDialog(std::function<void()> stay, std::function<void()> leave);

// The canvas drawn at the screen's scale and saved as a JPEG of quality 1 (missing folders made)
// into "<temporary folder>/photo/temp/img<n>.jpeg"; the file's path, or nothing when it could not
// be written.
std::optional<std::string> saveCanvasJPEG(sdk::View& canvas, std::mt19937_64& random);

}  // namespace Rovada::editor
