// VizConfigWrapperTest.cpp — defaults without a back end, strict flag reads, fetch forwarding.
#include <VizCommon/VizConfigWrapper.h>

#include <gtest/gtest.h>

namespace viz_config_wrapper_test {

using namespace VizCommon;

namespace {

// Strings and data are separate maps, so a test fills just the one that the read under test should
// use. A key missing from either map reads as empty text, the same as a key set to "".
struct FakeProvider final : VizConfigProviderType {
    std::map<std::string, std::string> strings;
    std::map<std::string, std::string> data;
    std::vector<VizConfigDefaults> defaultsSet;
    std::vector<std::optional<double>> intervals;
    int fetches = 0;
    std::optional<VizConfigFetchError> fetchResult;

    std::string stringValue(const std::string& key) override {
        auto it = strings.find(key);
        return it == strings.end() ? "" : it->second;
    }
    std::string dataValue(const std::string& key) override {
        auto it = data.find(key);
        return it == data.end() ? "" : it->second;
    }
    void setDefaults(const VizConfigDefaults& d) override { defaultsSet.push_back(d); }
    void setMinimumFetchInterval(std::optional<double> s) override { intervals.push_back(s); }
    void fetch(VizConfigCompletion completion) override {
        ++fetches;
        // The completion runs before fetch returns, so a test can check the outcome on its next
        // line. An empty completion is skipped, because calling an empty std::function throws.
        if (completion) completion(fetchResult);
    }
};

// A flag needs no base class for isOn: a type with rawValue() is enough, and that text is the key
// looked up in the provider's data.
struct Flag {
    std::string_view rawValue() const { return "display_stories"; }
};

}  // namespace

TEST(VizConfigWrapper, WithoutProviderEveryReadGivesItsDefaultAndFetchReportsProviderNotFound) {
    auto wrapper = VizConfigWrapper::make();
    EXPECT_TRUE(wrapper->isOn(Flag{}, true));
    EXPECT_FALSE(wrapper->isOn(Flag{}, false));
    EXPECT_EQ(wrapper->stringValue("chat_zodod", "fallback"), "fallback");
    EXPECT_EQ(wrapper->decodableValue<double>("minimum_version", 2.1), 2.1);

    // Counting the calls catches a completion that runs twice as well as one that never runs. The
    // count is checked right after fetch, so without a provider the completion has to run before
    // fetch returns.
    int calls = 0;
    std::optional<VizConfigFetchError> got;
    wrapper->fetch(3600, [&](const std::optional<VizConfigFetchError>& e) {
        ++calls;
        got = e;
    });
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->wrapperError, VizError::providerNotFound);
    wrapper->fetch(std::nullopt, nullptr);  // no completion: nothing happens
}

TEST(VizConfigWrapper, FlagIsOnOnlyForTheJsonLiteralTrue) {
    struct Case { const char* bytes; bool defaultValue; bool expected; };
    // Where the default differs from the expected result, the bytes decided: "true" beats a
    // default of false, and " true " does too because JSON allows space around a value. "1"
    // appears with both defaults and returns each of them, so a number is neither on nor off but
    // falls back to the default.
    const Case cases[] = {
        {"true", false, true}, {"false", true, false}, {"1", false, false}, {"1", true, true},
        {"", true, true},      {"yes", false, false},  {"TRUE", true, true}, {" true ", false, true},
        {"\"true\"", false, false},
    };
    auto wrapper = VizConfigWrapper::make();
    auto provider = std::make_shared<FakeProvider>();
    wrapper->setProvider(provider);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        provider->data["display_stories"] = c.bytes;
        EXPECT_EQ(wrapper->isOn(Flag{}, c.defaultValue), c.expected);
    }
}

