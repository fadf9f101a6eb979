// ViewKit.h — small building blocks of the notebook's screens: the full-screen try-again view,
// a scroll wrapper for long content, and the wrapper through which routers push screens.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include "Styles.h"

namespace Tabulo {

struct TryAgainPresenter {
    std::string iconName;
    std::string messageText;
    std::string buttonText;
    std::string buttonAccessibilityText;
    bool operator==(const TryAgainPresenter&) const = default;
};

// Marks the failure view a sale-summary outcome hands to its screen.
class TryAgainScreen {
public:
    virtual ~TryAgainScreen() = default;
};

// An icon, a message and one button; laid out when it enters a superview.
class TryAgainView : public sdk::View, public TryAgainScreen {
public:
    TryAgainView(std::shared_ptr<const ButtonCreating> buttonFactory, std::shared_ptr<const Coloring> colors,
                 std::shared_ptr<const Spacing> spacing, std::shared_ptr<const Sizing> sizing,
                 TryAgainPresenter presenter, std::function<void()> didTapButton);

    const std::shared_ptr<sdk::ImageView>& iconView();
    const std::shared_ptr<sdk::Label>& label();
    const std::shared_ptr<VizDS::VizButtonView>& submitButton();
    const TryAgainPresenter& presenter() const { return presenter_; }
    void didMoveToSuperview() override;

private:
    void addIconView();
    void addLabel();
    void addSubmitButton();
    std::shared_ptr<sdk::ImageView> iconView_;
    std::shared_ptr<sdk::Label> label_;
    std::shared_ptr<VizDS::VizButtonView> submitButton_;
    std::shared_ptr<const ButtonCreating> buttonFactory_;
    std::shared_ptr<const Coloring> colors_;
    std::shared_ptr<const Spacing> spacing_;
    std::shared_ptr<const Sizing> sizing_;
    TryAgainPresenter presenter_;
    std::function<void()> didTapButton_;
    bool laidOut_ = false;
};

class TryAgainCreating {
public:
    virtual ~TryAgainCreating() = default;
    virtual std::shared_ptr<TryAgainView> make(TryAgainPresenter presenter, std::function<void()> didTapButton) const = 0;
};

struct TryAgainFactory final : TryAgainCreating {
    std::shared_ptr<TryAgainView> make(TryAgainPresenter presenter, std::function<void()> didTapButton) const override;
};

// A view that scrolls its one content view vertically.
class ScrollableView : public sdk::View {
public:
    static std::shared_ptr<ScrollableView> make(const std::shared_ptr<sdk::View>& contentView);
    ScrollableView() : sdk::View(sdk::Rect{}) {}
    const std::shared_ptr<sdk::ScrollView>& scrollView();
    void addScrollView();
    void setContentView(const std::shared_ptr<sdk::View>& contentView);

private:
    std::shared_ptr<sdk::ScrollView> scrollView_;
};

// Something a screen can be pushed from.
class ViewController {
public:
    virtual ~ViewController() = default;
    virtual void push(const std::shared_ptr<sdk::ViewController>& viewController) const = 0;
};

// Pushes, animated, on the navigation controller of a weakly held origin.
struct ViewControllerWrapper final : ViewController {
    std::weak_ptr<sdk::ViewController> originViewController;
    explicit ViewControllerWrapper(std::weak_ptr<sdk::ViewController> origin) : originViewController(std::move(origin)) {}
    void push(const std::shared_ptr<sdk::ViewController>& viewController) const override;
    bool operator==(const ViewControllerWrapper& other) const;
};

class ViewControllerWrapperCreating {
public:
    virtual ~ViewControllerWrapperCreating() = default;
    virtual ViewControllerWrapper make(const std::shared_ptr<sdk::ViewController>& viewController) const = 0;
};

struct ViewControllerWrapperFactory final : ViewControllerWrapperCreating {
    ViewControllerWrapper make(const std::shared_ptr<sdk::ViewController>& viewController) const override {
        return ViewControllerWrapper(viewController);
    }
};

}  // namespace Tabulo
