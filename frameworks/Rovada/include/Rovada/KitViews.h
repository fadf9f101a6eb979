// KitViews.h — the framework's small shared views: the pulsing tappable view, the rounded icon
// button, the tooltips, the summary cell, the error, empty-state and loading views, and the
// fixed failure texts the screens put into them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>

#include <RovadaCore/CodeView.h>
#include <RovadaCore/HttpAdapterError.h>

#include <Rovada/ViewExtensions.h>

namespace Rovada {

// The texts of the current market: Portuguese for brazil, English for malaysia, Spanish else.
std::string localized(std::string_view portuguese, std::string_view english, std::string_view spanish);

// A tappable view that shows a pulse while touched and runs its action on a tap.
class PulsableView : public sdk::View {
public:
    static constexpr std::string_view pulseLayerName = "pulse";
    // The pulse grows from the centre to its full disc over this time.
    static constexpr std::string_view pulseAnimationKeyPath = "transform.scale";
    static constexpr double pulseDuration = 0.4;
    // Built with its tap recogniser and its touch recogniser attached.
    static std::shared_ptr<PulsableView> make();
    // Attaches the tap and touch recognisers (once; needs the view's own handle, so not from a
    // constructor).
    void installTapRecognizer();
    void configure(std::function<void()> action) { action_ = std::move(action); }
    // What the touch events do (the headless stand-in for a finger).
    void touchesBegan();
    void touchesEnded();
    // The tap recogniser's handler.
    void tapHandler();
    // The pulse layer while one is shown.
    std::shared_ptr<sdk::Layer> pulseLayer() const;

protected:
    std::function<void()> action_;

private:
    void removePulseLayer();
};

enum class ViewState { enabled, disabled };

// The rounded square button with an icon over a caption.
class RoundedButton final : public PulsableView, public RovadaCore::CodeView {
public:
    RoundedButton(std::optional<VizDSIcons::Icon> icon, std::optional<std::string> text);
    // Recolours on the main queue (holding the button weakly).
    void configure(ViewState state);
    using PulsableView::configure;

    void setupView() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    ViewState currentState() const { return currentState_; }
    std::shared_ptr<sdk::StackView> stackView;
    std::shared_ptr<sdk::Label> textLabel;
    std::shared_ptr<VizDS::ui::IconView> iconView;

private:
    ViewState currentState_ = ViewState::enabled;
    std::optional<VizDSIcons::Icon> icon_;
    std::optional<std::string> text_;
};

// The dark bubble the editors show for a moment.
class CustomTooltip final : public sdk::View, public RovadaCore::CodeView {
public:
    explicit CustomTooltip(std::string text);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    // Fades in over 0.2 s, then out over 0.3 s after the visible duration.
    void showAndHideAnimated(double visibleDuration);

    std::shared_ptr<sdk::Label> label = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::View> backgroundView = std::make_shared<sdk::View>();

private:
    std::string text_;
};

// The content search's rounded tooltip.
class TooltipView final : public sdk::View, public RovadaCore::CodeView {
public:
    TooltipView();
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    // Fully visible now, fading out over 0.3 s after the given seconds; earlier fades still run.
    void displayAnimated(double seconds);
    std::shared_ptr<sdk::Label> textLabel = std::make_shared<sdk::Label>();
};

struct SummaryItem {
    std::string headline;
    std::optional<std::string> text;
};

class SummaryTableViewCell final : public sdk::TableViewCell, public RovadaCore::CodeView {
public:
    explicit SummaryTableViewCell(std::string reuseIdentifier = {});
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void setup(const SummaryItem& item);
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> subtitleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::StackView> stackView = std::make_shared<sdk::StackView>();
};

// The share-link client; nothing calls its one operation, so it does no work.
class SuitShareApiClientProtocol {
public:
    virtual ~SuitShareApiClientProtocol() = default;
};
struct SuitShareApiClient final : SuitShareApiClientProtocol {
    explicit SuitShareApiClient(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter)
        : httpAdapter(std::move(httpAdapter)) {}
    std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter;
};

// The fixed failure texts.
struct FailureTexts {
    std::string title;
    std::string message;
    bool operator==(const FailureTexts&) const = default;
    static FailureTexts noConnection();
    static FailureTexts general();
    // The no-connection pair for the adapter's noInternet, the general one for the rest.
    static FailureTexts forError(const RovadaCore::HttpAdapterError& error);
};

class ErrorViewDelegate {
public:
    virtual ~ErrorViewDelegate() = default;
    virtual void onTryAgainClicked() = 0;
};

class ErrorView final : public sdk::View, public RovadaCore::CodeView {
public:
    ErrorView();
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void show(const FailureTexts& texts);

    std::weak_ptr<ErrorViewDelegate> delegate;
    std::shared_ptr<sdk::StackView> stackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> messageLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::VizButton> buttonTryAgain;
};

struct EmptyStateMessageBlockViewModel {
    std::string title;
    std::string message;
    bool operator==(const EmptyStateMessageBlockViewModel&) const = default;
};

class EmptyStateMessageBlockView final : public sdk::View, public RovadaCore::CodeView {
public:
    explicit EmptyStateMessageBlockView(std::optional<EmptyStateMessageBlockViewModel> messageBlock);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    std::optional<EmptyStateMessageBlockViewModel> messageBlock;
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> messageLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::StackView> stackView = std::make_shared<sdk::StackView>();
};

class EmptyStateView final : public sdk::View, public RovadaCore::CodeView {
public:
    static constexpr std::string_view illustrationName = "IllustrationLinedSad";
    EmptyStateView();
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    // Replaces the blocks shown, in list order.
    void set(const std::vector<EmptyStateMessageBlockViewModel>& messageBlocks);
    std::shared_ptr<sdk::ImageView> imageView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<sdk::StackView> messageBlocksStackView = std::make_shared<sdk::StackView>();
};

class LoadingView : public sdk::View {
public:
    LoadingView();
    // Builds the indicator's place; a subclass's own version runs (call after construction).
    virtual void setupActivityControl();
    virtual std::shared_ptr<sdk::ActivityIndicatorView> loader();

protected:
    std::shared_ptr<sdk::ActivityIndicatorView> loader_;
};

class SmallLoadingView final : public LoadingView {
public:
    static constexpr double containerHeight = 100, containerWidth = 100, containerCornerRadius = 10;
    static sdk::Color backgroundColor() { return sdk::Color{0, 0, 0, 0.5}; }
    static sdk::Color loaderColor();
    SmallLoadingView();
    static std::shared_ptr<SmallLoadingView> make();
    void setupActivityControl() override;
    std::shared_ptr<sdk::ActivityIndicatorView> loader() override;
    std::shared_ptr<sdk::View> container;

private:
    std::shared_ptr<sdk::ActivityIndicatorView> smallLoader_;
};

// A screen that puts a loading overlay up and takes it down.
class LoadingState {
public:
    virtual ~LoadingState() = default;
    virtual std::shared_ptr<LoadingView> loadingView() = 0;
    virtual sdk::ViewController& loadingController() = 0;
    void startLoading();
    void stopLoading();
};

}  // namespace Rovada
