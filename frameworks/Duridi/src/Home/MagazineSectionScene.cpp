// MagazineSectionScene.cpp — the see-all grid, its cell and layout, and the scene's decisions.
#include <Duridi/MagazineSectionScene.h>

#include <sdk/ui/ImageLoader.h>

#include <VizDS/VizDS.h>

#include <Duridi/HomeAnalytics.h>
#include <Duridi/Localize.h>

#include "HomeSupport.h"

namespace Duridi {

// MARK: Cover tile

MagazineCollectionViewCell::MagazineCollectionViewCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)) {
    // This look stays the same for the life of the tile, so it is set once here; what varies per
    // magazine is set in setup. The badge colour below is only a starting value, since the grid
    // paints it again for each tile it fills.
    imageView_->setBackgroundColor(VizDS::VizColors::background());
    imageView_->setCornerRadius(VizDS::VizBorderRadius::medium);
    imageView_->setClipsToBounds(true);
    imageView_->contentMode = sdk::ContentMode::scaleAspectFill;
    nameLabel_->numberOfLines = 1;
    nameLabel_->textAlignment = sdk::TextAlignment::left;
    nameLabel_->font = VizDS::VizFonts::font(7, 1);
    badgeLabel->numberOfLines = 0;
    badgeLabel->textAlignment = sdk::TextAlignment::center;
    badgeLabel->font = VizDS::VizFonts::font(7, 0);
    badgeLabel->textColor = ZizoColors::white();
    badgeView->setBackgroundColor(ZizoColors::orange());
    badgeView->setCornerRadius(8);
    badgeView->setClipsToBounds(true);
}

// Tiles are created through here. The constructor only styles the subviews, and setupView is
// called once the object is complete, because a virtual call made while a base is still being
// constructed would not reach this class's overrides.
std::shared_ptr<MagazineCollectionViewCell> MagazineCollectionViewCell::make(std::string reuseIdentifier) {
    auto cell = std::make_shared<MagazineCollectionViewCell>(std::move(reuseIdentifier));
    cell->setupView();
    return cell;
}

void MagazineCollectionViewCell::buildViewHierarchy() {
    auto content = contentView();
    // Later subviews draw over earlier ones: the shadow container lies behind the cover and the
    // badge on top of it. The label sits inside badgeView, so hiding or clipping the badge affects
    // its text too.
    content->addSubview(shadowContainer_);
    content->addSubview(imageView_);
    content->addSubview(nameLabel_);
    content->addSubview(badgeView);
    badgeView->addSubview(badgeLabel);
}

void MagazineCollectionViewCell::setupConstraints() {
    auto content = contentView();
    for (auto view : std::initializer_list<std::shared_ptr<sdk::View>>{imageView_, nameLabel_, shadowContainer_, badgeLabel, badgeView}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
    }
    // The tile's width drives everything. At 160 wide the cover is 160 * 1.34375 = 215 high; the
    // 18-high badge ends 12 above its bottom edge, so it starts at 185 and is 160 - 68 = 92 wide.
    // The minimum top of 133 agrees with those rules while the cover is at least 163 high, which
    // takes a tile about 122 wide.
    sdk::Constraint::activate({
        imageView_->topAnchor().constraintEqualTo(content->topAnchor()),
        imageView_->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        imageView_->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        imageView_->heightAnchor().constraintEqualTo(content->widthAnchor(), 1.34375, 0),
        badgeView->heightAnchor().constraintEqualToConstant(18),
        badgeView->topAnchor().constraintGreaterThanOrEqualTo(content->topAnchor(), 133),
        badgeView->bottomAnchor().constraintEqualTo(imageView_->bottomAnchor(), -12),
        badgeView->leadingAnchor().constraintEqualTo(imageView_->leadingAnchor(), 34),
        badgeView->trailingAnchor().constraintEqualTo(imageView_->trailingAnchor(), -34),
        badgeView->centerXAnchor().constraintEqualTo(imageView_->centerXAnchor()),
        badgeLabel->trailingAnchor().constraintEqualTo(badgeView->trailingAnchor(), 2),
        badgeLabel->leadingAnchor().constraintEqualTo(badgeView->leadingAnchor(), -2),
        badgeLabel->centerYAnchor().constraintEqualTo(badgeView->centerYAnchor()),
        shadowContainer_->heightAnchor().constraintEqualTo(imageView_->heightAnchor()),
        shadowContainer_->widthAnchor().constraintEqualTo(imageView_->widthAnchor()),
        shadowContainer_->centerXAnchor().constraintEqualTo(imageView_->centerXAnchor()),
        shadowContainer_->centerYAnchor().constraintEqualTo(imageView_->centerYAnchor()),
        nameLabel_->topAnchor().constraintEqualTo(imageView_->bottomAnchor(), VizDS::VizSpacing::tiny),
        nameLabel_->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        nameLabel_->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        nameLabel_->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
    });
}

