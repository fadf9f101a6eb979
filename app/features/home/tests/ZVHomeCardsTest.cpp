// ZVHomeCardsTest.cpp — the card kit's configuration, card parameters and callbacks, through
// the kit stand-in's recorded settings and delivered cards.
#include <gtest/gtest.h>

#include "features/home/ZVHomeCards.h"

namespace Zadovov::zv_home_cards_test {
namespace {

using sdk::cards::Card;
using sdk::cards::CardContent;

// Checks the card code without a network or a window, in three steps: settings written to the
// kit's manager, parameters worked out for one card within its list, and callbacks fired by a
// table controller into the handler. Cards come from one helper that derives the item id from the
// name, so "a" gives "item-a" and different names never share an id. The callbacks depend on
// order: the handler keeps the delivered list, and later taps and options find their position in
// it.
Card card(std::string name, std::vector<CardContent> contents = {}, std::optional<std::string> unique = std::nullopt) {
    Card c;
    c.name = std::move(name);
    c.itemId = "item-" + *c.name;
    c.treatmentCode = "T1";
    c.uniqueIdentifier = std::move(unique);
    c.contents = std::move(contents);
    return c;
}

TEST(ZVHomeCards, ConfiguresTheKitInItsOrderFromSettings) {
    struct Case {
        std::string_view name;
        std::optional<std::string> environment;
        bool legacy;
        ZVCountryType country;
        sdk::cards::Environment expected;
        std::optional<int> language;
    };
    // The second row keeps "QA" but turns the legacy cards on and expects production, so legacy
    // outranks the environment's name. A missing name also means production. The language follows
    // the country, and without a country none is set.
    const Case cases[] = {
        {"qa", "QA", false, ZVCountryType::brazil, sdk::cards::Environment::test, 0},
        {"qa but legacy", "QA", true, ZVCountryType::malaysia, sdk::cards::Environment::production, 1},
        {"production", std::nullopt, false, ZVCountryType::peru, sdk::cards::Environment::production, 2},
        {"no country", "HML", false, ZVCountryType::none, sdk::cards::Environment::test, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        ZVHomeCardSettings settings;
        settings.environment = c.environment;
        settings.clientId = "client";
        settings.apiKey = "key-from-the-build-settings";
        settings.country = c.country;
        // The ISO code stays "PE" in every row while the expected language changes, so the
        // language must come from the country value.
        settings.countryCodeISO = "PE";
        settings.accessToken = "token-from-the-secure-store";
        settings.userCode = 123;
        settings.usesLegacyCards = c.legacy;
        sdk::cards::JXTableViewManager manager;
        configureCardManager(manager, settings, {});
        EXPECT_EQ(manager.environment, c.expected);
        EXPECT_EQ(manager.language, c.language);
        EXPECT_EQ(manager.apiKey, "key-from-the-build-settings");
        EXPECT_EQ(manager.accessToken, "token-from-the-secure-store");
        EXPECT_EQ(manager.userCode, "123");
        EXPECT_EQ(manager.brand, "zodod");
        EXPECT_EQ(manager.legacy, c.legacy);
        // The whole sequence is compared, so a setting that is skipped, repeated or moved fails
        // even when the final values are right.
        std::vector<std::string> order{"prepare", "clientId", "country", "environment", "apiKey", "delegate",
                                       "accessToken", "showsHeader", "segment", "topInset", "debug", "legacy",
                                       "brand", "userCode"};
        // The language comes last and only when there is one: 14 calls for the row without a
        // country, 15 for the others.
        if (c.language) order.push_back("language");
        EXPECT_EQ(manager.calls, order);
    }
}

// A parameter's text; nothing for an absent or empty value, "#n" for an integer.
std::optional<std::string> textOf(const Metrivo::MetrivoParams& p, const std::string& key) {
    const auto it = p.find(key);
    // Absent and empty look the same to a caller here, so tests that must tell them apart also
    // look at the key's count.
    if (it == p.end() || !it->second.has_value()) return std::nullopt;
    if (const auto* text = std::any_cast<std::string>(&it->second)) return *text;
    // The "#" keeps the integer 0 ("#0") distinct from the text "0".
    if (const auto* number = std::any_cast<int>(&it->second)) return "#" + std::to_string(*number);
    return std::string("?");
}

TEST(ZVHomeCards, TheLegacyCardsAreForCountriesOffTheNewerCardsAndTheEnabledList) {
    // Either flag alone is enough to leave the legacy cards; they remain only when both are false.
    EXPECT_TRUE(usesLegacyCards(false, false));
    EXPECT_FALSE(usesLegacyCards(true, false));
    EXPECT_FALSE(usesLegacyCards(false, true));
    EXPECT_FALSE(usesLegacyCards(true, true));
}

TEST(ZVHomeCards, CardParameters) {
    // The three cards differ in what decides their type and hash. A VIDEO after a TEXT gives
    // "card_video", while a VIDEO standing alone gives plain "card". The hash is the second piece
    // between "---" marks: "hash" from "camp---hash", "b" from "a---b---c", and all of "plain",
    // which has no mark.
    const auto video = card("v", {{"TEXT", "a"}, {"VIDEO", "https://v"}}, "camp---hash");
    const auto image = card("i", {{"TEXT", "a"}, {"IMAGE", "https://i"}}, "a---b---c");
    const auto single = card("s", {{"VIDEO", "https://v"}}, "plain");
    const std::vector<Card> list{video, image, single};

    auto p = cardParameters(video, list, true);
    EXPECT_EQ(textOf(p, "card_type"), "card_video");
    // A video's address is left out of the parameters altogether, whereas an image's is sent as
    // card_url.
    EXPECT_EQ(p.count("card_url"), 0u);
    EXPECT_EQ(textOf(p, "card_unic_id"), "camp---hash");
    EXPECT_EQ(textOf(p, "card_campaigncode"), "camp---hash");
    EXPECT_EQ(textOf(p, "card_admin_hash"), "hash");
    EXPECT_EQ(textOf(p, "impersonated"), "true");
    EXPECT_EQ(textOf(p, "index"), "#0");  // an integer, not a text
    p = cardParameters(image, list, false);
    EXPECT_EQ(textOf(p, "card_type"), "card");
    EXPECT_EQ(textOf(p, "card_url"), "https://i");
    EXPECT_EQ(textOf(p, "card_admin_hash"), "b");
    EXPECT_EQ(textOf(p, "index"), "#1");
    p = cardParameters(single, list, false);
    EXPECT_EQ(textOf(p, "card_type"), "card");
    EXPECT_EQ(textOf(p, "card_admin_hash"), "plain");
    // No unique identifier, no item id and an empty list: the two id keys stay in the map with
    // empty values, but a card that is not in the list gets no index key at all.
    auto bare = card("x");
    bare.itemId.reset();
    p = cardParameters(bare, {}, false);
    for (const char* key : {"card_campaigncode", "item_id"}) {
        EXPECT_EQ(p.count(key), 1u) << key;  // present without a value
        EXPECT_FALSE(textOf(p, key)) << key;
    }
    EXPECT_EQ(p.count("index"), 0u);
}

TEST(ZVHomeCards, CallbacksFromTheKit) {
    auto handler = std::make_shared<ZVHomeCardsHandler>();
    std::vector<std::string> events;
    std::vector<std::string> opened;
    handler->trackCardEvent = [&](std::string_view action, const std::string& label, const Card& c) {
        events.push_back("card " + std::string(action) + " " + label + " " + *c.name);
    };
    handler->logEvent = [&](Metrivo::MetrivoEventsConstants event, const ZVHomeCardsHandler::Parameters& p) {
        events.push_back(std::string(Metrivo::metrivoEventsConstants::event(event)) + " " + textOf(p, "item_name").value_or("") +
                         (p.count("index") ? " " + textOf(p, "index").value_or("") : ""));
    };
    handler->sendEvent = [&](const std::string& category, const std::string& action) { events.push_back("hit " + category + "/" + action); };
    handler->openURL = [&](const std::string& url, sdk::ViewController*) { opened.push_back(url); };

    auto owned = std::make_shared<sdk::cards::JXTableViewController>();
    auto& table = *owned;
    // One object serves as both delegates, so everything the table reports lands in the same
    // events list, in the order it happened.
    table.setDelegates(handler, handler);
    // Neither a missing answer nor an answer without a list may produce events.
    table.deliver(std::nullopt);
    table.deliver(sdk::cards::CardsResponse{});
    EXPECT_TRUE(events.empty());
    table.deliver(sdk::cards::CardsResponse{std::vector<Card>{card("a"), card("b"), card("c")}});
    EXPECT_EQ(events, (std::vector<std::string>{"card view Aplicativo a", "view_item_list a #0", "card view Aplicativo b",
                                                "view_item_list b #1", "card view Aplicativo c", "view_item_list c #2"}));
    events.clear();
    table.tapCard(std::nullopt);
    // This is a newly built card, not the delivered object, so its position 1 is found by
    // comparing contents, not addresses.
    table.tapCard(card("b"));
    // Without a card the hit is still sent, but there is no select_content event, since there is
    // nothing to describe. With card "c" both follow.
    table.completeOption("share", "Compartir", std::nullopt);
    table.completeOption("share", "Compartir", card("c"));
    // The link is tracked with its text as the label, yet text that is not a URL is never opened.
    // The next call is the reverse: a good URL without a card opens but leaves no tracking entry.
    table.touchLink("not a url at all", nullptr, card("a"));
    table.touchLink("https://zodod.example/promo", nullptr, std::nullopt);
    EXPECT_EQ(events, (std::vector<std::string>{"select_item b #1", "card click Aplicativo b", "hit share/Compartir",
                                                "hit share/Compartir", "select_content c #2",
                                                "card link not a url at all a"}));
    EXPECT_EQ(opened, std::vector<std::string>{"https://zodod.example/promo"});
    // Taps, options and links leave the delivered list as it was.
    EXPECT_EQ(handler->cardList().size(), 3u);
}

}  // namespace
}  // namespace Zadovov::zv_home_cards_test
