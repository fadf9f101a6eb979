// KeyboardOnboardingScene.h — the custom keyboard's introduction: three short explanations, an
// activate button, the notice about the system's full-access warning (to the Settings or to
// more information), and the screen with that information at length.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Result.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Text.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/VIPViewController.h>

#include <VizDS/Components.h>

#include <Rovada/DependencyContainer.h>
#include <Rovada/URLOpener.h>

namespace Rovada {

// Wires the keyboard introduction and its full-access page as two scenes of the same shape. A tap
// goes from the view controller to the interactor, which holds the analytics source, the Settings
// opener and the presenter; the presenter answers through the viewing interface. In the first
// scene the presenter also holds a coordinator, through which the detail page is opened. The links
// back to a screen are weak and can be set only once the objects exist, so each scene has to be
// assembled before it is used.
struct KeyboardOnboardingSummaryItem {
    std::optional<std::string> headline;
    std::optional<std::string> text;
    // Compares both fields as optionals: a missing headline is unequal to a present one, even if
    // that one is empty.
    bool operator==(const KeyboardOnboardingSummaryItem&) const = default;
};
// Returns a fresh vector by value, so a caller may keep or change its copy without touching what
// the next call gives.
std::vector<KeyboardOnboardingSummaryItem> onboardingSummaryItems();

class KeyboardOnboardingAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    // The kind is the event's sole state. Enabling from the notice therefore has its own value:
    // with one shared value, asAnalyticEvent() could not tell the two places apart.
    enum class Kind { leaveOnboarding, enableZododKeyboard, viewFullAccessNotice, learnMore, enableZododKeyboardFromNotice };
    explicit KeyboardOnboardingAnalytics(Kind kind) : kind_(kind) {}
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
    // Static because a screen view depends on no kind; it can be asked for without building an
    // event.
    static RovadaCore::AnalyticScreenView screenView();

private:
    Kind kind_;
};

// Opens the application's own page of the system Settings through the shared application.
// "The operation couldn't be completed." in the framework's language, for errors without a text.
std::string genericErrorDescription();

// A text in the regular system font of 16 points with its first `bold` in bold.
sdk::AttributedString withBoldText(const std::string& text, const std::string& bold);
// The notice's body and its bold phrase in the framework's language.
std::string fullAccessDialogBody();
// When passed to withBoldText with fullAccessDialogBody(), this phrase has to occur word for word
// in that body, since its first occurrence is what turns bold. Change the wording of the two
// together, in each language.
std::string fullAccessBoldPhrase();

// What the presenter may ask of the screen. The two display overloads are told apart by argument
// type alone, so display({}) does not compile: empty braces fit the vector and the string equally
// well. Name the type when passing an empty list.
class KeyboardOnboardingViewing {
public:
    virtual ~KeyboardOnboardingViewing() = default;
    virtual void display(const std::vector<KeyboardOnboardingSummaryItem>& items) = 0;
    virtual void displayFullAccessNotice() = 0;
    virtual void display(const std::string& error) = 0;
};

// Navigation is kept behind its own interface, so the presenter can be run with a substitute that
// merely records the request.
class KeyboardOnboardingCoordinating {
public:
    virtual ~KeyboardOnboardingCoordinating() = default;
    virtual void openFullAccessDetail() = 0;
};

class KeyboardOnboardingCoordinator final : public KeyboardOnboardingCoordinating {
public:
    // Weak because the presenter owns the coordinator: a strong pointer here could close a ring
    // from screen to interactor to presenter to coordinator and back, and none of them would be
    // freed. Lock it at the moment of navigating, as the screen may have gone.
    std::weak_ptr<sdk::ViewController> viewController;
    void openFullAccessDetail() override;
};

class KeyboardOnboardingPresenting {
public:
    virtual ~KeyboardOnboardingPresenting() = default;
    virtual void present(const std::vector<KeyboardOnboardingSummaryItem>& items) = 0;
    virtual void presentFullAccessNotice() = 0;
    // Takes text rather than an error object, so the caller has to settle on the wording first;
    // genericErrorDescription() covers errors that bring none.
    virtual void present(const std::string& errorMessage) = 0;
    // The viewing interface has no counterpart to this call; the matching request is the
    // coordinator's openFullAccessDetail().
    virtual void presentFullAccessDetail() = 0;
};