// The cover and the badge clip themselves; the content view does not, so drawing that extends past
// its edges, as a shadow does, stays visible.
void MagazineCollectionViewCell::setupAdditionalConfiguration() { contentView()->setClipsToBounds(false); }

// Tiles are recycled, so both outcomes of each choice are written out: a cover is either loaded or
// removed, and the badge is either shown or hidden. Skipping one side would leave the previous
// magazine's state on screen.
void MagazineCollectionViewCell::setup(const MagazineViewModel& viewModel) {
    if (viewModel.imageUrl) {
        sdk::ImageLoader::shared().setImage(imageView_, viewModel.imageUrl->absoluteString());
    } else {
        // prepareForReuse below clears only the URL, so the old picture itself has to be removed
        // here when the new magazine has no cover.
        imageView_->imageURL.clear();
        imageView_->setImage(std::nullopt);
    }
    nameLabel_->setText(viewModel.name);
    // A missing badge, a badge without text and an empty text all count as no badge. The old text
    // may remain on the hidden label, because a new one is written whenever the badge is shown
    // again.
    const bool showsBadge = viewModel.badge && viewModel.badge->text && !viewModel.badge->text->empty();
    badgeView->setHidden(!showsBadge);
    badgeLabel->setHidden(!showsBadge);
    if (showsBadge) badgeLabel->setText(*viewModel.badge->text);
}

void MagazineCollectionViewCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    imageView_->imageURL.clear();  // the earlier cover's load no longer lands here
}

// MARK: Grid layout

void MagazineCollectionViewLayout::prepare() {
    // The sizes are worked out again on each prepare, so the two columns follow the collection's
    // current width. With no collection attached, the values from before are kept.
    if (auto collection = collectionView()) {
        const auto insets = collection->safeAreaInsets();
        const double usable = collection->frame().width() - insets.left - insets.right;
        minimumInteritemSpacing = VizDS::VizSpacing::small;
        minimumLineSpacing = VizDS::VizSpacing::small;
        sectionInset = sdk::EdgeInsets{VizDS::VizSpacing::small, VizDS::VizSpacing::small, VizDS::VizSpacing::small,
                                       VizDS::VizSpacing::small};
        // Two tiles share what is left after the side insets and the gap between them, so the
        // spacings above must be assigned first. If small were 8 and the usable width 376, a tile
        // would be (376 - 8 - 8 - 8) * 0.5 = 176 wide.
        const double width = (usable - minimumInteritemSpacing - sectionInset.left - sectionInset.right) * 0.5;
        // The height covers the picture and the name below it. At 176 wide the tile is 270.875
        // high and the cover takes 236.5 of that, which leaves 34.375 for the gap and the one-line
        // name.
        itemSize = sdk::Size{width, width * 1.5390625};
    }
    // The flow layout positions its items from the size and spacings set above, so the base call
    // comes last.
    sdk::CollectionViewFlowLayout::prepare();
}

// MARK: Analytics

