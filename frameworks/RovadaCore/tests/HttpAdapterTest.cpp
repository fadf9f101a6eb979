// HttpAdapterTest.cpp — request building, and the adapter over the real URL session against a
// server on 127.0.0.1: methods, headers, bodies, statuses, transport errors and decoding.
#include <RovadaCore/HttpAdapter.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/RawServer.h>
#include <sdk/testing/Testing.h>

namespace http_adapter_test {

using namespace RovadaCore;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

namespace {

struct Reply {
    std::string name;
    bool operator==(const Reply&) const = default;
};
void from_json(const nlohmann::json& j, Reply& r) { sdk::json::require(j, "name", r.name); }

class TestRequest final : public Request {
public:
    std::optional<sdk::URL> address;
    HttpMethod verb = HttpMethod::get;
    HTTPHeaders fields;
    std::optional<QueryParameters> query;
    std::optional<sdk::Data> payload;

    std::optional<sdk::URL> url() const override { return address; }
    HttpMethod method() const override { return verb; }
    HTTPHeaders headers() const override { return fields; }
    std::optional<QueryParameters> parameters() const override { return query; }
    std::optional<sdk::Data> body() const override { return payload; }
};

class TestREST final : public RESTRequest {
public:
    explicit TestREST(std::string base) : base_(std::move(base)) {}
    std::string endpoint() const override { return "/items?page=2&q=a%20b"; }
    std::optional<sdk::URL> url() const override { return sdk::URL::fromString(base_ + endpoint()); }
    HTTPHeaders headers() const override { return {{"x-api-key", "k"}}; }

private:
    std::string base_;
};

class TestGraphQL final : public GraphQLRequest {
public:
    explicit TestGraphQL(std::string url) : url_(std::move(url)) {}
    std::string query() const override { return R"({"query":"query GetHome { home { name } }"})"; }
    std::optional<sdk::URL> url() const override { return sdk::URL::fromString(url_); }
    HTTPHeaders headers() const override { return {{"Content-Type", "application/json"}}; }

private:
    std::string url_;
};

TestRequest request(const std::string& url, HttpMethod method = HttpMethod::get) {
    TestRequest r;
    r.address = sdk::URL::fromString(url);
    r.verb = method;
    return r;
}

HttpAdapter adapter() { return HttpAdapter::makeDefault(); }

// Waits (draining the main queue) until a completion arrived, and checks it arrived once and
// off the caller's stack.
template <class R>
struct Waiter {
    std::mutex mutex;
    std::optional<R> value;
    std::atomic<int> calls{0};
    std::function<void(R)> completion() {
        return [this](R r) {
            std::lock_guard lock(mutex);
            ++calls;
            value.emplace(std::move(r));
        };
    }
    R wait() {
        sdk::test::runMainQueueUntil([&] {
            std::lock_guard lock(mutex);
            return value.has_value();
        });
        std::lock_guard lock(mutex);
        EXPECT_EQ(calls.load(), 1);
        return *value;
    }
};

using Decoded = sdk::Result<Reply, HttpRequestError>;
using NoReply = sdk::Result<sdk::Unit, HttpAdapterError>;
using Bytes = sdk::Result<sdk::Data, HttpAdapterError>;

const HttpAdapterError* adapterError(const Decoded& r) {
    return r.isFailure() ? r.error().adapterError() : nullptr;
}

// A session that answers with whatever it is told, without a network.
class ScriptedSession final : public URLSessionProtocol {
public:
    std::optional<sdk::Data> data;
    std::shared_ptr<const sdk::URLResponse> response;
    std::optional<sdk::Error> error;

    class Task final : public URLSessionDataTaskProtocol {
    public:
        std::function<void()> run;
        sdk::URLSessionTask::State current = sdk::URLSessionTask::State::suspended;
        sdk::URLSessionTask::State state() const override { return current; }
        void resume() override {
            current = sdk::URLSessionTask::State::completed;
            if (run) run();
        }
        void cancel() override {}
    };

