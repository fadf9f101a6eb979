// ZVProfileText.cpp — the lookup of the profile area's texts.
#include "features/profile/ZVProfileText.h"

#include <sdk/foundation/Bundle.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov::profile {
namespace zv_profile_text {
namespace {

// Finds a text in three steps: the stored country's localization, the profile table in the
// country's language folder and then in Spanish, and last the key itself. This marker is what a
// table lookup returns for an absent key, so a text equal to its key still counts as found.
constexpr std::string_view kMissing = "\x01missing\x01";

std::string languageFolder() {
    const auto code = countryType::code(countryType::current());
    if (code == "BR") return "pt-BR";
    if (code == "MY") return "en";
    return "es";
}

}  // namespace
}  // namespace zv_profile_text

std::string profileText(std::string_view key) {
    using namespace zv_profile_text;
    auto text = localizedForStoredCountry(key);
    // Getting the key back is taken as no text.
    if (text != key) return text;
    const auto main = sdk::Bundle::main();
    for (const auto& folder : {languageFolder(), std::string("es")}) {
        if (auto bundle = sdk::Bundle::atPath(main.bundlePath() + "/" + folder + ".lproj")) {
            auto found = bundle->localizedString(key, kMissing, kProfileTable);
            if (found != kMissing) return found;
        }
    }
    return std::string(key);
}

}  // namespace Zadovov::profile
