// CanvasElements.h — what lies on the editors' canvas (texts and product stickers, both
// selectable), the undo toast, and the editing surface itself: the canvas over its background,
// the tool buttons, the finish button, the hints, the spinner and the error view.
#pragma once

#include <memory>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

namespace Rovada {

class SelectableView {
public:
    virtual ~SelectableView() = default;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool shouldShowSelectionHint() const = 0;
};

// A text on the canvas; selected, it shows a grey border.
class ImageTextView final : public sdk::Label, public SelectableView {
public:
    ImageTextView() = default;
    bool isSelected() const override { return selected_; }
    void setSelected(bool selected) override;
    bool shouldShowSelectionHint() const override { return true; }
    // 2 for the bold weight, 0 for the regular one.
    int weight = 0;

private:
    bool selected_ = false;
};

// A product sticker; selected, it shows a border 8 points outside its frame.
class StickerImageView final : public sdk::ImageView, public SelectableView {
public:
    StickerImageView() = default;
    bool isSelected() const override { return selected_; }
    void setSelected(bool selected) override;
    bool shouldShowSelectionHint() const override { return false; }
    // The border's width: 1 while selected, 0 otherwise.
    double externalBorderWidth() const { return borderWidth_; }

private:
    bool selected_ = false;
    double borderWidth_ = 0;
};

// "Undo" for two seconds after a deletion, then a 0.3-second fade.
class FeedbackView final : public sdk::View {
public:
    static constexpr double visibleDuration = 2.0;
    static constexpr double fadeDuration = 0.3;
    // Builds its label and button once it is held.
    static std::shared_ptr<FeedbackView> make();
    void show();
    const std::shared_ptr<sdk::Button>& undoButton() const { return undoButton_; }
    const std::shared_ptr<sdk::Label>& messageLabel() const { return messageLabel_; }

private:
    std::shared_ptr<sdk::Label> messageLabel_;
    std::shared_ptr<sdk::Button> undoButton_;
    int generation_ = 0;
};

// The editing surface of both editors.
class EditView final : public sdk::View {
public:
    enum class Style { gift, image };
    explicit EditView(Style style);
    void build();

    Style style;
    std::shared_ptr<sdk::View> canvasView;
    std::shared_ptr<sdk::ImageView> backgroundImageView;
    std::shared_ptr<sdk::View> topButtonsContainerView;
    std::shared_ptr<sdk::View> bottomButtonsStackView;
    std::shared_ptr<sdk::View> orientationStackView;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView;
    std::shared_ptr<sdk::View> errorView;
    std::shared_ptr<sdk::Label> errorTitleLabel;
    std::shared_ptr<sdk::Label> errorMessageLabel;
    std::shared_ptr<sdk::Button> tryAgainButton;
    std::shared_ptr<sdk::Label> textEditTooltip;
    std::shared_ptr<sdk::Label> deleteTooltip;
    std::shared_ptr<sdk::Button> completeEditionButton;
    std::shared_ptr<sdk::Button> cancelButton;
    std::shared_ptr<sdk::Button> backgroundButton;
    std::shared_ptr<sdk::Button> addProductsButton;
    std::shared_ptr<sdk::Button> addTextButton;
    std::shared_ptr<sdk::Button> deleteButton;
    std::shared_ptr<sdk::Button> selectionOKButton;

    void showSelectedState();
    void hideSelectedState();
    void hideLoading();
    void showLoading();
    // Shows the delete hint, which hides itself after the duration.
    void showDeleteTooltip(double visibleDuration);
};

}  // namespace Rovada
