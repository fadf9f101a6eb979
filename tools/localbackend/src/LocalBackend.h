// LocalBackend.h — the bundled local back end: the company's gateways served from fixture
// files on loopback, with routes that each gateway registers in its own source file.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class Server;
class Client;
struct Request;
struct Response;
}

namespace LocalBackend {

class Runtime;

// The only address the back end listens on.
inline constexpr std::string_view kListenHost = "127.0.0.1";
inline constexpr std::string_view kHealthPath = "/health";
// The control routes of tests and journeys: faults, a fresh start, an end. Only with the test
// secret (kTestSecretHeader).
inline constexpr std::string_view kControlPath = "/_control";
// The header that opens the control routes, the test controls of the recording routes (what they
// received, the answers they give next) and the bug-reporting service's own side (its reports): it
// must carry the back end's test secret, which only whoever started the back end holds.
inline constexpr std::string_view kTestSecretHeader = "X-Test-Secret";
// What a request without it is answered (403).
inline constexpr std::string_view kTestSecretRefusal = "The test controls need the back end's test secret.";
// Every path the GraphQL gateway answers on (POST, dispatched by operation name).
inline constexpr std::array<std::string_view, 1> kGraphQLPaths = {"/graphql"};
// Under the fixtures root: graphql/<operationName>.json.
inline constexpr std::string_view kGraphQLFixturesFolder = "graphql";

struct LocalBackendConfig {
    // Where fixture files live; the source tree's fixtures unless told otherwise (the
    // environment's "ZV_LOCALBACKEND_FIXTURES", then --fixtures).
    std::string fixturesRoot;
    // 0: an ephemeral port.
    int port = 0;
    // Written with the chosen port once listening (empty: none).
    std::string portFile;
    // What the running back end keeps between requests: the state the mutations changed and the
    // faults asked for. Made by the server; without one every request starts from the fixtures.
    std::shared_ptr<Runtime> runtime;
    // The test secret (see kTestSecretHeader): given by the starter (--test-secret-file), else
    // made up by the server when it is made, known then only to a starter in the same process.
    std::string testSecret;

    static LocalBackendConfig defaults();
};

// Adds one gateway's routes to the server.
using RouteInstaller = std::function<void(httplib::Server&, const LocalBackendConfig&)>;

// The gateways known to the back end. Each adds itself from its own source file with a
// static RouteRegistration, so a new gateway needs no edit elsewhere.
class RouteRegistry {
public:
    static RouteRegistry& shared();

    // Installers run in the order of their names; a name added twice replaces the first.
    void add(std::string name, RouteInstaller installer);
    void installAll(httplib::Server& server, const LocalBackendConfig& config) const;
    std::vector<std::string> names() const;

private:
    struct Impl;
    RouteRegistry();
    std::shared_ptr<Impl> impl_;
};

struct RouteRegistration {
    RouteRegistration(std::string name, RouteInstaller installer) {
        RouteRegistry::shared().add(std::move(name), std::move(installer));
    }
};

// Reads `--port N`, `--port-file PATH`, `--fixtures DIR` and `--test-secret-file PATH` (the
// test secret is the file's first line, at least 16 characters) over the defaults; nothing (with
// `error` set) on a bad or unknown argument or a secret file that cannot be read.
std::optional<LocalBackendConfig> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);

// The text of the fixture at `relativePath` under the fixtures root; nothing when it is not
// there or the path would leave the root. While a request of a persona is handled (see
// CurrentPersona), her own personas/<code>/<relativePath> comes first, then
// personas/common/<relativePath>. A JSON document comes with its dates and cycles around the
// day it is read (FixtureDays.h), and, read for a persona, the showcase's amounts in her
// country's currency (ShowcaseCountryAmounts.h).
std::optional<std::string> readFixture(const LocalBackendConfig& config, std::string_view relativePath);
// The same for the persona with that code (empty: none), whoever is being answered.
std::optional<std::string> readPersonaFixture(const LocalBackendConfig& config, const std::string& persona,
                                              std::string_view relativePath);
// The same, without looking at the persona's own fixtures.
std::optional<std::string> readSharedFixture(const LocalBackendConfig& config, std::string_view relativePath);

// Whether `name` can name a fixture file: letters, digits and "_" only.
bool isSafeFixtureName(std::string_view name);

// `text` with every "{{base}}" replaced by this server's own address as the caller reached it
// ("http://" and the request's "Host" header, `hostHeader`; "127.0.0.1" when it has none).
std::string withOwnAddress(std::string text, const std::string& hostHeader);

// `text` as it stands in an HTML page's text or attribute value: & < > " ' as their entities.
std::string htmlEscaped(const std::string& text);

// `text` as a query value: letters, digits, "-._~" and the marks of `alsoKept` as they are, every
// other byte percent-encoded.
std::string percentEncoded(const std::string& text, std::string_view alsoKept = {});

// 32 hex digits from the system's entropy: a secret nobody can guess.
std::string madeUpSecret();

// Whether `sent` is the back end's test secret. The comparison takes as long whatever the text sent.
bool carriesTestSecret(const LocalBackendConfig& config, std::string_view sent);

// Whether the request carries the back end's test secret; when it does not, the request is
// answered 403 and false is returned.
bool allowsTestControls(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res);

// A page of the back end's web front ends as a phone shows it: `title` as the document's title
// and in the page's bar, `body` (HTML) under it, in the pages' one style sheet (a form's fields
// of class "field", its button of class "button", texts of class "note" and "error").
std::string simpleWebPage(const std::string& title, const std::string& body, const std::string& bar = "Zodod");

// The HTTP library refuses a request whose query holds a second "?" (it reads its request line
// only: method, target and the path) and answers 400. The hosted checkout's address is such a
// target ("/checkout/?session-id=…?metadata=…"): this answers it instead, from the target; false
// for any other request.
bool answerRefusedTarget(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res);

// The longest request body the back end reads (the largest the application sends is a picture
// of an upload): a longer one is read past, never kept, and answered 413.
inline constexpr std::size_t kMaxRequestBodyBytes = std::size_t{32} << 20;

// What the server answers before reading a request's body, when it will not read it: 400 for a
// "Content-Length" it cannot read (not a plain decimal number: negative, too large for any
// length, repeated with another value) and for one sent with both a length and a transfer coding,
// 411 for a body sent without a length (in chunks, or until the connection ends), which the
// payload limit could not bound. 0 for a request it reads.
int refusedBodyStatus(const httplib::Request& req);

// The back end's server: every registered gateway on 127.0.0.1.
class Server {
public:
    explicit Server(LocalBackendConfig config);
    ~Server();  // stops
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds, installs the routes, writes the port file and serves on a thread of its own.
    // False (with `error`) when the port cannot be had or the port file cannot be written.
    bool start(std::string& error);
    void stop();
    bool isRunning() const;
    int port() const;
    std::string baseURL() const;  // "http://127.0.0.1:<port>"
    const LocalBackendConfig& config() const;
    // The test secret the test controls ask for (see kTestSecretHeader).
    const std::string& testSecret() const;
    // A loopback client of this server whose every request carries the test secret: what a test
    // reads the recorders and queues answers with.
    httplib::Client testClient() const;
    // A session token of that consultant, as her sign-in hands out: for a program or test that
    // starts the back end in-process and speaks for one persona without signing in.
    std::string issueAccessToken(const std::string& consultant);
    // A refresh token of that consultant, as her sign-in hands out beside the session token.
    std::string issueRefreshToken(const std::string& consultant);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace LocalBackend
