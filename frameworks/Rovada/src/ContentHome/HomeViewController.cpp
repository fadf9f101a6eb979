// HomeViewController.cpp — the classic home's screen, its banner and section rows, and the
// item tile of the section strips.
#include <Rovada/HomeScreen.h>

#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/Screen.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include "Share/DesignSystem.h"

namespace Rovada {

namespace {
// Height over width of the banner artwork; heightForRowAt multiplies the screen's width by it.
constexpr double kBannerRatio = 383.0 / 1080.0;
constexpr int kStoriesIcon = 231;
constexpr int kStoriesButtonSize = 2;

sdk::Color purple() { return sdk::Color::hex("#6221BD"); }
sdk::Color orange() { return sdk::Color::hex("#EB6619"); }
}  // namespace

// --- Cells ----------------------------------------------------------------------------------

HomeBannerTableViewCell::HomeBannerTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void HomeBannerTableViewCell::buildViewHierarchy() { contentView()->addSubview(bannerImageView); }

void HomeBannerTableViewCell::setupConstraints() {
    auto content = contentView();
    // Pinned to all four edges, the picture has no size of its own: it takes the row height that
    // heightForRowAt works out.
    anchor(*bannerImageView, content->topAnchor(), content->leadingAnchor(), content->bottomAnchor(),
           content->trailingAnchor());
}

void HomeBannerTableViewCell::setupAdditionalConfiguration() {
    // The picture keeps its proportions and fills the view, so artwork of another ratio overflows
    // it instead of being stretched.
    bannerImageView->contentMode = sdk::ContentMode::scaleAspectFill;
    bannerImageView->accessibilityIdentifier = "bannerImageView";
    // This removes just the highlight; a tap on a banner is still handled in didSelectRowAt.
    selectionStyle = SelectionStyle::none;
}

void HomeBannerTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    // The image loader only sets a picture on a view still asking for its address.
    bannerImageView->imageURL.clear();
    // Without this a reused row would go on showing the previous banner until the new picture
    // arrives.
    bannerImageView->setImage(std::nullopt);
}

std::shared_ptr<HomeSectionContentCollectionViewCell> HomeSectionContentCollectionViewCell::make() {
    auto cell = std::make_shared<HomeSectionContentCollectionViewCell>();
    // Setup runs on the finished object and not from a constructor, since a virtual call made by a
    // base constructor would not reach this class's overrides.
    cell->setupView();
    return cell;
}

void HomeSectionContentCollectionViewCell::setupConstraints() {
    auto content = contentView();
    // The label has a fixed height and hangs a tiny gap below the image, while the image's top and
    // the label's bottom hold to the tile's edges. The image therefore gets whatever height
    // remains, and changing either constant resizes it.
    sdk::Constraint::activate({
        imageView->topAnchor().constraintEqualTo(content->topAnchor()),
        imageView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        imageView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        nameLabel->topAnchor().constraintEqualTo(imageView->bottomAnchor(), VizDS::VizSpacing::tiny),
        nameLabel->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        nameLabel->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        nameLabel->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        nameLabel->heightAnchor().constraintEqualToConstant(VizDS::VizSizes::semiX),
    });
}

// --- Screen ---------------------------------------------------------------------------------

HomeViewController::HomeViewController(std::shared_ptr<HomeInteracting> interactor)
    : VIPViewController(std::move(interactor)),
      tableView_(std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::plain)),
      errorView_(makeView<ErrorView>()),
      activityIndicatorView_(std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium)),
      storiesButton_(std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardLight,
                                                                 kStoriesButtonSize)) {
    // The error view lies on top of the table, so it starts hidden. displayError reveals it and
    // onTryAgainClicked hides it again.
    errorView_->setHidden(true);
}

std::shared_ptr<HomeViewController> HomeViewController::self() {
    // shared_from_this needs the screen to be owned by a shared_ptr already, so this must not be
    // called from the constructor.
    return std::static_pointer_cast<HomeViewController>(shared_from_this());
}

