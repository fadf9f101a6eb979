// LocalBackend.cpp — the back end's server, its gateway registry, fixtures and command line.
#include "LocalBackend.h"
#include "FixtureDays.h"
#include "GatedServer.h"
#include "GrowthPlanRecords.h"
#include "MemberRecords.h"
#include "Personas.h"
#include "ShowcaseCountryAmounts.h"
#include "Runtime.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <thread>

#include <sys/stat.h>

namespace LocalBackend {

namespace fs = std::filesystem;

// --- registry ---------------------------------------------------------------------------------

struct RouteRegistry::Impl {
    mutable std::mutex mutex;
    std::map<std::string, RouteInstaller> installers;
};

RouteRegistry::RouteRegistry() : impl_(std::make_shared<Impl>()) {}

RouteRegistry& RouteRegistry::shared() {
    static auto* registry = new RouteRegistry();  // registrars of other files may run first
    return *registry;
}

void RouteRegistry::add(std::string name, RouteInstaller installer) {
    std::lock_guard lock(impl_->mutex);
    impl_->installers[std::move(name)] = std::move(installer);
}

void RouteRegistry::installAll(httplib::Server& server, const LocalBackendConfig& config) const {
    std::map<std::string, RouteInstaller> copy;
    {
        std::lock_guard lock(impl_->mutex);
        copy = impl_->installers;
    }
    for (const auto& [name, install] : copy) install(server, config);
}

std::vector<std::string> RouteRegistry::names() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::string> out;
    for (const auto& [name, install] : impl_->installers) out.push_back(name);
    return out;
}

// --- command line and fixtures ------------------------------------------------------------------

std::optional<LocalBackendConfig> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    LocalBackendConfig config = LocalBackendConfig::defaults();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (arg == "--port") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            int port = -1;
            const auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), port);
            if (ec != std::errc() || ptr != v->data() + v->size() || port < 0 || port > 65535) {
                error = "--port takes a number from 0 to 65535, not \"" + *v + "\"";
                return std::nullopt;
            }
            config.port = port;
        } else if (arg == "--port-file") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            config.portFile = *v;
        } else if (arg == "--fixtures") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            config.fixturesRoot = *v;
        } else if (arg == "--test-secret-file") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            std::ifstream in(*v);
            std::string secret;
            if (!in || !std::getline(in, secret)) {
                error = "cannot read the test secret from \"" + *v + "\"";
                return std::nullopt;
            }
            if (!secret.empty() && secret.back() == '\r') secret.pop_back();
            // A short secret is guessed: the controls it opens read every recorded request.
            if (secret.size() < 16) {
                error = "the test secret in \"" + *v + "\" is shorter than 16 characters";
                return std::nullopt;
            }
            config.testSecret = std::move(secret);
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return config;
}

bool isSafeFixtureName(std::string_view name) {
    return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string simpleWebPage(const std::string& title, const std::string& body, const std::string& bar) {
    static const std::string style =
        "body{margin:0;font-family:sans-serif;font-size:16px;color:#333333;background-color:#ffffff}"
        ".bar{background-color:#f26b3a;color:#ffffff;font-size:18px;font-weight:bold;padding:14px 20px}"
        ".content{padding:20px}"
        "h1{font-size:24px;color:#222222;margin:0 0 12px 0}"
        "h2{font-size:18px;color:#222222;margin:20px 0 8px 0}"
        "p{line-height:1.4;margin:0 0 12px 0}"
        "label{display:block;font-size:14px;color:#666666;margin:16px 0 6px 0}"
        ".field{display:block;padding:10px 12px;border:1px solid #c8c8c8;border-radius:6px;font-size:16px;"
        "background-color:#ffffff;color:#222222}"
        ".button{display:block;margin-top:24px;padding:12px;border:0;border-radius:22px;background-color:#f26b3a;"
        "color:#ffffff;font-size:16px;font-weight:bold;text-align:center}"
        ".note{font-size:14px;color:#777777}"
        ".error{color:#c62828;font-weight:bold}"
        ".card{border:1px solid #e4e4e4;border-radius:8px;padding:12px 16px;margin:0 0 12px 0}"
        ".row{font-size:14px;color:#666666}"
        "ul{padding-left:22px}li{margin:0 0 6px 0}form{margin:0 0 16px 0}";
    return "<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
           htmlEscaped(title) + "</title><style>" + style + "</style></head><body><div class=\"bar\">" + htmlEscaped(bar) +
           "</div><div class=\"content\">" + body + "</div></body></html>";
}

std::string percentEncoded(const std::string& text, std::string_view alsoKept) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || alsoKept.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string htmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string withOwnAddress(std::string text, const std::string& hostHeader) {
    const std::string base = "http://" + (hostHeader.empty() ? std::string(kListenHost) : hostHeader);
    constexpr std::string_view placeholder = "{{base}}";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + base.size()))
        text.replace(at, placeholder.size(), base);
    return text;
}

