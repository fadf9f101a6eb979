// ZVGateUserLoading.h — the loading gate's login user query over the GraphQL user client.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/shell/ZQLoadingCondition.h"

namespace VizGraphQLClient {
class VizGraphQLClientType;
}

namespace Zadovov {

class ZVGateUserLoading final : public ZVLoginUserLoading {
public:
    // Over that GraphQL client (the shared one when empty).
    explicit ZVGateUserLoading(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client = nullptr);

    // A failed query is `failed`; an answer whose id is no whole decimal code yields no user.
    void loadLoginUser(const std::string& userId,
                       std::function<void(bool failed, std::optional<ZVLoadedUser> user)> completion) override;

private:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client_;
};

}  // namespace Zadovov