std::optional<std::string> brandDisplayName(std::string_view raw) {
    // The match is exact and case-sensitive: "ZODOD" gives a name, "zodod" gives none. An empty
    // result also steers fetchSectionContent, which then treats the row as having no known brand,
    // so adding a brand here changes that screen's title, colour and analytics.
    if (raw == "ZODOD") return "Zodod";
    if (raw == "VIVOZI") return "Vivozi";
    if (raw == "VARAVO") return "VARAVO";
    if (raw == "HOME") return "Dizuvev";
    if (raw == "GLOBAL") return "GLOBAL";
    if (raw == "CONSULTANT") return "Zadovov";
    return std::nullopt;
}

namespace {
std::map<std::string, std::string> dimensions() {
    // The configuration is read at each call, so an event carries the dimensions in force when it
    // is built, and an empty map while no configuration is set.
    const auto& configuration = DuridiSettings::shared().configuration;
    return configuration ? configuration->customDimensions() : std::map<std::string, std::string>{};
}
}  // namespace

RovadaCore::AnalyticScreenView MagazineSectionAnalytics::screenView(const MagazineSection& section) {
    // The prefix is lower case here and capitalised in the multi-brand variant below, so the two
    // produce different screen names in the analytics data.
    return RovadaCore::AnalyticScreenView("digital magazine - " + sectionTitle(section), dimensions(),
                                          "MagazineSectionViewController");
}

RovadaCore::AnalyticEvent MagazineSectionAnalytics::asAnalyticEvent() const {
    RovadaCore::AnalyticsEventParameters parameters;
    parameters.contentType = "";
    // Only a missing badge or missing text becomes "no status"; a text that is present but empty
    // is sent as it is, although the tile shows no badge for it.
    parameters.status = magazine.badge && magazine.badge->text ? *magazine.badge->text : std::string("no status");
    // The label joins section, magazine and cycle. A section "Current" with a magazine "Spring"
    // and no cycle gives "Current - Spring - ", so the separator stays even when the cycle is
    // absent.
    return RovadaCore::AnalyticEvent(RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent, std::nullopt,
                                     "my disclosure", "click",
                                     sectionTitle(section) + " - " + magazine.name + " - " + magazine.cycle.value_or(""), 0,
                                     parameters);
}

RovadaCore::AnalyticScreenView MagazineMultiBrandSection::Analytics::screenView(const BrandMagazineSection& section) {
    return RovadaCore::AnalyticScreenView("Digital Magazine - " + section.title(), dimensions(),
                                          "MagazineSectionViewController");
}

// MARK: Scene

void MagazineSectionCoordinator::showDetail(const std::shared_ptr<sdk::ViewController>& detail) {
    // The screen is held weakly, so a request that arrives after it is gone is dropped, as is an
    // empty detail.
    if (auto screen = viewController.lock(); screen && detail) screen->show(detail);
}

void MagazineSectionPresenter::presentSection(const MagazineSection& section, std::optional<sdk::Color> brandColor,
                                              std::optional<std::string> title) {
    // An absent colour or title is passed on as absent; the screen picks the defaults in display.
    if (auto screen = view.lock()) screen->display(MagazineSectionViewModel(section, brandColor), title);
}

void MagazineSectionPresenter::presentDetail(const std::shared_ptr<sdk::ViewController>& detail) {
    if (coordinator) coordinator->showDetail(detail);
}

// Null dependencies or destinations are replaced here, which lets the methods below use both
// without checks. The presenter has no such substitute and must not be null.
MagazineSectionInteractor::MagazineSectionInteractor(std::shared_ptr<MagazineSectionPresenting> presenter,
                                                     MagazineSection section,
                                                     std::optional<BrandMagazineSection> brandSection,
                                                     std::shared_ptr<DependencyContainer> dependencies,
                                                     std::shared_ptr<HomeDestinations> destinations)
    : dependencies_(dependencies ? std::move(dependencies) : std::make_shared<DependencyContainer>()),
      presenter_(std::move(presenter)), section_(std::move(section)), brandSection_(std::move(brandSection)),
      destinations_(destinations ? std::move(destinations) : makeFrameworkDestinations()) {}

