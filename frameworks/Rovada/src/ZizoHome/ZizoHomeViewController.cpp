// ZizoHomeViewController.cpp — the branded home's screen.
#include "ZizoHomeViewController.h"

#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Screen.h>

#include <Rovada/ViewExtensions.h>
#include <VizDS/VizDS.h>

#include "ZizoDesignSystem.h"
#include "ZizoHomePresenter.h"

namespace Rovada {
namespace {
// Shows the branded home: a brand selector above a table of banners, an optional magazine cycle
// and content sections, with blank, loading and error layers over the table. Loading the view asks
// the interactor for the brands; the display overload for tabs then requests the first brand's
// content, and later overloads store what they receive for the table's data source methods to
// read. The selector is locked while brands or content are awaited, and is released by the arrival
// of sections or an error. Taps go back to the interactor, by row and item index for content. The
// views must be built before constraints, configuration or any display call uses them.
constexpr double kBannerRatio = 383.0 / 1080.0;
constexpr int kStoriesIcon = 231;
constexpr int kStoriesButtonSize = 2;

// Two-way mapping between the enums: every format other than american becomes notAmerican.
Duridi::DateFormat duridiFormat(DateFormat format) {
    return format == DateFormat::american ? Duridi::DateFormat::american : Duridi::DateFormat::notAmerican;
}
}  // namespace

// Relies on shared_from_this, so the controller must already be owned by a shared_ptr; it can't be
// called from the constructor.
std::shared_ptr<ZizoHomeViewController> ZizoHomeViewController::self() {
    return std::static_pointer_cast<ZizoHomeViewController>(shared_from_this());
}

const std::shared_ptr<VizDS::ui::VizIconButton>& ZizoHomeViewController::storiesButton() {
    // Built on first use and then kept, so repeated calls return the same button and the tap
    // action is added only once.
    if (!storiesButton_) {
        storiesButton_ = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardLight,
                                                                    kStoriesButtonSize);
        storiesButton_->configure(VizDSIcons::getIcon(kStoriesIcon));
        storiesButton_->configureBackground(std::nullopt);
        storiesButton_->setBackgroundColor(VizDS::VizColors::primary());
        storiesButton_->accessibilityIdentifier = "storiesButton";
        // The controller owns the button and the button owns this closure; a strong capture would
        // keep both alive forever.
        std::weak_ptr<ZizoHomeViewController> weak = self();
        // The button's tap is its touch-up-inside, which the control takes before any recognizer
        // on it: a recognizer alone would leave the camera out of reach.
        storiesButton_->addAction([weak](sdk::Control&) {
            if (auto s = weak.lock()) s->storiesButtonTapped();
        }, sdk::ControlEvent::touchUpInside);
    }
    return storiesButton_;
}

// Creates the views that the constraint and configuration steps dereference, so it has to run
// before both.
void ZizoHomeViewController::buildViewHierarchy() {
    auto screen = self();
    selector_ = ZizoBrandSelector::make();
    selector_->accessibilityIdentifier = "brandSelector";
    // Weak because the screen owns the selector, which stores the callback.
    std::weak_ptr<ZizoHomeViewController> weak = screen;
    selector_->onSelectionDidChange = [weak](RovadaCore::Brand brand) {
        if (auto s = weak.lock()) s->brandPicked(brand);
    };
    tableView_ = std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::plain);
    tableView_->accessibilityIdentifier = "contentTableView";
    // The identifiers registered here must match those used for dequeuing in cellForRowAt, which
    // asks for the banner and cycle cells by the same constants.
    tableView_->registerCell(std::string(HomeBannerTableViewCell::reuseIdentifier), [](const std::string& id) {
        return makeView<HomeBannerTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
    });
    tableView_->registerCell(std::string(MagazineSectionTableViewCell::reuseIdentifier), [](const std::string& id) {
        return Duridi::MagazineSectionCell::make<MagazineSectionTableViewCell>(id);
    });
    tableView_->registerCell(std::string(ContentSectionTableViewCell::reuseIdentifier), [](const std::string& id) {
        return Duridi::MagazineSectionCell::make<ContentSectionTableViewCell>(id);
    });
    tableView_->registerCell(std::string(Duridi::MagazineCycleComponentTableViewCell::reuseIdentifier),
                             [](const std::string& id) { return Duridi::MagazineCycleComponentTableViewCell::make(id); });
    tableView_->estimatedRowHeight = estimatedRowHeight;
    blankView_ = std::make_shared<sdk::View>();
    blankView_->setBackgroundColor(ZizoColors::white());
    blankView_->setHidden(true);
    blankView_->accessibilityIdentifier = "blankView";
    spinner_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    spinner_->accessibilityIdentifier = "activityIndicatorView";
    errorView_ = makeView<ErrorView>();
    errorView_->setHidden(true);
    errorView_->delegate = std::static_pointer_cast<ErrorViewDelegate>(screen);
    errorView_->setBackgroundColor(sdk::Color::whiteColor());
    errorView_->accessibilityIdentifier = "errorView";
    // Later subviews are drawn on top, so the order matters: the blank view covers the table, the
    // spinner shows above the blank view, and the error view lies over them all.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{selector_, tableView_, blankView_, spinner_, errorView_})
        view()->addSubview(v);
}

