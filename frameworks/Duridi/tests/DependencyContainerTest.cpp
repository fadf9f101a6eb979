// DependencyContainerTest.cpp — services built once per container from the settings, the
// configuration read afresh, the sharing preference's storage, and the magazine user actions
// posted to the local back end's receiver with the values read when the tracker was made.
#include <Duridi/DependencyContainer.h>

#include <gtest/gtest.h>
#include <sdk/foundation/Bundle.h>

#include <sdk/foundation/DispatchQueue.h>

#include <RovadaCore/TransactionalDataConfiguration.h>
#include <RovadaCore/TransactionalDataEvent.h>
#include <sdk/foundation/Clock.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "DuridiTestSupport.h"

namespace dependency_container_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Exercises the container against the settings singleton, the preference stores and a local
// receiver. What a container has once handed out stays fixed for it, while configuration() follows
// the settings, so most tests change the settings between two containers and compare. NullTracker
// serves as an identity to compare, and MemoryStorage exposes its map so a test can look behind
// the provider. The fixture resets the settings only; environment variables and standard
// preferences are cleared by the tests themselves.
class NullTracker final : public RovadaCore::AnalyticsTracker {
public:
    void track(const RovadaCore::AnalyticScreenView&) override {}
    void track(const RovadaCore::AnalyticEventConvertible&) override {}
};

// Keeps texts in a public map, so a test can read what the provider wrote or plant a value of its
// own. Booleans are dropped and always read as false.
class MemoryStorage final : public RovadaCore::KeyValueStorage {
public:
    std::map<std::string, std::string> texts;
    bool boolean(std::string_view) const override { return false; }
    std::optional<std::string> string(std::string_view key) const override {
        // The map's keys are std::string and its default ordering does not accept a string_view,
        // hence the copy for the lookup.
        auto it = texts.find(std::string(key));
        return it == texts.end() ? std::nullopt : std::optional(it->second);
    }
    void set(bool, std::string_view) override {}
    void set(std::string_view value, std::string_view key) override { texts[std::string(key)] = std::string(value); }
};

class DependencyContainerTest : public DuridiTest::SettingsTest {};

}  // namespace

TEST_F(DependencyContainerTest, AServiceReadOnceStaysAsItWasForThatContainer) {
    DependencyContainer early;
    // This first read fixes the answer: the container remembers even that there was no tracker, so
    // the one set two lines below does not reach it.
    EXPECT_FALSE(early.analyticsTracker());
    auto tracker = std::make_shared<NullTracker>();
    DuridiSettings::shared().analyticsTracker = tracker;
    EXPECT_FALSE(early.analyticsTracker());
    DependencyContainer later;
    EXPECT_EQ(later.analyticsTracker(), tracker);
    EXPECT_EQ(later.toggles(), DuridiSettings::shared().toggleSettings);
    // Asking twice and comparing pointers shows that the service is kept, not built anew on each
    // call.
    EXPECT_EQ(later.configurationManager(), later.configurationManager());
    EXPECT_EQ(later.storage(), later.storage());
    EXPECT_EQ(later.transactionalDataTracker(), later.transactionalDataTracker());
    EXPECT_TRUE(later.transactionalDataTracker());
}

TEST_F(DependencyContainerTest, TheConfigurationIsReadOnEveryAccess) {
    DependencyContainer container;
    EXPECT_FALSE(container.configuration());
    configure(configuration());
    ASSERT_TRUE(container.configuration());
    // Changed in place after the container has already read the configuration once, so a cached
    // copy would still lack the shop.
    DuridiSettings::shared().configuration->shopId = "shop-7";
    EXPECT_EQ(container.configuration()->shopId, "shop-7");
}

