// ContentTestSupport.h — fakes of the content searches and the calendar for the content tests.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/DispatchQueue.h>

#include "features/content/records/ZVContentService.h"
#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::content_test {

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
