// ZVPersonCellViewModel.h — one member of a leader's group as a row shows her: her texts, her
// status colour, her initials and whether she is ticked; and the member of a GetUsers answer
// turned into a user record.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sdk/ui/Color.h>

#include "platform/graphql/clients/GraphQLTeamClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// Nothing when the member's id is not a consultant code (ASCII digits that fit 64 bits).
std::optional<ZVUser> userFromGraphQLSeller(const GraphQLGroupMember& member);

class ZVPersonCellViewModel final : public ZVViewModel {
public:
    static constexpr const char* green = "#66b331";
    static constexpr const char* yellow = "#f8c700";
    static constexpr const char* red = "#df1931";

    explicit ZVPersonCellViewModel(ZVUser user) : user(std::move(user)) {}

    const ZVUser user;
    bool isSelected = false;
    std::function<void()> isSelectedChange;

    // "<my_group.level>: <role name>", or ": -" after it without one.
    std::string levelText() const;
    // The "my_group.origin" format with the origin; nothing without one.
    std::optional<std::string> originText() const;
    // The hex text of the status colour: by inactive cycles when known (0 green, 1 to 3 yellow,
    // else red), else by the colour word ("RED", "GREEN", any other yellow); nothing without either.
    std::optional<std::string> statusColorHex() const;
    std::optional<sdk::Color> statusColor() const;

    // Each space-separated word with its first letter in capitals and the rest in small letters.
    static std::string capitalizedWords(const std::string& text);
};

}  // namespace Zadovov
