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

// What both magazine homes' screens share: the table of sections under the shortcuts strip, the
// loading indicator, the help and preferences bar buttons, the error dialog and the view the
// share sheet is anchored to. Each home adds its own cells and how they are filled.
class MagazineHomeScreen : public RovadaCore::VIPViewController<HomeInteracting>,
                           public HomeViewing,
                           public ShortcutsContainerDelegate,
                           public ShareViewSourceProvider,
                           public sdk::TableViewDataSource,
                           public sdk::TableViewDelegate {
public:
    explicit MagazineHomeScreen(std::shared_ptr<HomeInteracting> interactor);

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;

    void display(const std::vector<HomeContentUI>& contents) override;
    void display(const ShortcutMenu<Shortcut>& helpMenu, bool shouldShowPreferencesButton) override;
    void startLoading() override;
    void stopLoading() override;
    void displayError(const std::string& error) override;

    void shortcutContainer(ShortcutsContainer& container, int index) override;
    ShareViewSource shareViewSource() const override;

    int numberOfSections(sdk::TableView&) override { return static_cast<int>(contentsUI_.size()); }

    void preferencesButtonTapped();

    const std::shared_ptr<sdk::TableView> magazineSectionsTableView;
    const std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView;
    std::optional<ShortcutMenu<Shortcut>> helpMenuContent;
    // Built on first use.
    std::shared_ptr<sdk::MenuBarButtonItem> helpButtonItem();
    std::shared_ptr<sdk::BarButtonItem> preferencesButtonItem();
    std::shared_ptr<sdk::View> lastContextMenuSource() const { return lastContextMenuSource_.lock(); }
    const std::vector<HomeContentUI>& contentsUI() const { return contentsUI_; }

protected:
    // The table's row of a cell the table shows.
    std::optional<sdk::IndexPath> rowOf(sdk::TableViewCell& cell);
    // Shares the magazine at `index` of the cell's row, anchoring the share sheet to the cell.
    void shareContent(sdk::TableViewCell& cell, int index);
    // Shows the shortcuts strip as the table's header, in the given style.
    void showShortcuts(const std::vector<ShortcutViewModel>& shortcuts, int style,
                       bool clearBackground);
    // The number of rows of a section whose magazine rows are `Row`s.
    template <class Row>
    int rowCount(int section) const {
        if (section < 0 || section >= static_cast<int>(contentsUI_.size())) return 0;
        const auto& entry = contentsUI_[static_cast<std::size_t>(section)];
        if (entry.type == HomeContentUI::ContentType::cycle) return 1;
        if (auto rows = std::any_cast<std::vector<Row>>(&entry.content)) return static_cast<int>(rows->size());
        return 0;
    }
    // The cycle card's cell, or an empty cell when the section holds no whole cycle.
    std::shared_ptr<sdk::TableViewCell> cycleCell(sdk::TableView& table, const sdk::IndexPath& path,
                                                  const HomeContentUI& entry, bool onWhiteCard);

private:
    std::shared_ptr<sdk::MenuBarButtonItem> helpButtonItem_;
    std::shared_ptr<sdk::BarButtonItem> preferencesButtonItem_;
    std::weak_ptr<sdk::View> lastContextMenuSource_;
    std::vector<HomeContentUI> contentsUI_;
};

class HomeViewController final : public MagazineHomeScreen, public HomeSectionTableViewCellDelegate {
public:
    explicit HomeViewController(std::shared_ptr<HomeInteracting> interactor);

    void setupAdditionalConfiguration() override;

    void display(const std::vector<ShortcutViewModel>& shortcuts) override;
    using MagazineHomeScreen::display;

    void sectionSeeAllButtonTitleTapped(HomeSectionTableViewCell& cell) override;
    void sectionSelectedContent(HomeSectionTableViewCell& cell, int index) override;
    void sectionShareContent(HomeSectionTableViewCell& cell, int index) override;
    void sectionDownloadContent(HomeSectionTableViewCell& cell, int index) override;

    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override;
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
