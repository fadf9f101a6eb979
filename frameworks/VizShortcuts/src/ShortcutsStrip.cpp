// ShortcutsStrip.cpp — the favourites strip and the factory that builds it.
#include "ShortcutsStrip.h"

#include <algorithm>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Navigation.h>

#include "SelectShortcutsViewController.h"

namespace VizShortcuts {
namespace {
using Metrivo::MetrivoParamsAnswersConstants;
using Metrivo::MetrivoParamsKeysConstants;
// Shows the favourites as a horizontal strip ending in an edit entry, and wires its parts
// together. The presenter loads the stored list, matches it against the groups on offer and hands
// the result to the view, whose cells send taps back to didSelect. A tap on a normal shortcut goes
// to the delegate; a tap on the edit entry opens the chooser, whose saved list comes back through
// updateFavoriteShortcuts. The edit entry is added for display only and is kept out of what is
// stored.
std::string key(MetrivoParamsKeysConstants k) { return std::string(Metrivo::callAsFunction(k)); }
std::string answer(MetrivoParamsAnswersConstants a) { return std::string(Metrivo::callAsFunction(a)); }
bool isEdit(const ShortcutModel& s) { return s.id == EditShortcutConstants::editShortcutId; }
}  // namespace

// The strip starts with the edit entry alone, so the user can reach the chooser before anything
// has been loaded.
ShortcutsPresenter::ShortcutsPresenter(std::weak_ptr<VizShortcutsDelegate> delegate, std::vector<ShortcutGroupModel> group,
                                       std::shared_ptr<ShortcutsRepositoryProtocol> repository,
                                       ShortcutProfileType shortcutProfileType,
                                       std::shared_ptr<ShortcutsAnalyticsManager> analytics)
    : delegate_(std::move(delegate)), favoriteShortcuts_{EditShortcutConstants::editShortcut()},
      shortcutsGroup_(std::move(group)), repository_(std::move(repository)), shortcutProfileType_(shortcutProfileType),
      analytics_(std::move(analytics)) {}

void ShortcutsPresenter::loadShortcutsList() {
    auto stored = repository_->getFavoriteShortcuts(shortcutProfileType_);
    if (stored) {
        favoriteShortcuts_ = *stored;
        // The edit entry goes last, so the positions in front of it still match those in the
        // stored list, which updateFavoritesFromGroups relies on.
        favoriteShortcuts_.push_back(EditShortcutConstants::editShortcut());
        updateFavoritesFromGroups(*stored);
    } else {
        // Nothing stored and text that cannot be decoded both arrive here as an empty optional, so
        // either one shows just the edit entry.
        favoriteShortcuts_ = {EditShortcutConstants::editShortcut()};
    }
    if (auto v = view.lock()) v->setFavoriteShortcuts(favoriteShortcuts_);
}

// Swaps each stored shortcut for the one the groups now offer under the same id, so a changed
// title, icon or disabled flag shows up, and drops those no longer offered. With A, B, C stored
// and only A and C on offer, the strip becomes A, C, edit. The stored list is not rewritten, so B
// returns if a later set of groups offers it before the user saves a new choice.
void ShortcutsPresenter::updateFavoritesFromGroups(const std::vector<ShortcutModel>& stored) {
    std::vector<ShortcutModel> offered;
    for (const auto& g : shortcutsGroup_) offered.insert(offered.end(), g.shortcuts.begin(), g.shortcuts.end());
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The first match wins when several groups offer the same id.
        auto it = std::find_if(offered.begin(), offered.end(), [&](const ShortcutModel& s) { return s.id == stored[i].id; });
        if (it != offered.end()) {
            favoriteShortcuts_[i] = *it;
        } else {
            missing.push_back(i);
        }
    }
    // Sorting through reverse iterators puts the highest index first, so an erase never shifts an
    // entry still to be removed. For 0 and 2 it erases 2, then 0; the other way round, the entry
    // at 2 would have moved to 1 and the wrong one would go.
    std::sort(missing.rbegin(), missing.rend());
    for (auto i : missing) favoriteShortcuts_.erase(favoriteShortcuts_.begin() + static_cast<std::ptrdiff_t>(i));
}

void ShortcutsPresenter::reloadShortcuts(ShortcutProfileType type) {
    // Must be set before loading, since loadShortcutsList picks the stored list by this type.
    shortcutProfileType_ = type;
    loadShortcutsList();
}