// The item is built on the first call and the same one is returned afterwards, so repeated
// displaySearchButton calls do not create new buttons.
std::shared_ptr<sdk::BarButtonItem> HomeViewController::searchButtonItem() {
    if (!searchButtonItem_) {
        // The screen keeps the item and the item keeps this handler, so a strong pointer here
        // would form a cycle and the screen would never be released.
        std::weak_ptr<HomeViewController> weak = self();
        searchButtonItem_ = sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::search, [weak] {
            if (auto screen = weak.lock()) screen->searchButtonTapped();
        });
        searchButtonItem_->accessibilityIdentifier = "searchButton";
    }
    return searchButtonItem_;
}

void HomeViewController::viewDidLoad() {
    VIPViewController::viewDidLoad();
    // Trying again after a failure calls just fetchContent, so the view event and the cycle call
    // belong to the loading of the view and are not repeated by onTryAgainClicked.
    interactor()->fetchContent();
    interactor()->trackEvent(HomeAnalytics(HomeAnalytics::Kind::view));
    interactor()->setCycleContent();
}

void HomeViewController::buildViewHierarchy() {
    auto screen = self();
    tableView_->separatorStyle = sdk::TableView::SeparatorStyle::none;
    // Each identifier that cellForRowAt and sectionRow dequeue needs a factory registered here,
    // before the table asks for its first row. A new kind of row needs both a registration and a
    // branch there.
    tableView_->registerCell(std::string(HomeBannerTableViewCell::reuseIdentifier), [](const std::string& id) {
        return makeView<HomeBannerTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
    });
    tableView_->registerCell(std::string(Duridi::MagazineCycleComponentTableViewCell::reuseIdentifier),
                             [](const std::string& id) { return Duridi::MagazineCycleComponentTableViewCell::make(id); });
    tableView_->registerCell(std::string(ContentSectionTableViewCell::reuseIdentifier), [](const std::string& id) {
        return Duridi::MagazineSectionCell::make<ContentSectionTableViewCell>(id);
    });
    tableView_->registerCell(std::string(MagazineSectionTableViewCell::reuseIdentifier), [](const std::string& id) {
        return Duridi::MagazineSectionCell::make<MagazineSectionTableViewCell>(id);
    });
    tableView_->setDataSource(screen);
    tableView_->setDelegate(screen);
    tableView_->accessibilityIdentifier = "contentTableView";
    // Cycle and content rows use automatic heights, so the table works with this estimate until it
    // has measured them.
    tableView_->estimatedRowHeight = estimatedRowHeight;

    errorView_->delegate = std::static_pointer_cast<ErrorViewDelegate>(screen);
    // An opaque background is needed because the table's rows stay in place underneath.
    errorView_->setBackgroundColor(sdk::Color::whiteColor());

    activityIndicatorView_->accessibilityIdentifier = "activityIndicatorView";

    storiesButton_->configure(VizDSIcons::getIcon(kStoriesIcon));
    storiesButton_->configureBackground(std::nullopt);
    storiesButton_->setBackgroundColor(VizDS::VizColors::primary());
    storiesButton_->accessibilityIdentifier = "storiesButton";
    // The button belongs to the screen, so its action holds the screen weakly to avoid a cycle.
    std::weak_ptr<HomeViewController> weak = screen;
    storiesButton_->addAction([weak](sdk::Control&) {
        if (auto home = weak.lock()) home->storiesButtonTapped();
    }, sdk::ControlEvent::touchUpInside);

    // The order sets the stacking: table at the bottom, spinner above it, error view over both.
    // The stories button is set up in this method but added to the view by displayStoriesButton.
    view()->addSubview(tableView_);
    view()->addSubview(activityIndicatorView_);
    view()->addSubview(errorView_);
}

