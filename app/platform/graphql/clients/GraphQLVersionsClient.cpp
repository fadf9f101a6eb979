// GraphQLVersionsClient.cpp — "GetVersion" for this platform.
#include "platform/graphql/clients/GraphQLVersionsClient.h"

#include "platform/graphql/catalogue/VersionOperation.h"

namespace Zadovov {

void GraphQLVersionsClient::fetchVersions(std::function<void(Result<ZVVersionsRecord>)> completion) {
    client()->fetch(GetVersionQuery(),
                    answerHandler<GetVersionQuery::Data, ZVVersionsRecord>(
                        std::move(completion), {"GraphQL-Versions", {{"Platform", "IOS"}}, ""},
                        [](const nlohmann::json& data) -> std::optional<ZVVersionsRecord> {
                            const auto* versions = answer::object(data, "versions");
                            if (!versions) return std::nullopt;
                            return ZVVersionsRecord{answer::text(*versions, "required").value_or(""),
                                              answer::text(*versions, "recommended").value_or("")};
                        }));
}

}  // namespace Zadovov
