// GraphQLCycleClient.cpp — "GetCycles" into cycle models.
#include "platform/graphql/clients/GraphQLCycleClient.h"

#include <charconv>

#include "platform/graphql/catalogue/AccessKeyCycleCalendarOperations.h"

namespace Zadovov {

// Requests cycles and reads each one's id text as a number through a strict parser that is also
// declared in the header. fetchCycles adds one record per element, even when the id is missing or
// unreadable, so the result keeps the length and order of the server's list. The parser reports
// bad input as nullopt and does not throw.
std::optional<int64_t> parseDecimalInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t start = 0;
    if (text[0] == '+' || text[0] == '-') start = 1;
    // A lone sign has no digits to read.
    if (start == text.size()) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    // std::from_chars accepts a leading minus but not a plus, so "+12" is passed on as "12".
    if (text[0] == '+') text.remove_prefix(1);
    int64_t value = 0;
    // Only digits and a possible minus remain, so what can still fail is the range:
    // 9223372036854775807 is read, 9223372036854775808 gives nullopt.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void GraphQLCycleClient::fetchCycles(int64_t initialCycle, int64_t offset,
                                     std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> completion) {
    GraphQLFailure failure{"GraphQL-Cycle",
                           {{"userId", storedUserCode() ? nlohmann::json(*storedUserCode()) : nlohmann::json("")},
                            {"initialCycle", initialCycle},
                            {"offset", offset}}};
    client()->fetch(GetCyclesQuery(initialCycle, offset),
                    answerHandler<GetCyclesQuery::Data, std::vector<ZVCycleNumberRecord>>(
                        std::move(completion), std::move(failure),
                        [](const nlohmann::json& data) -> std::optional<std::vector<ZVCycleNumberRecord>> {
                            const auto* cycles = answer::list(data, "cycles");
                            if (!cycles) return std::nullopt;
                            std::vector<ZVCycleNumberRecord> out;
                            for (const auto& element : *cycles) {
                                ZVCycleNumberRecord cycle;
                                // Without an id the number stays absent, but the record is still
                                // added.
                                if (auto id = answer::text(element, "id")) cycle.number = parseDecimalInteger(*id);
                                out.push_back(cycle);
                            }
                            return out;
                        }));
}

}  // namespace Zadovov
