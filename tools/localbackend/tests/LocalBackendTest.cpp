// LocalBackendTest.cpp — the local back end over real HTTP: health, the GraphQL gateway by
// operation name, gateways registered from other files, the command line and the executable.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sdk/net/URLSession.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GraphQLGateway.h"
#include "LocalBackend.h"
#include "RawConnection.h"

namespace local_backend_test {

namespace {

namespace fs = std::filesystem;

// A gateway of this file, registered the way every gateway's file does it.
const LocalBackend::RouteRegistration testGateway("zz-test-gateway", [](httplib::Server& server,
                                                                          const LocalBackend::LocalBackendConfig&) {
    // Registered while this program's static objects are built, before main(), so the servers the
    // tests create later in this process can serve it. The executable started further down is
    // another process and does not have it.
    server.Get("/test-gateway", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"from":"test"})", "application/json");
    });
});

// What call() brings back. With no HTTP response the status stays 0 and the body empty, so a
// comparison with a real status fails by itself; `error` then tells why.
struct Answer {
    int status = 0;
    std::string body;
    std::optional<sdk::Error> error;
    // Parsed on each call, with exceptions off: a body that is not JSON gives a discarded value,
    // which equals no expected document.
    nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
};

// Makes the asynchronous session look synchronous: it starts the task, then runs the main queue
// until the completion handler has set `done`. It goes through the application's own transport,
// unlike the tests that use httplib::Client or a raw socket.
Answer call(const std::string& url, const std::string& method = "GET", std::optional<std::string> body = {}) {
    // The result of fromString() is dereferenced unchecked, so `url` must be one that parses.
    sdk::URLRequest request(*sdk::URL::fromString(url));
    request.httpMethod = method;
    if (body) {
        request.setHTTPBody(*body);
        request.setValue("application/json", "Content-Type");
    }
    Answer answer;
    bool done = false;
    // Completions are delivered on the main queue, the one that is run at the end of this
    // function.
    auto session = sdk::URLSession::make(sdk::URLSessionConfiguration::defaultConfiguration(), nullptr,
                                         sdk::URLSession::mainQueue());
    // The handler captures `answer` and `done` by reference, so the wait below must outlast it.
    session
        ->dataTask(request,
                   [&](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                       std::optional<sdk::Error> error) {
                       // The cast gives null for a missing response as well as for one that is not
                       // HTTP; both leave the status at 0.
                       if (auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response)) {
                           answer.status = http->statusCode();
                       }
                       if (data) answer.body.assign(data->begin(), data->end());
                       answer.error = error;
                       // Set last, so the waiting loop cannot see it before the answer is filled
                       // in.
                       done = true;
                   })
        ->resume();
    // Running the queue is what lets the handler run at all; merely blocking this thread would
    // leave it waiting there.
    sdk::test::runMainQueueUntil([&] { return done; });
    return answer;
}

// Sends `head` as it is over a connection of its own, then `bodyBytes` bytes of "x" (made as they
// are sent), and reads the status line of the answer (empty when none comes).
std::string rawStatusLine(int port, const std::string& head, std::size_t bodyBytes = 0) {
    // Uses a plain socket because the cases need heads an HTTP client would not write, such as a
    // negative or a doubled Content-Length.
    const int fd = LocalBackendTest::rawConnection(port, 30);
    if (fd < 0) return {};
    bool sent = LocalBackendTest::sendAll(fd, head);
    // One 64 KiB block is sent over and over, so a body larger than the server's limit is never
    // held in memory as a whole.
    const std::string piece(64 * 1024, 'x');
    // Stops at the first failed send, since the server may have closed its side. The last piece is
    // cut to what is left: 100000 bytes go out as 65536 and then 34464.
    for (std::size_t left = bodyBytes; sent && left > 0;) {
        const std::size_t n = std::min(left, piece.size());
        sent = LocalBackendTest::sendAll(fd, std::string_view(piece).substr(0, n));
        left -= n;
    }
    // What the server answers, even to a body it stopped reading.
    const std::string line = LocalBackendTest::statusLineOf(fd);
    ::close(fd);
    return line;
}

