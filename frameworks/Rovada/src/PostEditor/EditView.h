// EditView.h — the editing surface of both editors: a white top bar (exit, selection, delete and
// complete controls), a square canvas as wide as the screen holding the background and the
// overlays, a light grey area below it with rounded tool buttons (frame, products and text for a
// post; text alone for an image), two hints, an error view and a spinner. It holds no editing
// logic: every control reports to its delegate.
#pragma once

#include <memory>
#include <string>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include <VizDS/Components.h>

#include <RovadaCore/CodeView.h>

#include <Rovada/KitViews.h>

namespace Rovada {

enum class EditViewStyle { image, gift };

class EditViewDelegate {
public:
    virtual ~EditViewDelegate() = default;
    virtual void didButtonAddText() = 0;
    virtual void didButtonAddSticker() = 0;
    virtual void didButtonExit() = 0;
    virtual void didTapInSelectionOKButton() = 0;
    virtual void didTapInSelectionCancelButton() = 0;
    virtual void didTapInDeleteButton() = 0;
    virtual void didTapInCompleteEditionButton() = 0;
    virtual void didTapInTextEditTooltip() = 0;
    virtual void onClickChangeBackground() = 0;
    virtual void onTryAgainClicked() = 0;
};

class EditView final : public sdk::View, public RovadaCore::CodeView, public ErrorViewDelegate {
public:
    using Style = EditViewStyle;
    static constexpr double tooltipHeight = 32;

    // The only way to make one: builds, lays out and wires the view.
    static std::shared_ptr<EditView> make(EditViewStyle style);
    explicit EditView(EditViewStyle style);

    std::weak_ptr<EditViewDelegate> delegate;
    const EditViewStyle style;

    std::shared_ptr<sdk::View> topButtonsContainerView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView = std::make_shared<sdk::ActivityIndicatorView>();
    std::shared_ptr<sdk::View> canvasView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::ImageView> backgroundImageView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<sdk::StackView> orientationStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::StackView> bottomButtonsStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::View> bottomBackgroundView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::StackView> topLeftStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::StackView> topRightStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::Label> giftAssemblerOrientationLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::VizIconButton> cancelButton;
    std::shared_ptr<VizDS::ui::VizIconButton> cancelSelectionButton;
    std::shared_ptr<VizDS::ui::VizButton> completeSelectionButton;
    std::shared_ptr<sdk::Label> selectionLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::VizIconButton> trashButton;
    std::shared_ptr<CustomTooltip> deleteTooltip;
    std::shared_ptr<sdk::View> textEditTooltipContainer = std::make_shared<sdk::View>();
    std::shared_ptr<CustomTooltip> textEditTooltip;
    std::shared_ptr<RoundedButton> buttonAddProductsView;
    std::shared_ptr<RoundedButton> buttonSelectBackgroundView;
    std::shared_ptr<RoundedButton> buttonAddTextView;
    std::shared_ptr<VizDS::ui::VizButton> completeEditionButton;
    std::shared_ptr<sdk::View> divisorView = std::make_shared<sdk::View>();
    std::shared_ptr<ErrorView> errorView;
    // The single tap on the edit view itself (the tap-again hint, its container, any free area).
    std::shared_ptr<sdk::TapGestureRecognizer> textEditTooltipTap;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void layoutSubviews() override;

    // Selection controls shown, exit and complete hidden, the trash fully opaque.
    void showSelectedState();
    // The reverse; the trash stays tappable at half opacity.
    void hideSelectedState();
    // Stops the spinner on the main queue (holding the view weakly).
    void hideLoading();
    // Brings the spinner to the front and starts it.
    void showLoading();

    // The owners' member changes, by name.
    void configureContentViewsVisibility(bool show);
    void configureOrientationViewVisibility(bool show);
    void configureCompleteEditionButton(ViewState state);
    void configureSelectBackgroundButton(ViewState state);
    void setupBackground(const std::optional<sdk::Image>& image);

    // ErrorViewDelegate.
    void onTryAgainClicked() override;

    void didTapInCompleteEditionButton();
    void didTapInCompleteSelectionButton();
    void didTapInTextEditTooltip();
};

}  // namespace Rovada