std::optional<std::string> readFixture(const LocalBackendConfig& config, std::string_view relativePath) {
    return readPersonaFixture(config, CurrentPersona::code(), relativePath);
}

namespace {

std::optional<std::string> readPersonaFixtureAsWritten(const LocalBackendConfig& config, const std::string& persona,
                                                       std::string_view relativePath) {
    if (!persona.empty() && isSafeFixtureName(persona)) {
        if (auto own = readSharedFixture(config, std::string(kPersonasFolder) + "/" + persona + "/" + std::string(relativePath))) {
            return own;
        }
        // A member of a group whom only her leader opens has records made from what the fixtures
        // tell of her (MemberRecords.h).
        if (auto made = memberRecord(config, persona, relativePath)) return made;
        // What the growth-plan back end tells of her is made from her growth (GrowthPlanRecords.h).
        if (auto plan = growthPlanRecord(config, persona, relativePath)) return plan;
        // What every persona shares: the cases that page and change her collections.
        if (auto common = readSharedFixture(config, std::string(kPersonasFolder) + "/" + std::string(kCommonPersonaFolder) +
                                                        "/" + std::string(relativePath))) {
            return common;
        }
    }
    return readSharedFixture(config, relativePath);
}

}  // namespace

std::optional<std::string> readPersonaFixture(const LocalBackendConfig& config, const std::string& persona,
                                              std::string_view relativePath) {
    auto text = readPersonaFixtureAsWritten(config, persona, relativePath);
    // The showcase's amounts are written once; she reads them in her own currency.
    if (text && !persona.empty() && isSafeFixtureName(persona)) return showcaseAmountsFor(config, persona, relativePath, std::move(*text));
    return text;
}

