// HomeShortcutsViewModel.cpp — what the home strip shows: allowed service shortcuts or built-ins.
#include "HomeShortcuts.h"

#include <algorithm>
#include <array>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>

#include <VizCommon/Localization.h>

namespace Hovera {

namespace fallback {
namespace {
// Decides what the strip shows: the service's shortcuts that the caller allows, or a built-in list
// when none remain. loadShortcuts asks the repository and moves the answer to the queue, where
// publish filters it, falls back if needed and sets the observable. Built-ins come from the
// fallbacks the caller has set, or else from getFallbacks, and the table below turns each into a
// Shortcut. The allowed paths and the fallbacks are read at publication, so a change made while a
// request is under way applies to its answer.
struct Entry {
    Fallback value;
    std::string_view raw, key, icon;
};
// The raw text becomes the shortcut's id and the key finds its title. Entries may share looks but
// not raw text: orders and myOrders have the same title key and icon, yet report different ids
// when tapped.
constexpr std::array<Entry, 13> kFallbacks{{
    {Fallback::cycle, "cycle", "shortcut.cycle", "outlined-media-monitor"},
    {Fallback::logout, "logout", "shortcut.logout", "outlined-navigation-exit"},
    {Fallback::orders, "orders", "shortcut.orders", "outlined-action-request"},
    {Fallback::magazineDigital, "magazineDigital", "shortcut.magazineDigital", "outlined-content-book"},
    {Fallback::trainings, "trainings", "shortcut.trainings", "outlined-content-education"},
    {Fallback::myPosts, "myPosts", "shortcut.posteos", "outlined-content-divulgation"},
    {Fallback::metrics, "metrics", "shortcut.metrics", "outlined-content-indicator"},
    {Fallback::universe, "universe", "shortcut.universe", "outlined-content-handglobal"},
    {Fallback::newOrder, "newOrder", "shortcut.newOrder", "outlined-action-newrequest"},
    {Fallback::businessManagement, "businessManagement", "shortcut.businessManagement", "outlined-social-digitalconsultant"},
    {Fallback::group, "group", "shortcut.group", "outlined-social-groupofpeople"},
    {Fallback::training, "training", "shortcut.training", "outlined-content-education"},
    {Fallback::myOrders, "myOrders", "shortcut.orders", "outlined-action-request"},
}};
const Entry& entry(Fallback f) {
    for (const auto& e : kFallbacks)
        if (e.value == f) return e;
    // A value missing from the table is shown as the first entry, cycle, so a new Fallback needs a
    // row here to appear as itself.
    return kFallbacks.front();
}
}  // namespace

std::string_view rawValue(Fallback f) { return entry(f).raw; }

Shortcut shortcut(Fallback f) {
    const auto& e = entry(f);
    // The title is looked up at each call. The firebaseId stays empty, so a built-in is known only
    // by its id.
    return Shortcut{std::string(e.raw), VizCommon::localized(std::string(e.key), sdk::Bundle::forModule("Hovera")),
                    std::string(e.icon), ""};
}

std::vector<Fallback> getFallbacks(std::string_view brand, const std::optional<std::string>& profile, VizCommon::Country country) {
    using F = Fallback;
    const bool ecuador = country == VizCommon::Country::ecuador;
    auto is = [&](std::initializer_list<std::string_view> codes) {
        // False for every code when there is no profile. The comparison is exact and nothing is
        // raised to upper case here: "zk" does not match "ZK" and gets the list for an unknown
        // profile.
        return profile && std::find(codes.begin(), codes.end(), *profile) != codes.end();
    };
    if (brand == "zodod") {
        if (!profile) return {F::newOrder, F::cycle, F::myPosts};
        if (is({"ZK"})) {
            return ecuador ? std::vector<F>{F::newOrder, F::myOrders, F::training, F::magazineDigital}
                           : std::vector<F>{F::newOrder, F::businessManagement, F::magazineDigital, F::universe};
        }
        if (is({"LIDER", "LNN"})) {
            return ecuador ? std::vector<F>{F::newOrder, F::metrics, F::group, F::magazineDigital}
                           : std::vector<F>{F::newOrder, F::metrics, F::businessManagement, F::universe};
        }
        if (is({"DV", "DRV", "GV"})) {
            // Ecuador has one list for this group, the one above and the one below; elsewhere the
            // three differ. A GV gets newOrder, metrics, group and magazineDigital in Ecuador, but
            // newOrder, cycle, magazineDigital and universe in other countries.
            return ecuador ? std::vector<F>{F::newOrder, F::metrics, F::group, F::magazineDigital}
                           : std::vector<F>{F::newOrder, F::cycle, F::magazineDigital, F::universe};
        }
        if (is({"GR", "CRV", "GN"})) {
            return ecuador ? std::vector<F>{F::newOrder, F::metrics, F::group, F::magazineDigital}
                           : std::vector<F>{F::myPosts, F::magazineDigital};
        }
        // A profile in none of the groups is treated like a missing one.
        return {F::newOrder, F::cycle, F::myPosts};
    }
    // From here on the brand alone decides; profile and country play no part.
    if (brand == "vivozi") return {F::orders, F::magazineDigital, F::cycle, F::trainings};
    if (brand == "varavo") return {F::myPosts, F::magazineDigital, F::logout};
    return {};
}
}  // namespace fallback

namespace {
struct MainQueue final : DispatchQueueType {
    void async(std::function<void()> block) override { sdk::DispatchQueue::main().async(std::move(block)); }
};
}  // namespace

std::shared_ptr<DispatchQueueType> mainQueue() {
    static auto queue = std::make_shared<MainQueue>();
    return queue;
}

ShortcutsViewModel::ShortcutsViewModel(Brand brand, std::vector<std::string> paths, VizCommon::Country country,
                                       std::optional<std::string> profile, std::shared_ptr<ShortcutsRepositoryType> repository,
                                       std::shared_ptr<DispatchQueueType> queue)
    : brand_(brand), country_(country), repository_(std::move(repository)), queue_(std::move(queue)) {
    // These two belong to the base class, so the initializer list cannot set them, and the
    // parameters hide them, hence the explicit this.
    this->paths = std::move(paths);
    this->profile = std::move(profile);
}

void ShortcutsViewModel::loadShortcuts() {
    // Without a profile the service is not asked. The built-ins are published at once on the
    // caller's thread, before this method returns.
    if (!profile) return publish(std::nullopt);
    // A weak pointer, so a request under way does not keep the view model alive. The queue is
    // captured separately and can be used without locking the model on the session's thread.
    std::weak_ptr<ShortcutsViewModel> weak = weak_from_this();
    repository_->getShortcuts(Parameters{country_, brand_, *profile},
                              [weak, queue = queue_](std::optional<std::vector<Shortcut>> answer) {
                                  // The strip's settings are written on the main queue, so the answer is
                                  // filtered there too: never read from the session's queue while written.
                                  queue->async([weak, answer = std::move(answer)]() mutable {
                                      // If the model has gone by now, the answer is dropped and
                                      // nothing is published.
                                      if (auto self = weak.lock()) self->publish(std::move(answer));
                                  });
                              });
}

void ShortcutsViewModel::publish(std::optional<std::vector<Shortcut>> answer) {
    std::vector<Shortcut> list = answer ? filter(*answer) : fallbacksShortcuts();
    // Covers a service list that is empty or loses every entry to the filter: an answer with ids
    // "a" and "b" against paths holding only "c" ends with the built-ins.
    if (list.empty()) list = fallbacksShortcuts();
    // Set once for every publication, failures included, so the view can rely on it to stop its
    // indicator.
    shortcutsObservable.set(std::move(list));
}

std::vector<Shortcut> ShortcutsViewModel::filter(const std::vector<Shortcut>& shortcuts) const {
    std::vector<Shortcut> out;
    for (const auto& s : shortcuts) {
        // Either identifier is enough, and an entry matching by both is still added once. The
        // service's order is kept; the order of paths has no effect.
        if (std::find(paths.begin(), paths.end(), s.id) != paths.end() ||
            std::find(paths.begin(), paths.end(), s.firebaseId) != paths.end()) {
            out.push_back(s);
        }
    }
    return out;
}

std::vector<Shortcut> ShortcutsViewModel::fallbacksShortcuts() const {
    // Fallbacks set by the caller win outright and are not merged with the brand's. With none set,
    // vivozi gives orders, magazineDigital, cycle and trainings.
    const auto cases = fallbacks.empty() ? fallback::getFallbacks(brand::rawValue(brand_), profile, country_) : fallbacks;
    std::vector<Shortcut> out;
    for (auto f : cases) out.push_back(fallback::shortcut(f));
    return out;
}

}  // namespace Hovera
