// HomeSupport.h — small helpers both magazine homes share.
#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/net/URL.h>

#include <RovadaCore/PerformanceTracker.h>

#include <Duridi/HomeAnalytics.h>
#include <Duridi/HomeScene.h>

namespace Duridi::detail {

inline std::shared_ptr<RovadaCore::PerformanceTask> startTask(
    const std::shared_ptr<RovadaCore::PerformanceTracker>& tracker,
    const RovadaCore::PerformanceTaskIdentifierConvertible& identifier) {
    return tracker ? tracker->startTask(identifier) : nullptr;
}

inline void markTask(const std::shared_ptr<RovadaCore::PerformanceTracker>& tracker,
                     const RovadaCore::PerformanceTaskIdentifierConvertible& identifier) {
    if (auto task = startTask(tracker, identifier)) task->leave();
}

// A remote value read as a whole number: decimal digits after an optional sign, nothing else
// ("+15" is 15, " 15" and "1.5" are none).
inline std::optional<int> decimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The text as a URL when it makes one.
inline std::optional<sdk::URL> validURL(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return sdk::URL::fromString(*text);
}

// The end of a home's display once its rows are shown: the shortcuts strip (only the shortcuts
// with a link; remembered in `shownShortcuts` when there are any), then the help menu (the
// shortcuts with a help page) and the preferences button, shown with the checkout-preference
// switch on for a consultant with a shop.
inline void presentShortcutsAndHelp(HomePresenting& presenter, const HomeContentResponse& response,
                                    const std::shared_ptr<RovadaCore::ToggleSettingsProtocol>& toggles,
                                    const std::optional<DuridiConfiguration>& configuration,
                                    std::optional<std::vector<Shortcut>>& shownShortcuts) {
    if (response.shortcuts) {
        std::vector<Shortcut> shown;
        for (const auto& shortcut : *response.shortcuts) {
            if (validURL(shortcut.url)) shown.push_back(shortcut);
        }
        if (!shown.empty()) {
            shownShortcuts = shown;
            presenter.present(shown);
        }
    }
    std::vector<Shortcut> helpItems;
    for (const auto& shortcut : response.shortcuts.value_or(std::vector<Shortcut>{})) {
        if (validURL(shortcut.iconHelp)) helpItems.push_back(shortcut);
    }
    const bool preferences = toggles && toggles->isEnable(RovadaCore::FeatureToggle::Flag::checkoutPreference) &&
                             configuration && configuration->shopId && !configuration->shopId->empty();
    presenter.present(helpItems, preferences);
}

// The web page a shortcut opens (its link, or its help page), or nothing when it is switched
// off or has none.
inline std::optional<sdk::URL> shortcutPage(const Shortcut& shortcut, bool help) {
    return shortcut.enabled ? validURL(help ? shortcut.iconHelp : shortcut.url) : std::nullopt;
}

}  // namespace Duridi::detail