    std::shared_ptr<URLSessionDataTaskProtocol> task(const sdk::URLRequest&, CompletionHandler handler) override {
        return make(std::move(handler));
    }
    std::shared_ptr<URLSessionDataTaskProtocol> task(const sdk::URL&, CompletionHandler handler) override {
        return make(std::move(handler));
    }

private:
    std::shared_ptr<Task> make(CompletionHandler handler) {
        auto task = std::make_shared<Task>();
        task->run = [this, handler] { handler(data, response, error); };
        return task;
    }
};

std::shared_ptr<const sdk::URLResponse> httpResponse(int status) {
    return std::make_shared<sdk::HTTPURLResponse>(*sdk::URL::fromString("http://127.0.0.1/x"), status, "HTTP/1.1",
                                                  sdk::HTTPHeaderFields{});
}

}  // namespace

TEST(HttpMethod, RawValuesAndMethodTexts) {
    EXPECT_EQ(httpMethod::rawValue(HttpMethod::delete_), "delete");
    EXPECT_EQ(httpMethod::fromRawValue("post"), HttpMethod::post);
    EXPECT_FALSE(httpMethod::fromRawValue("POST").has_value());
    EXPECT_EQ(httpMethod::fromMethod("POST"), HttpMethod::post);
    EXPECT_EQ(httpMethod::fromMethod("Patch"), HttpMethod::patch);
    EXPECT_FALSE(httpMethod::fromMethod("HEAD").has_value());
}

TEST(Request, BuildsTheURLRequest) {
    auto get = request("http://127.0.0.1:1/items");
    get.query = QueryParameters{{"shopId", "123"}};
    auto built = get.asURLRequest();
    ASSERT_TRUE(built);
    EXPECT_EQ(built->url->absoluteString(), "http://127.0.0.1:1/items?shopId=123");
    EXPECT_EQ(built->httpMethod, "get");
    EXPECT_FALSE(built->httpBody);
    EXPECT_EQ(built->timeoutInterval, 60.0);
    EXPECT_EQ(built->cachePolicy, sdk::URLRequestCachePolicy::useProtocolCachePolicy);
    EXPECT_TRUE(built->allHTTPHeaderFields.empty());

    // A value is encoded once: a percent sign is written %25, never %2525.
    auto encoded = request("http://127.0.0.1:1/items");
    encoded.query = QueryParameters{{"q", "a b&c=100%"}};
    EXPECT_EQ(encoded.asURLRequest()->url->absoluteString(), "http://127.0.0.1:1/items?q=a%20b%26c%3D100%25");

    // Without parameters the address's own query is removed; with them, the parameters are the query.
    TestREST rest("http://127.0.0.1:1");
    auto restBuilt = rest.asURLRequest();
    ASSERT_TRUE(restBuilt);
    EXPECT_EQ(restBuilt->url->absoluteString(), "http://127.0.0.1:1/items");
    EXPECT_FALSE(restBuilt->url->query().has_value());
    auto replaced = request("http://127.0.0.1:1/items?page=2");
    replaced.query = QueryParameters{{"shopId", "123"}};
    EXPECT_EQ(replaced.asURLRequest()->url->absoluteString(), "http://127.0.0.1:1/items?shopId=123");
    auto postWithQuery = request("http://127.0.0.1:1/items?page=2", HttpMethod::post);
    EXPECT_EQ(postWithQuery.asURLRequest()->url->absoluteString(), "http://127.0.0.1:1/items");
    EXPECT_EQ(restBuilt->httpMethod, "get");
    EXPECT_EQ(restBuilt->value("x-api-key"), "k");

    auto none = request("http://127.0.0.1:1/x");
    none.address.reset();
    EXPECT_FALSE(none.asURLRequest());

    auto post = request("http://127.0.0.1:1/x", HttpMethod::post);
    post.payload = sdk::Data{'{', '}'};
    post.fields = {{"Authorization", "Bearer t"}};
    auto postBuilt = post.asURLRequest();
    EXPECT_EQ(postBuilt->httpMethod, "post");
    EXPECT_EQ(postBuilt->httpBody, post.payload);
    EXPECT_EQ(postBuilt->value("Authorization"), "Bearer t");
}

TEST(Request, GraphQLBodyIsTheQueryTextUnchanged) {
    TestGraphQL graphQL("http://127.0.0.1:1/graphql");
    auto built = graphQL.asURLRequest();
    ASSERT_TRUE(built);
    EXPECT_EQ(built->httpMethod, "post");
    const std::string query = graphQL.query();
    EXPECT_EQ(built->httpBody, sdk::Data(query.begin(), query.end()));
    EXPECT_FALSE(built->url->query().has_value());
    EXPECT_EQ(built->allHTTPHeaderFields.size(), 1u);
}

TEST(HttpAdapter, InvalidRequestFailsAtOnceWithoutATask) {
    auto none = request("http://127.0.0.1:1/x");
    none.address.reset();
    bool called = false;
    auto task = adapter().request(none, [&](NoReply r) {
        called = true;
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().kind(), HttpAdapterError::Case::invalidURLRequest);
        EXPECT_EQ(r.error().code(), 2);
    });
    EXPECT_TRUE(called);  // before returning, on the caller's thread
    EXPECT_EQ(task, nullptr);
    bool decodedCalled = false;
    EXPECT_EQ(adapter().request<Reply>(none, [&](Decoded) { decodedCalled = true; }), nullptr);
    EXPECT_TRUE(decodedCalled);
}