// The temporary stream closes at the end of the statement, so the file is complete before a server
// looks for it.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Gives each test its own server on a new temporary folder holding a single GraphQL fixture, so
// the expected answers do not depend on the bundled content.
class LocalBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures_ = sdk::test::makeTempDir("fixtures");
        // The file's name is the link to the request: operation "GetOrders" is answered from
        // graphql/GetOrders.json.
        writeFile(fs::path(fixtures_) / "graphql" / "GetOrders.json", R"({"data":{"orders":[{"id":"1"}]}})");
        // Lies one level above graphql, exactly where the operation name "../secret" would lead.
        // Without a real file there, that case would get its UNKNOWN_OPERATION simply because
        // nothing was found.
        writeFile(fs::path(fixtures_) / "secret.json", R"({"outside":"graphql"})");
        LocalBackend::LocalBackendConfig config;
        config.fixturesRoot = fixtures_;
        server_ = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
    }

    // `path` must begin with a slash; the base URL is joined to it as it is.
    std::string url(const std::string& path) const { return server_->baseURL() + path; }

    std::string fixtures_;
    std::unique_ptr<LocalBackend::Server> server_;
};

TEST_F(LocalBackendTest, AnswersHealthAndRoutesOfEveryRegisteredGateway) {
    // Only the beginning is compared, because the port differs from run to run.
    EXPECT_EQ(server_->baseURL().rfind("http://127.0.0.1:", 0), 0u);
    Answer health = call(url("/health"));
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.json(), nlohmann::json({{"status", "ok"}}));

    EXPECT_EQ(call(url("/test-gateway")).json(), nlohmann::json({{"from", "test"}}));
    // The registry is shared by the whole process, so this file's gateway must stand in it beside
    // the back end's own. The names are searched for one by one, which lets further gateways be
    // added without changing this test.
    const auto names = LocalBackend::RouteRegistry::shared().names();
    for (const char* name : {"graphql", "health", "zz-test-gateway"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }

    Answer missing = call(url("/no/such/route"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.json()["error"], "Not Found");

    // A path whose decoded bytes are not UTF-8 is still answered, and the server keeps serving.
    Answer notText = call(url("/no/such/%FF%FE"));
    // The bytes FF and FE occur in no UTF-8 text, and nlohmann's dump() throws on such bytes by
    // default, so an answer that quotes the path has to allow for them. The health request that
    // follows shows that the server outlived it.
    EXPECT_EQ(notText.status, 404);
    EXPECT_EQ(notText.json()["error"], "Not Found");
    EXPECT_EQ(call(url("/health")).status, 200);
}

// A request whose body the back end cannot bound is answered at once and never read: 400 for a
// length it cannot read, 411 for a body without one; a body past the payload limit is read past,
// nothing kept of it, and answered 413; the server serves on.
TEST_F(LocalBackendTest, RequestBodiesItCannotReadOrThatPassTheLimitAreRefused) {
    // Ends after a complete header line but without the blank line that closes the head; each case
    // adds its own length headers and then that blank line.
    const std::string post = "POST /graphql HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    struct Case {
        const char* name;
        std::string head;
        // Counts only the filler sent after the head. Cases with a short body, such as "{}", carry
        // it inside `head` and leave this at 0.
        std::size_t bodyBytes;
        const char* statusLine;
    };
    // The first four have a length that cannot be read as one number: "12abc" must not pass as 12,
    // and lengths of 2 and 3 contradict each other even though "{}" fits the first. The chunked
    // body is well formed, yet it is refused, as its size is not told beforehand. The last case is
    // one byte over the limit, the smallest body that must get 413.
    const Case cases[] = {
        {"negative length", post + "Content-Length: -1\r\n\r\n", 0, "HTTP/1.1 400 Bad Request"},
        {"overflowing length", post + "Content-Length: 99999999999999999999999\r\n\r\n", 0, "HTTP/1.1 400 Bad Request"},
        {"length not a number", post + "Content-Length: 12abc\r\n\r\n", 0, "HTTP/1.1 400 Bad Request"},
        {"two lengths", post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 0, "HTTP/1.1 400 Bad Request"},
        {"in chunks", post + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 0, "HTTP/1.1 411 Length Required"},
        {"no length", post + "\r\n", 0, "HTTP/1.1 411 Length Required"},
        {"past the limit", post + "Content-Length: " + std::to_string(LocalBackend::kMaxRequestBodyBytes + 1) + "\r\n\r\n",
         LocalBackend::kMaxRequestBodyBytes + 1, "HTTP/1.1 413 Payload Too Large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rawStatusLine(server_->port(), c.head, c.bodyBytes), c.statusLine);
        // Asked after every case, over another connection, so a refusal that stopped the server is
        // pinned to the row that caused it.
        EXPECT_EQ(call(url("/health")).status, 200);
    }
    const std::string body = R"({"operationName":"GetOrders","query":"query GetOrders { orders { id } }"})";
    // The counterpart of the refusals: the same head over the same kind of connection, with a
    // correct length, is answered 200. So it is the length that was refused above, and nothing
    // else in the head.
    EXPECT_EQ(rawStatusLine(server_->port(), post + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body),
              "HTTP/1.1 200 OK");
}

TEST_F(LocalBackendTest, GraphQLAnswersEachOperationFromItsFixture) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::string expectedData;    // the fixture, when answered
        std::string expectedCode;    // the error code, otherwise
    };
    // The two failures differ in status. A request that names an operation without a fixture gets
    // 200 with an "errors" list, as GraphQL reports its errors in the body; one from which no name
    // can be read gets 400. In the second row the name comes from the query text, past a comment
    // line and up to the bracket.
    const Case cases[] = {
        {"by operation name", R"({"operationName":"GetOrders","query":"query GetOrders { orders { id } }","variables":{}})",
         200, R"({"data":{"orders":[{"id":"1"}]}})", ""},
        {"name taken from the operation text", R"({"variables":{},"query":"  # list\n query GetOrders($x: Int) { orders { id } }"})",
         200, R"({"data":{"orders":[{"id":"1"}]}})", ""},
        {"unknown operation", R"({"operationName":"NoSuchOperation","query":"query NoSuchOperation { x }"})", 200, "",
         "UNKNOWN_OPERATION"},
        {"a name that would leave the folder", R"({"operationName":"../secret","query":"{ x }"})", 200, "",
         "UNKNOWN_OPERATION"},
        {"no name anywhere", R"({"query":"{ orders { id } }"})", 400, "", "BAD_REQUEST"},
        {"not JSON", "operationName=GetOrders", 400, "", "BAD_REQUEST"},
        {"not an object", R"(["GetOrders"])", 400, "", "BAD_REQUEST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answer = call(url("/graphql"), "POST", c.body);
        // A transport error would leave status 0 and an empty body, so the row stops here before
        // its JSON is read.
        ASSERT_FALSE(answer.error);
        EXPECT_EQ(answer.status, c.status);
        // An empty `expectedData` marks a row that expects an error; `expectedCode` is read for
        // those rows alone.
        if (!c.expectedData.empty()) {
            EXPECT_EQ(answer.json(), nlohmann::json::parse(c.expectedData));
        } else {
            // Asserted first because the next lines index into the list.
            ASSERT_TRUE(answer.json().contains("errors")) << answer.body;
            EXPECT_EQ(answer.json()["errors"][0]["extensions"]["code"], c.expectedCode);
            EXPECT_FALSE(answer.json()["errors"][0]["message"].get<std::string>().empty());
        }
    }
    // Only POST is answered on the GraphQL paths.
    EXPECT_EQ(call(url("/graphql")).status, 404);
}

