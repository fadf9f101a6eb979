// ZVImageVisorViewController.h — the image visor: a shareable image with its editable texts laid
// over it, the text editor that floats over the image while one text changes, and the drawing
// of the image and its texts into one new image that the detail screen shares.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

#include "features/content/shareables/ZVShareable.h"
#include "features/content/visor/TextBlock.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVImageVisorViewModel final : public ZVViewModel {
public:
    explicit ZVImageVisorViewModel(const std::shared_ptr<ZVShareable>& shareable);
    std::shared_ptr<ZVShareableDetail> detail;
    std::optional<std::string> imageURL;
    std::vector<std::shared_ptr<TextBlock>> textBlocks;
};

class ImageEditorViewControllerDelegate {
public:
    virtual ~ImageEditorViewControllerDelegate() = default;
    virtual void imageEditorDidBeginEditing() = 0;
    virtual void imageEditorDidFinishEditingWith(const std::string& text) = 0;
};

class ZVImageEditorViewModel final : public ZVViewModel {
public:
    ZVImageEditorViewModel(std::shared_ptr<TextBlock> textBlock, sdk::Rect imageFrame, sdk::Rect textBlockFrame)
        : textBlock(std::move(textBlock)), imageFrame(imageFrame), textBlockFrame(textBlockFrame) {}
    std::shared_ptr<TextBlock> textBlock;
    sdk::Rect imageFrame;
    sdk::Rect textBlockFrame;
};

class ZVImageEditorViewController final : public ZVViewController, public sdk::TextViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "ImageEdition";
    static constexpr std::size_t maximumCharacters = 140;
    std::shared_ptr<sdk::TextView> textView;
    std::weak_ptr<ImageEditorViewControllerDelegate> delegate;
    std::shared_ptr<sdk::Control> backView;
    std::shared_ptr<ZVImageEditorViewModel> viewModel() const { return ZVViewController::viewModel<ZVImageEditorViewModel>(); }
    // The text and the backdrop move with the keys at twice their pace, springing a little.
    static constexpr double springDamping = 0.6;
    static constexpr double springVelocity = 0.5;

    ~ZVImageEditorViewController() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void setupTextView();
    // The backdrop's tap: editing ends, so the keys go down (and the text is reported then).
    void backViewTapped();
    // The keys coming up: the owner is told, the text rises to the image's middle less half the
    // keys' height and the backdrop turns opaque.
    void keyboardWillBeShownWithNote(const sdk::Notification& note);
    // The keys going down: the text goes back to its place and alignment, the backdrop clears,
    // and then the text is reported (the block's own when it was emptied).
    void keyboardWillBeHiddenWithNote(const sdk::Notification& note);
    bool shouldChangeTextIn(sdk::TextView&, sdk::Range range, const std::string& replacement) override;
    void textViewDidChange(sdk::TextView&) override;
    // The height that shows the whole of the view's text at that width.
    static double fittingHeight(const sdk::TextView& view, double width);

private:
    std::vector<sdk::NotificationCenter::ObserverToken> keyboardTokens_;
};

class ZVImageVisorViewController final : public ZVViewController,
                                         public ContainerSetupButtonsProtocol,
                                         public ZVCanShowGeneralError,
                                         public ImageEditorViewControllerDelegate {
public:
    static constexpr std::string_view kStoryboardName = "ImageEdition";
    static constexpr double inset = 8;
    std::shared_ptr<sdk::ImageView> imageView;
    std::shared_ptr<sdk::ActivityIndicatorView> imageLoader;
    std::shared_ptr<ZVImageVisorViewModel> viewModel() const { return ZVViewController::viewModel<ZVImageVisorViewModel>(); }
    std::vector<std::shared_ptr<TappableTextView>> textBlocks;
    std::shared_ptr<TappableTextView> lastViewTapped;
    std::shared_ptr<ZVImageEditorViewController> child;
    std::optional<sdk::Image> imageWithText;
    bool hasEdited = false;
    bool readyButtonHidden = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void setupButtons() override;
    void loadImage();
    void addTextBlocks();
    void place(const std::shared_ptr<TappableTextView>& view, RelativeXPositionEditableImage horizontally,
               RelativeYPositionEditableImage vertically);
    void openEditor(TappableTextView& view);
    void renderImageWithText();
    // Pixels a point of the drawn picture with its texts: as many as the picture itself has over
    // the frame it fills (its own size, no larger), at least one and at most the screen's.
    static double renderScale(const sdk::Image& picture, sdk::Size frame, double screenScale);
    // The done bar button and the back button.
    void didTouchFinished() { finishEdition(); }
    void backAction() { confirmExit(); }
    void finishEdition();
    void confirmExit();

    void imageEditorDidBeginEditing() override;
    void imageEditorDidFinishEditingWith(const std::string& text) override;

    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    std::size_t indexOf(const TappableTextView& view) const;
    std::shared_ptr<ZVErrorView> errorView_;
    std::vector<std::shared_ptr<sdk::Label>> shownTexts_;
    // Each text box's height, as tall as its text: an edited text takes the lines it needs.
    std::vector<std::shared_ptr<sdk::Constraint>> textHeights_;
    // The height of `text` in `font` at the image's width less the insets.
    double fittedTextHeight(const std::string& text, const sdk::Font& font);
};

}  // namespace Zadovov