TEST(HttpAdapter, SendsMethodHeadersAndBodyAndDecodesTheReply) {
    LocalServer server;
    server.route("POST", "/graphql", CannedResponse::json(R"({"data":{"name":"home"},"errors":[]})"));
    TestGraphQL graphQL(server.url("/graphql"));
    Waiter<sdk::Result<NestedDataResponse<Reply>, HttpRequestError>> waiter;
    auto task = adapter().request<NestedDataResponse<Reply>>(graphQL, waiter.completion());
    ASSERT_NE(task, nullptr);
    auto result = waiter.wait();
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.value().data, Reply{"home"});
    auto received = server.lastRequest();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->method, "POST");
    EXPECT_EQ(received->body, graphQL.query());
    EXPECT_EQ(received->header("Content-Type"), "application/json");
    EXPECT_EQ(received->query, "");
}

TEST(HttpAdapter, StatusesByMethod) {
    LocalServer server;
    struct Case { std::string_view name; HttpMethod method; int status; bool decodedSucceeds; bool noReplySucceeds; };
    const Case cases[] = {
        {"post 200", HttpMethod::post, 200, true, true},
        {"post 201", HttpMethod::post, 201, true, true},
        {"post 226", HttpMethod::post, 226, true, true},
        {"post 227", HttpMethod::post, 227, false, true},
        {"post 400", HttpMethod::post, 400, false, false},
        {"get 200", HttpMethod::get, 200, true, true},
        {"get 201", HttpMethod::get, 201, false, true},
        {"put 204", HttpMethod::put, 204, false, true},
        {"get 404", HttpMethod::get, 404, false, false},
        {"delete 500", HttpMethod::delete_, 500, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/status/" + std::to_string(c.status);
        server.route("*", path, CannedResponse::json(R"({"name":"x"})", c.status));
        auto r = request(server.url(path), c.method);
        Waiter<Decoded> decoded;
        adapter().request<Reply>(r, decoded.completion());
        auto d = decoded.wait();
        EXPECT_EQ(d.isSuccess(), c.decodedSucceeds);
        if (!c.decodedSucceeds) {
            const auto* e = adapterError(d);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->kind(), HttpAdapterError::Case::statusError);
            EXPECT_EQ(e->code(), c.status);
            EXPECT_EQ(e->errorDescription(), sdk::HTTPURLResponse::localizedString(c.status));
        }
        Waiter<NoReply> noReply;
        adapter().request(r, noReply.completion());
        EXPECT_EQ(noReply.wait().isSuccess(), c.noReplySucceeds);
    }
}

