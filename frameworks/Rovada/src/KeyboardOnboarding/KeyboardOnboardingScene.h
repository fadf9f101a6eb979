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

struct KeyboardOnboardingSummaryItem {
    std::optional<std::string> headline;
    std::optional<std::string> text;
    bool operator==(const KeyboardOnboardingSummaryItem&) const = default;
};
std::vector<KeyboardOnboardingSummaryItem> onboardingSummaryItems();

class KeyboardOnboardingAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { leaveOnboarding, enableZododKeyboard, viewFullAccessNotice, learnMore, enableZododKeyboardFromNotice };
    explicit KeyboardOnboardingAnalytics(Kind kind) : kind_(kind) {}
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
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
std::string fullAccessBoldPhrase();

class KeyboardOnboardingViewing {
public:
    virtual ~KeyboardOnboardingViewing() = default;
    virtual void display(const std::vector<KeyboardOnboardingSummaryItem>& items) = 0;
    virtual void displayFullAccessNotice() = 0;
    virtual void display(const std::string& error) = 0;
};

class KeyboardOnboardingCoordinating {
public:
    virtual ~KeyboardOnboardingCoordinating() = default;
    virtual void openFullAccessDetail() = 0;
};

class KeyboardOnboardingCoordinator final : public KeyboardOnboardingCoordinating {
public:
    std::weak_ptr<sdk::ViewController> viewController;
    void openFullAccessDetail() override;
};

class KeyboardOnboardingPresenter final {
public:
    explicit KeyboardOnboardingPresenter(std::shared_ptr<KeyboardOnboardingCoordinating> coordinator)
        : coordinator(std::move(coordinator)) {}
    std::weak_ptr<KeyboardOnboardingViewing> view;
    std::shared_ptr<KeyboardOnboardingCoordinating> coordinator;
    void present(const std::vector<KeyboardOnboardingSummaryItem>& items);
    void presentFullAccessNotice();
    void present(const std::string& errorMessage);
    void presentFullAccessDetail();
};

class KeyboardOnboardingInteractor final {
public:
    KeyboardOnboardingInteractor(std::shared_ptr<KeyboardOnboardingPresenter> presenter,
                                 std::shared_ptr<AppSettingsOpener> appSettingsOpener,
                                 std::shared_ptr<HasAnalyticsTracker> dependencies)
        : presenter_(std::move(presenter)), appSettingsOpener_(std::move(appSettingsOpener)),
          dependencies_(std::move(dependencies)) {}
    void fetchSummaryItems();
    void openFullAccessNotice();
    void openKeyboardSettings();
    void openLearnMoreAboutFullAccess();
    void leftOnboarding();

private:
    void track(KeyboardOnboardingAnalytics::Kind kind);
    std::shared_ptr<KeyboardOnboardingPresenter> presenter_;
    std::shared_ptr<AppSettingsOpener> appSettingsOpener_;
    std::shared_ptr<HasAnalyticsTracker> dependencies_;
};

class KeyboardOnboardingViewController final : public RovadaCore::VIPViewController<KeyboardOnboardingInteractor>,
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
    void openAppSettingsButtonTapped() { interactor()->openFullAccessNotice(); }

    int numberOfRowsInSection(sdk::TableView&, int) override { return static_cast<int>(summaryItems_.size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;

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

struct KeyboardOnboardingFactory {
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<DependencyContainer> dependencies = nullptr,
                                                     std::shared_ptr<AppSettingsOpener> opener = nullptr);
};

// The full-access information.
class KeyboardFullAccessDetailInteractor;
class KeyboardFullAccessDetailViewController final
    : public RovadaCore::VIPViewController<KeyboardFullAccessDetailInteractor> {
public:
    using VIPViewController::VIPViewController;
    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void display(const std::string& error);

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

class KeyboardFullAccessDetailInteractor final {
public:
    KeyboardFullAccessDetailInteractor(std::shared_ptr<AppSettingsOpener> opener,
                                       std::shared_ptr<HasAnalyticsTracker> dependencies)
        : appSettingsOpener_(std::move(opener)), dependencies_(std::move(dependencies)) {}
    std::weak_ptr<KeyboardFullAccessDetailViewController> view;
    void trackScreenView();
    void openKeyboardSettings();

private:
    std::shared_ptr<AppSettingsOpener> appSettingsOpener_;
    std::shared_ptr<HasAnalyticsTracker> dependencies_;
};

struct KeyboardFullAccessDetailFactory {
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<DependencyContainer> dependencies = nullptr,
                                                     std::shared_ptr<AppSettingsOpener> opener = nullptr);
};

}  // namespace Rovada
