// LocalServer.h — a small HTTP(S) server on 127.0.0.1 for network tests: canned answers by
// route, a record of every request received, TLS with a certificate made at test time, and a
// CONNECT proxy for proxy tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk::test {

// One request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string target;  // the request target as sent ("/a%20b?x=1")
    std::string path;    // decoded path, no query
    std::string query;   // the raw query as sent, without "?" (empty when none)
    std::vector<std::pair<std::string, std::string>> queryItems;  // decoded, in order
    std::vector<std::pair<std::string, std::string>> headers;     // by name, as received
    std::string body;
    bool overTLS = false;

    // The first value of a header field (name compared without case).
    std::optional<std::string> header(std::string_view name) const;
    bool hasHeader(std::string_view name) const { return header(name).has_value(); }
    // The first decoded value of a query item.
    std::optional<std::string> queryValue(std::string_view name) const;
};

// A canned answer.
struct CannedResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType = "application/json";
    // Seconds the server waits before answering (real time; cut short when the server stops).
    double delaySeconds = 0;
    // When above zero, the body is sent one byte at a time, this many seconds apart (real time;
    // cut short when the server stops or the client goes away): a server that never quite stops.
    double trickleSeconds = 0;
    // When above zero, the body is this many bytes of "x" made as they are sent, in chunks
    // (its length announced when `announceStreamedLength`, otherwise none), as
    // "application/octet-stream", never compressed: far more than a test would hold, for as long
    // as the client reads.
    std::size_t streamedBodyLength = 0;
    bool announceStreamedLength = false;

    static CannedResponse json(std::string body, int status = 200) {
        CannedResponse r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    static CannedResponse text(std::string body, int status = 200) {
        CannedResponse r;
        r.status = status;
        r.body = std::move(body);
        r.contentType = "text/plain";
        return r;
    }
    static CannedResponse empty(int code) {
        CannedResponse r;
        r.status = code;
        r.contentType.clear();
        return r;
    }
};

using RequestHandler = std::function<CannedResponse(const RecordedRequest&)>;

// A CA and a leaf for 127.0.0.1 and localhost, generated at run time into a folder.
struct TestCertificates {
    enum class KeyType { rsa2048, ecP256 };

    std::string caCertificatePath;   // PEM: the anchor a client must trust
    std::string caCertificatePEM;
    std::string leafCertificatePath; // PEM
    std::string leafPrivateKeyPath;  // PEM (unencrypted; test use only)
    std::vector<std::uint8_t> leafCertificateDER;
    // The leaf's public key in its external form: for RSA the DER RSAPublicKey (PKCS#1), for
    // EC the uncompressed point.
    std::vector<std::uint8_t> leafPublicKeyExternal;
    std::vector<std::uint8_t> leafSubjectPublicKeyInfoDER;
    // Base64 of SHA-256 over the DER SubjectPublicKeyInfo (the RFC 7469 pin).
    std::string leafSPKISHA256Base64;

    // Makes a fresh CA (its own key always RSA-2048) and a leaf with a key of `leafKeyType`
    // for the names in `subjectAltNames` (OpenSSL's form), valid from an hour ago for a day.
    // Nothing on failure.
    static std::optional<TestCertificates> generate(const std::string& directory,
                                                    KeyType leafKeyType = KeyType::rsa2048,
                                                    const std::string& subjectAltNames = "DNS:localhost,IP:127.0.0.1");
    // A self-signed leaf for the same names with no CA (what an untrusted server shows).
    static std::optional<TestCertificates> generateSelfSigned(const std::string& directory,
                                                              KeyType keyType = KeyType::rsa2048);
};

class LocalServer {
public:
    struct Options {
        bool tls = false;
        TestCertificates::KeyType keyType = TestCertificates::KeyType::rsa2048;
        // Use these certificates instead of generating new ones.
        std::optional<TestCertificates> certificates;
    };

    // Starts listening on 127.0.0.1 at an ephemeral port. `isRunning()` says whether it did.
    LocalServer();
    explicit LocalServer(Options options);
    ~LocalServer();  // stops
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool isRunning() const;
    int port() const;
    bool isTLS() const;
    // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>".
    std::string baseURL() const;
    // baseURL() + path (the path should start with "/").
    std::string url(std::string_view path) const;
    // The TLS certificates in use (nothing without TLS).
    const std::optional<TestCertificates>& certificates() const;

    // Answers `method` (e.g. "GET", "POST"; "*" for any) at exactly `path` (no query).
    // A later route for the same method and path replaces the earlier one.
    void route(std::string method, std::string path, CannedResponse response);
    void route(std::string method, std::string path, RequestHandler handler);
    // Answers requests no route matches (the default answers 404 with an empty body).
    void setCatchAll(CannedResponse response);
    void setCatchAll(RequestHandler handler);

    // Every request received so far, in order of arrival.
    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    std::optional<RecordedRequest> lastRequest() const;
    void clearRequests();

    // Stops answering and closes the port; waits for handlers in progress (cutting delays
    // short). Idempotent.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A forward proxy on 127.0.0.1 that tunnels CONNECT requests to loopback ports and records
// their targets ("127.0.0.1:8443"). Other methods and non-loopback targets get 403.
class LocalProxy {
public:
    LocalProxy();
    ~LocalProxy();  // stops
    LocalProxy(const LocalProxy&) = delete;
    LocalProxy& operator=(const LocalProxy&) = delete;

    bool isRunning() const;
    int port() const;
    std::vector<std::string> connectTargets() const;
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sdk::test
