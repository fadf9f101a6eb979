// URLSessionTLSTest.cpp — TLS against the local server: trust anchors, server-trust challenges
// (key pinning by the delegate), and HTTPS through a CONNECT proxy.
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include "SessionTestSupport.h"

namespace url_sessiontls_test {

using namespace nettest;
using sdk::URLSessionAuthChallengeDisposition;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

namespace {

// Options for a TLS server whose certificates the server supplies unless the caller sets
// options.certificates afterwards. The key type defaults to 2048-bit RSA because that is the only
// kind rsa2048Pin can hash correctly.
LocalServer::Options tlsOptions(sdk::test::TestCertificates::KeyType type = sdk::test::TestCertificates::KeyType::rsa2048) {
    LocalServer::Options o;
    o.tls = true;
    o.keyType = type;
    return o;
}

// The server's CA is added to the default configuration, so the system's anchors stay in force
// unless the caller turns them off. The server must have been made with TLS options, since its
// certificates are dereferenced here.
sdk::URLSessionConfiguration trusting(const LocalServer& server) {
    auto config = sdk::URLSessionConfiguration::defaultConfiguration();
    config.additionalTrustAnchorsFile = server.certificates()->caCertificatePath;
    return config;
}

// The RFC 7469 pin of a 2048-bit RSA key from its external representation: SHA-256 over the
// fixed SubjectPublicKeyInfo header followed by the key, in Base64.
std::string rsa2048Pin(const sdk::Data& external) {
    // The header suits one key type and size only. A key of another kind is still hashed behind it
    // without complaint, and the result then matches no real pin.
    static const unsigned char header[] = {0x30, 0x82, 0x01, 0x22, 0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                                           0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00, 0x03, 0x82, 0x01, 0x0F, 0x00};
    sdk::Data bytes(header, header + sizeof header);
    bytes.insert(bytes.end(), external.begin(), external.end());
    unsigned char digest[32];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_sha256(), nullptr);
    // Base64 writes four characters for every three bytes begun, then a terminating NUL: the
    // 32-byte digest becomes 44 characters plus one, 45 in all, which fits in 64.
    unsigned char b64[64];
    const int n = EVP_EncodeBlock(b64, digest, static_cast<int>(len));
    // The count n leaves out the NUL, so the pin is exactly 44 characters and compares equal to a
    // plain Base64 string.
    return std::string(reinterpret_cast<char*>(b64), static_cast<std::size_t>(n));
}

// A delegate that pins a key hash, or answers a fixed disposition, and notes what it saw.
class PinningDelegate : public sdk::URLSessionDelegate {
public:
    // Consulted only when fixed is empty. With neither of the two set, the delegate answers with
    // default handling.
    std::optional<std::string> pin;
    std::optional<URLSessionAuthChallengeDisposition> fixed;
    // The second answer is always a cancel. It has no effect together with answerLater, which
    // returns before reaching it.
    bool answerTwice = false;
    bool answerLater = false;

    // Atomic, so that a test can read it without taking the mutex, whichever thread the callback
    // runs on.
    std::atomic<int> challenges{0};
    std::atomic<bool> onMainThread{false};
    // Guards lastChallenge only; the settings above are written by the test between requests.
    std::mutex mutex;
    // A copy that outlives the callback, so a test can examine the server's trust after the
    // transfer has ended.
    sdk::URLAuthenticationChallenge lastChallenge;

    // Records the challenge first, then chooses an answer in the order fixed, pin, default
    // handling, and finally delivers it at once, later or twice.
    void urlSession(sdk::URLSession&, const sdk::URLAuthenticationChallenge& challenge,
                    sdk::URLSessionChallengeCompletion completion) override {
        // Counting and recording come before any completion call, so a test that has its outcome
        // also finds the challenge noted.
        ++challenges;
        onMainThread = sdk::DispatchQueue::isMainThread();
        {
            std::lock_guard lock(mutex);
            lastChallenge = challenge;
        }
        auto trust = challenge.protectionSpace.serverTrust;
        URLSessionAuthChallengeDisposition answer = URLSessionAuthChallengeDisposition::performDefaultHandling;
        if (fixed) {
            answer = *fixed;
        } else if (pin) {
            // Each step may yield null, and a missing trust, leaf or key ends in a cancel, never
            // in default handling: a pin that cannot be checked counts as a mismatch.
            auto leaf = trust ? trust->certificate(0) : nullptr;
            auto key = leaf ? leaf->publicKey() : nullptr;
            answer = key && rsa2048Pin(key->externalRepresentation()) == *pin
                         ? URLSessionAuthChallengeDisposition::useCredential
                         : URLSessionAuthChallengeDisposition::cancelAuthenticationChallenge;
        }
        std::optional<sdk::URLCredential> credential;
        // Only useCredential carries a credential, built from the trust that was just judged; the
        // other dispositions pass none.
        if (answer == URLSessionAuthChallengeDisposition::useCredential) credential = sdk::URLCredential::forTrust(trust);
        if (answerLater) {
            // The block runs after this method may have returned, so it captures copies of the
            // completion, answer and credential and nothing by reference.
            sdk::DispatchQueue::main().async([completion, answer, credential] { completion(answer, credential); });
            return;
        }
        completion(answer, credential);
        if (answerTwice) completion(URLSessionAuthChallengeDisposition::cancelAuthenticationChallenge, std::nullopt);
    }
};

}  // namespace