namespace {

// The fixtures read so far, by the root and the path asked for: each is read from its file once
// and again only when the file changed (its stamp: device, inode, size, modification time), and
// its days are filled once a day. A request reads many (the persona several times, the cases of
// its operation), and the files do not change while the back end runs. A file written within a
// few seconds of being read is read again each time: a change made within the clock's step of
// the one before keeps the stamp.
struct ReadFixture {
    struct stat file {};
    bool settled = false;  // written long enough before it was read for its stamp to tell a change
    bool json = false;
    std::string text;
    long long day = 0;  // the UTC day `filled` was made for
    std::string filled;
};

struct ReadFixtures {
    std::mutex mutex;
    std::map<std::string, ReadFixture, std::less<>> byPath;
};

ReadFixtures& readFixtures() {
    static auto* fixtures = new ReadFixtures();  // lives until exit: workers read while the server stops
    return *fixtures;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Whether a fixture's path names its file plainly: relative, without "." or ".." or an empty
// name among its parts, so that the file it names under the root is the one the checked read
// would open.
bool isPlainFixturePath(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.front() == '/') return false;
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        const auto part = relativePath.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The fixture's text for the day `now` falls on, its days filled when it is JSON.
std::string filledFor(ReadFixture& fixture, std::time_t now) {
    if (!fixture.json) return fixture.text;
    const long long day = static_cast<long long>(now) / 86400 - (now < 0 && now % 86400 != 0 ? 1 : 0);
    if (fixture.filled.empty() || fixture.day != day) {
        fixture.filled = withFixtureDays(fixture.text, now);
        fixture.day = day;
    }
    return fixture.filled;
}

std::optional<std::string> readCheckedFixture(const LocalBackendConfig& config, std::string_view relativePath, std::string& raw,
                                              bool& json) {
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(config.fixturesRoot, ec);
    if (ec) return std::nullopt;
    const fs::path file = fs::weakly_canonical(root / fs::path(relativePath), ec);
    if (ec) return std::nullopt;
    // The file must lie inside the root.
    const auto rel = file.lexically_relative(root);
    if (rel.empty() || *rel.begin() == ".." || rel.is_absolute()) return std::nullopt;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    raw = text.str();
    json = file.extension() == ".json";
    return raw;
}

}  // namespace

std::optional<std::string> readSharedFixture(const LocalBackendConfig& config, std::string_view relativePath) {
    if (config.fixturesRoot.empty()) return std::nullopt;
    const std::time_t now = std::time(nullptr);
    // A document's dates and cycles run around the day it is read (see FixtureDays.h).
    const bool plain = isPlainFixturePath(relativePath);
    std::string key;
    struct stat found {};
    if (plain) {
        key = config.fixturesRoot + "/" + std::string(relativePath);
        // A name that leads to no regular file reads as nothing, as the checked read finds.
        if (::stat(key.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return std::nullopt;
        auto& fixtures = readFixtures();
        std::lock_guard lock(fixtures.mutex);
        if (auto it = fixtures.byPath.find(key);
            it != fixtures.byPath.end() && it->second.settled && sameFile(it->second.file, found))
            return filledFor(it->second, now);
    }
    std::string raw;
    bool json = false;
    auto text = readCheckedFixture(config, relativePath, raw, json);
    if (!text) return std::nullopt;
    constexpr std::time_t kSettledSeconds = 2;
    ReadFixture read{found, found.st_mtim.tv_sec + kSettledSeconds <= now, json, std::move(raw), 0, {}};
    std::string filled = filledFor(read, now);
    if (plain) {
        auto& fixtures = readFixtures();
        std::lock_guard lock(fixtures.mutex);
        fixtures.byPath.insert_or_assign(std::move(key), std::move(read));
    }
    return filled;
}

// --- server -----------------------------------------------------------------------------------

int refusedBodyStatus(const httplib::Request& req) {
    const std::size_t lengths = req.get_header_value_count("Content-Length");
    // Two framings of one body: which one a peer on the way read is unknown, so neither is.
    if (lengths > 0 && req.has_header("Transfer-Encoding")) return 400;
    if (lengths > 0) {
        std::optional<std::uint64_t> length;
        for (std::size_t i = 0; i < lengths; ++i) {
            const std::string value = req.get_header_value("Content-Length", i);
            std::string_view text = value;
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
            std::uint64_t read = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
            // from_chars takes no sign, so "-1" is refused with the rest.
            if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 400;
            if (length && *length != read) return 400;
            length = read;
        }
        return 0;
    }
    if (req.has_header("Transfer-Encoding")) return 411;
    // Without a length the library reads these methods' bodies up to the end of the connection.
    if (req.method == "POST" || req.method == "PUT" || req.method == "PATCH") return 411;
    return 0;
}

struct Server::Impl {
    LocalBackendConfig config;
    GatedServer server;
    std::thread thread;
    int port = -1;
    std::atomic<bool> started{false};
};

std::string madeUpSecret() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string secret;
    for (int i = 0; i < 4; ++i) {
        auto bits = entropy();
        for (int j = 0; j < 8; ++j, bits >>= 4) secret += kHex[bits & 15];
    }
    return secret;
}

Server::Server(LocalBackendConfig config) : impl_(std::make_unique<Impl>()) {
    impl_->config = std::move(config);
    if (!impl_->config.runtime) impl_->config.runtime = std::make_shared<Runtime>();
    if (impl_->config.testSecret.empty()) impl_->config.testSecret = madeUpSecret();
}

Server::~Server() { stop(); }

namespace {

bool writePortFile(const std::string& path, int port, std::string& error) {
    // Written beside and renamed into place, so a reader never sees half a number.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << port << "\n";
        if (!out) {
            error = "cannot write " + tmp;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        error = "cannot write " + path + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// An answer goes gzip-coded to a client that takes gzip, though it takes brotli too: the HTTP
// library's brotli coder runs at its slowest setting, some 5 to 20 ms for an answer of a few
// kilobytes (several such answers stand between a sign-in and her home), where gzip takes a
// fraction of a millisecond and comes within a few bytes of it. The request is the server's own
// object, handed to its handlers as const.
void preferGzipCoding(const httplib::Request& req) {
    auto& headers = const_cast<httplib::Request&>(req).headers;
    const auto [first, last] = headers.equal_range("Accept-Encoding");
    bool takesGzip = false;
    for (auto it = first; it != last; ++it) takesGzip = takesGzip || it->second.find("gzip") != std::string::npos;
    if (!takesGzip) return;
    headers.erase(first, last);
    headers.emplace("Accept-Encoding", "gzip");
}

}  // namespace

bool Server::start(std::string& error) {
    Impl& d = *impl_;
    if (d.started.load()) return true;
    // One request per connection: stopping never waits out an idle kept-alive client.
    d.server.set_keep_alive_max_count(1);
    // A body past the limit is read past and answered 413; one of any other length is kept.
    d.server.set_payload_max_length(kMaxRequestBodyBytes);
    auto config = d.config;
    // The workers are shared out by the consultant a session token names: any value this side did
    // not issue (none, an expired or a made-up one) is one and the same caller.
    d.server.setCallerOf([config](std::string_view authorization) -> std::string {
        const std::size_t space = authorization.find(' ');
        const std::string token(space == std::string_view::npos ? authorization : authorization.substr(space + 1));
        const auto code = token.empty() || !config.runtime ? std::nullopt : config.runtime->tokens.consultantOf(token);
        return code ? "consultant " + *code : std::string();
    });
    // A control route's request without the test secret is refused as soon as its head has come:
    // none of its body is read, nothing is done (ControlRoute.cpp).
    d.server.setHeadCheck([config](std::string_view path, const GatedServer::HeaderOf& header)
                              -> std::optional<GatedServer::HeadRefusal> {
        if (path != kControlPath && path.rfind(std::string(kControlPath) + "/", 0) != 0) return std::nullopt;
        if (carriesTestSecret(config, header(kTestSecretHeader).value_or(std::string_view()))) return std::nullopt;
        return GatedServer::HeadRefusal{403, "Forbidden", std::string(kTestSecretRefusal)};
    });
    d.server.set_error_handler([config](const httplib::Request& req, httplib::Response& res) {
        if (!res.body.empty()) return;
        // A target the HTTP library refused to read (only its request line is known).
        if (res.status == 400 && answerRefusedTarget(config, req, res)) return;
        const char* message = res.status == 404   ? "Not Found"
                              : res.status == 405 ? "Method Not Allowed"
                              : res.status == 400 ? "Bad Request"
                              : res.status == 411 ? "Length Required"
                              : res.status == 413 ? "Payload Too Large"
                                                  : "Error";
        nlohmann::json body = {{"error", message}, {"path", req.path}};
        // The decoded path may hold bytes that are not UTF-8: they are replaced, not thrown over.
        res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
    });
    // Each request is handled for the persona its token names, and may meet a fault asked for
    // through the control route.
    d.server.set_pre_routing_handler([config](const httplib::Request& req, httplib::Response& res) {
        // Runs before the body is read: a body it could not bound is never read, and the request is
        // answered at once (the connection then closes, one request a connection).
        if (const int refused = refusedBodyStatus(req)) {
            res.status = refused;
            return httplib::Server::HandlerResponse::Handled;
        }
        preferGzipCoding(req);
        auto persona = personaOfRequest(config, req);
        CurrentPersona::set(persona ? persona->code : std::string());
        return config.runtime->faults.beforeRoute(req, res) ? httplib::Server::HandlerResponse::Handled
                                                            : httplib::Server::HandlerResponse::Unhandled;
    });
    d.server.set_post_routing_handler([config](const httplib::Request& req, httplib::Response& res) {
        config.runtime->faults.afterRoute(req, res);
        CurrentPersona::set({});
    });
    RouteRegistry::shared().installAll(d.server, d.config);
    const std::string host(kListenHost);
    if (d.config.port == 0) {
        d.port = d.server.bind_to_any_port(host);
    } else {
        d.port = d.server.bind_to_port(host, d.config.port) ? d.config.port : -1;
    }
    if (d.port <= 0) {
        error = "cannot listen on " + host + ":" + std::to_string(d.config.port);
        return false;
    }
    if (!d.config.portFile.empty() && !writePortFile(d.config.portFile, d.port, error)) {
        d.server.stop();
        return false;
    }
    auto listening = std::make_shared<std::atomic<bool>>(true);
    httplib::Server* server = &d.server;
    d.thread = std::thread([server, listening] {
        server->listen_after_bind();
        listening->store(false);
    });
    // stop() does nothing before the accept loop runs, so wait for it (connections made
    // meanwhile wait in the backlog).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server->is_running() && listening->load() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    d.started.store(true);
    return true;
}

void Server::stop() {
    Impl& d = *impl_;
    d.server.stop();
    if (d.thread.joinable()) d.thread.join();
    d.server.stopAndWait();
    d.started.store(false);
}

bool Server::isRunning() const { return impl_->started.load() && impl_->server.is_running(); }
int Server::port() const { return impl_->port; }
std::string Server::baseURL() const { return "http://" + std::string(kListenHost) + ":" + std::to_string(impl_->port); }
const LocalBackendConfig& Server::config() const { return impl_->config; }
const std::string& Server::testSecret() const { return impl_->config.testSecret; }

httplib::Client Server::testClient() const {
    httplib::Client client(std::string(kListenHost), impl_->port);
    client.set_default_headers({{std::string(kTestSecretHeader), impl_->config.testSecret}});
    return client;
}

bool carriesTestSecret(const LocalBackendConfig& config, std::string_view sent) {
    const std::string& secret = config.testSecret;
    // Every byte of the secret is looked at, so the time taken tells nothing of how much was right.
    unsigned char differs = !secret.empty() && sent.size() == secret.size() ? 0 : 1;
    for (std::size_t i = 0; i < secret.size(); ++i)
        differs |= static_cast<unsigned char>(secret[i] ^ (i < sent.size() ? sent[i] : '\0'));
    return !differs;
}

bool allowsTestControls(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res) {
    if (carriesTestSecret(config, req.get_header_value(std::string(kTestSecretHeader)))) return true;
    res.status = 403;
    res.set_content(nlohmann::json{{"message", std::string(kTestSecretRefusal)}}.dump(), "application/json");
    return false;
}

std::string Server::issueAccessToken(const std::string& consultant) {
    return impl_->config.runtime->tokens.issue(consultant, IssuedTokens::kAccess);
}

std::string Server::issueRefreshToken(const std::string& consultant) {
    return impl_->config.runtime->tokens.issue(consultant, IssuedTokens::kRefresh);
}

}  // namespace LocalBackend
