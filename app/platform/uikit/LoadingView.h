// LoadingView.h — the loading views laid over a screen while it waits (plain, boxed, with tips)
// and the LoadingState steps through which screens show and hide them.
#pragma once

#include <memory>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

namespace Zadovov {

class LoadingView : public sdk::View {
public:
    // Built in code only: make() builds the view and runs its layout step.
    static std::shared_ptr<LoadingView> make();
    // The indicator every user of the view reaches (subclasses hand out their own).
    virtual std::shared_ptr<sdk::ActivityIndicatorView> loader();
    // Places the indicator; each subclass replaces it.
    virtual void setupActivityControl();
    static constexpr double kLoaderOffsetY = -80;

protected:
    // White, clipped, corner radius 5; then the layout step.
    void build();

private:
    std::shared_ptr<sdk::ActivityIndicatorView> loader_;
};

class SmallLoadingView : public LoadingView {
public:
    static std::shared_ptr<SmallLoadingView> make();
    std::shared_ptr<sdk::ActivityIndicatorView> loader() override;
    void setupActivityControl() override;

    static constexpr double containerHeight = 100;
    static constexpr double containerWidth = 100;
    static constexpr double containerCornerRadius = 10;
    static sdk::Color containerBackgroundColor();  // black at 50 %
    static sdk::Color loaderColor();                // "#E9AA25"

    // The dark box around the indicator (nullptr for the tips variant).
    std::shared_ptr<sdk::View> container() const { return container_; }

protected:
    void buildSmall();
    std::shared_ptr<sdk::View> container_;

private:
    std::shared_ptr<sdk::ActivityIndicatorView> ownLoader_;
};

class LoadingViewWithTips : public SmallLoadingView {
public:
    static std::shared_ptr<LoadingViewWithTips> make();
    static std::shared_ptr<LoadingViewWithTips> make(std::string title, std::string subtitle, double topPosition);
    void setupActivityControl() override;

    std::shared_ptr<sdk::Label> loadingLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> tipLabel = std::make_shared<sdk::Label>();
    bool isCustomView = false;
    std::string title;
    std::string subtitle;
    double topPosition = -120;

private:
    void setupTip();
};

// A screen that owns a loading view.
class LoadingState {
public:
    virtual ~LoadingState() = default;
    virtual std::shared_ptr<LoadingView> loadingView() const = 0;
    // The root view the loading view covers.
    virtual std::shared_ptr<sdk::View> loadingHostView() = 0;
    // Takes the root view's size (keeping its origin), goes on top and spins.
    void startLoading();
    // Stops spinning and leaves the view tree.
    void stopLoading();
};

}  // namespace Zadovov
