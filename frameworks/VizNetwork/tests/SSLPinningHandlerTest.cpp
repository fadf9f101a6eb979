// SSLPinningHandlerTest.cpp — how the pinning delegate answers server-trust challenges.
#include <VizNetwork/SSLPinningHandler.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

namespace ssl_pinning_handler_test {

using namespace VizNetwork;
using Disposition = sdk::URLSessionAuthChallengeDisposition;

namespace {

// A path that cannot be opened gives an empty string, not an exception, so a caller sees a missing
// file as empty content.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The disposition starts as rejectProtectionSpace, which no test here expects, so a handler that
// never completes cannot pass on the starting value. The call count shows whether the completion
// ran once.
struct Answer {
    int calls = 0;
    Disposition disposition = Disposition::rejectProtectionSpace;
    std::optional<sdk::URLCredential> credential;
};

// Plays the session's part. The answer is returned as soon as urlSession returns, and the
// completion writes to a local through a reference, so the handler has to complete during the
// call. A null trust turns the challenge into an HTTP Basic one.
Answer challenge(SSLPinningHandler& handler, std::shared_ptr<sdk::SecTrust> trust) {
    sdk::URLAuthenticationChallenge c;
    c.protectionSpace.host = "127.0.0.1";
    c.protectionSpace.port = 443;
    c.protectionSpace.protocol = "https";
    // Chosen before the trust is moved into the protection space below; after the move the pointer
    // would test as null.
    c.protectionSpace.authenticationMethod = trust ? std::string(sdk::URLProtectionSpace::authenticationMethodServerTrust)
                                                   : std::string("NSURLAuthenticationMethodHTTPBasic");
    c.protectionSpace.serverTrust = std::move(trust);
    Answer answer;
    handler.urlSession(sdk::URLSession::shared(), c, [&](Disposition d, std::optional<sdk::URLCredential> credential) {
        ++answer.calls;
        answer.disposition = d;
        answer.credential = std::move(credential);
    });
    return answer;
}

// Certificates with their leaf PEM read into memory; key generation is slow, so each kind is
// made once per run.
struct Certificates {
    sdk::test::TestCertificates files;
    std::string leafPEM;
};

const Certificates& certificates(std::string_view name,
                                 sdk::test::TestCertificates::KeyType type = sdk::test::TestCertificates::KeyType::rsa2048) {
    // Keyed by name alone: asking again for "rsa" with another key type returns the first set. Map
    // nodes stay put as entries are added, so the references handed out, which the fixture keeps,
    // remain valid. The transparent comparator lets find take the string_view directly.
    static std::map<std::string, Certificates, std::less<>> made;
    auto it = made.find(name);
    if (it == made.end()) {
        auto generated = sdk::test::TestCertificates::generate(sdk::test::makeTempDir(std::string(name)), type);
        EXPECT_TRUE(generated.has_value());
        Certificates c;
        // When generation fails the entry stays empty and is stored all the same, so the
        // expectation above reports the failure once and later calls for that name do not retry.
        if (generated) c = Certificates{*generated, readFile(generated->leafCertificatePath)};
        it = made.emplace(std::string(name), std::move(c)).first;
    }
    return it->second;
}

class SSLPinningHandlerTest : public ::testing::Test {
protected:
    // Builds the chain leaf first, with the issuer after it when its PEM parses. The optional
    // error stands for the platform's own verdict on the chain, which lets a test pair a right key
    // with a failing evaluation.
    static std::shared_ptr<sdk::SecTrust> trustFor(const Certificates& certs,
                                                   std::optional<sdk::Error> evaluationError = std::nullopt) {
        auto leaf = sdk::SecCertificate::fromPEM(certs.leafPEM);
        auto ca = sdk::SecCertificate::fromPEM(certs.files.caCertificatePEM);
        std::vector<std::shared_ptr<sdk::SecCertificate>> chain{leaf};
        if (ca) chain.push_back(ca);
        return std::make_shared<sdk::SecTrust>(std::move(chain), "127.0.0.1", std::move(evaluationError));
    }

    const Certificates& rsaCerts_ = certificates("rsa");
    // Refers into rsaCerts_, so it has to be declared after it.
    const sdk::test::TestCertificates& rsa_ = rsaCerts_.files;
};

}  // namespace

TEST_F(SSLPinningHandlerTest, WithoutAPinEveryChallengeTakesTheDefaultPath) {
    SSLPinningHandler handler(std::nullopt);
    // Covers a server-trust challenge and, with the null trust, an HTTP Basic one.
    for (auto trust : {trustFor(rsaCerts_), std::shared_ptr<sdk::SecTrust>()}) {
        const auto answer = challenge(handler, trust);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.disposition, Disposition::performDefaultHandling);
        EXPECT_FALSE(answer.credential.has_value());
    }
}

