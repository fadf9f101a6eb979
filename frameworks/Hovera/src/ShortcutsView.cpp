// ShortcutsView.cpp — the home strip's tiles, rebuilt on the main queue at every publication.
#include <Hovera/ShortcutsView.h>

#include <VizDS/Components.h>

#include "HomeShortcuts.h"

namespace Hovera {

// Builds the strip and redraws its tiles from the view model's list. The first make assembles
// network, repository and view model; the second creates the subviews and runs setup, which lays
// them out and installs the observer. A load goes through the view model, and its publication
// queues a block that stops the indicator, rebuilds the tiles and calls the stored completion.
// Taps leave through action_ with the shortcut's two identifiers. The view has to be owned by a
// shared_ptr before setup runs, since the observer needs a weak pointer to it.
std::shared_ptr<ShortcutsView> ShortcutsView::make(std::vector<std::string> paths, Brand brand, VizCommon::Country country,
                                                   std::optional<std::string> profile) {
    // A session with a whole-request limit: an answer trickled a byte at a time cannot keep the
    // strip loading for ever.
    auto network = std::make_shared<Network>(sdk::URLSession::limited());
    auto repository = std::make_shared<ShortcutsRepository>(network);
    auto viewModel = std::make_shared<ShortcutsViewModel>(brand, std::move(paths), country, std::move(profile), repository, mainQueue());
    return make(viewModel, mainQueue());
}

std::shared_ptr<ShortcutsView> ShortcutsView::make(std::shared_ptr<ShortcutsViewModelType> viewModel,
                                                   std::shared_ptr<DispatchQueueType> queue) {
    auto v = std::make_shared<ShortcutsView>();
    v->stackView_ = std::make_shared<sdk::StackView>();
    v->stackView_->axis = sdk::StackView::Axis::horizontal;
    v->stackView_->spacing = 8;
    v->stackView_->distribution = sdk::StackView::Distribution::fillEqually;
    v->activityIndicator_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    v->queue_ = std::move(queue);
    v->viewModel_ = std::move(viewModel);
    v->accessibilityIdentifier = "shortcutsView";
    // Runs last, because it uses the subviews and the view model assigned above.
    v->setup();
    return v;
}

void ShortcutsView::setup() {
    addSubview(stackView_);
    // Added after the stack, so the indicator is drawn over the tiles.
    addSubview(activityIndicator_);
    // Turned off for all three views, because constraints derived from their frames would conflict
    // with those activated below.
    translatesAutoresizingMaskIntoConstraints = false;
    stackView_->translatesAutoresizingMaskIntoConstraints = false;
    activityIndicator_->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({stackView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
                               stackView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
                               stackView_->topAnchor().constraintEqualTo(topAnchor()),
                               stackView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
                               activityIndicator_->topAnchor().constraintEqualTo(stackView_->topAnchor(), 20),
                               activityIndicator_->centerXAnchor().constraintEqualTo(centerXAnchor())});
    configureViewModel();
}

void ShortcutsView::configureViewModel() {
    if (!viewModel_) return;
    // The view owns the view model, which holds this closure. A strong pointer here would form a
    // cycle and neither would be freed.
    std::weak_ptr<ShortcutsView> weak = std::static_pointer_cast<ShortcutsView>(shared_from_this());
    viewModel_->shortcutsObservable.completion = [weak](const std::vector<Shortcut>&) {
        auto self = weak.lock();
        if (!self) return;
        // Queued even when the publication is already on that queue. The list passed in is
        // ignored: the block reads the current one when it runs, so after two quick publications
        // both blocks draw the newer list.
        self->queue_->async([weak] {
            auto view = weak.lock();
            if (!view) return;
            view->activityIndicator_->stopAnimating();
            view->configureShortcuts();
            // The completion is kept after the call, so a further publication runs it again unless
            // a new load has replaced it.
            if (view->completion_) view->completion_();
        });
    };
}

void ShortcutsView::configureShortcuts() {
    // The new list replaces the tiles: the application loads again without an update (a menu
    // fetched after the kept one, a retry), which would otherwise show every shortcut twice.
    for (auto tile : std::vector<std::shared_ptr<sdk::View>>(stackView_->arrangedSubviews())) tile->removeFromSuperview();
    std::weak_ptr<ShortcutsView> weak = std::static_pointer_cast<ShortcutsView>(shared_from_this());
    for (const auto& shortcut : viewModel_->shortcutsObservable.wrappedValue()) {
        // A shortcut whose icon the set lacks ends the row: neither it nor any after it gets a tile.
        auto icon = VizDSIcons::icon(shortcut.iconId);
        // With a known, an unknown and a known icon in that order, the row gets one tile.
        if (!icon) break;
        auto tile = VizDS::ui::VizShortcut::make(0, 0);
        // configureBadge finds a tile by this same text, so the prefix has to match in both
        // places.
        tile->accessibilityIdentifier = "shortcutView-" + shortcut.firebaseId;
        tile->configureText(shortcut.title);
        tile->configureIcon(VizDSIcons::getIcon(*icon));
        // Copied, because the tap handler outlives the loop and the list it reads from.
        const std::vector<std::string> identifiers{shortcut.id, shortcut.firebaseId};
        tile->setAction([weak, identifiers] {
            auto view = weak.lock();
            // The action is read at the tap, so one set after the tiles were built still applies
            // to them.
            if (view && view->action_) view->action_(identifiers);
        });
        stackView_->addArrangedSubview(tile);
    }
}

void ShortcutsView::startLoading() { activityIndicator_->startAnimating(); }

void ShortcutsView::loadShortcuts(std::function<void()> completion) {
    viewModel_->loadShortcuts();
    // With no profile the publication happens inside the call above, but the observer only queues
    // its block. On the main thread with the main queue, the completion is therefore stored before
    // that block runs.
    completion_ = std::move(completion);
}

void ShortcutsView::updateShortcuts(std::function<void()> completion) {
    // Loops over a copy, since removing a tile changes the stack's own list. Clearing here, before
    // the answer arrives, keeps old tiles from showing beside the indicator.
    for (auto tile : std::vector<std::shared_ptr<sdk::View>>(stackView_->arrangedSubviews())) tile->removeFromSuperview();
    activityIndicator_->startAnimating();
    viewModel_->loadShortcuts();
    completion_ = std::move(completion);
}

// This and the next setter leave the tiles on screen alone; the new values count from the next
// publication.
void ShortcutsView::configurePaths(std::vector<std::string> paths) { viewModel_->paths = std::move(paths); }
void ShortcutsView::configureFallback(std::vector<Fallback> fallback) { viewModel_->fallbacks = std::move(fallback); }
void ShortcutsView::configureAction(std::function<void(const std::vector<std::string>&)> action) { action_ = std::move(action); }
void ShortcutsView::configureProfile(std::optional<std::string> profile) { viewModel_->profile = std::move(profile); }

void ShortcutsView::configureBadge(unsigned badge, const std::string& forFirebaseId) {
    std::vector<std::shared_ptr<VizDS::ui::VizShortcut>> tiles;
    for (const auto& view : stackView_->subviews()) {
        auto tile = std::dynamic_pointer_cast<VizDS::ui::VizShortcut>(view);
        // The badge is set only after all subviews have proved to be tiles: one of another kind
        // ends the method with nothing changed.
        if (!tile) return;
        tiles.push_back(tile);
    }
    for (const auto& tile : tiles) {
        // Stops at the first match, so of two tiles with the same firebaseId only the earlier one
        // gets the badge.
        if (tile->accessibilityIdentifier == "shortcutView-" + forFirebaseId) return tile->configureBadgeValue(badge);
    }
}

}  // namespace Hovera
