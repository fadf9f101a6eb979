// ZVReportLink.h — how a report cell's link is read: its last piece names a screen (a menu
// option) and the piece before it a person; and whether such a cell shows its show-more button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLTeamClients.h"

namespace Zadovov {

// The option a link opens: a native option, a standard web view or a generic web view (the
// last two with the whole link as their address).
struct ZVReportLinkOption {
    enum class Kind { nativeOption, standardWebview, genericWebview };
    Kind kind = Kind::nativeOption;
    std::string rawValue;
    std::string url;
    bool operator==(const ZVReportLinkOption&) const = default;
};

struct ZVReportLink {
    ZVReportLinkOption option;
    std::optional<std::int64_t> personId;
    bool operator==(const ZVReportLink&) const = default;

    // The pieces between "/" without the empty ones.
    static std::vector<std::string> pieces(const std::string& link);
    // The screen piece: the last piece up to its first "?".
    static std::string screenPiece(const std::string& lastPiece);
    // What a link opens, or nothing when it names no option.
    static std::optional<ZVReportLink> resolve(const std::string& link);
    // Whether a link cell shows its show-more button: a screen piece of the indicators, or one
    // that is no option the menu knows.
    static bool shouldShowButton(const ZVReportContent& content);
};

}  // namespace Zadovov