TEST(URLSessionTLS, TrustsTheServerWhenItsCAIsConfiguredAndRefusesItOtherwise) {
    LocalServer server(tlsOptions());
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/secure", CannedResponse::text("secret"));

    // The session is a temporary that lives until the end of this statement, which covers the
    // whole send. Every send written this way has a session of its own, so no connection or
    // decision carries over from an earlier one.
    Outcome out = send(*mainSession(trusting(server)), request(server.url("/secure")));
    ASSERT_FALSE(out.error) << out.error->localizedDescription << " " << out.error->userInfo["NSDebugDescription"];
    EXPECT_EQ(out.body(), "secret");
    EXPECT_TRUE(server.lastRequest()->overTLS);

    // Verification is on by default: without the test CA the server is refused before any
    // request is sent.
    server.clearRequests();
    out = send(*mainSession(), request(server.url("/secure")));
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->code, sdk::URLError::serverCertificateUntrusted);
    EXPECT_NE(out.error->localizedDescription.find("127.0.0.1"), std::string::npos);
    // The request log was cleared just before, so zero here speaks of the refused attempt alone.
    EXPECT_EQ(server.requestCount(), 0u);

    // The process-wide setting is what sessions made elsewhere (the shared one too) use.
    sdk::URLSessionConfiguration::setAdditionalTrustAnchorsFile(server.certificates()->caCertificatePath);
    out = send(sdk::URLSession::shared(), request(server.url("/secure")));
    // The setting outlives this test, so it is cleared before anything is checked. Left in place,
    // it could make later sessions trust this CA and upset the tests that expect a refusal.
    sdk::URLSessionConfiguration::setAdditionalTrustAnchorsFile(std::nullopt);
    EXPECT_EQ(out.body(), "secret");

    // Only the configured anchors when the system's are turned off.
    auto onlyConfigured = trusting(server);
    onlyConfigured.useSystemTrustAnchors = false;
    EXPECT_EQ(send(*mainSession(onlyConfigured), request(server.url("/secure"))).body(), "secret");
}

TEST(URLSessionTLS, RefusesACertificateThatDoesNotNameTheHost) {
    // A trusted chain whose leaf names only "localhost", asked for as 127.0.0.1.
    auto certs = sdk::test::TestCertificates::generate(sdk::test::makeTempDir("named"),
                                                       sdk::test::TestCertificates::KeyType::rsa2048, "DNS:localhost");
    ASSERT_TRUE(certs);
    LocalServer::Options options = tlsOptions();
    // The server presents this chain, and trusting(server) then trusts its CA, so the host name is
    // the only thing left that can be wrong.
    options.certificates = certs;
    LocalServer server(options);
    server.setCatchAll(CannedResponse::text("named"));
    const Outcome wrongName = send(*mainSession(trusting(server)), request(server.url("/x")));
    EXPECT_EQ(wrongName.errorCode(), sdk::URLError::serverCertificateUntrusted);
    EXPECT_EQ(server.requestCount(), 0u);

    const Outcome rightName =
        send(*mainSession(trusting(server)), request("https://localhost:" + std::to_string(server.port()) + "/x"));
    // Only a failure to connect skips the test. Any other error, such as an untrusted certificate,
    // leaves the body empty and fails the next check.
    if (rightName.errorCode() == sdk::URLError::cannotConnectToHost) GTEST_SKIP() << "localhost is not 127.0.0.1 here";
    EXPECT_EQ(rightName.body(), "named");
}