void HomeViewController::setupConstraints() {
    auto root = view();
    auto safeArea = root->safeAreaLayoutGuide();
    // Placed by these constraints alone, not by frames.
    for (const auto& placed : std::vector<std::shared_ptr<sdk::View>>{tableView_, activityIndicatorView_, errorView_}) {
        placed->translatesAutoresizingMaskIntoConstraints = false;
    }
    // The table runs to the screen's edges, under any bars, while the error view stays inside the
    // safe area so that its texts and button are not covered. The spinner gets a centre and no
    // size, so it keeps its natural one.
    sdk::Constraint::activate({
        tableView_->topAnchor().constraintEqualTo(root->topAnchor()),
        tableView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        tableView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        tableView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        errorView_->topAnchor().constraintEqualTo(safeArea->topAnchor()),
        errorView_->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor()),
        errorView_->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor()),
        errorView_->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor()),
        activityIndicatorView_->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        activityIndicatorView_->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
    });
}

void HomeViewController::setupAdditionalConfiguration() {
    VizDS::ui::configureAppBarContent(*this, VizDS::ui::AppBarContentType::ofText(HomeTexts::screenTitle()));
    view()->setBackgroundColor(sdk::Color::whiteColor());
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::automatic;
}

// --- What the presenter shows ---------------------------------------------------------------

void HomeViewController::displayModuleGreetings(const std::string& title, const std::string& message) {
    // The dialog's button keeps this handler and the screen presents the dialog, so the handler
    // refers to the screen weakly.
    std::weak_ptr<HomeViewController> weak = self();
    auto dialog = ds::VizDialogController::standardStyleBuilder()
                      .configureTitle(title)
                      .configureBody(message)
                      .configurePrimaryButtonTitle(HomeTexts::welcomeButton(), ds::ButtonTheme::standard,
                                                   [weak] {
                                                       auto home = weak.lock();
                                                       if (!home) return;
                                                       // The welcome event records the tap on the button,
                                                       // not the appearance of the dialog, and it is sent
                                                       // even when the dialog is already gone.
                                                       home->interactor()->trackEvent(HomeAnalytics(HomeAnalytics::Kind::welcome));
                                                       // The dismissal is meant for the dialog, so it is
                                                       // skipped when the screen presents nothing any more.
                                                       if (home->presentedViewController()) home->dismiss(true);
                                                   })
                      .build();
    present(dialog, true);
}

void HomeViewController::displayStoriesButton() {
    // This call is what puts the button on the screen; until the presenter asks for it, the button
    // exists but belongs to no view.
    floatInLowerTrailingCorner(view(), storiesButton_, VizDS::VizSizes::medium, VizDS::VizSpacing::small);
}

void HomeViewController::displaySearchButton() { navigationItem().setRightBarButtonItem(searchButtonItem()); }

void HomeViewController::displayBanners(const std::vector<HomeBannerViewModel>& banners) {
    // The new list is stored before the reload, since the reload makes the table ask for row
    // counts and cells, which are read from banners_.
    banners_ = banners;
    tableView_->reloadData();
}

void HomeViewController::displayContent(const std::vector<HomeContentSectionViewModel>& sections) {
    sections_ = sections;
    tableView_->reloadData();
}

void HomeViewController::displayCycle(const std::optional<Duridi::MagazineCycleComponentViewModel>& cycle) {
    cycle_ = cycle;
}

void HomeViewController::displayError(const std::string& title, const std::string& message) {
    // The texts are set while the view is still hidden, so those of an earlier failure are not
    // seen for a moment.
    errorView_->show(FailureTexts{title, message});
    errorView_->setHidden(false);
}

void HomeViewController::displayLoading() { activityIndicatorView_->startAnimating(); }
void HomeViewController::hideLoading() { activityIndicatorView_->stopAnimating(); }

// --- User actions ---------------------------------------------------------------------------

void HomeViewController::searchButtonTapped() {
    // Navigation goes straight to the presenter, which hands the gate to the coordinator on the
    // main thread.
    interactor()->homePresenter()->navigate(HomeGate::of(HomeGate::Kind::search));
}

void HomeViewController::storiesButtonTapped() { interactor()->showStories(); }

