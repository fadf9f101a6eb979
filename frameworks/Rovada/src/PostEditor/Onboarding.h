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

class OnboardingContainerViewController final : public sdk::ViewController {
public:
    // Its toggles and seen-once flag come from a container of its own.
    explicit OnboardingContainerViewController(std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker);
    std::shared_ptr<OnboardingContainerViewControllerDelegate> delegate;

    void viewDidLoad() override;
    void skipButtonTapped();
    void nextButtonTapped();
    void previousButtonTapped();
    // A swipe to another page.
    void swipe(int toIndex);

    int presentationIndex() const { return index_; }
    int currentScreenIndex() const { return index_ + 1; }
    const std::vector<OnboardingContent>& contents() const { return contents_; }
    const std::shared_ptr<sdk::Button>& skipButton() const { return skipButton_; }
    const std::shared_ptr<sdk::Button>& nextPageButton() const { return nextPageButton_; }
    const std::shared_ptr<sdk::Button>& previousPageButton() const { return previousPageButton_; }
    const std::shared_ptr<sdk::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<sdk::Label>& messageLabel() const { return messageLabel_; }
    const std::shared_ptr<AnimationView>& animationView() const { return animationView_; }

private:
    void showPage(int index);
    void updateButtonConfiguration();
    void leave();
    void track(OnboardingAnalytics::Kind kind, int page = 0);

    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker_;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::vector<OnboardingContent> contents_;
    int index_ = 0;
    std::shared_ptr<sdk::Button> skipButton_, nextPageButton_, previousPageButton_;
    std::shared_ptr<sdk::Label> titleLabel_, messageLabel_;
    std::shared_ptr<sdk::View> videoContainer_;
    std::shared_ptr<AnimationView> animationView_;
};

}  // namespace Rovada
