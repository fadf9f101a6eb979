// ZVMenuEnvironment.cpp — the shared environment of the menu and its defaults.
#include "features/menu/ZVMenuEnvironment.h"

#include <algorithm>
#include <cctype>

#include <sdk/foundation/UserDefaults.h>

#include "platform/shell/ZVHitEvents.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// The defaults are set once, on the first call, and later calls return the same object, so a
// function assigned through this reference replaces the default for all users. Members not
// assigned here start empty, and calling an empty std::function throws std::bad_function_call, so
// test them first.
ZVMenuEnvironment& ZVMenuEnvironment::shared() {
    static ZVMenuEnvironment environment = [] {
        ZVMenuEnvironment e;
        // This default does not pass on the custom dimensions.
        e.sendEvent = [](const std::string& category, const std::string& action, const std::string& label,
                         const Parameters&) { sendHitEvent(category, action, label); };
        e.logEvent = [](const std::string&, const Parameters&) {};
        e.countryCodeISO = [] { return std::string(countryType::code(countryType::current())); };
        e.openWebPage = [](const std::optional<std::string>& text,
                           std::function<void(std::optional<std::string>, std::optional<std::string>)> done) {
            // The default fills in nothing: a non-empty template comes back unchanged as the
            // address, and an absent or empty one gives the error text.
            if (text && !text->empty()) return done(*text, std::nullopt);
            done(std::nullopt, std::string("No pudimos abrir la página."));
        };
        e.logout = [] {};
        e.userParameters = [] { return Parameters{}; };
        e.isImpersonated = [] { return false; };
        e.secureToken = [](std::string_view) { return std::optional<std::string>(); };
        e.screenFor = [](std::string_view, const std::shared_ptr<ZVMenuItem>&) {
            return std::shared_ptr<sdk::ViewController>();
        };
        return e;
    }();
    return environment;
}

// A stored "ar" is looked up as "AR".
ZVCountryType menuCountry() {
    const auto stored = sdk::UserDefaults::standard().string("country");
    if (!stored) return ZVCountryType::none;
    std::string upper = *stored;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return countryType::fromRawValue(upper).value_or(ZVCountryType::none);
}

// A result equal to the key is taken as a missing text, so a table entry that repeats its key also
// gives the fallback.
std::string menuText(std::string_view key, std::string_view fallback) {
    auto text = localized(key, menuCountry());
    return text == key ? std::string(fallback) : text;
}

}  // namespace Zadovov
