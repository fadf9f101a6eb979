// HomeTransactionalEvent.cpp — the content homes' user-action events by their raw values.
#include <Rovada/HomeLoading.h>

namespace Rovada {

namespace {
constexpr std::string_view kOpenModule = "MD_START_APP";
constexpr std::string_view kTapLiveShoppingBanner = "MD_LIVESHOPPING_TAP_BANNER";
}  // namespace

// The match is exact and case-sensitive: "MD_START_APP" gives openModule, while "md_start_app" or
// an empty text gives nullopt.
std::optional<HomeTransactionalEvent> HomeTransactionalEvent::fromRawValue(std::string_view text) {
    if (text == kOpenModule) return HomeTransactionalEvent(Case::openModule);
    if (text == kTapLiveShoppingBanner) return HomeTransactionalEvent(Case::tapLiveShoppingBanner);
    return std::nullopt;
}

std::string_view HomeTransactionalEvent::rawValue() const {
    // Whatever is not openModule yields the banner text, so an added case needs its own branch
    // here as well as in fromRawValue.
    return value == Case::openModule ? kOpenModule : kTapLiveShoppingBanner;
}

std::shared_ptr<const RovadaCore::DictionaryConvertible> HomeTransactionalEvent::asTransactionalDataEvent() const {
    return std::make_shared<RovadaCore::ActionTransactionalDataEvent>(std::string(rawValue()));
}

}  // namespace Rovada