// Goes back to the stored list instead of filtering the one on screen, so shortcuts dropped under
// the old groups can reappear.
void ShortcutsPresenter::updateSelectionItems(std::vector<ShortcutGroupModel> items) {
    shortcutsGroup_ = std::move(items);
    loadShortcutsList();
}

void ShortcutsPresenter::didSelect(const ShortcutModel& shortcut) {
    // A disabled shortcut neither reaches the delegate nor sends an event.
    if (shortcut.disabled) return;
    if (!isEdit(shortcut)) {
        if (auto d = delegate_.lock()) d->didSelectShortcut(shortcut);
        // The event is sent even if the delegate is already gone.
        return trackAnalytics(shortcut);
    }
    // Leaves the edit entry out, because updateFavoriteShortcuts appends it again; otherwise it
    // would be stored as a favourite and show twice after saving.
    std::vector<ShortcutModel> selected;
    for (const auto& s : favoriteShortcuts_)
        if (!isEdit(s)) selected.push_back(s);
    // Requires the presenter to be owned by a shared_ptr. The closure keeps it alive for as long
    // as the chooser may still save.
    auto self = shared_from_this();
    auto chooser = std::make_shared<SelectShortcutsViewController>(
        selected, shortcutsGroup_, analytics_, shortcutProfileType_ == ShortcutProfileType::selfImpersonated,
        [self](const std::vector<ShortcutModel>& list) { self->updateFavoriteShortcuts(list); });
    if (auto v = view.lock()) {
        // Without a view or a navigation controller the chooser is simply released on return, yet
        // the tap is still tracked.
        if (auto navigation = v->screen()->navigationController()) navigation->pushViewController(chooser, true);
    }
    trackAnalytics(shortcut);
}

// Expects a list without the edit entry. The list is shown exactly as passed, with no matching
// against the groups; if storing fails, the next load brings back whatever the preferences hold.
void ShortcutsPresenter::updateFavoriteShortcuts(const std::vector<ShortcutModel>& list) {
    (void)repository_->updateShortcuts(list, shortcutProfileType_);  // a storing error leaves the strip as chosen
    favoriteShortcuts_ = list;
    favoriteShortcuts_.push_back(EditShortcutConstants::editShortcut());
    if (auto v = view.lock()) v->setFavoriteShortcuts(favoriteShortcuts_);
}

void ShortcutsPresenter::trackAnalytics(const ShortcutModel& shortcut) {
    // Saves building the parameters when there is no tracker to receive them.
    if (!analytics_ || !analytics_->hasTracker()) return;
    analytics_->track(Metrivo::MetrivoEventsConstants::selectContent,
                      Metrivo::MetrivoParams{
                          {key(MetrivoParamsKeysConstants::contentType), answer(MetrivoParamsAnswersConstants::menu)},
                          {key(MetrivoParamsKeysConstants::category), answer(MetrivoParamsAnswersConstants::shortcut)},
                          {key(MetrivoParamsKeysConstants::action),
                           answer(isEdit(shortcut) ? MetrivoParamsAnswersConstants::click : MetrivoParamsAnswersConstants::select)},
                          {key(MetrivoParamsKeysConstants::label), shortcut.title},
                          {key(MetrivoParamsKeysConstants::impersonated),
                           std::string(shortcutProfileType_ == ShortcutProfileType::selfImpersonated ? "true" : "false")},
                      });
}

