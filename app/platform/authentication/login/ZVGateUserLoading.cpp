// ZVGateUserLoading.cpp — the login user query of the loading gate and the user it yields.
#include "platform/authentication/login/ZVGateUserLoading.h"

#include <charconv>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/authentication/login/ZVGateUserConfigurator.h"
#include "platform/graphql/clients/GraphQLUserClient.h"

namespace Zadovov {

ZVGateUserLoading::ZVGateUserLoading(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client)
    : client_(std::move(client)) {}

void ZVGateUserLoading::loadLoginUser(const std::string& userId,
                                      std::function<void(bool, std::optional<ZVLoadedUser>)> completion) {
    auto transport = client_ ? client_ : VizGraphQLClient::VizGraphQLClient::shared();
    auto client = std::make_shared<GraphQLUserClient>(transport);
    client->fetchUserLogin(userId, [client, completion](Result<User> result) {
        const auto* user = result.successValue();
        if (!user) return completion(true, std::nullopt);
        std::int64_t code = 0;
        auto [end, ec] = std::from_chars(user->id.data(), user->id.data() + user->id.size(), code);
        if (ec != std::errc() || end != user->id.data() + user->id.size()) return completion(false, std::nullopt);
        completion(false, ZVGateUserConfigurator::loadedUser(*user));
    });
}

}  // namespace Zadovov