TEST(HttpAdapter, UnauthorizedForEveryForm) {
    LocalServer server;
    server.route("*", "/secret", CannedResponse::json(R"({"name":"x"})", 401));
    for (auto method : {HttpMethod::get, HttpMethod::post}) {
        auto r = request(server.url("/secret"), method);
        Waiter<Decoded> decoded;
        adapter().request<Reply>(r, decoded.completion());
        auto d = decoded.wait();
        ASSERT_NE(adapterError(d), nullptr);
        EXPECT_EQ(adapterError(d)->kind(), HttpAdapterError::Case::unauthorized);
        EXPECT_EQ(adapterError(d)->code(), 7);
        EXPECT_EQ(adapterError(d)->errorDescription(), "unauthorized");
    }
    Waiter<Bytes> data;
    adapter().dataTask(*sdk::URL::fromString(server.url("/secret")), data.completion());
    auto b = data.wait();
    ASSERT_TRUE(b.isFailure());
    EXPECT_EQ(b.error().kind(), HttpAdapterError::Case::unauthorized);
}

TEST(HttpAdapter, EmptyOrMalformedReplyFailsWithTheDecodersError) {
    LocalServer server;
    server.route("GET", "/empty", CannedResponse::empty(200));
    server.route("GET", "/html", CannedResponse::text("<html>"));
    server.route("GET", "/wrong", CannedResponse::json(R"({"title":"x"})"));
    for (std::string path : {"/empty", "/html", "/wrong"}) {
        SCOPED_TRACE(path);
        Waiter<Decoded> decoded;
        adapter().request<Reply>(request(server.url(path)), decoded.completion());
        auto d = decoded.wait();
        ASSERT_TRUE(d.isFailure());
        EXPECT_NE(d.error().decodingError(), nullptr);
    }
}

TEST(HttpAdapter, DataTaskSkipsTheStatusCheck) {
    LocalServer server;
    server.route("GET", "/missing", CannedResponse::text("not here", 404));
    Waiter<Bytes> waiter;
    auto task = adapter().dataTask(*sdk::URL::fromString(server.url("/missing")), waiter.completion());
    ASSERT_NE(task, nullptr);
    auto result = waiter.wait();
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(std::string(result.value().begin(), result.value().end()), "not here");
}

TEST(HttpAdapter, CancelledCallFailsWithCancelled) {
    LocalServer server;
    CannedResponse slow = CannedResponse::json(R"({"name":"x"})");
    slow.delaySeconds = 5;
    server.route("GET", "/slow", slow);
    Waiter<Decoded> waiter;
    auto task = adapter().request<Reply>(request(server.url("/slow")), waiter.completion());
    ASSERT_NE(task, nullptr);
    task->cancel();
    auto d = waiter.wait();
    ASSERT_NE(adapterError(d), nullptr);
    EXPECT_EQ(adapterError(d)->kind(), HttpAdapterError::Case::cancelled);
    EXPECT_EQ(adapterError(d)->code(), 4);
}

TEST(HttpAdapter, TransportFailureWithoutAnswerDropsTheTransportError) {
    std::string closedURL;
    {
        LocalServer server;
        closedURL = server.url("/gone");
    }
    Waiter<NoReply> waiter;
    adapter().request(request(closedURL, HttpMethod::post), waiter.completion());
    auto r = waiter.wait();
    ASSERT_TRUE(r.isFailure());
    EXPECT_EQ(r.error().kind(), HttpAdapterError::Case::unableToGetResponse);
    EXPECT_EQ(r.error().code(), 1);
    EXPECT_FALSE(r.error().transportError());
    EXPECT_EQ(r.error(), HttpAdapterError::unableToGetResponse());
}