// Builds and lays out the view outside a constructor, because the tap handler needs a weak pointer
// to a view already owned by a shared_ptr.
std::shared_ptr<CustomShortcutView> CustomShortcutView::make() {
    auto v = std::make_shared<CustomShortcutView>();
    v->circleView->setBorder(1, VizDS::VizColors::lowEmphasis());
    // Half of the side set further down, which turns the square into a circle.
    v->circleView->setCornerRadius(VizDS::VizSizes::mediumX / 2);
    v->circleView->setBackgroundColor(VizDS::VizColors::surface());
    v->label->font = VizDS::VizFonts::font(11, 0);
    v->label->textColor = VizDS::VizColors::onPrimary();
    v->label->numberOfLines = 2;
    v->label->textAlignment = sdk::TextAlignment::center;
    // The view holds the recognizer, which holds this closure; a strong pointer here would close a
    // cycle and the view would never be released.
    std::weak_ptr<CustomShortcutView> weak = v;
    auto tap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapHandler();
    });
    tap->delaysTouchesBegan = true;
    v->addGestureRecognizer(tap);
    v->label->lineBreakMode = sdk::LineBreakMode::byTruncatingTail;
    v->circleView->addSubview(v->iconView);
    v->addSubview(v->circleView);
    v->addSubview(v->label);
    for (const auto& part : std::vector<std::shared_ptr<sdk::View>>{v->circleView, v->iconView, v->label}) {
        part->translatesAutoresizingMaskIntoConstraints = false;
    }
    const double side = VizDS::VizSizes::mediumX;
    // The label is centred under the circle and may grow only to the view's edges, so a long title
    // wraps to a second line and is then cut off at its tail.
    sdk::Constraint::activate({
        v->circleView->topAnchor().constraintEqualTo(v->topAnchor()),
        v->circleView->trailingAnchor().constraintLessThanOrEqualTo(v->trailingAnchor()),
        v->circleView->leadingAnchor().constraintGreaterThanOrEqualTo(v->leadingAnchor()),
        v->circleView->centerXAnchor().constraintEqualTo(v->centerXAnchor()),
        v->circleView->widthAnchor().constraintEqualToConstant(side),
        v->circleView->heightAnchor().constraintEqualToConstant(side),
        v->iconView->centerXAnchor().constraintEqualTo(v->circleView->centerXAnchor()),
        v->iconView->centerYAnchor().constraintEqualTo(v->circleView->centerYAnchor()),
        v->label->topAnchor().constraintEqualTo(v->circleView->bottomAnchor(), VizDS::VizSpacing::tiny),
        v->label->trailingAnchor().constraintLessThanOrEqualTo(v->trailingAnchor()),
        v->label->leadingAnchor().constraintGreaterThanOrEqualTo(v->leadingAnchor()),
        v->label->centerXAnchor().constraintEqualTo(v->circleView->centerXAnchor()),
    });
    return v;
}

// Creates the inner view on first use and keeps it, so a recycled cell does not gain a second
// subview or a second set of constraints.
std::shared_ptr<CustomShortcutView> ShortcutCollectionViewCell::shortcutView() {
    if (!shortcutView_) {
        shortcutView_ = CustomShortcutView::make();
        shortcutView_->translatesAutoresizingMaskIntoConstraints = false;
        auto content = contentView();
        content->addSubview(shortcutView_);
        sdk::Constraint::activate({shortcutView_->topAnchor().constraintEqualTo(content->topAnchor()),
                                   shortcutView_->leftAnchor().constraintEqualTo(content->leftAnchor()),
                                   shortcutView_->rightAnchor().constraintEqualTo(content->rightAnchor()),
                                   shortcutView_->bottomAnchor().constraintEqualTo(content->bottomAnchor())});
    }
    return shortcutView_;
}

// Runs again whenever a cell is reused, so icon, text, identifier and colour are all set anew on
// each call. The disabled check comes first and therefore decides the colour even for the edit
// entry. An empty action leaves the view's current handler as it is.
void ShortcutCollectionViewCell::configure(const ShortcutModel& shortcut, std::function<void()> action) {
    auto v = shortcutView();
    v->configureIcon(shortcut.icon);
    v->configureText(shortcut.title);
    v->accessibilityIdentifier = "shortcut_" + shortcut.id;
    if (shortcut.disabled) {
        v->configureIconColor(VizDS::VizColors::onPrimary().withAlphaComponent(0.5));
    } else if (isEdit(shortcut)) {
        v->configureIconColor(VizDS::VizColors::onSecondary());
    } else {
        v->configureIconColor(VizDS::VizColors::primary());
    }
    if (action) v->configureAction(std::move(action));
}

std::shared_ptr<ShortcutsViewController> ShortcutsViewController::make(std::shared_ptr<ShortcutsPresenter> presenter) {
    auto controller = std::make_shared<ShortcutsViewController>(presenter);
    // The controller is given the presenter while the presenter keeps only a weak pointer back, so
    // the two do not hold each other alive. This link must exist before the presenter loads, or
    // the loaded list has no view to go to.
    presenter->view = controller;
    return controller;
}

// Created on first request and then kept, so loadView and viewDidLoad work on the same collection
// view.
std::shared_ptr<sdk::CollectionView> ShortcutsViewController::collectionView() {
    if (!collection_) {
        auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
        layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
        layout->minimumInteritemSpacing = 20;
        layout->minimumLineSpacing = 20;
        collection_ = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
    }
    return collection_;
}