// Holds the screen weakly (nothing is shown once it has gone) and owns the coordinator.
class KeyboardOnboardingPresenter final : public KeyboardOnboardingPresenting {
public:
    explicit KeyboardOnboardingPresenter(std::shared_ptr<KeyboardOnboardingCoordinating> coordinator)
        : coordinator(std::move(coordinator)) {}
    // Public and empty after construction, because the presenter is needed to build the interactor
    // before a screen exists. Until it is assigned, lock() gives null, just as it does after the
    // screen has been destroyed.
    std::weak_ptr<KeyboardOnboardingViewing> view;
    std::shared_ptr<KeyboardOnboardingCoordinating> coordinator;
    void present(const std::vector<KeyboardOnboardingSummaryItem>& items) override;
    void presentFullAccessNotice() override;
    void present(const std::string& errorMessage) override;
    void presentFullAccessDetail() override;
};

// The requests the screen can make. None returns a value: results come back later or at once
// through the presenter, so callers must not expect an answer from the call itself.
class KeyboardOnboardingInteracting {
public:
    virtual ~KeyboardOnboardingInteracting() = default;
    virtual void fetchSummaryItems() = 0;
    virtual void openFullAccessNotice() = 0;
    virtual void openKeyboardSettings() = 0;
    virtual void openLearnMoreAboutFullAccess() = 0;
    virtual void leftOnboarding() = 0;
};

class KeyboardOnboardingInteractor final : public KeyboardOnboardingInteracting {
public:
    // The parameters come in a different order from the members, while the initialisers follow the
    // members' declaration order, which is the order C++ runs them in. Keep the list and the
    // fields in step when adding a dependency.
    KeyboardOnboardingInteractor(std::shared_ptr<KeyboardOnboardingPresenting> presenter,
                                 std::shared_ptr<AppSettingsOpener> appSettingsOpener,
                                 std::shared_ptr<HasAnalyticsTracker> dependencies)
        : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)),
          appSettingsOpener_(std::move(appSettingsOpener)) {}
    void fetchSummaryItems() override;
    void openFullAccessNotice() override;
    void openKeyboardSettings() override;
    void openLearnMoreAboutFullAccess() override;
    void leftOnboarding() override;

private:
    void track(KeyboardOnboardingAnalytics::Kind kind);
    // Asks for HasAnalyticsTracker alone, narrower than the DependencyContainer the factory
    // accepts, so the interactor can be built with nothing but a tracker.
    std::shared_ptr<HasAnalyticsTracker> dependencies_;
    std::shared_ptr<KeyboardOnboardingPresenting> presenter_;
    std::shared_ptr<AppSettingsOpener> appSettingsOpener_;
};

class KeyboardOnboardingViewController final : public RovadaCore::VIPViewController<KeyboardOnboardingInteracting>,
                                               public KeyboardOnboardingViewing,
                                               public sdk::TableViewDataSource {
public:
    using VIPViewController::VIPViewController;
    ~KeyboardOnboardingViewController() override;
    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void display(const std::vector<KeyboardOnboardingSummaryItem>& items) override;
    void displayFullAccessNotice() override;
    void display(const std::string& error) override;
    // Despite its name, this opens no Settings page: it asks for the full-access notice first.
    // Going to the Settings is a separate request, openKeyboardSettings().
    void openAppSettingsButtonTapped() { interactor()->openFullAccessNotice(); }

    // Ignores the section and counts summaryItems_ directly: three items give three rows, and none
    // before the first display. The table has to be reloaded whenever the vector is replaced, or
    // its rows and cellForRowAt would disagree about the length.
    int numberOfRowsInSection(sdk::TableView&, int) override { return static_cast<int>(summaryItems_.size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;

    // These accessors return references to the members, valid only while the controller lives. The
    // pointers have no initialiser and the inherited constructors do not set them, so they read
    // null until the views are created.
    const std::shared_ptr<sdk::TableView>& summaryTableView() const { return summaryTableView_; }
    const std::shared_ptr<VizDS::ui::VizButton>& openSettingsButton() const { return openSettingsButton_; }
    const std::shared_ptr<sdk::Label>& bodyViewLabel() const { return bodyViewLabel_; }
    const std::shared_ptr<sdk::View>& bodyView() const { return bodyView_; }

private:
    std::vector<KeyboardOnboardingSummaryItem> summaryItems_;
    std::shared_ptr<sdk::TableView> summaryTableView_;
    std::shared_ptr<VizDS::ui::VizButton> openSettingsButton_;
    std::shared_ptr<sdk::View> bodyView_;
    std::shared_ptr<sdk::Label> bodyViewLabel_;
};

// Both arguments may be left out. The result is typed as a plain view controller, so callers
// present the scene without depending on its classes.
struct KeyboardOnboardingFactory {
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<DependencyContainer> dependencies = nullptr,
                                                     std::shared_ptr<AppSettingsOpener> opener = nullptr);
};

// The full-access information.
class KeyboardFullAccessDetailAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { enableZododKeyboard };
    // The default argument lets the event be built without naming its single kind; explicit still
    // stops a bare Kind from converting into an event by accident.
    explicit KeyboardFullAccessDetailAnalytics(Kind kind = Kind::enableZododKeyboard) : kind_(kind) {}
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
    // Built once, on first use, and the same for the life of the process.
    static RovadaCore::AnalyticScreenView screenView();

private:
    Kind kind_;
};

