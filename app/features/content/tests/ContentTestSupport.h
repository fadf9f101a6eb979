// ContentTestSupport.h — fakes of the content searches and the calendar for the content tests,
// and a loopback server of the pictures the screens fetch through the image loader.
#pragma once

#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/LocalServer.h>

#include "features/content/records/ZVContentService.h"
#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::content_test {

// The content tests reach no host but the loopback: a picture named by an outside address fails
// at once.
inline const bool kLoopbackOnly = [] {
    ::setenv("ZV_NET_LOOPBACK_ONLY", "1", 1);
    return true;
}();

// Serves the pictures a test names, as the image loader fetches them; others answer 404.
class PictureServer {
public:
    PictureServer() {
        server.setCatchAll([this](const sdk::test::RecordedRequest& request) {
            std::lock_guard lock(mutex_);
            auto it = files_.find(request.path);
            if (it == files_.end()) return sdk::test::CannedResponse::empty(404);
            sdk::test::CannedResponse answer;
            answer.body.assign(it->second.begin(), it->second.end());
            answer.contentType = "image/png";
            return answer;
        });
    }
    // The server's threads end before the pictures they read go, and the pictures go under the
    // lock their reads take.
    ~PictureServer() {
        server.stop();
        std::lock_guard lock(mutex_);
        files_.clear();
    }
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;
    // The address of the picture `name` ("frame.png").
    std::string url(const std::string& name) const { return server.url("/" + name); }
    void serve(const std::string& name, const sdk::Data& bytes) {
        std::lock_guard lock(mutex_);
        files_["/" + name] = bytes;
    }
    void forget(const std::string& name) {
        std::lock_guard lock(mutex_);
        files_.erase("/" + name);
    }
    sdk::test::LocalServer server;

private:
    std::mutex mutex_;
    std::map<std::string, sdk::Data> files_;
};

// Answers the master ref and the searches on the main queue, as the real service does.
class FakeContentService final : public ZVContentService {
public:
    std::optional<ZVPrismicMaster> master;
    std::optional<nlohmann::json> reply;
    bool failSearch = false;
    int masterCalls = 0;
    std::vector<std::pair<std::string, ZVPrismicRequestFilter>> searches;

    static ZVPrismicMaster masterWith(std::optional<std::string> ref) {
        ZVPrismicMaster m;
        ZVPrismicMasterRef entry;
        entry.id = "master";
        entry.ref = std::move(ref);
        m.refs = std::vector<ZVPrismicMasterRef>{entry};
        return m;
    }
    void fetchMasterRef(MasterCompletion completion) override {
        ++masterCalls;
        auto answer = master;
        sdk::DispatchQueue::main().async([completion, answer] {
            if (answer) completion(answer, std::nullopt);
            else completion(std::nullopt, ZVNetworkError(ZVServerError::unknown, std::string("down"), 503));
        });
    }
    void search(std::string_view templateText, const ZVPrismicRequestFilter& filter, SearchCompletion completion) override {
        searches.emplace_back(std::string(templateText), filter);
        auto answer = reply;
        const bool fail = failSearch;
        sdk::DispatchQueue::main().async([completion, answer, fail] {
            if (fail || !answer) completion(std::nullopt, ZVNetworkError(ZVServerError::unknown, std::string("down"), 500));
            else completion(answer, std::nullopt);
        });
    }
};

class FakeCalendarClient final : public GraphQLCalendarClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    std::optional<CalendarGraphQL> calendar;
    std::vector<std::pair<int64_t, int64_t>> asked;
    void fetchCalendar(int64_t cycle, int64_t structureCode, std::function<void(Result<CalendarGraphQL>)> completion) override {
        asked.emplace_back(cycle, structureCode);
        auto answer = calendar;
        sdk::DispatchQueue::main().async([completion, answer] {
            completion(answer ? Result<CalendarGraphQL>::success(*answer) : Result<CalendarGraphQL>::error("down"));
        });
    }
};

}  // namespace Zadovov::content_test