void HomeViewController::showFeatureFlagManager() {
    interactor()->homePresenter()->navigate(HomeGate::of(HomeGate::Kind::featureFlagManager));
}

void HomeViewController::onTryAgainClicked() {
    // The error view is hidden before the new request. The other way round, a failure reported at
    // once would be shown and then hidden.
    errorView_->setHidden(true);
    interactor()->fetchContent();
}

void HomeViewController::sectionSeeAllButtonTitleTapped(Duridi::MagazineSectionCell& cell) {
    // The cell's place is looked up at the time of the tap, because cells are reused and may have
    // moved since they were filled. A cell no longer in the table has no index path, and the tap
    // is dropped.
    auto row = tableView_->indexPathForCell(cell);
    if (!row) return;
    // The row number alone identifies the content section, whichever table section it is in. Row 3
    // means sections_[3] both in table section 1 without a cycle and in table section 2 with one;
    // the row standing in for a cycle is row 0 and shows sections_.front().
    interactor()->showContentSection(static_cast<std::size_t>(row->row));
}

void HomeViewController::sectionSelectedContent(Duridi::MagazineSectionCell& cell, int index) {
    auto row = tableView_->indexPathForCell(cell);
    // Negative indexes are turned away before the cast, since -1 as a std::size_t would become a
    // huge index.
    if (!row || index < 0) return;
    interactor()->showContentItem(static_cast<std::size_t>(row->row), static_cast<std::size_t>(index));
}

// --- Table ----------------------------------------------------------------------------------

int HomeViewController::numberOfSections(sdk::TableView&) { return cycle_ ? 3 : 2; }

// The meaning of section 1 depends on cycle_, and this method, numberOfSections and cellForRowAt
// have to agree on it. With 2 banners, 4 content sections and a cycle the counts are 2, 1, 4;
// without the cycle they are 2, 4 and section 2 is not asked for.
int HomeViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    switch (section) {
        case 0: return static_cast<int>(banners_.size());
        case 1: return cycle_ ? 1 : static_cast<int>(sections_.size());
        case 2: return static_cast<int>(sections_.size());
        default: return 0;
    }
}

sdk::Color HomeViewController::badgeColor() {
    // Compared as stored: the host's lower-case brand words give orange.
    return RovadaServices::brand == "VIVOZI" || RovadaServices::brand == "HOME" ? purple() : orange();
}

// Content items are recast as magazines so that one family of cells can draw both kinds of
// section. Their order is kept, because the index a cell reports in sectionSelectedContent is
// passed on as the item's index.
Duridi::BrandSectionViewModel HomeViewController::sectionModel(const HomeContentSectionViewModel& section) {
    std::vector<Duridi::Magazine> magazines;
    magazines.reserve(section.content.size());
    for (const auto& item : section.content) {
        Duridi::Magazine magazine;
        magazine.name = item.name;
        // An item without a picture address is still listed and keeps coverUrl at its default.
        if (item.imageUrl) magazine.coverUrl = item.imageUrl->absoluteString();
        // The badge is set for each item; one without a badge gets a Badge whose text is nullopt.
        magazine.badge = Duridi::Badge(item.badge ? item.badge->text : std::nullopt);
        magazines.push_back(std::move(magazine));
    }
    return Duridi::BrandSectionViewModel(sdk::Color::clear(), badgeColor(), sdk::Color::clear(), section.title,
                                         section.seeAllButtonTitle, std::move(magazines), false);
}

std::shared_ptr<sdk::TableViewCell> sectionRow(sdk::TableView& table, const sdk::IndexPath& indexPath, bool isMagazineSection,
                                               Duridi::BrandSectionViewModel model,
                                               const std::shared_ptr<Duridi::MagazineSectionCellDelegate>& delegate) {
    // The identifier and the shape passed to setup below both follow isMagazineSection and must
    // stay in step, because the two cell classes are registered separately.
    const auto identifier = isMagazineSection ? MagazineSectionTableViewCell::reuseIdentifier : ContentSectionTableViewCell::reuseIdentifier;
    auto cell = table.dequeueReusableCell<Duridi::MagazineSectionCell>(std::string(identifier), indexPath);
    // A plain empty cell is returned instead of null, so the table gets a cell in any case.
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    // The delegate is set at each dequeue, before setup, since the cell may be new or reused.
    cell->delegate = delegate;
    cell->setup(std::move(model), isMagazineSection ? Duridi::MagazineShape::rectangular : Duridi::MagazineShape::square, false);
    return cell;
}