TEST(VizConfigWrapper, StringValueComesFromTheProviderEvenWhenEmpty) {
    auto wrapper = VizConfigWrapper::make();
    auto provider = std::make_shared<FakeProvider>();
    wrapper->setProvider(provider);
    // The provider has no such key and answers with empty text. The wrapper passes that on, so the
    // fallback counts when there is no provider, not when the value is empty.
    EXPECT_EQ(wrapper->stringValue("chat_zodod", "fallback"), "");
    provider->strings["chat_zodod"] = "on";
    EXPECT_EQ(wrapper->stringValue("chat_zodod", "fallback"), "on");
}

TEST(VizConfigWrapper, DecodableValueFallsBackOnAnyDecodingFailure) {
    auto wrapper = VizConfigWrapper::make();
    auto provider = std::make_shared<FakeProvider>();
    wrapper->setProvider(provider);
    // This is valid JSON of the wrong shape, an object where a list is asked for, and it gives the
    // default just as malformed text does.
    provider->data["list"] = R"({"a": 1})";
    EXPECT_EQ(wrapper->decodableValue<std::vector<std::string>>("list", {"default"}), std::vector<std::string>{"default"});
    provider->data["list"] = R"(["MX", "PE"])";
    // The default is empty here, so the two entries can only have come from the provider.
    EXPECT_EQ(wrapper->decodableValue<std::vector<std::string>>("list", {}), (std::vector<std::string>{"MX", "PE"}));
    provider->data["version"] = "2.5";
    EXPECT_EQ(wrapper->decodableValue<double>("version", 2.1), 2.5);
    // A JSON boolean is not converted to a number: the result is the default 2.1, not 1.0.
    provider->data["version"] = "true";
    EXPECT_EQ(wrapper->decodableValue<double>("version", 2.1), 2.1);
    // A fraction is not cut down to fit an int: 1.5 gives the default 7, not 1.
    provider->data["count"] = "1.5";
    EXPECT_EQ(wrapper->decodableValue<int>("count", 7), 7);
    provider->data["count"] = "{malformed";
    EXPECT_EQ(wrapper->decodableValue<int>("count", 7), 7);
}

TEST(VizConfigWrapper, FetchForwardsTheIntervalUnchangedAndTheBackEndsOutcome) {
    auto wrapper = VizConfigWrapper::make();
    auto provider = std::make_shared<FakeProvider>();
    wrapper->setProvider(provider);
    // The wrapper's own error is left empty, which marks a failure reported by the back end with
    // its own domain, code and text.
    provider->fetchResult = VizConfigFetchError{std::nullopt, "RemoteConfig", 8003, "throttled"};
    std::vector<std::optional<VizConfigFetchError>> outcomes;
    wrapper->fetch(std::nullopt, [&](const auto& e) { outcomes.push_back(e); });
    wrapper->fetch(0.0, [&](const auto& e) { outcomes.push_back(e); });
    // No interval and an interval of zero stay distinct on their way to the back end: nullopt must
    // not turn into 0.0, or the other way round.
    EXPECT_EQ(provider->intervals, (std::vector<std::optional<double>>{std::nullopt, 0.0}));
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0]->code, 8003);
}

TEST(VizConfigWrapper, DefaultsSetBeforeAProviderAreLost) {
    auto wrapper = VizConfigWrapper::make();
    // There is no provider to take these defaults, and setProvider does not hand them over later.
    // Callers have to set the provider first and the defaults after it.
    wrapper->setDefaults({{"request_rating", false}});
    auto provider = std::make_shared<FakeProvider>();
    wrapper->setProvider(provider);
    EXPECT_TRUE(provider->defaultsSet.empty());
    wrapper->setDefaults({{"request_rating", false}});
    EXPECT_EQ(provider->defaultsSet.size(), 1u);
}

TEST(VizConfigWrapper, SharedCanBeReplaced) {
    auto replacement = VizConfigWrapper::make();
    // The address is taken before the move, because the moved pointer no longer leads to the
    // wrapper. The replacement stays installed as the shared wrapper after this test ends.
    auto* raw = replacement.get();
    VizConfigWrapper::setShared(std::move(replacement));
    EXPECT_EQ(&VizConfigWrapper::shared(), raw);
}

}  // namespace viz_config_wrapper_test