TEST_F(DependencyContainerTest, SharingPreferenceOverTheSharedStorageOrTheStandardPreferences) {
    // Standard preferences outlive the fixture's reset, so a value left by an earlier run would
    // break the expected default below.
    sdk::UserDefaults::standard().removeObject(std::string(DependencyContainer::sharingPreferenceKey));
    DependencyContainer first;
    DependencyContainer second;
    auto provider = first.sharingPreferencesProvider();
    EXPECT_EQ(provider, first.sharingPreferencesProvider());
    EXPECT_EQ(provider->sharingPreference(), RovadaCore::SharingPreference::customerChoice);
    provider->setSharingPreference(RovadaCore::SharingPreference::digitalSpace);
    EXPECT_EQ(sdk::UserDefaults::standard().string("sharingPreferenceKey"), "ECOMMERCE");
    // The second container has its own provider and still sees the new value, so the preference
    // travels through the standard preferences and not through the provider object.
    EXPECT_EQ(second.sharingPreferencesProvider()->sharingPreference(), RovadaCore::SharingPreference::digitalSpace);

    auto shared = std::make_shared<MemoryStorage>();
    // Set before the third container is made, so that its provider works on this storage instead
    // of the standard preferences.
    DuridiSettings::shared().sharedKeyValueStorage = shared;
    DependencyContainer third;
    third.sharingPreferencesProvider()->setSharingPreference(RovadaCore::SharingPreference::directSales);
    EXPECT_EQ(shared->texts["sharingPreferenceKey"], "WHATSAPP");
    // A stored text that matches no preference reads as customerChoice, the same as no text at
    // all. The provider has already been used, so this also shows that it goes back to the storage
    // on each read.
    shared->texts["sharingPreferenceKey"] = "SOMETHING";
    EXPECT_EQ(third.sharingPreferencesProvider()->sharingPreference(), RovadaCore::SharingPreference::customerChoice);
    sdk::UserDefaults::standard().removeObject("sharingPreferenceKey");
}

TEST_F(DependencyContainerTest, MagazineReceiverValuesWithoutAndWithConfiguration) {
    ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
    ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD");
    EXPECT_EQ(MagazineTransactionalData::url()->absoluteString(),
              "https://receiver-dev.api.zadovov.com/data-transactional-receiver/user-action");
    auto headers = MagazineTransactionalData::headers();
    // Without configuration the non-production token goes, as shipped in the receiver's framework.
    auto shipped = sdk::Bundle::forModule("RovadaCore").object(RovadaCore::TransactionalDataReceiver::tokenSetting);
    // Fatal, since the next line dereferences both the setting and its text.
    ASSERT_TRUE(shipped && shipped->string());
    EXPECT_EQ(headers["Authorization"], "Bearer " + std::string(*shipped->string()));
    EXPECT_EQ(headers["brand"], "");
    EXPECT_EQ(headers["os"], "ios");
    auto defaults = MagazineTransactionalData::defaultParameters();
    // Counted before the lookups, because operator[] on a map type adds a missing key and would
    // change the size.
    EXPECT_EQ(defaults.size(), 7u);
    EXPECT_EQ(defaults["shopId"], "");
    EXPECT_EQ(defaults["zkId"], "");
    EXPECT_EQ(defaults["sessionId"], DuridiSettings::shared().sessionIdentifier);

    ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "hml-token", 1);
    ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD", "prd-token", 1);
    // Both tokens are now in the environment with different values, so the header reveals which of
    // the two was chosen.
    auto value = configuration(RovadaCore::Language::peru, RovadaCore::Brand::home, DuridiEnvironment::production,
                               42, "shop-1", 7);
    configure(value);
    EXPECT_EQ(MagazineTransactionalData::url()->absoluteString(),
              "https://receiver-prd.api.zadovov.com/data-transactional-receiver/user-action");
    headers = MagazineTransactionalData::headers();
    EXPECT_EQ(headers["Authorization"], "Bearer prd-token");
    EXPECT_EQ(headers["brand"], "HOME");
    defaults = MagazineTransactionalData::defaultParameters();
    EXPECT_EQ(defaults["shopId"], "shop-1");
    EXPECT_EQ(defaults["zkId"], "42");
    EXPECT_EQ(defaults["consultantCycle"], "7");
    EXPECT_EQ(defaults["country"], "PE");
    // The offset depends on the machine's time zone, so only its length is checked.
    EXPECT_EQ(defaults["timezoneOffset"].size(), 6u);
    // Homolog takes the token without the PRD suffix even though the production one is set as
    // well.
    configure(configuration(RovadaCore::Language::peru, RovadaCore::Brand::home, DuridiEnvironment::homolog));
    EXPECT_EQ(MagazineTransactionalData::headers()["Authorization"], "Bearer hml-token");
    ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
    ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD");
}