TEST_F(SSLPinningHandlerTest, TheLeafKeysPinIsTheRfc7469PinAndIsAccepted) {
    EXPECT_EQ(SSLPinningHandler::pinOf(rsa_.leafPublicKeyExternal), rsa_.leafSPKISHA256Base64);
    // A SHA-256 digest has 32 bytes, which Base64 writes as 11 groups of 4 characters: 44 with the
    // padding.
    EXPECT_EQ(rsa_.leafSPKISHA256Base64.size(), 44u);

    SSLPinningHandler handler(rsa_.leafSPKISHA256Base64);
    auto trust = trustFor(rsaCerts_);
    const auto answer = challenge(handler, trust);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.disposition, Disposition::useCredential);
    ASSERT_TRUE(answer.credential.has_value());
    // Compares pointers: the credential has to carry the very trust object of the challenge, not
    // an equal one.
    EXPECT_EQ(answer.credential->trust, trust);
}

// The pin is the whole check: a matching leaf key is accepted even where the platform's own
// validation of the chain would fail; a key that does not match is refused either way.
TEST_F(SSLPinningHandlerTest, AMatchingKeyIsAcceptedWithoutEvaluatingTheTrustFurther) {
    const sdk::Error untrusted{sdk::URLError::domain, sdk::URLError::serverCertificateUntrusted,
                               "The certificate for this server is invalid.", {}};
    SSLPinningHandler handler(rsa_.leafSPKISHA256Base64);
    auto trust = trustFor(rsaCerts_, untrusted);
    const auto answer = challenge(handler, trust);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.disposition, Disposition::useCredential);
    ASSERT_TRUE(answer.credential.has_value());
    EXPECT_EQ(answer.credential->trust, trust);

    // Same trust and same evaluation error as above, with only the pin changed, so the refusal is
    // due to the key.
    SSLPinningHandler other(certificates("other").files.leafSPKISHA256Base64);
    const auto refused = challenge(other, trustFor(rsaCerts_, untrusted));
    EXPECT_EQ(refused.disposition, Disposition::cancelAuthenticationChallenge);
    EXPECT_FALSE(refused.credential.has_value());
}

TEST_F(SSLPinningHandlerTest, OtherKeysAndMissingTrustAreRefused) {
    const auto& other = certificates("other").files;
    const auto& ec = certificates("ec", sdk::test::TestCertificates::KeyType::ecP256);
    auto ca = sdk::SecCertificate::fromPEM(rsa_.caCertificatePEM);
    // The table below takes a pin from this key, so a certificate that did not parse has to stop
    // the test here.
    ASSERT_NE(ca, nullptr);
    ASSERT_NE(ca->publicKey(), nullptr);

    struct Case {
        std::string_view name;
        std::string pin;
        std::shared_ptr<sdk::SecTrust> trust;
    };
    // The elliptic-curve row gives the server's own SPKI hash as its pin and is refused even so.
    // The last two rows use the right RSA pin, so what refuses them is the absence of a leaf to
    // compare.
    const Case cases[] = {
        {"another server's key", other.leafSPKISHA256Base64, trustFor(rsaCerts_)},
        {"the issuer's key instead of the leaf's", SSLPinningHandler::pinOf(ca->publicKey()->externalRepresentation()),
         trustFor(rsaCerts_)},
        {"an elliptic-curve server", ec.files.leafSPKISHA256Base64, trustFor(ec)},
        {"no server trust", rsa_.leafSPKISHA256Base64, nullptr},
        {"an empty chain", rsa_.leafSPKISHA256Base64,
         std::make_shared<sdk::SecTrust>(std::vector<std::shared_ptr<sdk::SecCertificate>>{}, "127.0.0.1", std::nullopt)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SSLPinningHandler handler(c.pin);
        const auto answer = challenge(handler, c.trust);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.disposition, Disposition::cancelAuthenticationChallenge);
        EXPECT_FALSE(answer.credential.has_value());
    }
}

TEST(SSLPinningHandler, HeaderAndDigest) {
    // The bytes are a DER prefix: 0x30 opens a SEQUENCE, and index 23 is the last of the 24,
    // directly before the key bytes that follow it in the hashed data.
    EXPECT_EQ(SSLPinningHandler::rsa2048Asn1Header.size(), 24u);
    EXPECT_EQ(SSLPinningHandler::rsa2048Asn1Header[0], 0x30);
    EXPECT_EQ(SSLPinningHandler::rsa2048Asn1Header[23], 0x00);
    // SHA-256 of "abc".
    EXPECT_EQ(SSLPinningHandler::sha256(sdk::Data{'a', 'b', 'c'}), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

}  // namespace ssl_pinning_handler_test
