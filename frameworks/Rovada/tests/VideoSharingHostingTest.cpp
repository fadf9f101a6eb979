// VideoSharingHostingTest.cpp — the video host's client against the local back end (token check,
// video record, nearest rendition, headers) and the download-link mutation.
#include <Rovada/BrandSettings.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/VideoHosting.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sdk/data/Keychain.h>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace video_sharing_hosting_test {

using namespace Rovada;

namespace {

// Gives each test its own local server playing both the video host and the content service. SetUp
// clears old state, starts the server, and only then publishes its address through two environment
// variables; TearDown undoes this in reverse. Tests send real requests and then read the server's
// log to see what arrived.
class VideoSharingHosting : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting first also drops video credentials that an earlier test may have kept, so no
        // test starts with another one's token.
        RovadaServices::reset();
        std::string error;
        // A failed start stops SetUp here, and the test framework then skips the test body but
        // still runs TearDown, so the clean-up must cope with a server that never started.
        ASSERT_TRUE(backend.start(error)) << error;
        setenv("ZV_INFO_ROVADA_VIDEO_HOST_URL", (backend.baseURL() + "/video-host").c_str(), 1);
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/rovada-content").c_str(), 1);
        RovadaServices::environment = RovadaEnvironment::mock;
    }
    void TearDown() override {
        backend.stop();
        unsetenv("ZV_INFO_ROVADA_VIDEO_HOST_URL");
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
        RovadaServices::reset();
    }

    // Holds what the completion delivered. Both members empty is what a caller of fetch gets when
    // no answer arrived in time.
    struct Outcome {
        std::optional<VimeoVideoFile> file;
        std::optional<sdk::Error> error;
    };
    // Turns the asynchronous request into a plain call: it starts the request, runs the main queue
    // until the completion has been stored, and returns it. The service is held by a local
    // pointer, so it stays alive for the whole wait.
    Outcome fetch(const std::string& token, const std::string& path, std::int64_t height) {
        auto service = VimeoApiService::make(VimeoCredentials{"id", "secret", token});
        std::optional<Outcome> outcome;
        service->requestVideoFileFor(path, height, [&](std::optional<VimeoVideoFile> f, std::optional<sdk::Error> e) {
            // Both values are copied into the queued block, because the completion's own arguments
            // are gone by the time the main queue runs it.
            sdk::DispatchQueue::main().async([&outcome, f, e] { outcome = Outcome{f, e}; });
        });
        // This has to be the non-fatal form: the fatal one returns without a value and does not
        // compile in a function that returns something.
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
        // If the wait ran out, an empty outcome is returned instead of reading an optional that
        // holds nothing.
        return outcome.value_or(Outcome{});
    }
    // Fetches the server's list of the requests made to the video host, oldest first. It reads the
    // log at that moment, so it belongs after the calls under test.
    nlohmann::json received() {
        httplib::Client control = backend.testClient();
        return nlohmann::json::parse(control.Get("/video-host/test/received")->body, nullptr, false)["received"];
    }

    LocalBackend::Server backend{LocalBackend::LocalBackendConfig::defaults()};
};

TEST_F(VideoSharingHosting, AValidTokenGivesTheNearestRendition) {
    auto outcome = fetch("local-video-token", "/videos/123456", 400);
    ASSERT_FALSE(outcome.error);
    ASSERT_TRUE(outcome.file);
    // The height asked for need not exist: 360 is chosen for 400, being only 40 away.
    EXPECT_EQ(outcome.file->height, 360);
    EXPECT_EQ(outcome.file->link, "https://videos.example/360.mp4");
    const auto requests = received();
    // One fetch costs two requests, and their order matters: the token is verified before the
    // video's record is asked for.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["path"], "/video-host/oauth/verify");
    EXPECT_EQ(requests[1]["path"], "/video-host/videos/123456");
    // The host answers only its own token: both calls carried it.
    EXPECT_EQ(requests[0]["status"], 200);
    EXPECT_EQ(requests[1]["status"], 200);
    EXPECT_FALSE(requests[1].contains("authorization")) << "no token is recorded";
}

