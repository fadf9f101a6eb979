// GraphQLProfileClientsTest.cpp — access key, digital-signature prompt and contact-data update.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLProfileClients.h"

namespace Zadovov::test::graphql_profile_clients_test {
namespace {

using nlohmann::json;

// Checks the access-key, digital-signature and contact-update clients through the gateway, with
// most weight on what a failure may reveal. Each test starts from the fixture's answer, replaces
// it with missing data and ends with a server error, whose answer stays in place for later calls.
// The three differ in logging: the access key reports the user's code, the signature reports
// nothing and the contact update reports counts in place of addresses and numbers.
class GraphQLProfileClientsTest : public GraphQLClientTest {};

// Missing data gives the generic text without a report; a server error is reported, with the
// stored user's code if there is one.
TEST_F(GraphQLProfileClientsTest, AccessKeyAnswers) {
    GraphQLAccessKeyClient client(shared());
    struct Case {
        const char* name;
        std::optional<sdk::test::CannedResponse> answer;
        std::optional<AccessKey> key;  // nothing: the generic failure
    };
    // The fixture row comes first because later rows replace the answer for good. The expiry is
    // passed on as the text received, whether "3600" or a timestamp.
    const std::vector<Case> cases = {
        {"fixture", std::nullopt, AccessKey{"local-access-key", "3600"}},
        {"another key", typedAnswer({{"accessKey", {{"accessKey", "k"}, {"expiresIn", "2024-05-20T10:00:00Z"}}}}),
         AccessKey{"k", "2024-05-20T10:00:00Z"}},
        {"no key object", typedAnswer({{"accessKey", nullptr}}), std::nullopt},
        {"errors only", errorsOnlyAnswer(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) gateway.answer("AccessKey", *c.answer);
        // The call takes no arguments, so the four requests are alike; a cached answer would make
        // the later cases return the fixture's key.
        auto r = await<AccessKey>([&](auto done) { client.fetchAccessKey(done); });
        if (c.key) EXPECT_EQ(valueOf(r), *c.key); else EXPECT_EQ(outcomeText(r), "none|error_generic");
    }
    EXPECT_EQ(gateway.requests("AccessKey").size(), 4u);  // a mutation: never from the cache
    EXPECT_TRUE(reports().empty());

    gateway.answer("AccessKey", serverErrorAnswer());
    auto failed = await<AccessKey>([&](auto done) { client.fetchAccessKey(done); });
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].domain, "GraphQL-AccessKey");
    // No user is stored yet, so userId is present but null, and the message equals the text the
    // caller received.
    EXPECT_EQ(reports()[0].userInfo, (json{{"userId", nullptr}, {"message", outcomeText(failed)}}));
    // The server error still stands, so the next call fails as well and its report now shows the
    // stored code as a number.
    storeUser(1234567);
    await<AccessKey>([&](auto done) { client.fetchAccessKey(done); });
    EXPECT_EQ(reports().back().userInfo["userId"], 1234567);
    EXPECT_EQ(reports().back().userInfo.size(), 2u);  // the code alone, never the user record
}

TEST_F(GraphQLProfileClientsTest, DigitalSignatureNeedsItsPromptAndIsNotLogged) {
    GraphQLDigitalSignatureClient client(shared());
    // Each call names another user, so no request repeats an earlier one.
    auto fixture = await<DigitalSignature>([&](auto done) { client.fetchDigitalSignature("ana", done); });
    EXPECT_EQ(valueOf(fixture), (DigitalSignature{"Ciclo actual", "Descripción", "Firma digital", "Firmar", false,
                                                  "https://static.zadovov.test/url/1"}));
    EXPECT_EQ(gateway.last()->variables, (json{{"userId", "ana"}}));
    // A null prompt is a failure, not an empty prompt.
    gateway.answer("GetDigitalSignature", typedAnswer({{"digitalSignature", nullptr}}));
    EXPECT_EQ(outcomeText(await<DigitalSignature>([&](auto done) { client.fetchDigitalSignature("bea", done); })),
              "none|error_generic");
    gateway.answer("GetDigitalSignature", serverErrorAnswer());
    EXPECT_FALSE(await<DigitalSignature>([&](auto done) { client.fetchDigitalSignature("eva", done); }).isSuccess());
    // Checked after the server error, so even that failure leaves neither a report nor a log line.
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(GraphQLProfileClientsTest, ContactUpdateSendsTheInputAndLogsNoContactData) {
    GraphQLEditContactInfoClient client(shared());
    // The second telephone has no value. It is sent as null in its place, not removed, so the list
    // still has two entries.
    const ZVContactInformation input{"42", {"ana@example.com"}, {"+56911111111", std::nullopt}};
    EXPECT_TRUE(valueOf(await<bool>([&](auto done) { client.editContactInfo(input, done); })));
    EXPECT_EQ(gateway.last()->variables,
              (json{{"data", {{"userId", "42"}, {"emails", {"ana@example.com"}}, {"telephones", {"+56911111111", nullptr}}}}}));
    gateway.answer("EditContactInfo", typedAnswer({{"editContactInfo", false}}));
    // The call itself succeeds; the false is the server's refusal, which the caller must tell
    // apart from a failed result.
    EXPECT_FALSE(valueOf(await<bool>([&](auto done) { client.editContactInfo(input, done); })));
    // Without data the update is a success with false, as a refusal is.
    gateway.answer("EditContactInfo", errorsOnlyAnswer());
    EXPECT_FALSE(valueOf(await<bool>([&](auto done) { client.editContactInfo(input, done); })));

    gateway.answer("EditContactInfo", serverErrorAnswer());
    EXPECT_FALSE(await<bool>([&](auto done) { client.editContactInfo(input, done); }).isSuccess());
    ASSERT_EQ(reports().size(), 1u);
    const auto info = reports()[0].userInfo;
    EXPECT_EQ(reports()[0].domain, "GraphQL-editContactInfo");
    EXPECT_EQ(info["userId"], "42");
    // The report gives the sizes of the lists: one e-mail address and two telephones, the absent
    // one included.
    EXPECT_EQ(info["emails"], 1);
    EXPECT_EQ(info["telephones"], 2);
    EXPECT_TRUE(info.contains("menssage"));
    // Searching the serialised report covers nested values too, so contact data under any key
    // would be found.
    EXPECT_EQ(info.dump().find("example.com"), std::string::npos);
    EXPECT_EQ(info.dump().find("+569"), std::string::npos);
}

}  // namespace
}  // namespace Zadovov::test::graphql_profile_clients_test
