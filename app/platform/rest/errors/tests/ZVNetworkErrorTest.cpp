// ZVNetworkErrorTest.cpp — categories, the mapping of failure descriptions into categories and
// localised messages, and the sign-in error's descriptions.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "platform/rest/errors/NetworkError.h"
#include "platform/rest/errors/ZVNetworkError.h"

namespace Zadovov::zv_network_error_test {
namespace {

// Checks category names, the mapping from failures to category and message, and how messages
// follow the stored country. zvLocalized reads "country" from the standard defaults, which are
// shared by the whole process. The fixture therefore resets them before and after each of its
// tests; otherwise a country set by one test would change the messages seen by the next. The final
// test covers the separate sign-in error and runs without the fixture.
class ZVNetworkErrorTest : public ::testing::Test {
protected:
    void SetUp() override { sdk::UserDefaults::resetStandardForTesting(); }
    void TearDown() override { sdk::UserDefaults::resetStandardForTesting(); }
};

// Matching is exact, so the upper-case form of a known code isn't found.
TEST_F(ZVNetworkErrorTest, CategoriesAreExact) {
    EXPECT_EQ(serverError::fromRawValue("invalid_grant"), ZVServerError::invalid_grant);
    EXPECT_EQ(serverError::fromRawValue("zvService"), ZVServerError::zvService);
    EXPECT_FALSE(serverError::fromRawValue("INVALID_GRANT"));
    EXPECT_EQ(serverError::rawValue(ZVServerError::zadovov), "zadovov");
}

TEST_F(ZVNetworkErrorTest, FailureDescriptionsMapToCategoryAndMessage) {
    using R = ZVError::ResponseFailureReason;
    // Holds the string key, not the text: the expected message is looked up with the same
    // function, so rewording a string doesn't break the test.
    struct Case {
        const char* name;
        ZVError error;
        ZVServerError type;
        const char* key;
    } cases[] = {
        {"missing information", ZVError::missingInformation(), ZVServerError::zvService, "error_missing"},
        {"missing authorisation", {ZVError::RequestServiceFailed{ZVError::RequestServiceFailureReason::missingAuthorization}},
         ZVServerError::zvService, "error_not_authorized"},
        {"status code", {ZVError::ResponseFailed{R{R::UnacceptableStatusCode{404}}}}, ZVServerError::zvService,
         "error_service_generic"},
        {"server error", {ZVError::ResponseFailed{R{R::ServerError{ZVServerError::invalid_grant}}}},
         ZVServerError::invalid_grant, "error_generic"},
        {"missing token", {ZVError::ResponseFailed{R{R::MissingAccessToken{}}}}, ZVServerError::zvService,
         "error_not_authorized"},
        {"missing expiry", {ZVError::ResponseFailed{R{R::MissingExpiresIn{}}}}, ZVServerError::zvService,
         "error_not_authorized"},
        {"cancelled", {ZVError::ComposeMessageFailed{ZVError::ComposeMessageReason::cancelledBySystem}},
         ZVServerError::zadovov, "error_message_cancelled"},
        {"compose failed", {ZVError::ComposeMessageFailed{ZVError::ComposeMessageReason::failed}}, ZVServerError::zadovov,
         "error_message_failed"},
        {"chat", {ZVError::MessageChatFailed{ZVError::MessageChatReason::unauthorized}}, ZVServerError::chat,
         "error_chat_connection"},
        {"chat sign-out", {ZVError::MessageChatFailed{ZVError::MessageChatReason::failedToDeauthenticate}},
         ZVServerError::chat, "error_chat_sign_out"},
        {"generic", {ZVError::GenericError{}}, ZVServerError::zadovov, "error_unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets 401, including the one whose reason holds 404, which shows that
        // statusCode is taken from the argument.
        ZVNetworkError e(c.error, 401);
        EXPECT_EQ(e.errorType, c.type);
        EXPECT_EQ(e.message, zvLocalized(c.key));
        EXPECT_EQ(e.statusCode, 401);
    }
    ZVNetworkError status({ZVError::ResponseFailed{R{R::UnacceptableStatusCode{500}}}});
    EXPECT_FALSE(status.statusCode) << "the reason's code is not copied";
}

TEST_F(ZVNetworkErrorTest, InvalidURLIsNotLocalised) {
    // A country is stored to show that it has no effect here: the message is a fixed prefix plus
    // the given URL text.
    sdk::UserDefaults::standard().set(sdk::PropertyValue("MALAYSIA"), "country");
    ZVNetworkError e({ZVError::InvalidURL{"a b"}});
    EXPECT_EQ(e.message, "Invalid URL: a b");
    EXPECT_EQ(e.errorType, ZVServerError::zvService);
}

TEST_F(ZVNetworkErrorTest, CodeInitialiser) {
    // fromCode passes neither text nor status, so the message falls back to "error_unknown" and
    // the status stays empty.
    auto grant = ZVNetworkError::fromCode("invalid_grant");
    EXPECT_EQ(grant.errorType, ZVServerError::invalid_grant);
    EXPECT_FALSE(grant.statusCode);
    EXPECT_EQ(grant.message, zvLocalized("error_unknown"));
    EXPECT_EQ(ZVNetworkError::fromCode("INVALID_GRANT").errorType, ZVServerError::unknown);
    // A supplied text is kept as it is, with no lookup.
    ZVNetworkError given("zvService", std::string("Sin conexión"), 503);
    EXPECT_EQ(given.message, "Sin conexión");
    EXPECT_EQ(given.statusCode, 503);
}

TEST_F(ZVNetworkErrorTest, MessagesFollowTheStoredCountry) {
    // With the defaults just reset there is no stored country, and the lookup must still return
    // something.
    const auto none = zvLocalized("error_unknown");
    EXPECT_FALSE(none.empty());
    // Stored in lower case on purpose: zvLocalized upper-cases the value before matching it, so
    // "chile" must work as well as "MALAYSIA".
    sdk::UserDefaults::standard().set(sdk::PropertyValue("chile"), "country");
    const auto chile = zvLocalized("error_unknown");
    sdk::UserDefaults::standard().set(sdk::PropertyValue("MALAYSIA"), "country");
    const auto malaysia = zvLocalized("error_unknown");
    EXPECT_NE(chile, malaysia) << "Spanish and English texts";
    // A missing string comes back as its key, so a text different from the key proves that a table
    // entry was found.
    EXPECT_NE(chile, "error_unknown");
}

TEST(NetworkError, DescriptionsAndEquality) {
    // Variants are equal only when they hold the same alternative with equal contents. The empty
    // cases thus differ by type alone, while two invalidURL errors also compare their URLs.
    EXPECT_NE(NetworkError::serialization(), NetworkError::invalidGrant());
    EXPECT_NE(NetworkError::invalidURL("a"), NetworkError::invalidURL("b"));
    EXPECT_EQ(NetworkError::invalidURL("a"), NetworkError::invalidURL("a"));
    EXPECT_FALSE(NetworkError::generic().localizedDescription().empty());
}

}  // namespace
}  // namespace Zadovov::zv_network_error_test