TEST_F(VideoSharingHosting, ARejectedTokenIsAGenericErrorWithoutAVideoRequest) {
    auto outcome = fetch("wrong", "/videos/123456", 720);
    ASSERT_TRUE(outcome.error);
    // The caller sees one fixed text, not the host's own message or status.
    EXPECT_EQ(outcome.error->localizedDescription, "GENERIC_ERROR");
    EXPECT_FALSE(outcome.file);
    const auto requests = received();
    // The refusal with 401 ends the exchange: a second entry here would mean that the video was
    // requested with a token already turned down.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["status"], 401);
}

TEST_F(VideoSharingHosting, APathCannotClimbOutOfTheApi) {
    VimeoApiClient client(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()), {"id", "", "t"});
    // Resolved, the first pair of dots would undo "videos" and the second would leave the host's
    // own prefix. No request is made at all, in place of one with a tidied path.
    EXPECT_FALSE(client.makeRequest("/videos/../../test/received"));
    auto request = client.makeRequest("/videos/42");
    ASSERT_TRUE(request);
    // The path is added behind the configured address, whose "/video-host" part is kept.
    EXPECT_EQ(request->url->absoluteString(), backend.baseURL() + "/video-host/videos/42");
    EXPECT_EQ(request->value("Authorization"), "Bearer t");
    // Local caches are bypassed, so a reply comes from the host each time.
    EXPECT_EQ(request->cachePolicy, sdk::URLRequestCachePolicy::reloadIgnoringLocalCacheData);
    const auto agent = request->value("User-Agent");
    ASSERT_TRUE(agent);
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test that leaves the rest of the text open.
    EXPECT_EQ(agent->rfind("Rovada/", 0), 0u);
    sdk::URLRequest withAgent(*sdk::URL::fromString("https://x.example/"));
    withAgent.setValue("App/1", "User-Agent");
    // An agent that is already set is kept in front, with the client's own added after a space, so
    // neither is lost.
    EXPECT_EQ(VimeoHeaderHelper({"id", "secret", "t"}).setup(withAgent).value("User-Agent"), "App/1 " + *agent);
}

TEST(VideoSharingRenditions, TheNearestHeightWinsAndTheFirstOfEqualsIsTaken) {
    // Builds a rendition with just the two members that matter here; the link serves as a name to
    // tell which one was chosen.
    auto file = [](std::optional<std::int64_t> height, std::string link) {
        VimeoVideoFile f;
        f.height = height;
        f.link = std::move(link);
        return f;
    };
    // A tie: 720 and 1080 are both 180 away from 900, and the earlier entry is taken.
    EXPECT_EQ(VimeoApiService::filter({file(720, "a"), file(1080, "b")}, 900)->link, "a");
    EXPECT_EQ(VimeoApiService::filter({file(1080, "a"), file(540, "b"), file(360, "c")}, 360)->link, "c");
    // The distances from 400 are 680, 140 and 40, so the last entry wins although a taller one
    // comes first. Neither list order nor size decides, only the distance.
    EXPECT_EQ(VimeoApiService::filter({file(1080, "a"), file(540, "b"), file(360, "c")}, 400)->link, "c");
    // A rendition of unknown height is never a candidate, even when it is the only one; the result
    // is then as empty as for an empty list.
    EXPECT_FALSE(VimeoApiService::filter({file(std::nullopt, "a")}, 400));
    EXPECT_FALSE(VimeoApiService::filter({}, 400));
}