TEST(URLSessionTLS, TheDelegateSeesTheLeafKeyOnTheDelegateQueueBeforeTheRequestIsSent) {
    LocalServer server(tlsOptions());
    server.route("GET", "/pinned", CannedResponse::text("pinned ok"));
    const auto& certs = *server.certificates();

    auto delegate = std::make_shared<PinningDelegate>();
    // The pin is built by the same helper the delegate uses, so the comparison with the
    // certificate's own hash below is what proves the helper right.
    delegate->pin = rsa2048Pin(certs.leafPublicKeyExternal);
    // For a 2048-bit RSA key the pin is the RFC 7469 hash of the whole SubjectPublicKeyInfo.
    EXPECT_EQ(*delegate->pin, certs.leafSPKISHA256Base64);
    const Outcome out = send(*mainSession(trusting(server), delegate), request(server.url("/pinned")));
    ASSERT_FALSE(out.error) << out.error->localizedDescription;
    EXPECT_EQ(out.body(), "pinned ok");
    EXPECT_EQ(delegate->challenges.load(), 1);
    EXPECT_TRUE(delegate->onMainThread.load());

    // Held to the end of the test, because space refers into lastChallenge rather than copying it.
    std::lock_guard lock(delegate->mutex);
    const auto& space = delegate->lastChallenge.protectionSpace;
    EXPECT_EQ(space.host, "127.0.0.1");
    EXPECT_EQ(space.port, server.port());
    EXPECT_EQ(space.authenticationMethod, "NSURLAuthenticationMethodServerTrust");
    ASSERT_TRUE(space.serverTrust);
    EXPECT_TRUE(space.serverTrust->evaluate().isSuccess());
    ASSERT_GE(space.serverTrust->certificateCount(), 2u);  // leaf and the test CA
    auto leaf = space.serverTrust->certificate(0);
    EXPECT_EQ(leaf->derData(), certs.leafCertificateDER);
    EXPECT_EQ(leaf->subjectSummary(), "127.0.0.1");
    auto key = leaf->publicKey();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->keyType(), sdk::SecKey::KeyType::rsa);
    EXPECT_EQ(key->sizeInBits(), 2048);
    // The external form is the bare key, while the SubjectPublicKeyInfo on the next line wraps it
    // with its algorithm. The pin is the hash of the wrapped form.
    EXPECT_EQ(key->externalRepresentation(), certs.leafPublicKeyExternal);
    EXPECT_EQ(key->subjectPublicKeyInfo(), certs.leafSubjectPublicKeyInfoDER);
}

// The server closes each connection after its answer, so every task of the session opens a
// new one: each connection's certificate is judged by the delegate, none is taken on trust from
// an earlier task's.
TEST(URLSessionTLS, EveryNewConnectionOfASessionAsksTheDelegate) {
    LocalServer server(tlsOptions());
    server.route("GET", "/again", CannedResponse::text("again"));
    auto delegate = std::make_shared<PinningDelegate>();
    delegate->pin = server.certificates()->leafSPKISHA256Base64;
    // The session is kept in a variable so that all four requests share it; with a new session for
    // each, the test would say nothing about reuse of an earlier decision.
    auto session = mainSession(trusting(server), delegate);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Outcome out = send(*session, request(server.url("/again")));
        ASSERT_FALSE(out.error) << out.error->localizedDescription;
        EXPECT_EQ(out.body(), "again");
        // The count must grow with every pass: a decision remembered from the first connection
        // would leave it at 1 when i is 2.
        EXPECT_EQ(delegate->challenges.load(), i);
    }
    // A wrong pin still refuses the next connection.
    delegate->pin = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    // The delegate reads the pin afresh for each challenge, so the new value governs this
    // connection. The refused connection is counted too, which takes the total from 3 to 4.
    const Outcome refused = send(*session, request(server.url("/again")));
    EXPECT_EQ(refused.errorCode(), sdk::URLError::cancelled);
    EXPECT_EQ(delegate->challenges.load(), 4);
}

TEST(URLSessionTLS, AWrongPinCancelsBeforeAnyRequestByte) {
    LocalServer server(tlsOptions());
    server.route("GET", "/pinned", CannedResponse::text("must not be seen"));
    auto delegate = std::make_shared<PinningDelegate>();
    delegate->pin = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    // The CA is trusted here, so the chain is good and the refusal can come only from the pin.
    const Outcome out = send(*mainSession(trusting(server), delegate), request(server.url("/pinned")));
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->domain, "NSURLErrorDomain");
    EXPECT_EQ(out.error->code, sdk::URLError::cancelled);
    EXPECT_FALSE(out.data);
    // A refused challenge still completes the task, and does so exactly once.
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(delegate->challenges.load(), 1);
    EXPECT_EQ(server.requestCount(), 0u);
}