// An answer is coded as the request accepts, gzip first: a client that takes gzip and brotli
// (as the application's transport does) has it gzip-coded, and reads the same body back.
TEST_F(LocalBackendTest, AnAnswerIsGzipCodedForAClientThatTakesGzipAndBrotli) {
    struct Case {
        const char* acceptEncoding;  // nothing: no such header
        const char* coding;          // of the answer; empty: none
    };
    // "br, gzip" still expects gzip: the server's preference decides, not the order in the header.
    // Brotli is used when it is the one coding of the two on offer, and neither "identity" nor a
    // missing header leads to a coded answer.
    const Case cases[] = {
        {"deflate, gzip, br, zstd", "gzip"},
        {"br, gzip", "gzip"},
        {"gzip", "gzip"},
        {"br", "br"},
        {"identity", ""},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.acceptEncoding ? c.acceptEncoding : "no Accept-Encoding");
        httplib::Client client("127.0.0.1", server_->port());
        // Keeps httplib from decoding the body, so the answer is left as the server sent it.
        client.set_decompress(false);
        httplib::Headers headers;
        // A null entry adds no header, which is a different request from one that sends
        // "identity".
        if (c.acceptEncoding) headers.emplace("Accept-Encoding", c.acceptEncoding);
        const std::string body = R"({"operationName":"GetOrders","query":"query GetOrders { orders { id } }"})";
        auto answer = client.Post("/graphql", headers, body, "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        // get_header_value() returns an empty string for an absent header, so "" in the table
        // means that the answer is not coded.
        EXPECT_EQ(answer->get_header_value("Content-Encoding"), c.coding);
    }
    // Read through the application's transport, the gzip-coded answer is the fixture.
    Answer read = call(url("/graphql"), "POST", R"({"operationName":"GetOrders","query":"query GetOrders { orders { id } }"})");
    // The other half of the check: the loop looked at the header alone, while this shows that the
    // coded bytes decode to the right document.
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.json(), nlohmann::json::parse(R"({"data":{"orders":[{"id":"1"}]}})"));
}

