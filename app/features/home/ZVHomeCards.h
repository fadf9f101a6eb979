// ZVHomeCards.h — the home's cards: how the card kit (which fetches and draws them) is
// configured, the analytics parameters of a card, and the answers to the kit's callbacks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <Metrivo/Metrivo.h>
#include <Metrivo/MetrivoConstants.h>
#include <sdk/cards/CardKit.h>

#include "platform/shell/ZVCountryType.h"

namespace Zadovov {

// What the kit is configured from; `read()` takes it from the bundle, the stores and the switches.
struct ZVHomeCardSettings {
    static constexpr std::string_view clientIdKey = "CARD_SDK_CLIENT_ID";
    static constexpr std::string_view apiKeyKey = "CARD_SDK_API_KEY";
    static constexpr std::string_view brand = "zodod";

    std::optional<std::string> environment;  // the bundle's "ENVIRONMENT"
    std::optional<std::string> clientId;
    std::string apiKey;                      // a setting of the build, never a literal here
    std::optional<std::string> countryCodeISO;
    ZVCountryType country = ZVCountryType::none;
    std::optional<std::string> accessToken;  // read from the secure store
    std::optional<int64_t> userCode;
    bool usesLegacyCards = false;

    static ZVHomeCardSettings read(std::optional<int64_t> userCode, bool usesLegacyCards);
};

// Whether the kit shows its legacy cards: the remote switch of the newer cards
// ("app_enable_v4_cards") is off and the stored country is not among the enabled ones.
bool usesLegacyCards(bool v4CardsEnabled, bool countryEnabled);

// Configures the manager in the kit's order.
void configureCardManager(sdk::cards::JXTableViewManager& manager, const ZVHomeCardSettings& settings,
                          std::weak_ptr<sdk::cards::CardTableDelegate> delegate);

// The parameters of a card's analytics events: texts, an empty value for the three keys that are
// always present, and "index", its position in `cardList`, as an integer.
Metrivo::MetrivoParams cardParameters(const sdk::cards::Card& card, const std::vector<sdk::cards::Card>& cardList,
                                      bool impersonated);

// The home's answers to the kit.
class ZVHomeCardsHandler final : public sdk::cards::CardTableDelegate {
public:
    static constexpr std::string_view cardEventLabel = "Aplicativo";
    using Parameters = Metrivo::MetrivoParams;

    // Outputs: the hit-based card event, the named events, other hit events (category, action),
    // links to open from the screen the kit hands over (none: the application's root screen).
    std::function<void(std::string_view action, const std::string& label, const sdk::cards::Card&)> trackCardEvent;
    std::function<void(Metrivo::MetrivoEventsConstants event, const Parameters&)> logEvent;
    std::function<void(const std::string& category, const std::string& action)> sendEvent;
    std::function<void(const std::string& url, sdk::ViewController* from)> openURL;
    std::function<bool()> isImpersonated;

    void onItensReloaded(const std::optional<sdk::cards::CardsResponse>& response) override;
    void onCardClicked(const std::optional<sdk::cards::Card>& card, bool isBack) override;
    void onOptionItemCompleted(const std::string& action, const std::string& actionText,
                               const std::optional<sdk::cards::Card>& card, bool isBack) override;
    void onTouchLinkText(const std::string& deeplink, sdk::ViewController* viewController,
                         const std::optional<sdk::cards::Card>& card) override;

    const std::vector<sdk::cards::Card>& cardList() const { return cardList_; }

private:
    Parameters parameters(const sdk::cards::Card& card) const;
    std::vector<sdk::cards::Card> cardList_;
};

}  // namespace Zadovov
