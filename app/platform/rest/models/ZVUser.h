// ZVUser.h — the consultant record as the REST stack keeps it (code, name, profile, cycles,
// telephones, e-mails, structures, credit data, leader, business models and switches), mapped
// to and from its stored JSON text, and built from a GraphQL user or a start-up user.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVBillingCreditData.h"
#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/rest/models/ZVSellerTelephone.h"

namespace Zadovov {

// The commercial cycle: wraps the back end's cycle record.
struct ZVCycle : ZVModelBase {
    std::shared_ptr<ZVDolmModelCycle> dolmCycle;

    ZVCycle() = default;
    explicit ZVCycle(ZVDolmModelCycle cycle) : dolmCycle(std::make_shared<ZVDolmModelCycle>(std::move(cycle))) {}
    explicit ZVCycle(std::shared_ptr<ZVDolmModelCycle> cycle) : dolmCycle(std::move(cycle)) {}
    static const ZVFieldTable<ZVCycle>& fieldTable();
};

// The start-up record's user, as the start-up flow fills it.
struct AppStartup {
    struct User {
        struct Leader {
            std::string id, name, mainTelephone, mainEmail;
            std::vector<Telephone> telephones;
        };
        struct Cycle {
            std::int64_t cycleId = 0;
            std::string dateStart, dateEnd, daysToEndDate;
            std::optional<Subcycle> subcycle;
        };
        struct CreditData {
            std::int64_t minimumOrder = 0;
            double available = 0;
            double limit = 0;
        };
        std::string code, name;
        std::optional<Leader> leader;
        std::string birthday;
        std::optional<std::string> mainPicture;
        std::string roleName, userProfileCode, mainEmail;
        Cycle cycle;
        std::string address;
        bool canImpersonate = false;
        bool isCollaborator = false;
        CreditData creditData;
        std::vector<Telephone> telephones;
        std::vector<ZVSourceStructure> structures;
        std::vector<BusinessModel> businessModels;
    };
    bool isTermsAndConditionsAccepted = false;
    bool isSellingGuidelinesTermAccepted = false;
    std::string currentRank;
    User user;
};

struct ZVUser : ZVModelBase {
    static constexpr std::int64_t homePhoneType = 1;
    static constexpr std::int64_t mobilePhoneType = 2;

    std::int64_t code = 0;
    std::optional<std::string> name;
    std::optional<sdk::Date> birthday;
    std::optional<std::string> mainPicture;
    std::optional<std::string> roleName;
    std::optional<std::string> mainTelephone;
    std::optional<std::string> mainMobilePhone;
    std::optional<std::string> mainEmail;
    std::shared_ptr<ZVCycle> currentCycle;
    std::optional<UserCycle> currentCycleGQL;
    std::optional<std::vector<ZVDolmModelTelephone>> telephones;
    std::optional<std::vector<ZVDolmModelEmail>> emails;
    std::string address;
    std::optional<std::vector<ZVDolmModelCommercialStructure>> structures;
    std::optional<std::string> userProfileString;
    bool canImpersonate = false;
    bool isCollaborator = false;
    std::optional<Leader> leader;
    std::optional<std::vector<BusinessModel>> businessModels;
    bool isPrepaid = false;
    bool isVaskCountryApiBackend = false;
    std::shared_ptr<ZVDolmModelCreditData> creditData;

    // Nothing exactly when there is no GraphQL user.
    static std::optional<ZVUser> fromGraphQLUser(const std::optional<User>& user);
    static ZVUser fromAppStartupUser(const AppStartup::User& user);
    static const ZVFieldTable<ZVUser>& fieldTable();
};

}  // namespace Zadovov
