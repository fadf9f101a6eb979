// HomeViewController.h — the visible half of the standard magazine home: what the view shows
// (HomeViewing), the presenter that turns rows and shortcuts into view models, the screen with
// its cycle card, rows, shortcuts strip and bar buttons, and the factory that wires the scene.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Menu.h>

#include <RovadaCore/VIPViewController.h>

#include <Duridi/HomeCoordinator.h>
#include <Duridi/HomeScene.h>
#include <Duridi/HomeViews.h>
#include <Duridi/MagazineCycleComponent.h>

namespace Duridi {

// The row view model of a brand's section (the branded home and the public section cell).
struct BrandSectionViewModel {
    sdk::Color colorBrand;
    std::optional<sdk::Color> badgeColor;
    sdk::Color backgroundColor;
    std::string headerTitle;
    std::string linkMoreTitle;
    std::vector<Magazine> magazines;
    bool isConsultant = false;

    BrandSectionViewModel(sdk::Color colorBrand, std::optional<sdk::Color> badgeColor, sdk::Color backgroundColor,
                          std::string headerTitle, std::string linkMoreTitle, std::vector<Magazine> magazines,
                          bool isConsultant)
        : colorBrand(colorBrand), badgeColor(badgeColor), backgroundColor(backgroundColor),
          headerTitle(std::move(headerTitle)), linkMoreTitle(std::move(linkMoreTitle)),
          magazines(std::move(magazines)), isConsultant(isConsultant) {}
    explicit BrandSectionViewModel(const BrandMagazineSection& section);
    bool operator==(const BrandSectionViewModel&) const = default;
};

// One table section of a home.
struct HomeContentUI {
    enum class ContentType { cycle, magazine };
    ContentType type = ContentType::magazine;
    // MagazineCycleComponentViewModel for a cycle; std::vector<MagazineSectionViewModel> or
    // std::vector<BrandSectionViewModel> for magazines.
    std::any content;
};

class HomeViewing {
public:
    virtual ~HomeViewing() = default;
    virtual void display(const std::vector<HomeContentUI>& contents) = 0;
    virtual void display(const std::vector<ShortcutViewModel>& shortcuts) = 0;
    virtual void display(const ShortcutMenu<Shortcut>& helpMenu, bool shouldShowPreferencesButton) = 0;
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;
    virtual void displayError(const std::string& error) = 0;
};

// The glyph of a shortcut's icon: its named icon, else "outlined-default-mockup".
std::string shortcutGlyph(const std::optional<std::string>& iconName);

class HomePresenter final : public HomePresenting {
public:
    explicit HomePresenter(std::shared_ptr<HomeCoordinating> coordinator) : coordinator(std::move(coordinator)) {}

    void present(const std::vector<MagazineSection>& sections, std::optional<std::string> brandColor,
                 std::optional<MagazineCycleContent> cycle) override;
    void present(const std::vector<BrandMagazineSection>& sections, std::optional<MagazineCycleContent> cycle) override;
    void present(const std::vector<Shortcut>& shortcuts) override;
    void present(const std::vector<Shortcut>& helpMenuItems, bool shouldPresentPreferencesButton) override;
    void present(const std::string& errorText) override;
    void startLoading() override;
    void stopLoading() override;
    void navigate(const HomeGate& gate) override;

    std::weak_ptr<HomeViewing> view;
    const std::shared_ptr<HomeCoordinating> coordinator;
};

class HomeViewController final : public RovadaCore::VIPViewController<HomeInteracting>,
                                 public HomeViewing,
                                 public HomeSectionTableViewCellDelegate,
                                 public ShortcutsContainerDelegate,
                                 public ShareViewSourceProvider,
                                 public sdk::TableViewDataSource,
                                 public sdk::TableViewDelegate {
public:
    explicit HomeViewController(std::shared_ptr<HomeInteracting> interactor);

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void display(const std::vector<HomeContentUI>& contents) override;
    void display(const std::vector<ShortcutViewModel>& shortcuts) override;
    void display(const ShortcutMenu<Shortcut>& helpMenu, bool shouldShowPreferencesButton) override;
    void startLoading() override;
    void stopLoading() override;
    void displayError(const std::string& error) override;

    void sectionSeeAllButtonTitleTapped(HomeSectionTableViewCell& cell) override;
    void sectionSelectedContent(HomeSectionTableViewCell& cell, int index) override;
    void sectionShareContent(HomeSectionTableViewCell& cell, int index) override;
    void sectionDownloadContent(HomeSectionTableViewCell& cell, int index) override;
    void shortcutContainer(ShortcutsContainer& container, int index) override;
    ShareViewSource shareViewSource() const override;

    int numberOfSections(sdk::TableView&) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override;

    void preferencesButtonTapped();

    const std::shared_ptr<sdk::TableView> magazineSectionsTableView;
    const std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView;
    std::optional<ShortcutMenu<Shortcut>> helpMenuContent;
    // Built on first use.
    std::shared_ptr<sdk::MenuBarButtonItem> helpButtonItem();
    std::shared_ptr<sdk::BarButtonItem> preferencesButtonItem();
    std::shared_ptr<sdk::View> lastContextMenuSource() const { return lastContextMenuSource_.lock(); }
    const std::vector<HomeContentUI>& contentsUI() const { return contentsUI_; }

private:
    std::optional<sdk::IndexPath> rowOf(HomeSectionTableViewCell& cell);

    std::shared_ptr<sdk::MenuBarButtonItem> helpButtonItem_;
    std::shared_ptr<sdk::BarButtonItem> preferencesButtonItem_;
    std::weak_ptr<sdk::View> lastContextMenuSource_;
    std::vector<HomeContentUI> contentsUI_;
};

// What the home scenes are made of (tests replace the network's and the managers' ends).
struct HomeSceneParts {
    std::shared_ptr<HomeServicing> service;
    std::shared_ptr<SettingsInteracting> settingsInteractor;
    std::shared_ptr<MagazineShareManagerProtocol> shareManager;
    std::shared_ptr<MagazineDownloadManagerProtocol> downloadManager;
    std::shared_ptr<HomeDestinations> destinations;
};

class HomeFactory {
public:
    // The standard home; parts left empty are the framework's own.
    static std::shared_ptr<sdk::ViewController> make(HomeSceneParts parts = {});
};

// The framework's own share and download managers (nullptr until they exist).
std::shared_ptr<MagazineShareManagerProtocol> makeMagazineShareManager();
std::shared_ptr<MagazineDownloadManagerProtocol> makeMagazineDownloadManager();

}  // namespace Duridi
