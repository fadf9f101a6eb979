// ZVGateMenuLoader.h — the loading gate's menu step: the signed-in profile's menu fetched
// through the menu repository, which keeps it in the menu cache.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphql/clients/GraphQLMenuClient.h"
#include "platform/shell/ZQLoadingCondition.h"

namespace Zadovov {

class ZVGateMenuLoader final : public ZVMenuLoading {
public:
    // The repository is made when the gate asks (the session and the cache are ready by then).
    using MakeRepository = std::function<std::shared_ptr<MenuRepository>()>;
    explicit ZVGateMenuLoader(MakeRepository makeRepository);

    // Completes once: nothing when the menu was fetched, the repository's message otherwise.
    void getMenu(std::function<void(std::optional<std::string> errorMessage)> completion) override;

private:
    MakeRepository makeRepository_;
};

}  // namespace Zadovov
