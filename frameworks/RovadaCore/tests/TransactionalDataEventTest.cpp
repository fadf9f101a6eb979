// TransactionalDataEventTest.cpp — the user-action records, their dictionaries, the configuration
// and the body of one post.
#include <RovadaCore/TransactionalDataConfiguration.h>
#include <RovadaCore/TransactionalDataEvent.h>

#include <sdk/foundation/Bundle.h>
#include <gtest/gtest.h>

#include <cmath>

#include <sdk/foundation/JSONCoder.h>

#include "TransactionalData/TransactionalDataEventRequest.h"

namespace transactional_data_event_test {

using namespace RovadaCore;
using nlohmann::json;

namespace {

sdk::Data bytes(std::string_view text) { return sdk::Data(text.begin(), text.end()); }
// Missing data becomes a null JSON value, so a comparison with an expected object fails as an
// ordinary expectation instead of dereferencing an empty optional.
json parsed(const std::optional<sdk::Data>& data) {
    if (!data) return json();
    return json::parse(std::string(data->begin(), data->end()));
}

// A record whose encoding the encoder refuses.
struct BrokenEvent final : DictionaryConvertible {
    // Returning nullopt is how a record reports that it has no dictionary; the request and the
    // comparison below both have to cope with it.
    std::optional<JSONDictionary> asDictionary() const override { return std::nullopt; }
};

// Carries a bare double, so that a test can bring a number JSON cannot express as far as the
// request body.
struct NumberEvent final : DictionaryConvertible {
    double value = 0;
    std::optional<JSONDictionary> asDictionary() const override { return dictionaryOf(*this); }
};
void to_json(json& j, const NumberEvent& e) { j = json{{"value", e.value}}; }

// The convertible counterpart: the conversion itself succeeds, but the event it returns has no
// dictionary.
class BrokenConvertible final : public TransactionalDataEventConvertible {
public:
    std::shared_ptr<const DictionaryConvertible> asTransactionalDataEvent() const override {
        return std::make_shared<BrokenEvent>();
    }
};

// Address, header and the sending switch stay fixed, so tests that use this differ only in the
// default parameters.
TransactionalDataConfiguration configuration(std::map<std::string, std::string> defaults) {
    return TransactionalDataConfiguration(sdk::URL::fromString("http://127.0.0.1:9/data-transactional-receiver/user-action"),
                                          {{"Content-Type", "application/json"}}, std::move(defaults), true);
}

}  // namespace

TEST(ContentTransactionalDataEvent, EncodesPresentFieldsOnly) {
    struct Case { std::string_view name; ContentTransactionalDataEvent event; std::string_view json; };
    // Presence is decided by the optional and not by the number: a magazineCycle of 0 is written,
    // while nullopt leaves the key out altogether.
    const Case cases[] = {
        {"action only", {"RI_OPEN", std::nullopt, std::nullopt, std::nullopt}, R"({"action":"RI_OPEN"})"},
        {"item and year", {"RI_OPEN_MAGAZINE_WITH_DS", "m-1", 2024, std::nullopt},
         R"({"action":"RI_OPEN_MAGAZINE_WITH_DS","itemId":"m-1","year":2024})"},
        {"every field", {"A", "x", 2024, 0}, R"({"action":"A","itemId":"x","year":2024,"magazineCycle":0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The encoder and asDictionary are two ways to the same content and are held to the same
        // expected JSON, so a field added to one must show up in the other.
        auto tree = sdk::JSONEncoder().encodeTree(c.event);
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree.value(), json::parse(c.json));
        auto dictionary = c.event.asDictionary();
        ASSERT_TRUE(dictionary);
        EXPECT_EQ(json(*dictionary), json::parse(c.json));
    }
}

TEST(ContentTransactionalDataEvent, DecodingTable) {
    struct Case { std::string_view name; std::string_view json; std::optional<ContentTransactionalDataEvent> expected; };
    // Only action is required, and it must be a text: missing, null and numeric all fail. For the
    // optional year, null counts as absent, but a value of the wrong type fails the record instead
    // of being dropped.
    const Case cases[] = {
        {"id is not read", R"({"action":"A","id":"x"})", ContentTransactionalDataEvent{"A", std::nullopt, std::nullopt, std::nullopt}},
        {"itemId is", R"({"action":"A","itemId":"x"})", ContentTransactionalDataEvent{"A", "x", std::nullopt, std::nullopt}},
        {"year as text fails", R"({"action":"A","year":"2024"})", std::nullopt},
        {"null year is absent", R"({"action":"A","year":null})", ContentTransactionalDataEvent{"A", std::nullopt, std::nullopt, std::nullopt}},
        {"missing action fails", R"({"itemId":"x"})", std::nullopt},
        {"null action fails", R"({"action":null})", std::nullopt},
        {"numeric action fails", R"({"action":1})", std::nullopt},
        {"other keys ignored", R"({"action":"A","magazineCycle":3,"x":[1]})", ContentTransactionalDataEvent{"A", std::nullopt, std::nullopt, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = sdk::JSONDecoder().decode<ContentTransactionalDataEvent>(bytes(c.json));
        // Has to stop the test on a mismatch, because the value read below exists only after a
        // successful decoding.
        ASSERT_EQ(decoded.isSuccess(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(decoded.value(), *c.expected);
        }
    }
    // An absent cycle is not the same as cycle 0, in line with the encoding, which writes only the
    // latter.
    EXPECT_NE((ContentTransactionalDataEvent{"A", std::nullopt, std::nullopt, std::nullopt}),
              (ContentTransactionalDataEvent{"A", std::nullopt, std::nullopt, 0}));
}

TEST(ActionTransactionalDataEvent, EncodesDecodesAndGivesItsDictionary) {
    // An empty action is still an action and keeps its key.
    auto dictionary = ActionTransactionalDataEvent("").asDictionary();
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(json(*dictionary), json::parse(R"({"action":""})"));
    auto decoded = sdk::JSONDecoder().decode<ActionTransactionalDataEvent>(bytes(R"({"action":"RI_HOME"})"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value(), ActionTransactionalDataEvent("RI_HOME"));
    EXPECT_FALSE(sdk::JSONDecoder().decode<ActionTransactionalDataEvent>(bytes(R"({})")));
}

// Equality goes by the dictionaries of both sides, so two record types with the same content are
// equal. The rule also covers a side without a dictionary: it equals only another side without
// one.
TEST(TransactionalDataEventConvertible, IsEqualComparesDictionaries) {
    ActionTransactionalDataEvent action("A");
    ContentTransactionalDataEvent sameObject("A", std::nullopt, std::nullopt, std::nullopt);
    ContentTransactionalDataEvent other("A", "x", std::nullopt, std::nullopt);
    BrokenEvent broken;
    EXPECT_TRUE(action.isEqual(&sameObject));  // whatever their types
    EXPECT_FALSE(action.isEqual(&other));
    // A null argument counts as having no dictionary, and action has one, so they differ.
    EXPECT_FALSE(action.isEqual(nullptr));
    EXPECT_FALSE(action.isEqual(&broken));
    BrokenConvertible brokenConvertible;
    // Here neither side has a dictionary, and two absent dictionaries compare as equal. Code that
    // takes equality as proof of the same content must allow for this.
    EXPECT_TRUE(brokenConvertible.isEqual(nullptr));
    EXPECT_TRUE(brokenConvertible.isEqual(&broken));
    EXPECT_FALSE(brokenConvertible.isEqual(&action));
}

TEST(TransactionalDataConfiguration, JSONRoundTrip) {
    TransactionalDataConfiguration withURL = configuration({{"zkId", "42"}});
    auto tree = sdk::JSONEncoder().encodeTree(withURL);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree.value()["url"], "http://127.0.0.1:9/data-transactional-receiver/user-action");
    auto back = sdk::json::decode<TransactionalDataConfiguration>(tree.value());
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value(), withURL);

    TransactionalDataConfiguration withoutURL(std::nullopt, {{"os", "ios"}}, {}, false);
    auto noURL = sdk::JSONEncoder().encodeTree(withoutURL);
    ASSERT_TRUE(noURL);
    // An absent URL leaves the key out instead of writing null, and decoding accepts the document
    // without it.
    EXPECT_FALSE(noURL.value().contains("url"));
    auto decoded = sdk::json::decode<TransactionalDataConfiguration>(noURL.value());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value(), withoutURL);

    // None of these has a url, which the round trip above shows to be allowed, so each fails for
    // its own reason: no shouldSendTransactionalEvents, a header value that is a number, and no
    // defaultParameters.
    for (std::string_view text : {R"({"headers":{},"defaultParameters":{}})",
                                  R"({"headers":{"a":1},"defaultParameters":{},"shouldSendTransactionalEvents":true})",
                                  R"({"headers":{},"shouldSendTransactionalEvents":true})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(sdk::JSONDecoder().decode<TransactionalDataConfiguration>(bytes(text)));
    }
}

TEST(TransactionalDataEventRequest, BodyIsTheEventWithTheDefaultParametersOverIt) {
    auto event = std::make_shared<ContentTransactionalDataEvent>("RI_OPEN", "m-1", 2024, std::nullopt);
    struct Case { std::string_view name; std::map<std::string, std::string> defaults; std::string_view body; };
    // On a shared key the default parameter replaces the event's field, type included: the number
    // 2024 becomes the text "1999".
    const Case cases[] = {
        {"union", {{"zkId", "42"}, {"country", "BR"}}, R"({"action":"RI_OPEN","itemId":"m-1","year":2024,"zkId":"42","country":"BR"})"},
        {"defaults win", {{"year", "1999"}}, R"({"action":"RI_OPEN","itemId":"m-1","year":"1999"})"},
        {"no defaults", {}, R"({"action":"RI_OPEN","itemId":"m-1","year":2024})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransactionalDataEventRequest request(event, configuration(c.defaults));
        EXPECT_EQ(parsed(request.body()), json::parse(c.body));
        auto built = request.asURLRequest();
        ASSERT_TRUE(built);
        // The method is expected in small letters, and this comparison is case sensitive.
        EXPECT_EQ(built->httpMethod, "post");
        EXPECT_EQ(built->value("Content-Type"), "application/json");
        // The body is built again for this comparison, so it must come out byte for byte the same
        // each time.
        EXPECT_EQ(built->httpBody, request.body());
        // The default parameters belong in the body alone and must not appear in the address.
        EXPECT_FALSE(built->url->query().has_value());
    }
}

TEST(TransactionalDataEventRequest, NoBodyWithoutADictionaryOrForANonFiniteNumber) {
    EXPECT_FALSE(TransactionalDataEventRequest(std::make_shared<BrokenEvent>(), configuration({})).body());
    auto infinite = std::make_shared<NumberEvent>();
    // JSON has no notation for infinity. The event does offer a dictionary, so the body is refused
    // at the encoding step and not for lack of content.
    infinite->value = INFINITY;
    EXPECT_FALSE(TransactionalDataEventRequest(infinite, configuration({})).body());
    TransactionalDataEventRequest noURL(std::make_shared<ActionTransactionalDataEvent>("A"),
                                        TransactionalDataConfiguration(std::nullopt, {}, {}, true));
    // Without a URL there is no request at all, even though the event itself is fine.
    EXPECT_FALSE(noURL.asURLRequest());
}

// Each environment's token is shipped in the framework's property list, so every post carries a
// full bearer; a build's setting replaces it, an empty setting does not.
TEST(TransactionalDataReceiver, TheBearerTokenIsShippedAndASettingReplacesIt) {
    // A key that is missing or does not hold a text gives the empty string, which the length check
    // further down would then reject.
    const auto shipped = [](std::string_view key) {
        auto value = sdk::Bundle::forModule("RovadaCore").object(key);
        return value && value->string() ? std::string(*value->string()) : std::string();
    };
    const std::string productionToken = shipped(TransactionalDataReceiver::productionTokenSetting);
    const std::string nonProductionToken = shipped(TransactionalDataReceiver::tokenSetting);
    ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
    ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD");
    // Both variables were cleared first, since a value inherited from the shell would hide the
    // shipped token. True selects the production setting, false the other one.
    EXPECT_EQ(TransactionalDataReceiver::authorizationHeader(true), "Bearer " + productionToken);
    EXPECT_EQ(TransactionalDataReceiver::authorizationHeader(false),
              "Bearer " + nonProductionToken);
    EXPECT_NE(productionToken, nonProductionToken);
    for (const std::string_view token : {std::string_view(productionToken), std::string_view(nonProductionToken)}) {
        SCOPED_TRACE(std::string(token));
        // A JSON Web Token: three base64url segments of 36, 86 and 43 characters.
        EXPECT_EQ(token.size(), 167u);
        // The search for the second dot starts just after the first. With no dot at all, first is
        // npos, first + 1 wraps to 0 and the second search fails too, so the one assertion below
        // covers both cases.
        const auto first = token.find('.'), second = token.find('.', first + 1);
        ASSERT_NE(second, std::string_view::npos);
        EXPECT_EQ(first, 36u);
        EXPECT_EQ(second - first - 1, 86u);
        // What follows the second dot is the last segment: 167 - (36 + 1 + 86) - 1 = 43.
        EXPECT_EQ(token.size() - second - 1, 43u);
        EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_."), std::string_view::npos);
    }
    ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD", "prd-token", 1);
    // The token was already asked for above, so the new value shows only because the environment
    // is looked up again on each call.
    EXPECT_EQ(TransactionalDataReceiver::authorizationHeader(true), "Bearer prd-token");
    ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "hml-token", 1);
    // bearerToken gives the bare token; the "Bearer " prefix is added by authorizationHeader.
    EXPECT_EQ(TransactionalDataReceiver::bearerToken(false), "hml-token");
    ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "", 1);
    // A variable that is set but empty counts as not set. Both are removed afterwards so that
    // later tests in this process do not inherit them.
    EXPECT_EQ(TransactionalDataReceiver::bearerToken(false), nonProductionToken);
    ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
    ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD");
    EXPECT_EQ(TransactionalDataReceiver::path, "/data-transactional-receiver/user-action");
}

}  // namespace transactional_data_event_test
