// ZVCommercialStructureModels.h — the consultant's place in the commercial structure, the
// cycles and their calendars, her chain of leaders, her e-mail addresses, and the small
// structure, picture and role records they are made of.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/models/ZVModelBase.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// A level of the commercial structure.
struct ZVDolmModelLeaderLevel : ZVModelBase {
    std::int64_t code = 0;
    std::optional<std::string> name;
    static const ZVFieldTable<ZVDolmModelLeaderLevel>& fieldTable();
};

// A node of the commercial structure, linked upwards.
struct ZVDolmModelSellerCommercialStructure : ZVModelBase {
    std::optional<ZVNumber> code;
    std::optional<std::string> name;
    std::shared_ptr<ZVDolmModelSellerCommercialStructure> parent;  // the node above
    std::shared_ptr<ZVDolmModelLeaderLevel> level;

    ZVDolmModelSellerCommercialStructure() = default;
    ZVDolmModelSellerCommercialStructure(const ZVDolmModelSellerCommercialStructure&) = default;
    ZVDolmModelSellerCommercialStructure(ZVDolmModelSellerCommercialStructure&&) = default;
    ZVDolmModelSellerCommercialStructure& operator=(const ZVDolmModelSellerCommercialStructure&) = default;
    ZVDolmModelSellerCommercialStructure& operator=(ZVDolmModelSellerCommercialStructure&&) = default;
    ~ZVDolmModelSellerCommercialStructure();

    // The top of the chain: the node reached by following `parent` until there is none.
    const ZVDolmModelSellerCommercialStructure& managementStructure() const;
    static const ZVFieldTable<ZVDolmModelSellerCommercialStructure>& fieldTable();
};

struct ZVDolmModelSellerPicture : ZVModelBase {
    std::optional<std::string> urlPicture;
    static const ZVFieldTable<ZVDolmModelSellerPicture>& fieldTable();
};

// A commercial role.
struct ZVDolmModelRole : ZVModelBase {
    std::optional<ZVNumber> code;
    std::optional<std::string> name;
    std::optional<ZVNumber> funcionCode;
    static const ZVFieldTable<ZVDolmModelRole>& fieldTable();
};

// The structure level of the GraphQL models: text id and name.
struct ZVStructureLevel {
    std::optional<std::string> id;
    std::optional<std::string> name;
    bool operator==(const ZVStructureLevel&) const = default;
};

// A commercial structure as the GraphQL user or the start-up record gives it.
struct ZVSourceStructure {
    struct Parent {
        std::optional<std::string> id;
        std::optional<std::string> name;
    };
    std::string id;
    std::string name;
    std::optional<ZVStructureLevel> level;
    std::optional<Parent> parent;
};

// A node of the commercial structure that the consultant belongs to; a screen that picks one
// hands it back through its completion.
struct ZVDolmModelCommercialStructure : ZVModelBase, ZVCompletionProtocol {
    std::int64_t code = 0;
    std::optional<std::string> name;
    std::optional<ZVStructureLevel> level;  // code only
    std::shared_ptr<ZVDolmModelSellerCommercialStructure> parent;

    ZVDolmModelCommercialStructure() = default;
    // From a GraphQL structure or a start-up structure (the two differ only in their types).
    static ZVDolmModelCommercialStructure fromGraphQLStructure(const ZVSourceStructure& source);
    static ZVDolmModelCommercialStructure fromAppStartupStructure(const ZVSourceStructure& source);
    static const ZVFieldTable<ZVDolmModelCommercialStructure>& fieldTable();
};

// A commercial cycle of the back end.
struct ZVDolmModelCycle : ZVModelBase {
    std::optional<ZVNumber> number;
    static const ZVFieldTable<ZVDolmModelCycle>& fieldTable();
};

struct ZVDolmModelCyclesRequest : ZVModelBase {
    std::int64_t cycle = 0;
    std::optional<std::int64_t> offset;  // code only
    static const ZVFieldTable<ZVDolmModelCyclesRequest>& fieldTable();
};

// The calendar of one cycle for one commercial structure; dates stay text.
struct ZVDolmModelCalendar : ZVModelBase {
    std::optional<ZVNumber> cycleNumber;
    std::optional<ZVNumber> commercialStructureCode;
    std::optional<std::string> openingDate;
    std::optional<std::string> closingDate;
    std::optional<ZVNumber> daysToClose;
    std::optional<ZVNumber> daysToClosingDate;
    std::optional<std::string> closingDateExtendedOrdering;
    static const ZVFieldTable<ZVDolmModelCalendar>& fieldTable();
};

// Its dictionary form fills the calendars path template.
struct ZVDolmModelCalendarsRequest : ZVModelBase {
    std::optional<std::int64_t> commercialStructureCode;  // code only
    std::optional<ZVNumber> initialCycleNumber;
    std::optional<ZVNumber> finalCycleNumber;
    static const ZVFieldTable<ZVDolmModelCalendarsRequest>& fieldTable();
};

// A leader and, through `leader`, her own upper leader.
struct ZVDolmModelLeader : ZVModelBase {
    std::int64_t code = 0;
    std::optional<std::string> name;
    std::shared_ptr<ZVDolmModelLeader> leader;
    std::optional<std::string> email;
    std::optional<std::string> telephone;
    std::optional<std::string> mobile;
    std::optional<std::string> anniversary;
    std::shared_ptr<ZVDolmModelSellerCommercialStructure> commercialStructure;
    std::optional<std::vector<ZVDolmModelSellerPicture>> pictures;
    std::optional<std::vector<ZVDolmModelRole>> roles;

    ZVDolmModelLeader() = default;
    ZVDolmModelLeader(const ZVDolmModelLeader&) = default;
    ZVDolmModelLeader(ZVDolmModelLeader&&) = default;
    ZVDolmModelLeader& operator=(const ZVDolmModelLeader&) = default;
    ZVDolmModelLeader& operator=(ZVDolmModelLeader&&) = default;
    ~ZVDolmModelLeader();

    // The leader of the chain who answers for the current user, by the stored country and
    // profile ("country", "profile").
    const ZVDolmModelLeader& leaderForCurrentUser() const;
    // The level code that answers for a country and a profile; nothing when none does.
    static std::optional<std::int64_t> targetLevelCode(const std::string& country, const std::string& profile);
    static const ZVFieldTable<ZVDolmModelLeader>& fieldTable();
};

// An e-mail address of a consultant.
struct ZVDolmModelEmail : ZVModelBase {
    std::optional<ZVNumber> type;
    std::optional<std::string> email;
    std::optional<bool> newsLetterAccepted;  // code only

    ZVDolmModelEmail() = default;
    // Type 1, the address, newsletter accepted.
    static ZVDolmModelEmail withEmail(const std::string& email);
    static const ZVFieldTable<ZVDolmModelEmail>& fieldTable();
};

// Whole-text decimal reading: an optional sign and digits only, within 64 bits.
std::optional<std::int64_t> zvDecimalInteger(const std::string& text);

}  // namespace Zadovov
