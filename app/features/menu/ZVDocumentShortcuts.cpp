// ZVDocumentShortcuts.cpp — shortcut documents matched to the menu.
#include "features/menu/ZVDocumentShortcuts.h"

#include <algorithm>
#include <cctype>

#include <sdk/foundation/UserDefaults.h>

#include "features/menu/ZVMenuWiring.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/graphql/clients/GraphQLMenuClient.h"

namespace Zadovov::documentShortcuts {

namespace {

// An empty name means the option has no button image. It becomes nothing here, so the image field
// never holds an empty string.
std::optional<std::string> imageName(std::string_view name) {
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

// The key is looked up only among the native options. The result is a native option or the unknown
// one, never a web page.
ZVOptionType optionFromKey(std::string_view key) {
    if (auto native = nativeOption::fromRawValue(key)) return ZVOptionType::nativeOption(*native);
    // A standard web view needs its address, which the built-in list has not: it opens nothing.
    return ZVOptionType::unknown();
}

// The smallest element filterMagazineMenuItems is given in matchToMenu: just an id, so the rule
// runs over shortcuts without touching their menu items.
struct Identified {
    std::string id;
};

}  // namespace

// Needs no menu, user or network, which is why fetchShortcuts can prepare it before any source is
// asked. A key that is no native option still yields an entry, with the unknown option, so the
// list has one shortcut per row of the table.
std::vector<ZVShortcut> fallbackShortcuts() {
    struct Built {
        std::string_view key;
        std::string_view title;
        std::int64_t order;
    };
    static constexpr Built built[] = {
        {"newOrder", "Ordenes", 1}, {"cycle", "Mi Ciclo", 2}, {"magazineDigital", "Revista", 3}, {"trainings", "Mis Cursos", 4}};
    std::vector<ZVShortcut> shortcuts;
    for (const auto& b : built) {
        const auto option = optionFromKey(b.key);
        shortcuts.push_back({ZVMenuItem::make(option), std::string(b.title), imageName(option.floatingButtonIconName()), b.order});
    }
    return shortcuts;
}

// Only builds the closures; nothing is read until fetchShortcuts calls them, so the stored user
// and profile are those of that moment, not of this call.
Sources applicationSources(std::shared_ptr<const ZVDocumentStoreClientProtocol> documents) {
    Sources sources;
    sources.entries = [documents](std::function<void(std::optional<std::vector<ZVShortcutEntry>>)> done) {
        // Without a given store, a new client is made on each read.
        auto client = documents ? documents : std::make_shared<ZVDocumentStoreClient>();
        // The callback holds the client, so the client lives as long as the callback does even
        // though this function returns at once. The menu source below keeps its repository the
        // same way.
        client->fetchShortcutEntries([client, done](std::optional<std::vector<ZVShortcutEntry>> entries) {
            done(std::move(entries));
        });
    };
    sources.menu = [](std::function<void(std::optional<ZVMenuTree>)> done) {
        auto repository = makeMenuRepository(sharedMenuStore());
        repository->getMenu([repository, done](Result<ZVMenu> result) {
            const auto* menu = result.successValue();
            // The error text is dropped here: fetchShortcuts needs to know only that there is no
            // menu, and answers with the fallback list.
            if (!menu) return done(std::nullopt);
            done(ZVMenuBuilder::build(*menu));
        });
    };
    sources.storedUser = [] {
        const auto stored = sdk::UserDefaults::standard().string("ZVUserKey");
        return stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
    };
    sources.storedProfile = []() -> std::optional<ZVProfileType> {
        const auto stored = sdk::UserDefaults::standard().string("profile");
        if (!stored) return std::nullopt;
        std::string upper = *stored;
        // The lookup below is given upper-case text, so the stored case does not matter. The
        // unsigned char parameter is needed because toupper is undefined for negative char values.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        return profileType::fromRawValue(upper);
    };
    return sources;
}

namespace {

// Shortcuts come out in the order of the entries, not sorted by their order field. An entry that
// matches no menu item is left out, so the result may be shorter than the entries or empty.
std::vector<ZVShortcut> matchToMenu(const std::vector<ZVShortcutEntry>& entries, const ZVMenuTree& menu,
                                    const std::optional<ZVUser>& user, std::optional<ZVProfileType> profile) {
    const std::string roleName = user && user->roleName ? *user->roleName : std::string();
    // One matching role is enough. An item with no profile codes is not admitted, since any_of
    // over an empty list is false.
    const auto admitted = [&](const ZVMenuItem& item) {
        return std::any_of(item.profileCodes.begin(), item.profileCodes.end(),
                           [&](ZVRoleType role) { return roleType::matches(role, profile, roleName); });
    };
    std::vector<ZVShortcut> shortcuts;
    for (const auto& entry : entries) {
        // Looks one level down only; a screen nested inside another screen is not found.
        const auto subItemOf = [&](const ZVMenuItem& item) -> std::shared_ptr<ZVMenuItem> {
            for (const auto& screen : item.screens)
                if (screen && screen->id == entry.identifier) return screen;
            return nullptr;
        };
        std::shared_ptr<ZVMenuItem> found;
        // The first top-level item that matches, by its own id or through a child, wins. If parent
        // A has child B and B is also a later top-level item, an entry for B opens A.
        for (const auto& item : menu.menuItems) {
            if (item && (item->id == entry.identifier || subItemOf(*item))) {
                found = item;
                break;
            }
        }
        if (!found) continue;
        // The changes below go to a copy, so two entries that lead to the same parent can each
        // have their own starting item and screen order.
        auto copy = found->copy();
        copy->startingMenuId = found->startingMenuId;
        std::optional<std::string> image;
        // Tested again because the search above does not say which way it matched. If the item's
        // own id and a child's id both equal the identifier, the child's case applies.
        if (const auto sub = subItemOf(*found)) {
            copy->startingMenuId = entry.identifier;
            std::vector<std::shared_ptr<ZVMenuItem>> kept;
            // The role check applies to the children only here, when the entry names a child; a
            // top-level match keeps the screens of its copy.
            for (const auto& screen : found->screens)
                if (screen && admitted(*screen)) kept.push_back(screen);
            // Brings the named child to the front and leaves the others in their order: with B
            // named, screens A, B, C become B, A, C. If the role check removed B, nothing moves.
            std::stable_partition(kept.begin(), kept.end(), [&](const auto& s) { return s == sub; });
            copy->screens = std::move(kept);
            image = imageName(sub->optionType.floatingButtonIconName());
        } else {
            // The identifier "profile" has a fixed image; any other top-level match takes its
            // option's image name, or nothing when that is empty.
            image = entry.identifier == "profile" ? std::optional<std::string>("floatingButton-clients")
                                                  : imageName(found->optionType.floatingButtonIconName());
        }
        shortcuts.push_back({copy, entry.title, image, entry.order});
    }
    // Without a stored user the magazine rule is skipped and every matched shortcut stays.
    if (!user) return shortcuts;
    // The user's rule for the two magazine items, over the shortcuts' menu items.
    std::vector<Identified> identified;
    for (const auto& s : shortcuts) identified.push_back({s.menuItem->id});
    const auto remaining = filterMagazineMenuItems(identified);
    std::vector<ZVShortcut> kept;
    // Matching back by id keeps the order of the shortcuts, and shortcuts that share an id stay or
    // go together.
    for (const auto& s : shortcuts) {
        if (std::any_of(remaining.begin(), remaining.end(), [&](const Identified& i) { return i.id == s.menuItem->id; }))
            kept.push_back(s);
    }
    return kept;
}

}  // namespace

// Asks for the entries, then the menu, and only then reads user and profile. The source functions
// are copied into the callbacks, so the caller's Sources need not outlive the call. An empty list
// of entries is not a failure: it gives an empty result, not the fallback.
void fetchShortcuts(const Sources& sources, std::function<void(std::vector<ZVShortcut>)> completion) {
    auto fallback = fallbackShortcuts();
    if (!sources.entries) return completion(std::move(fallback));
    auto menuSource = sources.menu;
    auto storedUser = sources.storedUser;
    auto storedProfile = sources.storedProfile;
    // The lambdas are mutable because they move their captured fallback and entries out. Each is
    // therefore meant to be run once; a second run would find them already moved from.
    sources.entries([fallback, menuSource, storedUser, storedProfile,
                     completion](std::optional<std::vector<ZVShortcutEntry>> entries) mutable {
        if (!entries || !menuSource) return completion(std::move(fallback));
        menuSource([entries = std::move(*entries), fallback, storedUser, storedProfile,
                    completion](std::optional<ZVMenuTree> menu) mutable {
            if (!menu) return completion(std::move(fallback));
            completion(matchToMenu(entries, *menu, storedUser ? storedUser() : std::nullopt,
                                   storedProfile ? storedProfile() : std::nullopt));
        });
    });
}

void fetchShortcuts(std::function<void(std::vector<ZVShortcut>)> completion) {
    fetchShortcuts(applicationSources(), std::move(completion));
}

// The returned function owns its sources, so it can be kept and called again after the caller's
// copy is gone.
ZVShortcutMenuItemsSource shortcutMenuItems(Sources sources) {
    return [sources = std::move(sources)](std::function<void(std::vector<ZVShortcutMenuItem>)> done) {
        fetchShortcuts(sources, [done](std::vector<ZVShortcut> shortcuts) {
            std::vector<ZVShortcutMenuItem> items;
            for (const auto& shortcut : shortcuts) {
                if (shortcut.menuItem) items.push_back({shortcut.menuItem->id, shortcut.menuItem, shortcut.menuItem->url});
            }
            done(std::move(items));
        });
    };
}

}  // namespace Zadovov::documentShortcuts
