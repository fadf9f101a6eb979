// ZVHomeCards.cpp — card kit configuration, card parameters and the kit's callbacks.
#include "features/home/ZVHomeCards.h"

#include <algorithm>

#include <sdk/net/URL.h>

#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

ZVHomeCardSettings ZVHomeCardSettings::read(std::optional<int64_t> userCode, bool usesLegacyCards) {
    ZVHomeCardSettings settings;
    settings.environment = infoString("ENVIRONMENT");
    settings.clientId = infoString(clientIdKey);
    settings.apiKey = infoString(apiKeyKey).value_or("");
    settings.country = countryType::current();
    if (const auto code = countryType::code(settings.country); !code.empty()) settings.countryCodeISO = std::string(code);
    settings.accessToken = ZVPersistencyCoordinator::string(ZVPersistencyKey::accessToken);
    settings.userCode = userCode;
    settings.usesLegacyCards = usesLegacyCards;
    return settings;
}

void configureCardManager(sdk::cards::JXTableViewManager& manager, const ZVHomeCardSettings& settings,
                          std::weak_ptr<sdk::cards::CardTableDelegate> delegate) {
    using sdk::cards::Environment;
    const bool testEnvironment = settings.environment == "HML" || settings.environment == "QA";
    manager.prepare();
    manager.setClientId(settings.clientId);
    manager.setCountry(settings.countryCodeISO);
    manager.setEnvironment(settings.usesLegacyCards || !testEnvironment ? Environment::production : Environment::test);
    manager.setApiKey(settings.apiKey);
    manager.setDelegate(std::move(delegate));
    manager.setAccessToken(settings.accessToken);
    manager.setShowsHeader(false);
    manager.setSegment("");
    manager.setTopInset(0);
    manager.setDebug(false);
    manager.setLegacy(settings.usesLegacyCards);
    manager.setBrand(std::string(ZVHomeCardSettings::brand));
    manager.setUserCode(settings.userCode ? std::optional<std::string>(std::to_string(*settings.userCode)) : std::nullopt);
    if (settings.country != ZVCountryType::none) {
        const std::string language = settings.country == ZVCountryType::brazil     ? "pt-BR"
                                     : settings.country == ZVCountryType::malaysia ? "en"
                                                                                   : "es";
        const auto& list = sdk::cards::languages();
        manager.setLanguage(static_cast<int>(std::find(list.begin(), list.end(), language) - list.begin()));
    }
}

bool usesLegacyCards(bool v4CardsEnabled, bool countryEnabled) { return !v4CardsEnabled && !countryEnabled; }

Metrivo::MetrivoParams cardParameters(const sdk::cards::Card& card, const std::vector<sdk::cards::Card>& cardList,
                                      bool impersonated) {
    std::string cardType = "card";
    std::optional<std::string> cardURL;
    if (card.contents.size() >= 2) {
        const auto& second = card.contents[1];
        if (second.type == "VIDEO") cardType = "card_video";
        else if (second.type == "IMAGE") cardURL = second.url;
    }
    std::optional<std::string> hash;
    if (card.uniqueIdentifier) {
        const std::string& text = *card.uniqueIdentifier;
        const auto first = text.find("---");
        if (first == std::string::npos) {
            hash = text;
        } else {
            const auto start = first + 3;
            const auto next = text.find("---", start);
            hash = text.substr(start, next == std::string::npos ? std::string::npos : next - start);
        }
    }
    using Metrivo::MetrivoParamsKeysConstants;
    const auto key = [](MetrivoParamsKeysConstants k) { return std::string(Metrivo::metrivoParamsKeysConstants::rawValue(k)); };
    // An absent text stays under its key as an empty value.
    const auto text = [](const std::optional<std::string>& value) { return value ? std::any(*value) : std::any(); };
    Metrivo::MetrivoParams p{
        {key(MetrivoParamsKeysConstants::contentType), std::string("card")},
        {key(MetrivoParamsKeysConstants::itemName), text(card.name)},
        {key(MetrivoParamsKeysConstants::cardType), cardType},
        {key(MetrivoParamsKeysConstants::impersonated), std::string(impersonated ? "true" : "false")},
        {key(MetrivoParamsKeysConstants::cardTreatmentCode), text(card.treatmentCode)},
        {key(MetrivoParamsKeysConstants::cardCampaignCode), text(card.uniqueIdentifier)},
        {key(MetrivoParamsKeysConstants::itemId), text(card.itemId)},
    };
    if (card.itemId) p[key(MetrivoParamsKeysConstants::itemId)] = *card.itemId;
    if (card.creationTime) p[key(MetrivoParamsKeysConstants::cardCreationTime)] = *card.creationTime;
    if (card.uniqueIdentifier) p[key(MetrivoParamsKeysConstants::cardUnicId)] = *card.uniqueIdentifier;
    if (hash) p[key(MetrivoParamsKeysConstants::cardAdminHash)] = *hash;
    if (cardURL) p[key(MetrivoParamsKeysConstants::cardUrl)] = *cardURL;
    if (const auto it = std::find(cardList.begin(), cardList.end(), card); it != cardList.end())
        p[key(MetrivoParamsKeysConstants::index)] = static_cast<int>(it - cardList.begin());
    return p;
}

ZVHomeCardsHandler::Parameters ZVHomeCardsHandler::parameters(const sdk::cards::Card& card) const {
    return cardParameters(card, cardList_, isImpersonated && isImpersonated());
}

void ZVHomeCardsHandler::onItensReloaded(const std::optional<sdk::cards::CardsResponse>& response) {
    if (!response || !response->cards) return;
    cardList_ = *response->cards;
    for (const auto& card : cardList_) {
        if (trackCardEvent) trackCardEvent("view", std::string(cardEventLabel), card);
        if (logEvent) logEvent(Metrivo::MetrivoEventsConstants::viewItemList, parameters(card));
    }
}

void ZVHomeCardsHandler::onCardClicked(const std::optional<sdk::cards::Card>& card, bool) {
    if (!card) return;
    if (logEvent) logEvent(Metrivo::MetrivoEventsConstants::selectItem, parameters(*card));
    if (trackCardEvent) trackCardEvent("click", std::string(cardEventLabel), *card);
}

void ZVHomeCardsHandler::onOptionItemCompleted(const std::string& action, const std::string& actionText,
                                               const std::optional<sdk::cards::Card>& card, bool) {
    if (sendEvent) sendEvent(action, actionText);
    if (!card) return;
    auto p = parameters(*card);
    using Metrivo::MetrivoParamsKeysConstants;
    const auto key = [](MetrivoParamsKeysConstants k) { return std::string(Metrivo::metrivoParamsKeysConstants::rawValue(k)); };
    p[key(MetrivoParamsKeysConstants::category)] = std::string("card");
    p[key(MetrivoParamsKeysConstants::label)] = card->name ? std::any(*card->name) : std::any();
    p[key(MetrivoParamsKeysConstants::action)] = action;
    if (logEvent) logEvent(Metrivo::MetrivoEventsConstants::selectContent, p);
}

void ZVHomeCardsHandler::onTouchLinkText(const std::string& deeplink, sdk::ViewController* viewController,
                                         const std::optional<sdk::cards::Card>& card) {
    if (card && trackCardEvent) trackCardEvent("link", deeplink, *card);
    const auto url = sdk::URL::fromString(deeplink);
    if (!url) return;
    if (openURL) openURL(deeplink, viewController);
}

}  // namespace Zadovov
