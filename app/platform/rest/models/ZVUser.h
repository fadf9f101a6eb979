// ZVUser.h — the one record of a person of the sales force (the signed-in consultant or leader,
// a team member, a person of an indicator row), its cycle wrapper, and the stored JSON form
// kept under "ZVUserKey". The builders from the GraphQL and start-up records live with the
// sign-in area, which owns those sources.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>

#include "platform/rest/models/ZVCommercialStructureModels.h"

namespace Zadovov {

struct ZVDolmModelTelephone;
struct ZVDolmModelSellerBusinessRole;
struct ZVDolmModelCreditData;

// The commercial cycle: wraps the back end's cycle record.
struct ZVCycle : ZVModelBase {
    std::shared_ptr<ZVDolmModelCycle> dolmCycle;

    ZVCycle() = default;
    explicit ZVCycle(ZVDolmModelCycle cycle) : dolmCycle(std::make_shared<ZVDolmModelCycle>(std::move(cycle))) {}
    // A back-end cycle of that number.
    static ZVCycle withNumber(std::int64_t number);

    // The back-end number; 0 without a cycle or a number.
    std::int64_t number() const;
    // Below 10000 the number itself; otherwise its digits 4 and 5 (counted from 0), or the
    // number when they do not read as one ("202412" → 12, "20245" → 5).
    std::int64_t cycleNumber() const;
    // Under five digits its first two; otherwise digits 4 and 5 ("202412" → "12").
    std::string numberFormatted() const;
    // Under five digits as numberFormatted; otherwise "12/2024".
    std::string formatted() const;

    static const ZVFieldTable<ZVCycle>& fieldTable();
};

// The stored forms of the GraphQL user's cycle, leader, telephone and business model.
struct ZVUserSubcycle : ZVModelBase {
    std::string subcycleId, dateStart, dateEnd;
    static const ZVFieldTable<ZVUserSubcycle>& fieldTable();
};
struct ZVUserCycle : ZVModelBase {
    std::int64_t cycleId = 0;
    std::string dateStart, dateEnd, daysToEndDate;
    std::shared_ptr<ZVUserSubcycle> subcycle;
    static const ZVFieldTable<ZVUserCycle>& fieldTable();
};
struct ZVUserTelephone : ZVModelBase {
    std::string number;
    std::int64_t type = 0;
    static const ZVFieldTable<ZVUserTelephone>& fieldTable();
};
struct ZVUserLeader : ZVModelBase {
    std::string id, name, mainTelephone, mainEmail;
    std::vector<ZVUserTelephone> telephones;
    static const ZVFieldTable<ZVUserLeader>& fieldTable();
};
struct ZVUserBusinessModel : ZVModelBase {
    std::string id, name;
    static const ZVFieldTable<ZVUserBusinessModel>& fieldTable();
};

struct ZVUser : ZVModelBase {
    // The telephone types the main telephone and the main mobile phone are chosen by.
    static constexpr std::int64_t homePhoneType = 1;
    static constexpr std::int64_t mobilePhoneType = 2;

    std::int64_t code = 0;
    std::optional<std::string> name;
    std::optional<std::string> origin;
    std::optional<sdk::Date> birthday;
    std::optional<std::string> mainPicture;
    std::optional<ZVNumber> roleCode;
    std::optional<std::string> roleName;
    std::optional<std::string> color;
    std::optional<std::string> mainTelephone;
    std::optional<std::string> mainMobilePhone;
    std::optional<std::string> mainEmail;
    std::shared_ptr<ZVCycle> currentCycle;
    std::shared_ptr<ZVUserCycle> currentCycleGQL;
    std::shared_ptr<ZVCycle> nextCycle;
    std::optional<ZVNumber> inactiveCycles;
    std::optional<std::vector<ZVDolmModelTelephone>> telephones;
    std::optional<std::vector<ZVDolmModelEmail>> emails;
    std::string address;
    std::optional<std::vector<ZVDolmModelCommercialStructure>> structures;
    std::shared_ptr<ZVDolmModelSellerBusinessRole> businessRole;
    std::optional<std::string> userProfileString;
    bool canImpersonate = false;
    bool isCollaborator = false;
    std::shared_ptr<ZVUserLeader> leader;
    std::optional<std::vector<ZVUserBusinessModel>> businessModels;
    bool isPrepaid = false;
    bool isVaskCountryApiBackend = false;
    std::shared_ptr<ZVDolmModelCreditData> creditData;

    ZVUser();
    explicit ZVUser(std::int64_t code);
    ZVUser(const ZVUser&);
    ZVUser(ZVUser&&) noexcept;
    ZVUser& operator=(const ZVUser&);
    ZVUser& operator=(ZVUser&&) noexcept;
    ~ZVUser();

    std::int64_t userCode() const { return code; }
    // The first structure; nothing without one.
    const ZVDolmModelCommercialStructure* commercialStructure() const;
    // Profile flags: the profile is the exact raw text of `userProfileString`; anything else
    // counts as the consultant profile "ZK".
    bool isLNN() const;
    bool isLider() const;
    bool isGV() const;
    bool isFunction8() const;  // neither "ZK" nor "LNN"
    bool isFunction2() const { return isCollaborator; }
    // The code of the top-most ancestor of the first structure (its own code without a parent);
    // 0 without structures or when the top-most code is absent.
    std::int64_t getCommercialCodeFromParent() const;
    void setBusinessRole(std::shared_ptr<ZVDolmModelSellerBusinessRole> role) { businessRole = std::move(role); }

    // The stored form: one JSON object, members named as the fields.
    std::string storedText() const;
    // Nothing when the text is not a JSON object.
    static std::optional<ZVUser> fromStoredText(std::string_view text);

    static const ZVFieldTable<ZVUser>& fieldTable();
};

}  // namespace Zadovov
