// GraphQLCycleClient.h — the commercial cycles counted from a cycle.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

// The commercial back end's cycle: its number, when the gateway gave a readable one.
struct ZVCycleNumberRecord {
    std::optional<int64_t> number;
    bool operator==(const ZVCycleNumberRecord&) const = default;
};

class GraphQLCycleClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchCycles(int64_t initialCycle, int64_t offset,
                             std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> completion) = 0;
};

class GraphQLCycleClient final : public GraphQLClientBase, public GraphQLCycleClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void fetchCycles(int64_t initialCycle, int64_t offset,
                     std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> completion) override;
};

// A decimal integer with an optional sign, nothing else; nothing when out of range.
std::optional<int64_t> parseDecimalInteger(std::string_view text);

}  // namespace Zadovov