void ShortcutsViewController::loadView() { setView(collectionView()); }

void ShortcutsViewController::viewDidLoad() {
    presenter_->viewDidLoad();
    auto c = collectionView();
    c->setBackgroundColor(VizDS::VizColors::background());
    c->showsHorizontalScrollIndicator = false;
    c->isAccessibilityElement = false;
    c->translatesAutoresizingMaskIntoConstraints = false;
    c->registerCell<ShortcutCollectionViewCell>("ShortcutCollectionViewCell");
    auto self = std::static_pointer_cast<ShortcutsViewController>(shared_from_this());
    c->setDataSource(self);
    c->setDelegate(self);
    // Shows whatever list has arrived by now, including one set before the data source was
    // connected.
    c->reloadData();
}

void ShortcutsViewController::setFavoriteShortcuts(const std::vector<ShortcutModel>& shortcuts) {
    shortcuts_ = shortcuts;
    // Before the collection view exists the list is only kept; the reload at the end of
    // viewDidLoad then shows it.
    if (collection_) collection_->reloadData();
}

std::optional<sdk::Size> ShortcutsViewController::sizeForItemAt(sdk::CollectionView& view, const sdk::IndexPath&) {
    // The width is fixed and the height follows the strip: a strip 120 high gives items of 56 by
    // 88.
    return sdk::Size{56, view.frame().size.height - 32};
}

std::shared_ptr<sdk::CollectionViewCell> ShortcutsViewController::cellForItemAt(sdk::CollectionView& view,
                                                                                const sdk::IndexPath& path) {
    auto cell = view.dequeueReusableCell<ShortcutCollectionViewCell>("ShortcutCollectionViewCell", path);
    // A position outside the current list gets a blank cell instead of a read past the end of
    // shortcuts_.
    if (!cell || path.item() < 0 || static_cast<std::size_t>(path.item()) >= shortcuts_.size()) {
        return std::make_shared<sdk::CollectionViewCell>();
    }
    // A copy, because the tap closure outlives this call and setFavoriteShortcuts may replace the
    // list in the meantime.
    const ShortcutModel shortcut = shortcuts_[static_cast<std::size_t>(path.item())];
    // Weak because the controller holds the collection view and, through it, the cells with their
    // closures.
    std::weak_ptr<ShortcutsViewController> weak = std::static_pointer_cast<ShortcutsViewController>(shared_from_this());
    cell->configure(shortcut, [weak, shortcut] {
        if (auto self = weak.lock()) self->presenter_->didSelect(shortcut);
    });
    cell->isAccessibilityElement = true;
    // Positions are read out from one, and the total includes the edit entry: with four favourites
    // the first is "Item 1 de 5".
    cell->accessibilityLabel = shortcut.title + (shortcut.disabled ? "atalho desabilitado" : "") + ". Item " +
                               std::to_string(path.item() + 1) + " de " + std::to_string(shortcuts_.size()) + ".";
    return cell;
}

// Each call builds a separate strip, but all of them read and write the same standard preferences.
// The closures in the returned object share ownership of the presenter, so both updates keep
// working after this factory is gone.
std::shared_ptr<VizShortcutsProtocol> VariantShortcutsFactory::create() {
    auto dataSource = std::make_shared<UserDefaultsDataSource>(sdk::UserDefaults::standard());
    auto repository = std::make_shared<ShortcutsRepository>(dataSource);
    auto analytics = std::make_shared<ShortcutsAnalyticsManager>(analyticsTracker_);
    auto presenter = std::make_shared<ShortcutsPresenter>(delegate_, group_, repository, shortcutProfileType, analytics);
    auto screen = ShortcutsViewController::make(presenter);
    return std::make_shared<VizShortcuts>(
        screen, [presenter](ShortcutProfileType type) { presenter->reloadShortcuts(type); },
        [presenter](const std::vector<ShortcutGroupModel>& items) { presenter->updateSelectionItems(items); });
}

// Every type other than zadovov gets the AppZk variant, so a newly added type lands there until it
// has its own branch.
std::shared_ptr<VizShortcutsProtocol> ShortcutsFactory::create() {
    if (type == ShortcutsType::zadovov) {
        return ZadovovShortcutsFactory(delegate_, group_, shortcutProfileType, analyticsTracker_).create();
    }
    return AppZkShortcutsFactory(delegate_, group_, shortcutProfileType, analyticsTracker_).create();
}

}  // namespace VizShortcuts
