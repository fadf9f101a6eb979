// ConsultantTokenTest.cpp — the consultant token: base64url, the HMAC-SHA256 signature against
// fixed vectors, the compact token and the signer's refusals.
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "ConsultantToken.h"

namespace consultant_token_test {

namespace {

using namespace Tabulo;

// Checks the token from the inside out: first the signature alone, then the compact token that
// JWTCreator joins from header, payload and signature. Fixed expected strings pin the exact bytes,
// and a second calculation with OpenSSL confirms signatures for varied access tokens. Failures
// come back as error values, so each refusal test first asserts that there is no value and then
// looks at the error.
TEST(HmacSha256Scrivener, MatchesTheFixedVectors) {
    HmacSha256Scrivener scribe;
    // The key "Jefe" and its message, signed and written in unpadded base64url.
    auto signature = scribe.signatureBase64String("what do ya want for nothing?", "Jefe");
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature.value(), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM");
    // HMAC-SHA256 gives 32 bytes, or 256 bits; at 6 bits a character that takes 43 characters
    // without padding.
    EXPECT_EQ(signature.value().size(), 43u);
}

TEST(HmacSha256Scrivener, RefusesTextWithoutUTF8Form) {
    HmacSha256Scrivener scribe;
    // The byte 0xFF never occurs in UTF-8, and 0xC3 in the key below starts a two-byte sequence
    // that never ends. Each input has its own error.
    auto badContent = scribe.signatureBase64String("a\xff", "key");
    ASSERT_FALSE(badContent);
    EXPECT_EQ(badContent.error(), HmacSha256Error::couldNotTransformContentToSignInData);
    auto badKey = scribe.signatureBase64String("content", "\xc3");
    ASSERT_FALSE(badKey);
    EXPECT_EQ(badKey.error(), HmacSha256Error::couldNotTransformSecretKeyInData);
}

TEST(JWTCreator, BuildsTheCompactTokenByteForByte) {
    JWTCreator creator{Header{"HS256", "JWT"}, Payload{"abc.DEF-123"}.json(), "test-signing-key",
                       std::make_shared<HmacSha256Scrivener>()};
    auto token = creator.createJSONWebToken();
    ASSERT_TRUE(token);
    // An exact comparison also fixes the order and spacing of the JSON members, since either would
    // change the signed bytes.
    EXPECT_EQ(token.value(),
              "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJhY2Nlc3NfdG9rZW4iOiJhYmMuREVGLTEyMyJ9."
              "mlvkb7_gmu0QaguzQzPsIhnLPyAz1qIkX4e3g6jPFns");
    // Nothing time-dependent: the same input signs the same token.
    EXPECT_EQ(creator.createJSONWebToken().value(), token.value());
}

TEST(JWTCreator, EveryTokenHasThreeURLSafeSegmentsAndAVerifiableSignature) {
    // Covers an empty token, characters that base64url must not contain, text that needs JSON
    // escaping or several bytes a character, and a long value.
    for (const std::string& access : std::vector<std::string>{"", "a+b/c=d", "ñandú \"quoted\"", std::string(300, 'x')}) {
        SCOPED_TRACE(access);
        JWTCreator creator{Header{"HS256", "JWT"}, Payload{access}.json(), "k3y",
                           std::make_shared<HmacSha256Scrivener>()};
        auto token = creator.createJSONWebToken().value();
        const auto first = token.find('.');
        const auto second = token.find('.', first + 1);
        // Asserted, because the slices below need a second dot; the next check rules out a third.
        ASSERT_NE(second, std::string::npos);
        EXPECT_EQ(token.find('.', second + 1), std::string::npos);
        EXPECT_EQ(token.find_first_of("+/="), std::string::npos);
        EXPECT_EQ(token.substr(0, first), "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9");
        EXPECT_EQ(token.size() - second - 1, 43u);

        // The signature covers header and payload with the dot between them, but not the second
        // dot.
        const std::string input = token.substr(0, second);
        unsigned char mac[32];
        unsigned int length = 0;
        // Signs again without the scrivener; the length 3 must match the key "k3y".
        HMAC(EVP_sha256(), "k3y", 3, reinterpret_cast<const unsigned char*>(input.data()), input.size(), mac, &length);
        EXPECT_EQ(base64URLString(std::string_view(reinterpret_cast<char*>(mac), length)), token.substr(second + 1));
        // One character changed in the payload no longer matches.
        std::string tampered = input;
        // Index first + 1 is the payload's first character. Choosing between two letters
        // guarantees a change even if it was already 'A'.
        tampered[first + 1] = tampered[first + 1] == 'A' ? 'B' : 'A';
        HMAC(EVP_sha256(), "k3y", 3, reinterpret_cast<const unsigned char*>(tampered.data()), tampered.size(), mac,
             &length);
        EXPECT_NE(base64URLString(std::string_view(reinterpret_cast<char*>(mac), length)), token.substr(second + 1));
    }
    JWTCreator empty{Header{"HS256", "JWT"}, Payload{""}.json(), "k", std::make_shared<HmacSha256Scrivener>()};
    auto token = empty.createJSONWebToken().value();
    // Cuts out the middle segment, from after the first dot up to the last. An empty access token
    // must still give a payload.
    EXPECT_EQ(token.substr(token.find('.') + 1, token.rfind('.') - token.find('.') - 1), "eyJhY2Nlc3NfdG9rZW4iOiIifQ");
}

TEST(JWTCreator, AnAccessTokenThatIsNotUTF8FailsToEncode) {
    JWTCreator creator{Header{"HS256", "JWT"}, Payload{"\xff\xfe"}.json(), "k", std::make_shared<HmacSha256Scrivener>()};
    auto token = creator.createJSONWebToken();
    ASSERT_FALSE(token);
    // The error type shows that the payload's encoding failed, before any signing.
    EXPECT_TRUE(std::holds_alternative<JSONEncodingError>(token.error()));
}

}  // namespace

}  // namespace consultant_token_test