TEST_F(DependencyContainerTest, UserActionsCarryTheValuesReadWhenTheContainersTrackerWasMade) {
    // Declared first, so the receiver's address is in the environment before a tracker is made,
    // and the server is destroyed after the containers and tracker that use it.
    DuridiTest::Backend backend;
    backend.requireReceiverAuthorization("Bearer receiver-token");
    ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
    configure(configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::development,
                            12345, std::nullopt, 5));
    DependencyContainer container;
    // From here on this tracker's parameters are fixed: user 12345, no shop, and the date of this
    // moment.
    auto tracker = container.transactionalDataTracker();
    ASSERT_TRUE(tracker);

    // The callbacks count through a reference to this local, so the test has to wait for every
    // completion before it returns; the last wait, for 3, does that.
    int completions = 0;
    auto send = [&](RovadaCore::TransactionalDataTrackerProtocol& target, const char* action) {
        target.track(RovadaCore::ActionTransactionalDataEvent(action), RovadaCore::Brand::zodod, [&](auto error) {
            // The tracker completes off the main queue; the count is kept on it.
            sdk::DispatchQueue::main().async([&, failed = error.has_value()] {
                EXPECT_FALSE(failed);
                ++completions;
            });
        });
    };
    send(*tracker, "RI_OPEN_HOME");
    // Waiting for arrival before the next send fixes the order, so received[0] is certain to be
    // the first action.
    sdk::test::runMainQueueUntil([&] { return backend.receiverReceived().size() == 1; });
    // A shop fetched after the tracker was made reaches the trackers of later containers only.
    DuridiSettings::shared().configuration->shopId = "shop-55";
    send(*tracker, "RI_LEAVE_HOME");
    // Arrival at the server and the callback are separate events, so both are awaited.
    sdk::test::runMainQueueUntil([&] { return backend.receiverReceived().size() == 2 && completions == 2; });
    DependencyContainer later;
    send(*later.transactionalDataTracker(), "RI_OPEN_HOME");
    sdk::test::runMainQueueUntil([&] { return backend.receiverReceived().size() == 3 && completions == 3; });
    auto received = backend.receiverReceived();
    // Fatal, because the lines below index three entries.
    ASSERT_EQ(received.size(), 3u);
    // Taken under the receiver's token (any other is refused with 401).
    for (const auto& one : received) EXPECT_EQ(one["status"], 200);
    EXPECT_EQ(received[0]["headers"]["brand"], "ZODOD");
    // The receiver records each body as text, so it is parsed a second time to reach its fields.
    auto first = json::parse(received[0]["body"].get<std::string>());
    auto second = json::parse(received[1]["body"].get<std::string>());
    auto third = json::parse(received[2]["body"].get<std::string>());
    EXPECT_EQ(first["shopId"], "");
    EXPECT_EQ(second["shopId"], "");
    // Equal dates show that the date, too, was read once when the tracker was made and not at each
    // send.
    EXPECT_EQ(second["date"], first["date"]);
    EXPECT_EQ(third["shopId"], "shop-55");
    EXPECT_EQ(first["zkId"], "12345");
    EXPECT_EQ(first["sessionId"], DuridiSettings::shared().sessionIdentifier);
    ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
}

}  // namespace dependency_container_test
