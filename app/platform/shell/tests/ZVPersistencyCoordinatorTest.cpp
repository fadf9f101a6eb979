// ZVPersistencyCoordinatorTest.cpp — where each key is kept, typed reads, credential clearing,
// the access expiry and archived objects.
#include <gtest/gtest.h>

#include <sdk/data/Keychain.h>
#include <sdk/foundation/UserDefaults.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_persistency_coordinator_test {
namespace {

using P = ZVPersistencyCoordinator;

// Looks into the secure store directly, under the coordinator's own service name, so a case can
// see where a value lies without going through the coordinator's reads, which may move it.
sdk::KeychainQuery secureItem(std::string_view key) { return {std::string(P::secureStoreService), std::string(key), {}}; }

TEST(ZVPersistencyCoordinator, KeysHaveTheirStorageNames) {
    // Adding or removing a key changes this count and has to be matched here. The round trip below
    // would also fail if two keys shared one storage name, since the name could lead back to just
    // one of them.
    EXPECT_EQ(persistencyKey::allCases.size(), 23u);
    EXPECT_EQ(persistencyKey::rawValue(ZVPersistencyKey::accessExpireTimestamp), "accessExpireTimestamp");
    EXPECT_EQ(persistencyKey::rawValue(ZVPersistencyKey::builderDimensions), "builderDimensions");
    for (auto key : persistencyKey::allCases) EXPECT_EQ(persistencyKey::fromRawValue(persistencyKey::rawValue(key)), key);
    // Names match by exact case: the stored name is "userName".
    EXPECT_FALSE(persistencyKey::fromRawValue("UserName"));
}

TEST(ZVPersistencyCoordinator, CredentialsAndTokensGoOnlyToTheSecureStore) {
    const std::vector<std::string_view> secure{"userName", "password", "authorizationToken", "accessToken",
                                               "userNameDolm", "passwordDolm", "authorizationDolm", "refreshToken",
                                               "systemTokenDolm", "accessKey", "graphQLUserSessionData"};
    for (auto key : secure) {
        SCOPED_TRACE(std::string(key));
        EXPECT_TRUE(P::isSecureStoreKey(key));
        // The value contains its key, as in "secret-password", so two keys that shared one item
        // would show up as a wrong text.
        ASSERT_TRUE(P::save(sdk::PropertyValue("secret-" + std::string(key)), key));
        // This check comes before the coordinator's read, because a read moves a copy found in the
        // preferences to the secure store and would hide that the save had put one there.
        EXPECT_FALSE(sdk::UserDefaults::standard().object(key));
        EXPECT_EQ(sdk::Keychain::shared()->readString(secureItem(key)), "secret-" + std::string(key));
        EXPECT_EQ(P::string(key), "secret-" + std::string(key));
    }
    EXPECT_FALSE(P::isSecureStoreKey("country"));
    P::save(sdk::PropertyValue("CHILE"), ZVPersistencyKey::country);
    EXPECT_EQ(sdk::UserDefaults::standard().string("country"), "CHILE");
    // The rule holds the other way round too: an ordinary key goes to the preferences and leaves
    // no item in the secure store.
    EXPECT_FALSE(sdk::Keychain::shared()->readString(secureItem("country")));
}

TEST(ZVPersistencyCoordinator, AnEmptyValueRemovesTheItem) {
    P::save(sdk::PropertyValue("token"), ZVPersistencyKey::accessToken);
    // Saving an empty text deletes the item, so the read gives no value instead of "". Below, an
    // empty optional does the same for a key kept in the preferences.
    P::save(sdk::PropertyValue(""), ZVPersistencyKey::accessToken);
    EXPECT_FALSE(P::string(ZVPersistencyKey::accessToken));
    P::save(sdk::PropertyValue(5), ZVPersistencyKey::userIdLogged);
    P::save(std::nullopt, ZVPersistencyKey::userIdLogged);
    EXPECT_FALSE(sdk::UserDefaults::standard().object("userIdLogged"));
}

TEST(ZVPersistencyCoordinator, ACopyLeftInThePreferencesMovesToTheSecureStore) {
    // Written past the coordinator, whose own save would have put this key in the secure store.
    sdk::UserDefaults::standard().set(sdk::PropertyValue("old-token"), "refreshToken");
    // The read does the move itself: it returns the text, and afterwards the preferences are empty
    // and the secure store holds "old-token".
    EXPECT_EQ(P::string(ZVPersistencyKey::refreshToken), "old-token");
    EXPECT_FALSE(sdk::UserDefaults::standard().object("refreshToken"));
    EXPECT_EQ(sdk::Keychain::shared()->readString(secureItem("refreshToken")), "old-token");
}

TEST(ZVPersistencyCoordinator, TypedReadsGiveNeutralValuesForMissingOrMistypedValues) {
    // A number that is missing reads as 0 and a missing flag as false, so these two reads cannot
    // tell "not stored" from a stored 0 or false. The other three give an empty optional.
    EXPECT_EQ(P::integer(ZVPersistencyKey::accessExpireTimestamp), 0);
    EXPECT_FALSE(P::boolean(ZVPersistencyKey::saveInformation));
    EXPECT_FALSE(P::string(ZVPersistencyKey::profile));
    EXPECT_FALSE(P::date(ZVPersistencyKey::currentDate));
    EXPECT_FALSE(P::dictionary(ZVPersistencyKey::builderDimensions));

    P::save(sdk::PropertyValue("3600"), ZVPersistencyKey::accessExpireTimestamp);  // text, not a number
    // The text "3600" is not parsed, so a number has to be saved as a number to be read back.
    EXPECT_EQ(P::integer(ZVPersistencyKey::accessExpireTimestamp), 0);
    P::save(sdk::PropertyValue(1), ZVPersistencyKey::saveInformation);
    // A stored 1 does not count as true; the flag has to be saved as a boolean.
    EXPECT_FALSE(P::boolean(ZVPersistencyKey::saveInformation));
    P::save(sdk::PropertyValue(true), ZVPersistencyKey::saveInformation);
    EXPECT_TRUE(P::boolean(ZVPersistencyKey::saveInformation));
    P::save(sdk::PropertyValue(sdk::PropertyDictionary{{"cd1", "x"}}), ZVPersistencyKey::builderDimensions);
    EXPECT_EQ(P::dictionary(ZVPersistencyKey::builderDimensions), (std::map<std::string, std::string>{{"cd1", "x"}}));
    P::save(sdk::PropertyValue(sdk::Date{100}), ZVPersistencyKey::currentDate);
    EXPECT_EQ(P::date(ZVPersistencyKey::currentDate), sdk::Date{100});
}

TEST(ZVPersistencyCoordinator, ClearingCredentialsKeepsCountryTokensAndExpiry) {
    P::save(sdk::PropertyValue("ana"), ZVPersistencyKey::userName);
    P::save(sdk::PropertyValue("pw"), ZVPersistencyKey::password);
    P::save(sdk::PropertyValue("ZK"), ZVPersistencyKey::profile);
    P::save(sdk::PropertyValue(42), ZVPersistencyKey::commercialStructureCode);
    P::save(sdk::PropertyValue("PERU"), ZVPersistencyKey::country);
    P::save(sdk::PropertyValue("tok"), ZVPersistencyKey::accessToken);
    P::save(sdk::PropertyValue(3600), ZVPersistencyKey::accessExpireTimestamp);
    // Clearing picks its keys. The password and the access token both lie in the secure store, and
    // the first goes while the second stays, so emptying the store would be wrong here.
    P::clearCredentials();
    EXPECT_FALSE(P::string(ZVPersistencyKey::userName));
    EXPECT_FALSE(P::string(ZVPersistencyKey::password));
    EXPECT_FALSE(P::string(ZVPersistencyKey::profile));
    // 0 means the stored 42 is gone, as this read gives 0 for a missing number.
    EXPECT_EQ(P::integer(ZVPersistencyKey::commercialStructureCode), 0);
    EXPECT_EQ(P::string(ZVPersistencyKey::country), "PERU");
    EXPECT_EQ(P::string(ZVPersistencyKey::accessToken), "tok");
    EXPECT_EQ(P::integer(ZVPersistencyKey::accessExpireTimestamp), 3600);
}

TEST(ZVPersistencyCoordinator, AccessExpiryIsTheIssueDatePlusTheLifetime) {
    EXPECT_FALSE(P::accessExpiryDate());
    P::save(sdk::PropertyValue(sdk::Date{1000}), ZVPersistencyKey::currentDate);
    // The lifetime is still missing and would read as 0, which would make the sum 1000, the issue
    // date itself. No expiry is given until both parts are stored.
    EXPECT_FALSE(P::accessExpiryDate());
    P::save(sdk::PropertyValue(3600), ZVPersistencyKey::accessExpireTimestamp);
    // 1000 + 3600 = 4600: the lifetime is in seconds and counts from the issue date.
    EXPECT_EQ(P::accessExpiryDate(), sdk::Date{4600});
}

TEST(ZVPersistencyCoordinator, StoredCountryTextsAreUpperCasedBeforeUse) {
    for (const char* text : {"chile", "CHILE", "Chile"}) {
        P::save(sdk::PropertyValue(text), ZVPersistencyKey::country);
        EXPECT_EQ(countryType::current(), ZVCountryType::chile) << text;
    }
    P::save(sdk::PropertyValue("none"), ZVPersistencyKey::country);
    EXPECT_EQ(countryType::current(), ZVCountryType::none);
}

// Its archive is whatever the case puts in. Left empty, encoding yields nothing, which acts out an
// archive that fails.
struct Cookies final : ZVSecureCoding {
    std::optional<nlohmann::json> archive;
    std::optional<nlohmann::json> encodeSecurely() const override { return archive; }
};

TEST(DataPreferences, ArchivesGoToTheSecureStoreAndAFailedArchiveRemovesTheKey) {
    Cookies cookies;
    cookies.archive = nlohmann::json{{"cookies", {{{"name", "SSO"}, {"value", "abc"}}}}};
    DataPreferences::save(cookies, "ssoCookies");
    EXPECT_EQ(DataPreferences::load("ssoCookies"), cookies.archive);
    EXPECT_FALSE(sdk::UserDefaults::standard().object("ssoCookies"));

    Cookies broken;
    // A good archive already lies under this key. The empty load that follows shows that a failed
    // save removes the old one instead of leaving outdated cookies behind.
    DataPreferences::save(broken, "ssoCookies");
    EXPECT_FALSE(DataPreferences::load("ssoCookies"));
}

}  // namespace
}  // namespace Zadovov::zv_persistency_coordinator_test