std::shared_ptr<sdk::TableViewCell> HomeViewController::sectionCell(sdk::TableView& table, const sdk::IndexPath& indexPath,
                                                                    const HomeContentSectionViewModel& section) {
    return sectionRow(table, indexPath, section.isMagazineSection, sectionModel(section),
                      std::static_pointer_cast<Duridi::MagazineSectionCellDelegate>(self()));
}

std::shared_ptr<sdk::TableViewCell> HomeViewController::cellForRowAt(sdk::TableView& table,
                                                                     const sdk::IndexPath& indexPath) {
    // A negative row becomes a very large number here and so fails the bounds checks below, which
    // also catch a row beyond a list that has become shorter.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (indexPath.section == 0) {
        auto cell = table.dequeueReusableCell<HomeBannerTableViewCell>(
            std::string(HomeBannerTableViewCell::reuseIdentifier), indexPath);
        if (!cell || row >= banners_.size()) return std::make_shared<sdk::TableViewCell>();
        const auto& banner = banners_[row];
        cell->bannerImageView->accessibilityLabel = banner.label;
        // When imageDownloader is set it replaces the shared loader entirely and receives the URL
        // object, while the loader gets the address as text.
        if (imageDownloader) {
            imageDownloader(cell->bannerImageView, banner.bannerURL);
        } else {
            sdk::ImageLoader::shared().setImage(cell->bannerImageView, banner.bannerURL.absoluteString());
        }
        return cell;
    }
    // With a cycle, section 1 is its single row; without one, section 1 holds the content sections
    // and falls through to the lookup at the end.
    if (indexPath.section == 1 && cycle_) {
        // The cycle is not shown on its own: with no content sections its row stays blank. The
        // check also makes the front() call below valid.
        if (sections_.empty()) return std::make_shared<sdk::TableViewCell>();
        // The cycle cell needs both dates. If either is missing, the row shows the first content
        // section instead.
        if (cycle_->startDate && cycle_->endDate) {
            auto cell = table.dequeueReusableCell<Duridi::MagazineCycleComponentTableViewCell>(
                std::string(Duridi::MagazineCycleComponentTableViewCell::reuseIdentifier), indexPath);
            if (!cell) return std::make_shared<sdk::TableViewCell>();
            // No preposition nor finishing text: the cell's own apply.
            cell->setup(*cycle_->startDate, *cycle_->endDate, cycle_->color, cycle_->cycle, std::nullopt, std::nullopt,
                        cycle_->dateformat);
            return cell;
        }
        return sectionCell(table, indexPath, sections_.front());
    }
    // Reached by section 1 without a cycle and by section 2 with one; in both cases the row is the
    // index into sections_.
    if (row < sections_.size()) return sectionCell(table, indexPath, sections_[row]);
    return std::make_shared<sdk::TableViewCell>();
}

double HomeViewController::heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    // The width is the screen's, not the table's. On a screen 375 wide this gives 375 * 383 / 1080
    // - 8, about 125. Other rows are measured from their own constraints.
    if (indexPath.section == 0) return sdk::Screen::main().bounds().size.width * kBannerRatio - 8;
    return sdk::TableView::automaticDimension;
}

void HomeViewController::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    // Selecting a cycle or content row does nothing here; taps inside content rows arrive through
    // the section cell delegate methods instead.
    if (indexPath.section == 0) interactor()->selectBanner(static_cast<std::size_t>(indexPath.row));
}

}  // namespace Rovada
