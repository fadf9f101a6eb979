// BottomSheet.h — a sheet drawn inside a screen (container and header), the presentation that
// shows any screen as a sheet rising from the bottom over a dimmed background, and the rounded
// information banner with its one message.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Text.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>

#include <RovadaCore/CodeView.h>

namespace Rovada {

class BottomSheetViewDelegate {
public:
    virtual ~BottomSheetViewDelegate() = default;
    virtual void onDismissBottomSheet() = 0;
};

class BottomSheetView final : public sdk::View, public RovadaCore::CodeView {
public:
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    std::shared_ptr<sdk::StackView> stackView = std::make_shared<sdk::StackView>();
};

class BottomSheetHeaderViewDelegate {
public:
    virtual ~BottomSheetHeaderViewDelegate() = default;
    virtual void onBottomSheetActionClicked() = 0;
    virtual void onBottomSheetCloseClicked() = 0;
};

class BottomSheetHeaderView final : public sdk::View, public RovadaCore::CodeView {
public:
    static constexpr double height = 64;
    BottomSheetHeaderView(std::string title, std::optional<std::string> action);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    // The text button when there is an action (even an empty one), else the close button.
    std::shared_ptr<sdk::View> actionView() const;

    void onBottomSheetActionClicked();
    void onBottomSheetCloseClicked();

    std::weak_ptr<BottomSheetHeaderViewDelegate> delegate;
    const std::string title;
    const std::optional<std::string> action;
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::VizButton> actionButton;
    std::shared_ptr<VizDS::ui::VizIconButton> closeIconButton;
    std::shared_ptr<VizDS::ui::Divider> divider = std::make_shared<VizDS::ui::Divider>();
};

// Shows the presented screen at the bottom of the container with its preferred size, over a
// dimming view whose tap dismisses it.
class BottomSheetPresentationController final : public std::enable_shared_from_this<BottomSheetPresentationController> {
public:
    BottomSheetPresentationController(std::shared_ptr<sdk::ViewController> presentedViewController,
                                      std::shared_ptr<sdk::ViewController> presenting);
    ~BottomSheetPresentationController();

    // x 0, y container height minus the preferred height, the preferred size; the height is
    // clamped to the container's, so the sheet's top never leaves the container.
    sdk::Rect frameOfPresentedViewInContainerView() const;
    void presentationTransitionWillBegin(const std::shared_ptr<sdk::View>& containerView, bool animated);
    void dismissalTransitionWillBegin(bool animated);
    void dismissalTransitionDidEnd(bool completed);
    void containerViewWillLayoutSubviews();
    // The presented screen's preferred size changed.
    void preferredContentSizeDidChange();
    sdk::Size sizeForChildContentContainer() const;

    std::shared_ptr<sdk::View> dimmingView();
    std::shared_ptr<sdk::View> containerView() const { return container_.lock(); }
    std::shared_ptr<sdk::ViewController> presentedViewController() const { return presented_.lock(); }

private:
    std::weak_ptr<sdk::ViewController> presented_;
    std::weak_ptr<sdk::ViewController> presenting_;
    std::weak_ptr<sdk::View> container_;
    std::shared_ptr<sdk::View> dimmingView_;
    int boundsObserver_ = 0;
};

class BottomSheetTransitioningDelegate final {
public:
    std::shared_ptr<BottomSheetPresentationController> presentationController(
        const std::shared_ptr<sdk::ViewController>& presented, const std::shared_ptr<sdk::ViewController>& presenting);

    // Presents the screen as a sheet: custom style, this delegate's presentation controller in
    // the presenter's window. The presenter keeps the delegate.
    std::shared_ptr<BottomSheetPresentationController> present(const std::shared_ptr<sdk::ViewController>& presented,
                                                               const std::shared_ptr<sdk::ViewController>& presenting,
                                                               bool animated);
    std::shared_ptr<BottomSheetPresentationController> current() const { return current_; }

private:
    std::shared_ptr<BottomSheetPresentationController> current_;
};

struct BannerContent {
    std::optional<VizDSIcons::Icon> icon;
    sdk::AttributedString message;
    // The digital-space note of the video-sharing screen.
    static BannerContent digitalSpace();
};

class BannerView final : public sdk::View, public RovadaCore::CodeView {
public:
    explicit BannerView(std::optional<BannerContent> content = std::nullopt);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    const std::optional<BannerContent> content;
    std::shared_ptr<VizDS::ui::IconView> iconView;
    std::shared_ptr<sdk::Label> messageLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::StackView> contentStackView = std::make_shared<sdk::StackView>();
};

}  // namespace Rovada
