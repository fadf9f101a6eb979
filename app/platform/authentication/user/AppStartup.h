// AppStartup.h — what the start-up query says about the signed-in person right after sign-in:
// the two acceptances, the growth rank and her user data. A plain value, never stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zadovov {

struct AppStartup {
    struct User {
        struct Telephone {
            std::string number;
            std::int64_t type = 0;
            bool operator==(const Telephone&) const = default;
        };
        struct Leader {
            std::string id, name, mainTelephone, mainEmail;
            std::vector<Telephone> telephones;
            bool operator==(const Leader&) const = default;
        };
        struct Subcycle {
            std::string subcycleId, dateStart, dateEnd;
            bool operator==(const Subcycle&) const = default;
        };
        struct Cycle {
            std::int64_t cycleId = 0;
            std::string dateStart, dateEnd, daysToEndDate;
            std::optional<Subcycle> subcycle;
            bool operator==(const Cycle&) const = default;
        };
        struct CreditData {
            std::int64_t minimumOrder = 0;
            double available = 0;
            double limit = 0;
            bool operator==(const CreditData&) const = default;
        };
        struct Level {
            std::optional<std::string> id, name;
            bool operator==(const Level&) const = default;
        };
        struct Parent {
            std::optional<std::string> id, name;
            bool operator==(const Parent&) const = default;
        };
        struct CommercialStructure {
            std::string id, name;
            std::optional<Level> level;
            std::optional<Parent> parent;
            bool operator==(const CommercialStructure&) const = default;
        };
        struct BusinessModel {
            std::string id, name;
            bool operator==(const BusinessModel&) const = default;
        };

        std::string code;
        std::string name;
        std::optional<Leader> leader;
        std::string birthday;
        std::optional<std::string> mainPicture;
        std::string roleName;
        std::string userProfileCode;
        std::string mainEmail;
        Cycle cycle;
        std::string address;
        bool canImpersonate = false;
        bool isCollaborator = false;
        CreditData creditData;
        std::vector<Telephone> telephones;
        std::vector<CommercialStructure> structures;
        std::vector<BusinessModel> businessModels;
        bool operator==(const User&) const = default;
    };

    bool isTermsAndConditionsAccepted = false;
    bool isSellingGuidelinesTermAccepted = false;
    std::string currentRank;
    User user;
    bool operator==(const AppStartup&) const = default;

    // From the answer's "appStartup" object (nullptr or a non-object: both flags false, an
    // empty rank and an empty user). Missing or null members take their defaults; never fails.
    static AppStartup fromAnswer(const nlohmann::json* appStartup);
    // The same record, but nothing when the answer lacks a required value or carries one with
    // another type (such an answer is no valid start-up answer).
    static std::optional<AppStartup> convert(const nlohmann::json* appStartup);
};

// The first character upper-cased, the rest as it is ("bronze" → "Bronze"); UTF-8 aware.
std::string capitalizingFirstLetter(const std::string& text);

}  // namespace Zadovov