class KeyboardFullAccessDetailViewing {
public:
    virtual ~KeyboardFullAccessDetailViewing() = default;
    virtual void display(const std::string& error) = 0;
};

class KeyboardFullAccessDetailPresenting {
public:
    virtual ~KeyboardFullAccessDetailPresenting() = default;
    virtual void present(const std::string& errorMessage) = 0;
};

// Holds the screen weakly: an error that finds no screen is dropped.
class KeyboardFullAccessDetailPresenter final : public KeyboardFullAccessDetailPresenting {
public:
    std::weak_ptr<KeyboardFullAccessDetailViewing> view;
    void present(const std::string& errorMessage) override;
};

// Unlike the introduction's interface, this one has a call for recording the screen view, so the
// controller must ask for it rather than rely on another request to do so.
class KeyboardFullAccessDetailInteracting {
public:
    virtual ~KeyboardFullAccessDetailInteracting() = default;
    virtual void trackScreenView() = 0;
    virtual void openKeyboardSettings() = 0;
};

class KeyboardFullAccessDetailViewController final
    : public RovadaCore::VIPViewController<KeyboardFullAccessDetailInteracting>,
      public KeyboardFullAccessDetailViewing {
public:
    using VIPViewController::VIPViewController;
    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void display(const std::string& error) override;
    // Goes straight to the Settings request, with no notice in between, unlike the button of the
    // introduction.
    void enableKeyboardButtonTapped() { interactor()->openKeyboardSettings(); }

    const std::shared_ptr<sdk::Label>& headlineLabel() const { return headlineLabel_; }
    const std::shared_ptr<sdk::Label>& bodyLabel() const { return bodyLabel_; }
    const std::shared_ptr<VizDS::ui::VizButton>& enableKeyboardButton() const { return enableKeyboardButton_; }
    const std::shared_ptr<sdk::StackView>& topStackView() const { return topStackView_; }
    const std::shared_ptr<sdk::StackView>& rootStackView() const { return rootStackView_; }
    const std::shared_ptr<sdk::ScrollView>& scrollView() const { return scrollView_; }

private:
    std::shared_ptr<sdk::Label> headlineLabel_;
    std::shared_ptr<sdk::Label> bodyLabel_;
    std::shared_ptr<sdk::StackView> topStackView_;
    std::shared_ptr<VizDS::ui::VizButton> enableKeyboardButton_;
    std::shared_ptr<sdk::StackView> rootStackView_;
    std::shared_ptr<sdk::ScrollView> scrollView_;
};

class KeyboardFullAccessDetailInteractor final : public KeyboardFullAccessDetailInteracting {
public:
    KeyboardFullAccessDetailInteractor(std::shared_ptr<KeyboardFullAccessDetailPresenting> presenter,
                                       std::shared_ptr<AppSettingsOpener> appSettingsOpener,
                                       std::shared_ptr<HasAnalyticsTracker> dependencies)
        : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)),
          appSettingsOpener_(std::move(appSettingsOpener)) {}
    void trackScreenView() override;
    void openKeyboardSettings() override;

private:
    std::shared_ptr<HasAnalyticsTracker> dependencies_;
    std::shared_ptr<KeyboardFullAccessDetailPresenting> presenter_;
    std::shared_ptr<AppSettingsOpener> appSettingsOpener_;
};

// Takes the same two optional arguments as the introduction's factory, so both scenes can be given
// the same container and opener.
struct KeyboardFullAccessDetailFactory {
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<DependencyContainer> dependencies = nullptr,
                                                     std::shared_ptr<AppSettingsOpener> opener = nullptr);
};

}  // namespace Rovada