TEST(LocalBackendFixtures, TheBundledAccessKeyFixtureIsServed) {
    // Uses the default config in place of the temporary folder, so this fails if the fixture is
    // missing from the content that comes with the back end.
    LocalBackend::Server server(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    // Sends no "query": the operation name alone is enough to find the fixture.
    Answer answer = call(server.baseURL() + "/graphql", "POST", R"({"operationName":"AccessKey","variables":{}})");
    EXPECT_EQ(answer.status, 200);
    // If the answer were an "errors" body, "data" would read as null and contains() would be
    // false, so the test fails with the body printed instead of throwing.
    EXPECT_TRUE(answer.json()["data"].contains("accessKey")) << answer.body;
}

TEST(LocalBackendCommandLine, ReadsPortPortFileAndFixtures) {
    std::string error;
    // The arguments are given without the program's name. The result is empty on failure, with the
    // reason in `error`.
    auto config = LocalBackend::parseCommandLine({"--port", "8123", "--port-file", "/tmp/p", "--fixtures", "/f"}, error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->port, 8123);
    EXPECT_EQ(config->portFile, "/tmp/p");
    EXPECT_EQ(config->fixturesRoot, "/f");
    // Port 0 is the default and asks the system for a free port, which is why the tests read the
    // port back from the server.
    EXPECT_EQ(LocalBackend::parseCommandLine({}, error)->port, 0);

    // The test secret is the first line of the file the starter gives; one the back end makes up
    // otherwise.
    const std::string folder = sdk::test::makeTempDir("secret");
    // The second line is there to show that reading stops at the first line break and that the
    // break is not part of the secret.
    std::ofstream(folder + "/secret") << "5ffaf33294aa5c509cdda5be2a7cf972\nnext line\n";
    std::ofstream(folder + "/short") << "guessable\n";
    auto given = LocalBackend::parseCommandLine({"--test-secret-file", folder + "/secret"}, error);
    ASSERT_TRUE(given) << error;
    EXPECT_EQ(given->testSecret, "5ffaf33294aa5c509cdda5be2a7cf972");
    // The server is built but not started: its secret is settled at construction.
    EXPECT_EQ(LocalBackend::Server(*given).testSecret(), "5ffaf33294aa5c509cdda5be2a7cf972");
    // With no secret given, each server makes its own. Two of them are compared because a constant
    // would pass the length check.
    const LocalBackend::Server first(LocalBackend::LocalBackendConfig::defaults());
    const LocalBackend::Server second(LocalBackend::LocalBackendConfig::defaults());
    EXPECT_GE(first.testSecret().size(), 32u);
    EXPECT_NE(first.testSecret(), second.testSecret());

    // One row for each way to fail: an option without its value, a port that is no number, one
    // above 65535, a negative one, an unknown option, a secret file that is absent, and one whose
    // nine-character line is too short.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--port"}, {"--port", "x"}, {"--port", "70000"}, {"--port", "-1"}, {"--verbose"}, {"--test-secret-file"},
             {"--test-secret-file", folder + "/absent"}, {"--test-secret-file", folder + "/short"}}) {
        SCOPED_TRACE(bad.front());
        // Cleared so that a message left by the row before cannot satisfy the check that this
        // failure explains itself.
        error.clear();
        EXPECT_FALSE(LocalBackend::parseCommandLine(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

// Runs the built program as a child process, which covers what the in-process tests do not: its
// main function, the port file, the secret file and the stop on a signal.
TEST(LocalBackendExecutable, WritesItsPortServesAndStopsOnSIGTERM) {
    const std::string folder = sdk::test::makeTempDir("exe");
    const std::string portFile = folder + "/port";
    const std::string secretFile = folder + "/secret";
    const std::string secret = "walk-secret-7c2e9f10a4b3d5e6";
    // Written before the fork, because the child reads it as it starts.
    std::ofstream(secretFile) << secret << "\n";
    const std::string exe = sdk::test::buildPath("bin/zv-localbackend");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Port 0 lets the child take a free port, which this test then learns from the port file.
        // execl() takes a variable number of arguments, so the closing null needs the cast to be
        // passed as a pointer.
        execl(exe.c_str(), exe.c_str(), "--port", "0", "--port-file", portFile.c_str(), "--test-secret-file",
              secretFile.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl() fails. _exit() ends the child without running the exit
        // handlers or flushing the buffers it copied from the test program; 127 is the shell's
        // code for a command that was not found.
        _exit(127);
    }
    int port = 0;
    // Opens the file anew on each pass. Until it exists and holds a number the read fails and the
    // wait goes on; a port of 0 does not count either.
    sdk::test::runMainQueueUntil([&] {
        std::ifstream in(portFile);
        return static_cast<bool>(in >> port) && port > 0;
    });
    Answer health = call("http://127.0.0.1:" + std::to_string(port) + "/health");
    EXPECT_EQ(health.status, 200);
    // The recorders open to the secret it was started with, and to no one else.
    httplib::Client client("127.0.0.1", port);
    // The same request is made twice, first without the secret's header and then with it, so the
    // header alone accounts for 403 turning into 200.
    auto refused = client.Get("/zizo/test/received");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    auto read = client.Get("/zizo/test/received", {{std::string(LocalBackend::kTestSecretHeader), secret}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 200);
    kill(pid, SIGTERM);
    int status = 0;
    // Waits for the child to end and collects its status, so no zombie process is left behind.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // True only for a process that ended by itself. The default action of SIGTERM would kill the
    // child and make this false, so the program has to handle the signal and then return 0.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The name is the word after "query" or "mutation", ending before a space or bracket, and comment
// lines ahead of it are skipped. An operation without a name gives an empty string: in "query { a
// }" the brace must not be taken for one. The gateway's 400 for a request with no name anywhere
// rests on that.
TEST(GraphQLGateway, ReadsTheOperationNameFromItsText) {
    EXPECT_EQ(LocalBackend::operationNameFromQuery("query GetOrders { a }"), "GetOrders");
    EXPECT_EQ(LocalBackend::operationNameFromQuery("\n# c\nmutation Login($u: String) { a }"), "Login");
    EXPECT_EQ(LocalBackend::operationNameFromQuery("{ a }"), "");
    EXPECT_EQ(LocalBackend::operationNameFromQuery("query { a }"), "");
}

}  // namespace

}  // namespace local_backend_test
