// ZVCoResponsibleViewModel.h — the co-responsibles a leader may look at, the one she chose, and
// where the choice is kept: application-wide until another choice, a sign-out or another user.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Result.h>

#include "platform/graphql/clients/GraphQLIndicatorClient.h"
#include "platform/rest/errors/ZVNetworkError.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVConfig.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// `ZVCoResponsible` as its JSON: "personCode" and "personName" required, the two structure
// values only when present.
sdk::Result<ZVCoResponsible, std::string> decodeCoResponsible(const nlohmann::json& json);
nlohmann::json encodeCoResponsible(const ZVCoResponsible& value);

// Keeps the choice tied to the consultant who made it: a sign-out, or a sign-in of anyone
// else, clears it.
class ZVCoResponsibleSession {
public:
    static ZVCoResponsibleSession& shared();
    // Starts observing the session's sign-in and sign-out notifications (once).
    void install();
    // Stores the choice for the consultant with that code.
    void choose(const ZVCoResponsible& coResponsible, std::int64_t chosenBy);
    void clear();
    // A sign-in: the choice stays only for the consultant who made it.
    void userDidSignIn(std::optional<std::int64_t> code);
    std::optional<std::int64_t> chosenBy() const { return chosenBy_; }

private:
    std::optional<std::int64_t> chosenBy_;
    bool installed_ = false;
};

class ZVCoResponsibleViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVCoResponsibleViewModel> {
public:
    static constexpr double rowHeight = 44;

    explicit ZVCoResponsibleViewModel(std::shared_ptr<GraphQLIndicatorClientProtocol> client = nullptr,
                                      std::function<std::optional<ZVUser>()> storedUser = nullptr);

    std::shared_ptr<GraphQLIndicatorClientProtocol> graphQLIndicatorsProtocol;
    std::optional<std::string> tagType;
    std::function<void(bool)> onLoadingChanged;
    std::function<void()> onCoResponsibleLoadedSuccess;
    std::function<void(std::optional<ZVNetworkError>)> onCoResponsibleLoadedFail;
    std::optional<std::vector<ZVCoResponsible>> coResponsibles;
    std::optional<ZVCoResponsible> selectedCoResponsible;

    virtual void loadCoResponsibles();
    // Stores the selected co-responsible (the neutral one when she chose herself). False when
    // nothing is selected.
    bool accessCoResponsible();
    std::optional<ZVUser> storedUser() const { return storedUser_ ? storedUser_() : std::nullopt; }

private:
    std::function<std::optional<ZVUser>()> storedUser_;
};

}  // namespace Zadovov
