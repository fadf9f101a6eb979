// ContentHome.cpp — the grid of content sections.
#include <RovadaKeyboard/ContentHome.h>

#include <RovadaKeyboard/ContentSection.h>
#include <RovadaKeyboard/KeyboardDesign.h>
#include <RovadaKeyboard/KeyboardEvents.h>
#include <RovadaKeyboard/KeyboardGridLayout.h>
#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {

// Shows the content sections as a grid of tiles and opens the one that is tapped. When the screen
// loads, the interactor hands its sections to the presenter, which passes their names to the
// controller for display. A tap travels back as a bare index, which the interactor resolves to a
// section before the presenter and coordinator open it. The interactor's list and the controller's
// view models must therefore keep the same order. HomeFactory wires these objects together and has
// to set the back references before the view loads.
std::string keyboardTitle() { return language() == RovadaCore::Language::malaysia ? "Zodod Keyboard" : "Teclado Zodod"; }

void HomeCoordinator::showContentSection(const HomeContentSection& section) {
    auto screen = ContentSectionFactory::make(section);
    // The link to the controller does not keep it alive. Once the controller is gone, lock() gives
    // nothing and the screen built above is simply dropped.
    if (auto controller = viewController.lock()) controller->show(screen);
}

void HomePresenter::present(const std::vector<HomeContentSection>& contentSections) {
    // The locked pointer also keeps the view alive until display returns.
    auto target = view.lock();
    if (!target) return;
    std::vector<HomeContentSectionViewModel> models;
    models.reserve(contentSections.size());
    // Only the name reaches the view; the id stays with the interactor. An empty list is still
    // displayed and clears the grid.
    for (const auto& section : contentSections) models.push_back({section.name});
    target->display(models);
}

void HomePresenter::presentContentSection(const HomeContentSection& section) { coordinator_->showContentSection(section); }

void HomeInteractor::loadContentSections() { presenter_->present(contentSections_); }

void HomeInteractor::selectContentSection(int index) {
    // With three sections, indices 0 to 2 pass, while -1 and 3 return with neither a screen nor an
    // event.
    if (index < 0 || static_cast<std::size_t>(index) >= contentSections_.size()) return;
    // A copy, so the name recorded below does not depend on the list staying unchanged while the
    // section opens.
    const auto section = contentSections_[static_cast<std::size_t>(index)];
    presenter_->presentContentSection(section);
    // Recorded after the section has been opened; without a tracker the section opens all the
    // same.
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(HomeAnalytics::selectSection(section.name));
}

// ---- Tile

std::shared_ptr<HomeContentSectionCollectionViewCell> HomeContentSectionCollectionViewCell::make(const std::string& id) {
    auto cell = std::make_shared<HomeContentSectionCollectionViewCell>(id);
    // Runs on the finished object, because virtual calls made inside a base constructor would not
    // reach this class's overrides.
    cell->setupView();
    return cell;
}

