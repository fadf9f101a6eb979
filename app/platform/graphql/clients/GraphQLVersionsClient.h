// GraphQLVersionsClient.h — the required and recommended versions of the application.
#pragma once

#include <functional>
#include <string>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

struct ZVVersionsRecord {
    std::string required;
    std::string recommended;
    bool operator==(const ZVVersionsRecord&) const = default;
};

class GraphQLVersionsProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchVersions(std::function<void(Result<ZVVersionsRecord>)> completion) = 0;
};

class GraphQLVersionsClient final : public GraphQLClientBase, public GraphQLVersionsProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void fetchVersions(std::function<void(Result<ZVVersionsRecord>)> completion) override;
};

}  // namespace Zadovov
