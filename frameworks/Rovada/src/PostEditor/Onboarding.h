// Onboarding.h — the four-page introduction to the post editor: a vector animation, a title and
// a message per page, skip, previous and next; leaving it stores that it was seen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Timer.h>
#include <sdk/media/VectorAnimation.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/AnalyticEvent.h>

#include <Rovada/DependencyContainer.h>

namespace Rovada {

struct OnboardingContent {
    std::string title;
    std::string message;
    std::string videoPath;
    bool operator==(const OnboardingContent&) const = default;
};

// The animation names of the four pages for the host's brand and the framework's language.
struct OnboardingAnimations {
    static std::string videoPath(int step);
    static std::string step0VideoPath() { return videoPath(0); }
    static std::string step1VideoPath() { return videoPath(1); }
    static std::string step2VideoPath() { return videoPath(2); }
    static std::string step2AlternativeVideoPath() { return videoPath(2); }
    static std::string step3VideoPath() { return videoPath(3); }
};

std::vector<OnboardingContent> onboardingContents(bool searchStickerText);

class OnboardingAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { skip, next, previous, start };
    OnboardingAnalytics(Kind kind, int page = 0) : kind_(kind), page_(page) {}
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    Kind kind_;
    int page_;
};

// Plays a vector animation of the framework's bundle once, on the platform's clock.
class AnimationView final : public sdk::ImageView {
public:
    // Nothing when the bundle has no animation of that name.
    static std::shared_ptr<AnimationView> named(const std::string& name);
    void play();
    void stop();
    bool isAnimationPlaying() const { return timer_ != nullptr; }
    double currentProgress() const;
    std::size_t currentFrame() const { return frame_; }
    ~AnimationView() override;

    explicit AnimationView(sdk::VectorAnimation animation) : animation_(std::move(animation)) {}

private:
    void show(std::size_t frame);
    sdk::VectorAnimation animation_;
    std::shared_ptr<sdk::Timer> timer_;
    std::size_t frame_ = 0;
};

class OnboardingContainerViewControllerDelegate {
public:
    virtual ~OnboardingContainerViewControllerDelegate() = default;
    virtual void onboardingDidFinish() = 0;
};

// One page: the animation over the title and the message, in a column on the page's margins.
class OnboardingContentViewController final : public sdk::ViewController {
public:
    explicit OnboardingContentViewController(OnboardingContent content) : content(std::move(content)) {}
    const OnboardingContent content;

    void loadView() override;
    // Each time the page comes on screen its animation starts over; leaving, it stops.
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    std::shared_ptr<AnimationView> animationView;
    std::shared_ptr<sdk::View> videoContainer = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::View> messageLabelContainer = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Label> messageLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::StackView> rootStackView = std::make_shared<sdk::StackView>();
};

// The four pages side by side, turned by a swipe or by the container's buttons, with their dots.
class OnboardingPageViewController final : public sdk::PageViewController, public sdk::PageViewControllerDataSource {
public:
    OnboardingPageViewController();
    const std::vector<OnboardingContent>& contents() const { return contents_; }

    void viewDidLoad() override;
    std::shared_ptr<sdk::ViewController> viewControllerBefore(sdk::PageViewController&,
                                                              const std::shared_ptr<sdk::ViewController>& page) override;
    std::shared_ptr<sdk::ViewController> viewControllerAfter(sdk::PageViewController&,
                                                             const std::shared_ptr<sdk::ViewController>& page) override;
    int presentationCount(sdk::PageViewController&) override { return static_cast<int>(contents_.size()); }
    int presentationIndex(sdk::PageViewController&) override { return presentationIndex(); }
    // The index of the page on screen (0 when none).
    int presentationIndex() const;
    std::shared_ptr<OnboardingContentViewController> currentPage() const;
    void goToNextPage();
    void goToPreviousPage();
    // The dots of the pages along the bottom: the page on screen's in the primary colour, the
    // others grey.
    std::shared_ptr<sdk::PageControl> pageIndicator = std::make_shared<sdk::PageControl>();
    void updateIndicator();
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<OnboardingContentViewController> page(int index) const;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::vector<OnboardingContent> contents_;
};

class OnboardingContainerViewController final : public sdk::ViewController, public sdk::PageViewControllerDelegate {
public:
    explicit OnboardingContainerViewController(std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker);
    std::shared_ptr<OnboardingContainerViewControllerDelegate> delegate;

    void viewDidLoad() override;
    void skipButtonTapped();
    void nextButtonTapped();
    void previousButtonTapped();
    // A user's swipes, one page at a time, until the page of the index is on screen.
    void swipe(int toIndex);
    void didFinishAnimating(sdk::PageViewController&, bool finished,
                            const std::vector<std::shared_ptr<sdk::ViewController>>& previous, bool completed) override;

    int presentationIndex() const { return pageViewController->presentationIndex(); }
    int currentScreenIndex() const { return presentationIndex() + 1; }
    const std::vector<OnboardingContent>& contents() const { return pageViewController->contents(); }
    const std::shared_ptr<sdk::Button>& skipButton() const { return skipButton_; }
    const std::shared_ptr<sdk::Button>& nextPageButton() const { return nextPageButton_; }
    const std::shared_ptr<sdk::Button>& previousPageButton() const { return previousPageButton_; }
    // The page on screen's parts.
    std::shared_ptr<sdk::Label> titleLabel() const;
    std::shared_ptr<sdk::Label> messageLabel() const;
    std::shared_ptr<AnimationView> animationView() const;

    std::shared_ptr<OnboardingPageViewController> pageViewController = std::make_shared<OnboardingPageViewController>();

private:
    void updateButtonConfiguration();
    void leave();
    void track(OnboardingAnalytics::Kind kind, int page = 0);

    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker_;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<sdk::Button> skipButton_, nextPageButton_, previousPageButton_;
};

}  // namespace Rovada