const std::shared_ptr<sdk::Label>& HomeContentSectionCollectionViewCell::sectionTitleLabel() {
    // Created on first use and then reused, so hierarchy, constraints, layout and text all act on
    // one label, whichever of them asks first.
    if (!sectionTitleLabel_) {
        sectionTitleLabel_ = std::make_shared<sdk::Label>();
        sectionTitleLabel_->numberOfLines = 0;
        sectionTitleLabel_->textAlignment = sdk::TextAlignment::center;
        sectionTitleLabel_->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
        sectionTitleLabel_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return sectionTitleLabel_;
}

void HomeContentSectionCollectionViewCell::buildViewHierarchy() { contentView()->addSubview(sectionTitleLabel()); }

void HomeContentSectionCollectionViewCell::setupConstraints() {
    auto guide = contentView()->layoutMarginsGuide();
    sdk::Constraint::activate({sectionTitleLabel()->topAnchor().constraintEqualTo(guide->topAnchor()),
                               sectionTitleLabel()->leadingAnchor().constraintEqualTo(guide->leadingAnchor()),
                               sectionTitleLabel()->trailingAnchor().constraintEqualTo(guide->trailingAnchor()),
                               sectionTitleLabel()->bottomAnchor().constraintEqualTo(guide->bottomAnchor())});
}

void HomeContentSectionCollectionViewCell::setupAdditionalConfiguration() {
    applyBackground(*this, Color::tertiaryBackground());
    setCornerRadius(CornerRadius::small);
}

void HomeContentSectionCollectionViewCell::traitCollectionDidChange(const sdk::TraitCollection& previous) {
    sdk::CollectionViewCell::traitCollectionDidChange(previous);
    // applyBackground paints a colour already resolved for one appearance, so a switch between
    // light and dark needs a repaint here.
    applyBackground(*this, Color::tertiaryBackground());
}

void HomeContentSectionCollectionViewCell::layoutSubviews() {
    contentView()->setFrame(bounds());
    // Same rectangle as the constraints describe, set directly. A 160 by 96 tile with margins of 8
    // on each side gives a label of 144 by 80.
    sectionTitleLabel()->setFrame(bounds().inset(contentView()->layoutMargins));
}

// ---- Screen

const std::shared_ptr<sdk::CollectionView>& HomeViewController::collectionView() {
    if (!collectionView_) {
        // Starts with a zero frame; viewWillLayoutSubviews gives it its real size.
        collectionView_ = std::make_shared<sdk::CollectionView>(sdk::Rect::zero(), std::make_shared<HomeCollectionViewLayout>());
        collectionView_->registerCell(std::string(cellIdentifier), [](const std::string& id) {
            return std::static_pointer_cast<sdk::CollectionViewCell>(HomeContentSectionCollectionViewCell::make(id));
        });
        collectionView_->setBackgroundColor(sdk::Color::clear());
        // shared_from_this needs a controller already owned by a shared_ptr, so this accessor must
        // not be called from the constructor.
        auto self = std::static_pointer_cast<HomeViewController>(shared_from_this());
        collectionView_->setDataSource(self);
        collectionView_->setDelegate(self);
        collectionView_->setCornerRadius(CornerRadius::medium);
        collectionView_->translatesAutoresizingMaskIntoConstraints = false;
        collectionView_->accessibilityIdentifier = std::string(collectionIdentifier);
    }
    return collectionView_;
}

void HomeViewController::viewDidLoad() {
    RovadaCore::VIPViewController<HomeInteracting>::viewDidLoad();
    // The names come back within this call: the interactor calls the presenter, which calls
    // display on this controller.
    interactor()->loadContentSections();
}

void HomeViewController::buildViewHierarchy() { view()->addSubview(collectionView()); }

void HomeViewController::setupConstraints() {
    auto root = view();
    sdk::Constraint::activate({collectionView()->topAnchor().constraintEqualTo(root->topAnchor()),
                               collectionView()->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               collectionView()->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               collectionView()->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
}

void HomeViewController::setupAdditionalConfiguration() {
    setTitle(keyboardTitle());
    // The keyboard's backdrop shows around the tiles (white on a light keyboard).
    view()->setBackgroundColor(sdk::Color::clear());
}

void HomeViewController::viewWillLayoutSubviews() {
    // The frame goes first, because the layout's prepare() works out the tile size from the
    // collection view's bounds.
    collectionView()->setFrame(view()->bounds());
    // The tiles follow every change of the grid's bounds.
    collectionView()->collectionViewLayout()->invalidateLayout();
}

void HomeViewController::display(const std::vector<HomeContentSectionViewModel>& contentSections) {
    // Stored before the reload, because the data source methods below read this member for the
    // count and the titles.
    contentSections_ = contentSections;
    collectionView()->reloadData();
}

int HomeViewController::numberOfItemsInSection(sdk::CollectionView&, int) { return static_cast<int>(contentSections_.size()); }

std::shared_ptr<sdk::CollectionViewCell> HomeViewController::cellForItemAt(sdk::CollectionView& collection,
                                                                           const sdk::IndexPath& indexPath) {
    auto cell = collection.dequeueReusableCell<HomeContentSectionCollectionViewCell>(std::string(cellIdentifier), indexPath);
    if (!cell) return nullptr;
    // Set on every request, since a reused cell still carries the title of its earlier position.
    // at() throws if the index lies beyond the stored models.
    cell->sectionTitleLabel()->setText(contentSections_.at(static_cast<std::size_t>(indexPath.item())).sectionTitle);
    cell->accessibilityIdentifier = std::string(tileIdentifierPrefix) + std::to_string(indexPath.item());
    return cell;
}

void HomeViewController::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) {
    // Passes on the position alone; the interactor checks its range.
    interactor()->selectContentSection(indexPath.item());
}

// ---- Factory

std::shared_ptr<HomeViewController> HomeFactory::make(std::vector<HomeContentSection> sections) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto coordinator = std::make_shared<HomeCoordinator>();
    auto presenter = std::make_shared<HomePresenter>(coordinator);
    // The sections move into the interactor, which keeps the full list, ids included.
    auto interactor = std::make_shared<HomeInteractor>(presenter, std::move(sections), dependencies);
    auto controller = std::make_shared<HomeViewController>(interactor);
    // The chain is built from coordinator to controller, so both back references can only be set
    // once the controller exists. Without the first, present() would return silently and the grid
    // stay empty; without the second, a tap would open nothing.
    presenter->view = controller;
    coordinator->viewController = controller;
    return controller;
}

std::shared_ptr<sdk::NavigationController> HomeFactory::makeWithEmbeddedNavigation(std::vector<HomeContentSection> sections) {
    auto navigation = std::make_shared<sdk::NavigationController>(make(std::move(sections)));
    navigation->view()->translatesAutoresizingMaskIntoConstraints = false;
    // Clear here as well as on the home view and its grid, since an opaque container would hide
    // the keyboard's backdrop behind them.
    navigation->view()->setBackgroundColor(sdk::Color::clear());
    auto bar = navigation->navigationBar();
    bar->setBackgroundColor(sdk::Color::clear());
    bar->isTranslucent = false;
    return navigation;
}

}  // namespace RovadaKeyboard
