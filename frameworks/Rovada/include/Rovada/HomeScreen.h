// HomeScreen.h — the classic content home's screen: one table of the content-management banners,
// the current cycle's row and one strip of items per content section, with a search button, a
// stories button, a loading indicator, an error view with a retry and a welcome dialog; the
// presenter that turns the interactor's answers into what the screen shows; the row cells; and
// the factory that assembles the scene and registers it as the framework's classic home.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/net/URL.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Lists.h>

#include <VizDS/Components.h>

#include <Duridi/MagazineCycleComponent.h>
#include <Duridi/MagazineSectionCell.h>

#include <RovadaCore/CodeView.h>
#include <RovadaCore/VIPViewController.h>

#include <Rovada/ContentItem.h>
#include <Rovada/HomeCoordinator.h>
#include <Rovada/HomeLoading.h>
#include <Rovada/KitViews.h>

namespace Rovada {

// The texts of the home in the configured market's language.
struct HomeTexts {
    static std::string screenTitle();
    static std::string welcomeTitle();
    static std::string welcomeBody();
    static std::string welcomeButton();
    static FailureTexts noConnection();
    static FailureTexts failure();
};

// What the banner row shows for one banner.
struct HomeBannerViewModel {
    std::string label;
    sdk::URL bannerURL;
    bool operator==(const HomeBannerViewModel&) const = default;
};

// One banner: its picture only, filling the row. Built through makeView, which lays it out.
class HomeBannerTableViewCell final : public sdk::TableViewCell, public RovadaCore::CodeView {
public:
    static constexpr std::string_view reuseIdentifier = "HomeBannerTableViewCell";
    explicit HomeBannerTableViewCell(Style style = Style::defaultStyle,
                                     std::string reuseIdentifier = std::string(HomeBannerTableViewCell::reuseIdentifier));
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    // A reused cell lets go of the picture still on its way, so a late one never shows.
    void prepareForReuse() override;
    const std::shared_ptr<sdk::ImageView> bannerImageView = std::make_shared<sdk::ImageView>();
};

// The rows of content sections and of magazine sections: the magazine row cell under two
// reuse identifiers.
class ContentSectionTableViewCell final : public Duridi::MagazineSectionCell {
public:
    static constexpr std::string_view reuseIdentifier = "ContentSectionTableViewCell";
    using Duridi::MagazineSectionCell::MagazineSectionCell;
};

class MagazineSectionTableViewCell final : public Duridi::MagazineSectionCell {
public:
    static constexpr std::string_view reuseIdentifier = "MagazineSectionTableViewCell";
    using Duridi::MagazineSectionCell::MagazineSectionCell;
};

// A section's row of either home: a magazine section's covers rectangular, any other section's
// items square, told to the home through its delegate.
std::shared_ptr<sdk::TableViewCell> sectionRow(sdk::TableView& table, const sdk::IndexPath& indexPath, bool isMagazineSection,
                                               Duridi::BrandSectionViewModel model,
                                               const std::shared_ptr<Duridi::MagazineSectionCellDelegate>& delegate);

// The item tile whose picture takes the cell's height above its label (the branded home's
// see-all tile derives from it).
class HomeSectionContentCollectionViewCell : public ContentItemCollectionViewCell {
public:
    static std::shared_ptr<HomeSectionContentCollectionViewCell> make();
    void setupConstraints() override;
};

// What the presenter tells the screen.
class HomeViewing {
public:
    virtual ~HomeViewing() = default;
    virtual void displayModuleGreetings(const std::string& title, const std::string& message) = 0;
    virtual void displayStoriesButton() = 0;
    virtual void displaySearchButton() = 0;
    virtual void displayBanners(const std::vector<HomeBannerViewModel>& banners) = 0;
    virtual void displayContent(const std::vector<HomeContentSectionViewModel>& sections) = 0;
    virtual void displayCycle(const std::optional<Duridi::MagazineCycleComponentViewModel>& cycle) = 0;
    virtual void displayError(const std::string& title, const std::string& message) = 0;
    virtual void displayLoading() = 0;
    virtual void hideLoading() = 0;
};

// Holds the screen weakly (nothing happens once it has gone) and owns the coordinator. Loading,
// banners, content, cycle and navigation hop to the main thread; the rest run where called.
class HomePresenter final : public HomePresenting {
public:
    explicit HomePresenter(std::shared_ptr<HomeCoordinating> coordinator) : coordinator(std::move(coordinator)) {}

    std::weak_ptr<HomeViewing> view;
    const std::shared_ptr<HomeCoordinating> coordinator;