// The delegate puts the RSA header before whatever key it is given, so for an elliptic curve key
// it hashes something other than the real SubjectPublicKeyInfo. Even the certificate's true hash
// therefore fails to match, and the connection is cancelled.
TEST(URLSessionTLS, AnEllipticCurveLeafNeverMatchesAnRSAPin) {
    LocalServer server(tlsOptions(sdk::test::TestCertificates::KeyType::ecP256));
    server.route("GET", "/pinned", CannedResponse::text("ec"));
    auto delegate = std::make_shared<PinningDelegate>();
    delegate->pin = server.certificates()->leafSPKISHA256Base64;  // the real SPKI hash
    const Outcome out = send(*mainSession(trusting(server), delegate), request(server.url("/pinned")));
    EXPECT_EQ(out.errorCode(), sdk::URLError::cancelled);
    std::lock_guard lock(delegate->mutex);
    auto key = delegate->lastChallenge.protectionSpace.serverTrust->certificate(0)->publicKey();
    EXPECT_EQ(key->keyType(), sdk::SecKey::KeyType::ec);
    // An uncompressed P-256 point is one marker byte and two 32-byte coordinates: 1 + 32 + 32 =
    // 65. The size is asserted before the first byte is read.
    ASSERT_EQ(key->externalRepresentation().size(), 65u);  // 04 || X || Y
    EXPECT_EQ(key->externalRepresentation()[0], 0x04);
    EXPECT_EQ(key->externalRepresentation(), server.certificates()->leafPublicKeyExternal);
}