void ZizoHomeViewController::setupConstraints() {
    auto root = view();
    auto safeArea = root->safeAreaLayoutGuide();
    for (const auto& placed : std::initializer_list<std::shared_ptr<sdk::View>>{selector_, tableView_, blankView_, spinner_, errorView_})
        placed->translatesAutoresizingMaskIntoConstraints = false;
    // The table, the blank view and the error view all start at the selector's bottom edge, so the
    // brand tabs stay visible during loading and errors. The table and blank view run to the
    // bottom of the root view, while the error view keeps inside the safe area. The views must
    // already be in the root's hierarchy, because constraints need a common ancestor.
    sdk::Constraint::activate({
        selector_->topAnchor().constraintEqualTo(safeArea->topAnchor()),
        selector_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        selector_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        tableView_->topAnchor().constraintEqualTo(selector_->bottomAnchor()),
        tableView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        tableView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        tableView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        blankView_->topAnchor().constraintEqualTo(selector_->bottomAnchor()),
        blankView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        blankView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        blankView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        errorView_->topAnchor().constraintEqualTo(selector_->bottomAnchor()),
        errorView_->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor()),
        errorView_->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor()),
        errorView_->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor()),
        spinner_->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        spinner_->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
    });
    // Kept as a member so that setBrandsSettings can change the height later. It starts from
    // selectorHeight_, which picks up tabs that were set before the constraints existed.
    selectorHeightConstant_ = selector_->heightAnchor().constraintEqualToConstant(selectorHeight_);
    selectorHeightConstant_->setActive(true);
}

void ZizoHomeViewController::setupAdditionalConfiguration() {
    VizDS::ui::configureAppBarContent(*this, VizDS::ui::AppBarContentType::ofText(ZizoHomeTexts::screenTitle()));
    setTitle(ZizoHomeTexts::screenTitle());
    view()->setBackgroundColor(ZizoColors::white());
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::never;
    // The data source methods read banners_, cycle_ and sections_, so each of those must be
    // assigned before a reload.
    tableView_->setDataSource(self());
    tableView_->setDelegate(self());
    tableView_->separatorStyle = sdk::TableView::SeparatorStyle::none;
}

void ZizoHomeViewController::viewDidLoad() {
    VIPViewController::viewDidLoad();
    blankView_->setHidden(true);
    errorView_->setHidden(true);
    // Locked until there is something to choose from; display of the sections or displayError
    // unlocks it.
    selector_->isEnabled = false;
    interactor()->fetchBrands();
}

// Tries the first tab's name, then the brand configured in RovadaServices, then zodod. The tab
// name has to be a brand's raw value to count. If the first tab's name isn't one, the second tab
// isn't tried and the configured brand is used.
RovadaCore::Brand ZizoHomeViewController::firstBrand() const {
    if (brandsSettings_ && !brandsSettings_->empty())
        if (auto brand = RovadaCore::brand::fromRawValue(brandsSettings_->front().name)) return *brand;
    return RovadaCore::brand::fromRawValue(RovadaServices::brand.get()).value_or(RovadaCore::Brand::zodod);
}