TEST_F(VideoSharingHosting, TheDownloadLinkMutationAndItsReply) {
    EXPECT_EQ(VideoDownloadLinkRequest("123456789").query(),
              R"({"query":"mutation{createVideoDownloadLink(idVimeo: \"123456789\")}"})");
    // An id that would end its string stays inside it.
    const auto hostile = nlohmann::json::parse(VideoDownloadLinkRequest("12\") { x }").query(), nullptr, false);
    // With exceptions turned off, the parser marks bad text as discarded, so this line shows that
    // the quote in the id did not break the JSON.
    ASSERT_FALSE(hostile.is_discarded());
    // The id's quote is escaped twice, once for the GraphQL string and once for the JSON around
    // it. Decoding the JSON removes one layer, and the backslash still seen here is the other,
    // which keeps the quote inside the argument.
    EXPECT_EQ(hostile["query"].get<std::string>(), R"(mutation{createVideoDownloadLink(idVimeo: "12\") { x }")})");
    VideoDownloadLinkProvider provider(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()));
    std::vector<VideoDownloadLinkResult> results;
    // Results are gathered in a list on the main queue, as that is the queue the wait below runs.
    provider.getVideoDownloadLink("123456", [&](VideoDownloadLinkResult r) {
        sdk::DispatchQueue::main().async([&results, r] { results.push_back(r); });
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return results.size() == 1; }));
    ASSERT_TRUE(results[0]);
    // The local back end hands out the address of the movie it serves itself.
    const auto& link = results[0].value().data.createVideoDownloadLink;
    // Only the start and the end of the address are checked, because the port in between belongs
    // to the running server.
    EXPECT_EQ(link.rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(link.substr(link.size() - std::string_view("/cms/media/lanzamiento.mp4").size()), "/cms/media/lanzamiento.mp4");
    // A reply whose data is null counts as a failed decode, not as an empty link.
    EXPECT_FALSE(sdk::json::decodeText<RovadaCore::NestedDataResponse<VideoDownloadLinkResponse>>(R"({"data":null})"));
}

}  // namespace

namespace {
TEST(VideoSharingCredentials, TheThreeValuesAreKeptUnderTheSettingsKeys) {
    // No settings at all give no credentials, which is different from settings with gaps, as the
    // rows below show.
    EXPECT_FALSE(VimeoCredentials::make(std::nullopt));
    struct Case {
        const char* name;
        VIMEOData data;
        VimeoCredentials expected;
    };
    // Values that are missing become empty strings, so even a single known value yields
    // credentials. Callers cannot take their presence as proof of a usable token.
    const Case cases[] = {
        {"all three", VIMEOData{"id", "secret", "tok"}, VimeoCredentials{"id", "secret", "tok"}},
        {"only the token", VIMEOData{std::nullopt, std::nullopt, "tok"}, VimeoCredentials{"", "", "tok"}},
        {"only the identifier", VIMEOData{"id", std::nullopt, std::nullopt}, VimeoCredentials{"id", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto credentials = VimeoCredentials::make(c.data);
        ASSERT_TRUE(credentials);
        EXPECT_EQ(*credentials, c.expected);
        nlohmann::json json = *credentials;
        EXPECT_EQ(json, (nlohmann::json{{"clientId", c.expected.clientIdentifier},
                                        {"clientSecret", c.expected.clientSecret},
                                        {"clientToken", c.expected.accessToken}}));
        // Writing and reading back must give an equal value, empty strings included, since those
        // are written out as well.
        EXPECT_EQ(json.get<VimeoCredentials>(), *credentials);
    }
    // Decoding needs all three keys.
    EXPECT_FALSE(sdk::json::decodeText<VimeoCredentials>(R"({"clientId":"i","clientToken":"t"})"));
    EXPECT_TRUE(sdk::json::decodeText<VimeoCredentials>(R"({"clientId":"i","clientSecret":"s","clientToken":"t"})"));
}
}  // namespace

namespace {

// Builds a settings list in which only the brand's name and its video values are set; all other
// members keep their defaults.
std::vector<BrandSettings> settingsWith(std::vector<std::pair<std::string, VIMEOData>> brands) {
    std::vector<BrandSettings> list;
    for (auto& [brand, vimeo] : brands) {
        BrandSettings element;
        element.brand = brand;
        element.vimeo = vimeo;
        list.push_back(element);
    }
    return list;
}

// Reads a whole file as raw bytes, without any line-end conversion. A file that cannot be opened
// gives an empty string and no error, so callers have to rule that out themselves.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(VideoSharingHosting, TheTokenIsKeptInTheSecureStoreAndServesANewClientAfterARestart) {
    VideoCredentials::shared().update(
        settingsWith({{"ZODOD", VIMEOData{"vid", "client-secret-value", "local-video-token"}}, {"VIVOZI", VIMEOData{"v2", std::nullopt, "t2"}}}));

    // The store is sealed: neither the token nor the secret is readable in its file.
    const auto folder = std::filesystem::path(sdk::test::dataRoot()) / "Library" / "Keychains";
    const auto sealed = fileText(folder / "keychain.db");
    // Without this check the two searches below would pass on a missing or empty file and prove
    // nothing.
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.find("local-video-token"), std::string::npos);
    EXPECT_EQ(sealed.find("client-secret-value"), std::string::npos);
    auto kept = VideoCredentials::shared().forBrand(RovadaCore::Brand::zodod);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->clientSecret, "client-secret-value");