// What a person reads of a failed call: a server that never answers (a hang, a connection reset
// or closed before any answer) is a bad response, as the platform describes it; a transfer broken
// after the answer began hands the transport's own error on (a body cut short or reset, a body
// past the limit of a JSON answer when a server answers 100 MB).
TEST(HttpAdapter, ABrokenTransferIsToldFromNoAnswer) {
    LocalServer server;
    auto slow = CannedResponse::json(R"({"name":"x"})");
    slow.delaySeconds = 30;  // cut short when the server stops
    server.route("GET", "/hang", slow);
    sdk::test::RawServer cut("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 200\r\n\r\n{\"name\":");
    CannedResponse huge;
    huge.streamedBodyLength = std::size_t{100} << 20;
    huge.announceStreamedLength = true;
    server.route("GET", "/huge", huge);
    sdk::test::RawServer cutByReset("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 200\r\n\r\n{\"name\":",
                                    sdk::test::RawServer::Ending::reset);
    sdk::test::RawServer reset("", sdk::test::RawServer::Ending::reset);  // reads the request and resets
    sdk::test::RawServer closed("");  // reads the request and closes the connection

    struct Case {
        const char* name;
        std::string url;
        long transportCode;
        bool handedOn;
        std::string description;
    };
    const Case cases[] = {
        {"hang", server.url("/hang"), sdk::URLError::timedOut, false, "The server returned a bad response."},
        {"reset", reset.url("http", "/reset"), sdk::URLError::networkConnectionLost, false, "The server returned a bad response."},
        {"closed", closed.url("http", "/closed"), sdk::URLError::networkConnectionLost, false, "The server returned a bad response."},
        {"cut short", cut.url("http", "/cut"), sdk::URLError::networkConnectionLost, true, "The network connection was lost."},
        {"reset in the body", cutByReset.url("http", "/cut"), sdk::URLError::networkConnectionLost, true,
         "The network connection was lost."},
        {"100 MB", server.url("/huge"), sdk::URLError::dataLengthExceedsMaximum, true, "resource exceeds maximum size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Waiter<Decoded> decoded;
        adapter().request<Reply>(ReadyURLRequest(sdk::URLRequest(*sdk::URL::fromString(c.url),
                                                                 sdk::URLRequestCachePolicy::useProtocolCachePolicy, 0.5)),
                                 decoded.completion());
        const auto d = decoded.wait();
        ASSERT_NE(adapterError(d), nullptr);
        const HttpAdapterError& error = *adapterError(d);
        // Before any answer: unableToGetResponse; after it began: the transport's error itself.
        EXPECT_EQ(error.kind(), c.handedOn ? HttpAdapterError::Case::transport : HttpAdapterError::Case::unableToGetResponse);
        EXPECT_EQ(error.code(), c.handedOn ? static_cast<int>(c.transportCode) : 1);
        // Without an answer the transport's error is dropped; after it began it is handed on.
        EXPECT_EQ(error.transportError().has_value(), c.handedOn);
        if (c.handedOn) {
            EXPECT_EQ(error.transportError()->code, c.transportCode);
            EXPECT_EQ(error.asError().code, c.transportCode);
        }
        EXPECT_EQ(error.handsOnTransportError(), c.handedOn);
        EXPECT_EQ(error.errorDescription(), c.description);
        EXPECT_EQ(error.asError().localizedDescription, c.description);
        EXPECT_EQ(error.asError().domain, c.handedOn ? std::string(sdk::URLError::domain) : std::string(HttpAdapterError::errorDomain));

        // A call that wants no reply reads no body: once a 2xx status came, it succeeds however the
        // transfer ended (the limit only stops the reading); with no answer at all it fails.
        Waiter<NoReply> noReply;
        adapter().request(ReadyURLRequest(sdk::URLRequest(*sdk::URL::fromString(c.url),
                                                          sdk::URLRequestCachePolicy::useProtocolCachePolicy, 0.5)),
                          noReply.completion());
        const auto n = noReply.wait();
        if (c.handedOn) {
            EXPECT_TRUE(n.isSuccess());
        } else {
            ASSERT_TRUE(n.isFailure());
            EXPECT_EQ(n.error().kind(), HttpAdapterError::Case::unableToGetResponse);
            EXPECT_FALSE(n.error().transportError());
            EXPECT_EQ(n.error().errorDescription(), c.description);
        }
    }
}

// The no-reply form goes by the status alone: a 2xx whose body then broke is the server's yes (so a
// caller that keeps unsent events does not send a taken one twice); a refusal whose body broke
// stays the refusal.
TEST(HttpAdapter, ANoReplyCallGoesByItsStatusWhenTheBodyBreaks) {
    const std::string cutBody = "Content-Type: application/json\r\nContent-Length: 200\r\n\r\n{\"name\":";
    struct Case {
        const char* name;
        std::string statusLine;
        HttpMethod method;
        std::optional<int> refusedWith;  // absent: success
    };
    const Case cases[] = {
        {"GET 200", "HTTP/1.1 200 OK\r\n", HttpMethod::get, std::nullopt},
        {"POST 201", "HTTP/1.1 201 Created\r\n", HttpMethod::post, std::nullopt},
        {"PUT 204", "HTTP/1.1 204 No Content\r\n", HttpMethod::put, std::nullopt},
        {"POST 500", "HTTP/1.1 500 Internal Server Error\r\n", HttpMethod::post, 500},
        {"GET 404", "HTTP/1.1 404 Not Found\r\n", HttpMethod::get, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::test::RawServer cut(c.statusLine + cutBody, sdk::test::RawServer::Ending::reset);
        Waiter<NoReply> waiter;
        adapter().request(request(cut.url("http", "/events"), c.method), waiter.completion());
        const auto r = waiter.wait();
        if (!c.refusedWith) {
            EXPECT_TRUE(r.isSuccess());
            continue;
        }
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().kind(), HttpAdapterError::Case::statusError);
        EXPECT_EQ(r.error().code(), *c.refusedWith);
    }
}

TEST(HttpAdapter, SortsSessionOutcomes) {
    auto noInternet = HttpAdapter::handleResponse("get", sdk::Data{'x'}, httpResponse(200),
                                                  sdk::Error{sdk::URLError::domain, sdk::URLError::notConnectedToInternet, "", {}});
    EXPECT_EQ(noInternet.error, HttpAdapterError::noInternet());
    EXPECT_FALSE(noInternet.data);
    EXPECT_EQ(noInternet.error->code(), 3);
    auto notHTTP = HttpAdapter::handleResponse("get", sdk::Data{'x'},
                                               std::make_shared<sdk::URLResponse>(std::nullopt, std::nullopt, 0, std::nullopt),
                                               std::nullopt);
    EXPECT_EQ(notHTTP.error, HttpAdapterError::unableToGetResponse());
    auto textMethod = HttpAdapter::handleResponse("POST", sdk::Data{'x'}, httpResponse(204), std::nullopt);
    EXPECT_FALSE(textMethod.error);
    auto unknownMethod = HttpAdapter::handleResponse("head", sdk::Data{'x'}, httpResponse(204), std::nullopt);
    ASSERT_TRUE(unknownMethod.error);
    EXPECT_EQ(unknownMethod.error->code(), 204);
    EXPECT_EQ(unknownMethod.data, sdk::Data{'x'});  // bytes and response handed on beside the error
}

TEST(HttpAdapter, ReplyWithNeitherBytesNorErrorIsAnEmptyResponse) {
    auto session = std::make_shared<ScriptedSession>();
    session->response = httpResponse(200);
    HttpAdapter scripted(session, nullptr);
    Waiter<Decoded> decoded;
    scripted.request<Reply>(request("http://127.0.0.1:1/x"), decoded.completion());
    auto d = decoded.wait();
    ASSERT_NE(adapterError(d), nullptr);
    EXPECT_EQ(adapterError(d)->kind(), HttpAdapterError::Case::emptyResponse);
    EXPECT_EQ(adapterError(d)->code(), 5);
    Waiter<Bytes> data;
    scripted.dataTask(*sdk::URL::fromString("http://127.0.0.1:1/x"), data.completion());
    EXPECT_EQ(data.wait().error().kind(), HttpAdapterError::Case::emptyResponse);
    Waiter<NoReply> noReply;
    scripted.request(request("http://127.0.0.1:1/x"), noReply.completion());
    EXPECT_TRUE(noReply.wait().isSuccess());
}

TEST(HttpAdapterError, CodesAndDescriptions) {
    struct Case { HttpAdapterError error; int code; std::optional<std::string> description; };
    const Case cases[] = {
        {HttpAdapterError::statusError(503, "service unavailable"), 503, "service unavailable"},
        {HttpAdapterError::statusError(418, std::nullopt), 418, std::nullopt},
        {HttpAdapterError::unableToGetResponse(), 1, "The server returned a bad response."},
        {HttpAdapterError::invalidURLRequest(), 2, "bad URL"},
        {HttpAdapterError::noInternet(), 3, "The Internet connection appears to be offline."},
        {HttpAdapterError::cancelled(), 4, "cancelled"},
        {HttpAdapterError::emptyResponse(), 5, "zero byte resource"},
        {HttpAdapterError::unavailable(), 6, "resource unavailable"},
        {HttpAdapterError::unauthorized(), 7, "unauthorized"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseName(c.error.kind()));
        EXPECT_EQ(c.error.code(), c.code);
        EXPECT_EQ(c.error.errorDescription(), c.description);
        EXPECT_EQ(c.error.asError().code, c.code);
    }
}

// A person reads these texts: they follow the application's language as the platform's do, and a
// reply that cannot be read is described as the system describes it, its details kept aside.
TEST(HttpAdapterError, DescriptionsSpeakTheApplicationsLanguage) {
    const std::filesystem::path root = sdk::test::makeTempDir("bundle");
    std::filesystem::create_directories(root / "es.lproj");
    std::filesystem::create_directories(root / "en.lproj");
    sdk::Bundle::setMainPathForTesting(root.string());
    sdk::Bundle::setPreferredLanguages({"es-AR"});
    EXPECT_EQ(HttpAdapterError::noInternet().errorDescription(), "Parece que no hay conexión a Internet.");
    EXPECT_EQ(HttpAdapterError::unauthorized().errorDescription(), "no autorizado");
    EXPECT_EQ(HttpAdapterError::emptyResponse().asError().localizedDescription, "recurso de cero bytes");
    sdk::DecodingError missing;
    missing.kind = sdk::DecodingError::Kind::keyNotFound;
    missing.codingPath = {"data"};
    const auto unread = HttpRequestError(missing).asError();
    EXPECT_EQ(unread.code, 4865);
    EXPECT_EQ(unread.localizedDescription, "No se han podido leer los datos porque no se encuentran.");
    EXPECT_EQ(unread.userInfo.at("NSDebugDescription"), missing.description());
    EXPECT_EQ(HttpRequestError(sdk::DecodingError{}).asError().code, 4864);
    sdk::Bundle::setPreferredLanguages({});
    sdk::Bundle::setMainPathForTesting("");
}

TEST(NestedDataResponse, RequiresTheDataMember) {
    sdk::JSONDecoder decoder;
    auto ok = decoder.decode<NestedDataResponse<Reply>>(sdk::Data{});
    EXPECT_FALSE(ok);
    const std::string both = R"({"data":{"name":"n"},"errors":[{"message":"m"}]})";
    auto decoded = decoder.decode<NestedDataResponse<Reply>>(sdk::Data(both.begin(), both.end()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value().data.name, "n");
    const std::string errorsOnly = R"({"errors":[{"message":"m"}]})";
    auto failed = decoder.decode<NestedDataResponse<Reply>>(sdk::Data(errorsOnly.begin(), errorsOnly.end()));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, sdk::DecodingError::Kind::keyNotFound);
}

}  // namespace http_adapter_test