void ZizoHomeViewController::setBrandsSettings(std::vector<SelectorModel> tabs) {
    // A choice needs at least two brands: with none or one the selector collapses to height 0,
    // with two or more it gets selectorHeightValue. The size is read before the move below, after
    // which tabs has no dependable content.
    selectorHeight_ = tabs.size() > 1 ? selectorHeightValue : 0;
    brandsSettings_ = std::move(tabs);
    // Before setupConstraints has run there is no constraint yet; the stored height is then used
    // when it is created.
    if (selectorHeightConstant_) selectorHeightConstant_->constant = selectorHeight_;
}

void ZizoHomeViewController::display(const std::vector<SelectorModel>& tabs) {
    // Has to come first, because firstBrand reads the settings stored here for both the selection
    // and the fetch.
    setBrandsSettings(tabs);
    selector_->setTabs(tabs);
    selector_->setSelectedBrand(firstBrand());
    interactor()->fetchContent(firstBrand());
}

void ZizoHomeViewController::displayError(const std::string& title, const std::string& message) {
    errorView_->show(FailureTexts{title, message});
    // The blank view hides any earlier content behind the error.
    blankView_->setHidden(false);
    errorView_->setHidden(false);
    // Unlocked so that another brand can be picked instead of trying this one again.
    selector_->isEnabled = true;
}

void ZizoHomeViewController::displayStoriesButton() {
    // The button isn't part of buildViewHierarchy; this call creates it if needed, so a screen
    // that never shows stories never builds it.
    floatInLowerTrailingCorner(view(), storiesButton(), VizDS::VizSizes::medium, VizDS::VizSpacing::small);
}

void ZizoHomeViewController::displayModuleGreetings(const std::string& title, const std::string& message) {
    // Only the title and body arrive as arguments, so the label is looked up here, in the language
    // set at this moment.
    const auto button = ZizoHomeTexts::greeting().button;
    std::weak_ptr<ZizoHomeViewController> weak = self();
    auto dialog = ZizoDialogBuilder::standardStyleBuilder()
                      .configure(title)
                      .configureBody(message)
                      .configurePrimary(button, standardDialogTheme,
                                        [weak] {
                                            // If the screen is gone by the time of the tap,
                                            // nothing is tracked or dismissed. Otherwise the
                                            // welcome event is sent first, and then whatever this
                                            // screen is presenting is dismissed, if there is
                                            // anything.
                                            auto s = weak.lock();
                                            if (!s) return;
                                            s->interactor()->trackEvent(ZizoHomeAnalytics::of(ZizoHomeAnalytics::Kind::welcome));
                                            if (auto presented = s->presentedViewController()) presented->dismiss(true);
                                        })
                      .build();
    present(dialog, true);
}

void ZizoHomeViewController::display(const std::vector<ZizoHomeContentSectionViewModel>& sections) {
    // Stored before the reload, since reloading makes the table ask for counts and cells that come
    // from this member.
    sections_ = sections;
    tableView_->reloadData();
    blankView_->setHidden(true);
    errorView_->setHidden(true);
    // The content has arrived, so the lock set by viewDidLoad, a brand pick or a retry ends here.
    selector_->isEnabled = true;
}

void ZizoHomeViewController::display(const std::vector<HomeBannerViewModel>& banners) {
    banners_ = banners;
    // Only the table is refreshed: the blank view, error view and selector stay as they are, so
    // banners that arrive early don't uncover the table or hide an error.
    tableView_->reloadData();
}

void ZizoHomeViewController::display(const std::optional<MagazineCycleComponentViewModel>& cycle) { cycle_ = cycle; }

void ZizoHomeViewController::showLoading() {
    // The white blank view covers the table but not the selector, and the spinner turns on top of
    // it.
    blankView_->setHidden(false);
    spinner_->startAnimating();
}

void ZizoHomeViewController::hideLoading() {
    blankView_->setHidden(true);
    spinner_->stopAnimating();
}

