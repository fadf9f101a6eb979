// CanvasElements.h — what lies on the editors' canvas (texts and product stickers, both
// selectable) and the undo toast.
#pragma once

#include <memory>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include <RovadaCore/CodeView.h>

namespace Rovada {

class SelectableView {
public:
    virtual ~SelectableView() = default;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool shouldShowSelectionHint() const = 0;
    virtual void setShouldShowSelectionHint(bool show) = 0;
};

// A text on the canvas; selected, its layer shows a border of width 1 (the editors give it its
// colour and corners).
class ImageTextView final : public sdk::Label, public SelectableView {
public:
    ImageTextView() = default;
    bool isSelected() const override { return selected_; }
    // Only a change of value changes the border.
    void setSelected(bool selected) override;
    bool shouldShowSelectionHint() const override { return shouldShowSelectionHint_; }
    void setShouldShowSelectionHint(bool show) override { shouldShowSelectionHint_ = show; }
    // Kept with the element.
    sdk::AffineTransform identity = sdk::AffineTransform::identity();
    // 2 for the bold weight, 0 for the light one.
    int weight = 2;

private:
    bool selected_ = false;
    bool shouldShowSelectionHint_ = true;
};

// A product sticker; selected, it shows a border 8 points outside its frame.
class StickerImageView final : public sdk::ImageView, public SelectableView {
public:
    StickerImageView() = default;
    bool isSelected() const override { return selected_; }
    void setSelected(bool selected) override;
    bool shouldShowSelectionHint() const override { return shouldShowSelectionHint_; }
    void setShouldShowSelectionHint(bool show) override { shouldShowSelectionHint_ = show; }
    // The border's layer, made on first use 8 points outside the frame the sticker has then.
    const std::shared_ptr<sdk::Layer>& externalBorder();
    // The border's width: 1 while selected, 0 otherwise.
    double externalBorderWidth() const { return border_ ? border_->borderWidth : 0; }

private:
    bool selected_ = false;
    bool shouldShowSelectionHint_ = false;
    std::shared_ptr<sdk::Layer> border_;
};

// "Undo" for two seconds after a deletion, then a 0.3-second fade. The host places it.
class FeedbackView final : public sdk::View, public RovadaCore::CodeView {
public:
    static constexpr double visibleDuration = 2.0;
    static constexpr double fadeDuration = 0.3;
    static constexpr double height = 48;
    // Builds its label and button and lays them out.
    static std::shared_ptr<FeedbackView> make();
    // Visible at once; each call schedules its own fade two seconds later, which a later call
    // does not put off.
    void show();
    const std::shared_ptr<sdk::Button>& undoButton() const { return undoButton_; }
    const std::shared_ptr<sdk::Label>& messageLabel() const { return messageLabel_; }

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

private:
    std::shared_ptr<sdk::Label> messageLabel_ = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Button> undoButton_ = sdk::Button::make(sdk::Button::Type::custom);
};

}  // namespace Rovada