TEST(URLSessionTLS, EachDispositionDecidesTheConnection) {
    LocalServer server(tlsOptions());  // its CA is not trusted in this test
    server.route("GET", "/x", CannedResponse::text("accepted"));
    struct Case {
        const char* name;
        URLSessionAuthChallengeDisposition disposition;
        bool trustCA;
        bool answerLater;
        // Compared with Outcome::errorCode(), which is 0 when the task ended without an error.
        long expectedError;  // 0: success
    };
    const Case cases[] = {
        {"use credential accepts the key even without a trusted chain", URLSessionAuthChallengeDisposition::useCredential,
         false, false, 0},
        {"default handling refuses an untrusted chain", URLSessionAuthChallengeDisposition::performDefaultHandling,
         false, false, sdk::URLError::serverCertificateUntrusted},
        {"default handling accepts a trusted chain", URLSessionAuthChallengeDisposition::performDefaultHandling, true,
         false, 0},
        {"cancel refuses a trusted chain", URLSessionAuthChallengeDisposition::cancelAuthenticationChallenge, true,
         false, sdk::URLError::cancelled},
        {"reject is a cancel", URLSessionAuthChallengeDisposition::rejectProtectionSpace, true, false,
         sdk::URLError::cancelled},
        {"an answer given later still counts", URLSessionAuthChallengeDisposition::useCredential, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh delegate and session for each case, so the challenge count starts at 0 and no
        // earlier answer can decide the connection.
        auto delegate = std::make_shared<PinningDelegate>();
        delegate->fixed = c.disposition;
        delegate->answerLater = c.answerLater;
        auto config = c.trustCA ? trusting(server) : sdk::URLSessionConfiguration::defaultConfiguration();
        const Outcome out = send(*mainSession(config, delegate), request(server.url("/x")));
        EXPECT_EQ(out.errorCode(), c.expectedError);
        EXPECT_EQ(out.body(), c.expectedError == 0 ? "accepted" : "");
        EXPECT_EQ(delegate->challenges.load(), 1);
        std::lock_guard lock(delegate->mutex);
        // Evaluation judges the chain alone, whatever the delegate answered. In the first case the
        // connection is accepted although evaluation fails; in the cancel case it is refused
        // although evaluation succeeds.
        EXPECT_EQ(delegate->lastChallenge.protectionSpace.serverTrust->evaluate().isSuccess(), c.trustCA);
    }
}

TEST(URLSessionTLS, OnlyTheFirstAnswerToAChallengeCounts) {
    LocalServer server(tlsOptions());
    server.route("GET", "/x", CannedResponse::text("first answer"));
    auto delegate = std::make_shared<PinningDelegate>();
    delegate->fixed = URLSessionAuthChallengeDisposition::useCredential;
    delegate->answerTwice = true;  // then answers cancel
    // Both answers are given within the same callback. If the second one counted, the body would
    // be empty and the error would be cancelled.
    const Outcome out = send(*mainSession(trusting(server), delegate), request(server.url("/x")));
    EXPECT_EQ(out.body(), "first answer");
    EXPECT_EQ(out.calls, 1);
}

TEST(URLSessionTLS, HTTPSGoesThroughTheConfiguredProxyOnlyWhenEnabled) {
    LocalServer server(tlsOptions());
    server.route("GET", "/via", CannedResponse::text("tunnelled"));
    sdk::test::LocalProxy proxy;
    ASSERT_TRUE(proxy.isRunning());
    // The authority the client names in its CONNECT request, as the proxy records it: the origin's
    // host and port, not the proxy's.
    const std::string target = "127.0.0.1:" + std::to_string(server.port());

    auto config = trusting(server);
    config.connectionProxyDictionary = sdk::PropertyValue::Dictionary{
        {"HTTPSEnable", true}, {"HTTPSProxy", "127.0.0.1"}, {"HTTPSPort", proxy.port()}};
    auto delegate = std::make_shared<PinningDelegate>();
    delegate->pin = server.certificates()->leafSPKISHA256Base64;
    Outcome out = send(*mainSession(config, delegate), request(server.url("/via")));
    ASSERT_FALSE(out.error) << out.error->localizedDescription << " " << out.error->userInfo["NSDebugDescription"];
    EXPECT_EQ(out.body(), "tunnelled");
    EXPECT_EQ(proxy.connectTargets(), std::vector<std::string>{target});
    EXPECT_EQ(delegate->challenges.load(), 1);  // the origin's certificate, through the tunnel

    // "HTTPSEnable" false: the same entries, and the request goes direct.
    config.connectionProxyDictionary = sdk::PropertyValue::Dictionary{
        {"HTTPSEnable", false}, {"HTTPSProxy", "127.0.0.1"}, {"HTTPSPort", proxy.port()}};
    // There is no delegate this time, so the configured CA alone vouches for the server.
    out = send(*mainSession(config), request(server.url("/via")));
    EXPECT_EQ(out.body(), "tunnelled");
    // Still the one entry from the first request. The proxy is running, so a request wrongly sent
    // through it would have made this 2.
    EXPECT_EQ(proxy.connectTargets().size(), 1u);

    // A proxy that is not there: the request fails to connect.
    const int proxyPort = proxy.port();
    proxy.stop();
    config.connectionProxyDictionary = sdk::PropertyValue::Dictionary{
        {"HTTPSEnable", true}, {"HTTPSProxy", "127.0.0.1"}, {"HTTPSPort", proxyPort}};
    out = send(*mainSession(config), request(server.url("/via")));
    // The origin server is still up and would answer a direct request, so this error also shows
    // that the session does not fall back to a direct connection when its proxy fails.
    EXPECT_EQ(out.errorCode(), sdk::URLError::cannotConnectToHost);
}

TEST(TestCertificates, ASelfSignedLeafIsUntrusted) {
    auto certs = sdk::test::TestCertificates::generateSelfSigned(sdk::test::makeTempDir("selfsigned"));
    ASSERT_TRUE(certs);
    LocalServer::Options options = tlsOptions();
    options.certificates = certs;
    LocalServer server(options);
    server.setCatchAll(CannedResponse::text("no"));
    auto delegate = std::make_shared<PinningDelegate>();
    // Default handling leaves the verdict to the normal evaluation; the delegate is here only to
    // keep the trust for the checks below.
    delegate->fixed = URLSessionAuthChallengeDisposition::performDefaultHandling;
    const Outcome out = send(*mainSession(sdk::URLSessionConfiguration::defaultConfiguration(), delegate),
                             request(server.url("/")));
    EXPECT_EQ(out.errorCode(), sdk::URLError::serverCertificateUntrusted);
    std::lock_guard lock(delegate->mutex);
    auto trust = delegate->lastChallenge.protectionSpace.serverTrust;
    // A self-signed leaf is its own issuer, so the chain is that one certificate, where the
    // CA-issued chain has at least two.
    EXPECT_EQ(trust->certificateCount(), 1u);
    // The trust object reports the same code as the failed task, so a delegate that evaluates the
    // trust itself reaches the same verdict as default handling.
    EXPECT_EQ(trust->evaluate().error().code, sdk::URLError::serverCertificateUntrusted);
}

}  // namespace url_sessiontls_test