const std::shared_ptr<sdk::BarButtonItem>& ZizoHomeViewController::searchButtonItem() {
    // Created once and reused. The closure is weak for the same reason as the stories button's:
    // the controller owns the item.
    if (!searchButtonItem_) {
        std::weak_ptr<ZizoHomeViewController> weak = self();
        searchButtonItem_ = sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::search, [weak] {
            if (auto s = weak.lock()) s->searchButtonTapped();
        });
        searchButtonItem_->accessibilityIdentifier = "searchButton";
    }
    return searchButtonItem_;
}

void ZizoHomeViewController::displaySearchButton() { navigationItem().setRightBarButtonItem(searchButtonItem()); }

void ZizoHomeViewController::searchButtonTapped() {
    // Search goes straight to the presenter, which moves to the main thread and hands the gate to
    // the coordinator; the interactor serves only as the way to reach the presenter.
    interactor()->presenter()->navigate(ZizoHomeGate::of(ZizoHomeGate::Kind::search));
}

void ZizoHomeViewController::storiesButtonTapped() { interactor()->showStories(); }

// A retry asks only for the current brand's content; the brand tabs aren't requested again. The
// selector is locked for the wait, as after a brand pick.
void ZizoHomeViewController::onTryAgainClicked() {
    blankView_->setHidden(true);
    errorView_->setHidden(true);
    selector_->isEnabled = false;
    interactor()->fetchContent(currentBrand());
}

void ZizoHomeViewController::brandPicked(RovadaCore::Brand brand) {
    selectedBrand_ = brand;
    blankView_->setHidden(true);
    errorView_->setHidden(true);
    // Locked until sections or an error arrive, so a second pick can't start while this one is
    // pending.
    selector_->isEnabled = false;
    interactor()->didUpdate(brand);
}

void ZizoHomeViewController::sectionSeeAllButtonTitleTapped(Duridi::MagazineSectionCell& cell) {
    // The row is looked up at tap time because cells are reused and don't keep a fixed position. A
    // cell that is no longer in the table gives no row, and the tap is ignored.
    auto row = tableView_->indexPathForCell(cell);
    if (!row) return;
    // Only the row is passed. It equals the index into sections_ whether the content is in table
    // section 1 or 2, so the interactor needn't know about the cycle.
    interactor()->showContentSection(static_cast<std::size_t>(row->row), SeeAllClickOrigin::top, currentBrand());
}

void ZizoHomeViewController::sectionSelectedContent(Duridi::MagazineSectionCell& cell, int index) {
    auto row = tableView_->indexPathForCell(cell);
    // The negative check must precede the cast: -1 would become a huge size_t index.
    if (!row || index < 0) return;
    interactor()->showContentItem({static_cast<std::size_t>(row->row), static_cast<std::size_t>(index)}, currentBrand());
}

// With a cycle the table sections are banners, cycle, content; without one they are banners,
// content. The row counts, cells and heights all depend on this numbering.
int ZizoHomeViewController::numberOfSections(sdk::TableView&) { return cycle_ ? 3 : 2; }

// With 2 banners and 4 content sections the counts are 2 and 4 without a cycle, and 2, 1 and 4
// with one.
int ZizoHomeViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    if (section == 0) return static_cast<int>(banners_.size());
    if (section == 1) return cycle_ ? 1 : static_cast<int>(sections_.size());
    if (section == 2) return static_cast<int>(sections_.size());
    return 0;
}

// vivozi and home use purple; every other brand uses orange.
sdk::Color ZizoHomeViewController::sectionColor() const {
    const auto brand = currentBrand();
    return brand == RovadaCore::Brand::vivozi || brand == RovadaCore::Brand::home ? ZizoColors::purple()
                                                                                  : ZizoColors::orange();
}