namespace {
std::optional<std::string> rowBrand(const std::optional<BrandMagazineSection>& row) {
    // No row, a special row and a row without a group all give no brand, and the group's own brand
    // may be missing too. A result with a value therefore proves that the row exists, which
    // fetchSectionContent relies on when it dereferences brandSection_.
    if (!row || row->kind() == BrandMagazineSection::Kind::specialMagazine || !row->group()) return std::nullopt;
    return row->group()->brand;
}
std::string rowColorText(const BrandMagazineSection& row) {
    if (row.group() && row.group()->configuration && row.group()->configuration->color) {
        return *row.group()->configuration->color;
    }
    return {};
}
}  // namespace

void MagazineSectionInteractor::fetchSectionContent() {
    // Nothing is loaded here: the section arrived through the constructor, and this method only
    // settles the colour and title. The performance task is left after presenting, so it covers
    // that work as well.
    auto task = detail::startTask(dependencies_->performanceTracker(),
                                  DuridiPerformanceTaskIdentifier(DuridiPerformanceTaskIdentifier::Case::openMagazineSeeAll));
    auto analytics = dependencies_->analyticsTracker();
    std::optional<sdk::Color> color;
    std::optional<std::string> title;
    const auto brand = rowBrand(brandSection_);
    // The row's brand must be present and have a display name. A user row of "ZODOD" gets its own
    // colour and a title built with "Zodod", while a consultant row of "CONSULTANT" gets orange
    // and the consultant title. A row with an unlisted brand goes to the other branch.
    if (brand && brandDisplayName(*brand)) {
        if (analytics) analytics->track(MagazineMultiBrandSection::Analytics::screenView(*brandSection_));
        if (brandSection_->kind() == BrandMagazineSection::Kind::consultant) {
            color = ZizoColors::orange();
            title = Localize::Home::consultantMagazineSectionTitle();
        } else {
            color = colorFromHexString(rowColorText(*brandSection_), 1);
            title = Localize::Home::userMagazinesSeeAllScreenTitle(*brandDisplayName(*brand));
        }
    } else {
        if (analytics) analytics->track(MagazineSectionAnalytics::screenView(section_));
        // The title stays empty in this branch, so the screen shows the section's own. A user row
        // keeps its colour, other rows get white, and without a row the colour stays empty and
        // display falls back to orange.
        if (brandSection_) {
            color = brandSection_->kind() == BrandMagazineSection::Kind::user ? colorFromHexString(rowColorText(*brandSection_), 1)
                                                                               : ZizoColors::white();
        }
    }
    presenter_->presentSection(section_, color, title);
    if (task) task->leave();
}

void MagazineSectionInteractor::showMagazine(int index) {
    // The index is a position in the grid but is looked up in the section's magazines, so the view
    // model's content must keep the same order and length. An index outside the list is ignored
    // before anything is tracked.
    const auto& magazines = section_.magazines();
    if (index < 0 || index >= static_cast<int>(magazines.size())) return;
    const auto& magazine = magazines[static_cast<std::size_t>(index)];
    // The tap is tracked before the detail screen is requested, so it is recorded even when no
    // screen comes back and the coordinator shows nothing.
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(MagazineSectionAnalytics::details(section_, magazine));
    const std::string titleSection = brandSection_ ? brandSection_->title() : sectionTitle(section_);
    std::optional<RovadaCore::Brand> brand;
    // The raw brand text is used here, not the display name, so a brand missing from
    // brandDisplayName is still looked up.
    if (auto text = rowBrand(brandSection_)) brand = RovadaCore::brand::fromRawValue(*text);
    presenter_->presentDetail(destinations_->details(magazine, section_, titleSection, brand));
}