    // A restart reads the store again; a client made from what it holds reaches the host.
    sdk::Keychain::resetForTesting();
    // The credentials were asked for once already, so the reset in between is what makes this
    // second read depend on the stored file.
    kept = VideoCredentials::shared().forBrand(RovadaCore::Brand::zodod);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->clientId, "vid");
    EXPECT_EQ(kept->clientToken, "local-video-token");
    const auto credentials = VimeoCredentials::make(kept);
    ASSERT_TRUE(credentials);
    // Only the token read back from the store is passed on, so a good answer from the host shows
    // that it survived unchanged.
    auto outcome = fetch(credentials->accessToken, "/videos/123456", 720);
    EXPECT_FALSE(outcome.error);
    EXPECT_TRUE(outcome.file);
    EXPECT_EQ(received()[0]["status"], 200) << "the host took the kept token";
    EXPECT_EQ(VideoCredentials::shared().forBrand(RovadaCore::Brand::vivozi)->clientToken, "t2");
    // A brand that was never in the settings has no credentials; it does not fall back to another
    // brand's.
    EXPECT_FALSE(VideoCredentials::shared().forBrand(RovadaCore::Brand::home));
}

TEST_F(VideoSharingHosting, ANewReplyReplacesTheKeptTokensAndSigningOutRemovesThem) {
    VideoCredentials::shared().update(settingsWith({{"ZODOD", VIMEOData{"a", std::nullopt, "old"}}, {"VIVOZI", VIMEOData{"b", std::nullopt, "x"}}}));
    // This second list leaves out one of the two brands. An update replaces the whole set instead
    // of merging into it, so that brand's token has to disappear.
    VideoCredentials::shared().update(settingsWith({{"ZODOD", VIMEOData{"a", std::nullopt, "new"}}}));
    EXPECT_EQ(VideoCredentials::shared().forBrand(RovadaCore::Brand::zodod)->clientToken, "new");
    EXPECT_FALSE(VideoCredentials::shared().forBrand(RovadaCore::Brand::vivozi));

    // Other items of the store are left alone.
    auto keychain = sdk::Keychain::shared();
    // An item under a foreign service name stands in for what other parts of a program keep in the
    // same store.
    ASSERT_EQ(keychain->set(sdk::KeychainQuery{"other.service", "user", {}}, std::string_view("kept")), sdk::KeychainStatus::success);
    // Resetting the services is the step that removes the kept credentials.
    RovadaServices::reset();
    EXPECT_FALSE(VideoCredentials::shared().forBrand(RovadaCore::Brand::zodod));
    sdk::Keychain::resetForTesting();
    // Asked again after the store has been reopened: the removal must have reached the stored
    // data, or the old token would come back with the next start.
    EXPECT_FALSE(VideoCredentials::shared().forBrand(RovadaCore::Brand::zodod));
    EXPECT_EQ(sdk::Keychain::shared()->readString(sdk::KeychainQuery{"other.service", "user", {}}), "kept");

    VideoCredentials::shared().update(settingsWith({{"ZODOD", VIMEOData{"a", std::nullopt, "again"}}}));
    // Clearing works on its own too, without a reset of all services.
    VideoCredentials::shared().clear();
    EXPECT_FALSE(VideoCredentials::shared().forBrand(RovadaCore::Brand::zodod));
}

}  // namespace video_sharing_hosting_test