Duridi::BrandSectionViewModel ZizoHomeViewController::sectionModel(const ZizoHomeContentSectionViewModel& section) const {
    std::vector<Duridi::Magazine> magazines;
    magazines.reserve(section.content.size());
    // The order is kept because a tap comes back as an index, which sectionSelectedContent passes
    // on as the item's position in the section.
    for (const auto& item : section.content) {
        Duridi::Magazine magazine;
        magazine.id = "";
        magazine.name = item.name;
        // Without an image address the cover is left at its default.
        if (item.imageUrl) magazine.coverUrl = item.imageUrl->absoluteString();
        // Both a missing badge and a badge without text give a Badge built from nullopt.
        magazine.badge = Duridi::Badge(item.badge ? item.badge->text : std::nullopt);
        magazines.push_back(std::move(magazine));
    }
    const auto color = sectionColor();
    return Duridi::BrandSectionViewModel(color, color, sdk::Color::clear(), section.title, section.seeAllButtonTitle,
                                         std::move(magazines), false);
}

std::shared_ptr<sdk::TableViewCell> ZizoHomeViewController::sectionCell(sdk::TableView& table, const sdk::IndexPath& indexPath,
                                                                        const ZizoHomeContentSectionViewModel& section) {
    // isMagazineSection is passed beside the model, which doesn't carry it. The controller goes
    // along as delegate, so taps in the row arrive at the two section handlers above.
    return sectionRow(table, indexPath, section.isMagazineSection, sectionModel(section),
                      std::static_pointer_cast<Duridi::MagazineSectionCellDelegate>(self()));
}

std::shared_ptr<sdk::TableViewCell> ZizoHomeViewController::cellForRowAt(sdk::TableView& table,
                                                                         const sdk::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (indexPath.section == 0) {
        auto cell = table.dequeueReusableCell<HomeBannerTableViewCell>(
            std::string(HomeBannerTableViewCell::reuseIdentifier), indexPath);
        // The table always needs a cell, so a failed dequeue or a row past the end yields a plain
        // empty one instead of reading outside banners_.
        if (!cell || row >= banners_.size()) return std::make_shared<sdk::TableViewCell>();
        const auto& banner = banners_[row];
        cell->bannerImageView->accessibilityLabel = banner.label;
        // When set, imageDownloader replaces the shared loader completely.
        if (imageDownloader) imageDownloader(cell->bannerImageView, banner.bannerURL);
        else sdk::ImageLoader::shared().setImage(cell->bannerImageView, banner.bannerURL.absoluteString());
        return cell;
    }
    // Without a cycle, an empty sections_ gives this table section no rows, so this applies to the
    // cycle row: it stays blank while there are no content sections.
    if (indexPath.section == 1 && sections_.empty()) return std::make_shared<sdk::TableViewCell>();
    // Both dates are dereferenced below, so the cycle cell is built only when both are present.
    if (indexPath.section == 1 && cycle_ && cycle_->startDate && cycle_->endDate) {
        auto cell = table.dequeueReusableCell<Duridi::MagazineCycleComponentTableViewCell>(
            std::string(Duridi::MagazineCycleComponentTableViewCell::reuseIdentifier), indexPath);
        if (!cell) return std::make_shared<sdk::TableViewCell>();
        cell->setup(*cycle_->startDate, *cycle_->endDate, cycle_->color, cycle_->cycle, std::nullopt, std::nullopt,
                    duridiFormat(cycle_->dateFormat));
        cell->setupAdditionalConfiguration(sdk::Color::hex("#F7F7F7"));
        return cell;
    }
    // Content is table section 1 without a cycle and 2 with one, and the row indexes sections_ in
    // both cases. The bounds check guards that access.
    if ((indexPath.section == 1 || indexPath.section == 2) && row < sections_.size())
        return sectionCell(table, indexPath, sections_[row]);
    return std::make_shared<sdk::TableViewCell>();
}

double ZizoHomeViewController::heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    // Banner height follows the screen width at 383 to 1080, less 8 points: a width of 360 gives
    // about 127.7 - 8 = 119.7. The other sections size themselves from their content.
    if (indexPath.section == 0) return sdk::Screen::main().bounds().size.width * kBannerRatio - 8;
    return sdk::TableView::automaticDimension;
}

void ZizoHomeViewController::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    // Only banner rows react to selection here; taps on content are reported by the section cells
    // through their delegate calls.
    if (indexPath.section == 0) interactor()->selectBanner(static_cast<std::size_t>(indexPath.row));
}

}  // namespace Rovada