MagazineSectionViewController::MagazineSectionViewController(std::shared_ptr<MagazineSectionInteracting> interactor)
    : RovadaCore::VIPViewController<MagazineSectionInteracting>(std::move(interactor)), brandColor(ZizoColors::orange()),
      collectionView(std::make_shared<sdk::CollectionView>(sdk::Rect{}, collectionViewLayout)) {
    // Registering a factory makes new tiles go through make, so they arrive with setupView already
    // run. The collection starts with an empty frame and gets its size in setupConstraints.
    collectionView->registerCell(std::string(MagazineCollectionViewCell::reuseIdentifier),
                                 [](const std::string& id) { return MagazineCollectionViewCell::make(id); });
    collectionView->setBackgroundColor(sdk::Color::clear());
}

void MagazineSectionViewController::viewDidLoad() {
    RovadaCore::VIPViewController<MagazineSectionInteracting>::viewDidLoad();
    // With the presenter wired by the factory, this call reaches display before it returns, so
    // whatever display touches has to be ready by now.
    interactor()->fetchSectionContent();
}

void MagazineSectionViewController::buildViewHierarchy() { view()->addSubview(collectionView); }

void MagazineSectionViewController::setupConstraints() {
    auto root = view();
    collectionView->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({
        collectionView->topAnchor().constraintEqualTo(root->topAnchor()),
        collectionView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        collectionView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        collectionView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
    });
    // Constraints take effect at the next layout pass. Setting the frame as well gives the
    // collection a width straight away, which the grid layout reads to size its tiles.
    collectionView->setFrame(root->bounds());
}

void MagazineSectionViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(VizDS::VizColors::background());
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::never;
    // shared_from_this works only once a shared_ptr owns the screen, so this cannot move into the
    // constructor.
    auto self = std::dynamic_pointer_cast<MagazineSectionViewController>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
}

void MagazineSectionViewController::display(const MagazineSectionViewModel& section, const std::optional<std::string>& title) {
    setTitle(title.value_or(section.title));
    items = section.content;
    // The colour is in place before the tiles are dequeued again.
    brandColor = section.brandColor.value_or(ZizoColors::orange());
    collectionView->reloadData();
}

std::shared_ptr<sdk::CollectionViewCell> MagazineSectionViewController::cellForItemAt(sdk::CollectionView& view,
                                                                                      const sdk::IndexPath& path) {
    auto cell = view.dequeueReusableCell<MagazineCollectionViewCell>(std::string(MagazineCollectionViewCell::reuseIdentifier), path);
    // A position outside the items returns the tile unfilled instead of reading past the end of
    // the list.
    if (!cell || path.row < 0 || path.row >= static_cast<int>(items.size())) return cell;
    // setup does not touch the badge colour, and a recycled tile may still carry an earlier one.
    cell->badgeView->setBackgroundColor(brandColor);
    cell->setup(items[static_cast<std::size_t>(path.row)]);
    return cell;
}

void MagazineSectionViewController::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& path) {
    interactor()->showMagazine(path.row);
}

std::shared_ptr<sdk::ViewController> MagazineSectionFactory::make(const MagazineSection& section,
                                                                  const std::optional<BrandMagazineSection>& brandSection,
                                                                  std::shared_ptr<HomeDestinations> destinations) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto coordinator = std::make_shared<MagazineSectionCoordinator>();
    auto presenter = std::make_shared<MagazineSectionPresenter>(coordinator);
    auto interactor = std::make_shared<MagazineSectionInteractor>(presenter, section, brandSection, dependencies,
                                                                  std::move(destinations));
    auto screen = std::make_shared<MagazineSectionViewController>(interactor);
    // The screen owns the interactor, which owns the presenter, which owns the coordinator; these
    // two links back are weak, so the chain forms no cycle and the caller must keep the returned
    // screen. They have to be set before the view loads, or the first presentation finds no screen
    // and is lost.
    presenter->view = screen;
    coordinator->viewController = screen;
    return screen;
}

}  // namespace Duridi