    void startLoading() override;
    void present(const std::vector<HomeBanner>& banners) override;
    void present(const std::vector<HomeContentSection>& content) override;
    void present(const std::vector<Duridi::MagazineCycleContent>& cycle) override;
    // The no-connection texts for the adapter's noInternet, the failure texts for the rest.
    void present(const sdk::Error& error, bool noInternet) override;
    void presentModuleGreetings() override;
    void presentSearchButton() override;
    void presentStoriesButton() override;
    void navigate(const HomeGate& gate) override;
};

class HomeViewController final : public RovadaCore::VIPViewController<HomeInteracting>,
                                 public HomeViewing,
                                 public ErrorViewDelegate,
                                 public Duridi::MagazineSectionCellDelegate,
                                 public sdk::TableViewDataSource,
                                 public sdk::TableViewDelegate {
public:
    static constexpr double estimatedRowHeight = 140;
    // Loads a banner's picture into its image view (the shared image loader unless replaced).
    static inline std::function<void(const std::shared_ptr<sdk::ImageView>&, const sdk::URL&)> imageDownloader;

    explicit HomeViewController(std::shared_ptr<HomeInteracting> interactor);

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    // HomeViewing.
    void displayModuleGreetings(const std::string& title, const std::string& message) override;
    void displayStoriesButton() override;
    void displaySearchButton() override;
    void displayBanners(const std::vector<HomeBannerViewModel>& banners) override;
    void displayContent(const std::vector<HomeContentSectionViewModel>& sections) override;
    void displayCycle(const std::optional<Duridi::MagazineCycleComponentViewModel>& cycle) override;
    void displayError(const std::string& title, const std::string& message) override;
    void displayLoading() override;
    void hideLoading() override;

    // User actions.
    void searchButtonTapped();
    void storiesButtonTapped();
    void showFeatureFlagManager();
    void onTryAgainClicked() override;

    // The section rows.
    void sectionSeeAllButtonTitleTapped(Duridi::MagazineSectionCell& cell) override;
    void sectionSelectedContent(Duridi::MagazineSectionCell& cell, int index) override;
    void sectionShareContent(Duridi::MagazineSectionCell&, int) override {}
    void sectionDownloadContent(Duridi::MagazineSectionCell&, int) override {}

    // Table: banners, then the cycle row when there is a cycle, then the sections.
    int numberOfSections(sdk::TableView&) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;

    // The section badge's colour: purple when the stored brand is exactly "VIVOZI" or "HOME".
    static sdk::Color badgeColor();
    // The cell model of a section row.
    static Duridi::BrandSectionViewModel sectionModel(const HomeContentSectionViewModel& section);

    std::shared_ptr<sdk::BarButtonItem> searchButtonItem();
    std::shared_ptr<sdk::BarButtonItem> featureFlagButtonItem;
    const std::vector<HomeContentSectionViewModel>& sections() const { return sections_; }
    const std::vector<HomeBannerViewModel>& banners() const { return banners_; }
    const std::optional<Duridi::MagazineCycleComponentViewModel>& cycle() const { return cycle_; }
    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<ErrorView>& errorView() const { return errorView_; }
    const std::shared_ptr<sdk::ActivityIndicatorView>& activityIndicatorView() const { return activityIndicatorView_; }
    const std::shared_ptr<VizDS::ui::VizIconButton>& storiesButton() const { return storiesButton_; }

private:
    std::shared_ptr<HomeViewController> self();
    std::shared_ptr<sdk::TableViewCell> sectionCell(sdk::TableView& table, const sdk::IndexPath& indexPath,
                                                    const HomeContentSectionViewModel& section);

    std::shared_ptr<sdk::BarButtonItem> searchButtonItem_;
    std::vector<HomeContentSectionViewModel> sections_;
    std::vector<HomeBannerViewModel> banners_;
    std::optional<Duridi::MagazineCycleComponentViewModel> cycle_;
    // Made with the screen, so the presenter may reach them before the view has loaded; wired
    // into the view when it loads.
    const std::shared_ptr<sdk::TableView> tableView_;
    const std::shared_ptr<ErrorView> errorView_;
    const std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView_;
    const std::shared_ptr<VizDS::ui::VizIconButton> storiesButton_;
};

struct HomeFactory {
    // The whole scene for the consultant over the framework's state: the real service, the
    // consultant settings and a new dependency container unless given.
    static std::shared_ptr<sdk::ViewController> make(std::int64_t userId,
                                                     std::shared_ptr<HomeServicing> service = nullptr,
                                                     std::shared_ptr<SettingsInteractorProtocol> settings = nullptr,
                                                     std::shared_ptr<DependencyContainer> dependencies = nullptr);
    // Makes this home the one the entry point builds when the branded home is off (done once
    // when the framework is loaded; tests that replace it call it again).
    static void registerAsHome();
};

}  // namespace Rovada
