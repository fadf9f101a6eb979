// GrowthPlanOperations.h — the growth-plan gateway's query operations: their documents,
// variables and the selection sets that read their answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/graphql/GraphQLOperation.h>

namespace ZKDevelopment {

using sdk::graphql::InputMap;
using sdk::graphql::ResultMap;
using sdk::graphql::SelectionSet;

// The gateway's enumeration of levels: six named cases or an unknown text carried as sent.
class LEVEL {
public:
    enum class Case { semente, prata, bronze, ouro, diamante, none, unknown };

    static LEVEL fromRawValue(std::string raw);
    static LEVEL named(Case c);
    static const std::vector<LEVEL>& allCases();

    Case kind() const { return case_; }
    const std::string& rawValue() const { return raw_; }
    bool operator==(const LEVEL& o) const { return case_ == o.case_ && raw_ == o.raw_; }

private:
    LEVEL(Case c, std::string raw) : case_(c), raw_(std::move(raw)) {}
    Case case_;
    std::string raw_;
};

// A selection set over one result map, with typed reads of its keys: an optional read gives
// nothing for a missing key, a null or a value of another kind.
class SelectionSetView {
public:
    SelectionSetView() : resultMap(ResultMap::object()) {}
    explicit SelectionSetView(ResultMap map) : resultMap(std::move(map)) {}
    ResultMap resultMap;

protected:
    std::optional<std::string> optString(std::string_view key) const;
    std::optional<std::int64_t> optInt(std::string_view key) const;
    std::optional<double> optDouble(std::string_view key) const;
    std::optional<bool> optBool(std::string_view key) const;
    const ResultMap* optObject(std::string_view key) const;
    // The list under `key` (null elements kept as null); nothing when it is not a list.
    const ResultMap* optList(std::string_view key) const;
    // Writes the value under the key; nothing gives null.
    template <class T>
    void set(std::string_view key, const std::optional<T>& v) {
        if (v) resultMap[std::string(key)] = *v; else resultMap[std::string(key)] = nullptr;
    }
};

// ---- GetUserGrowth --------------------------------------------------------------------------

class GetUserGrowthQuery final : public sdk::graphql::GraphQLOperation {
public:
    static constexpr std::string_view operationDefinitionText =
        "query GetUserGrowth($country: String!, $cycle: Int!, $userId: Int!, $growthId: String!) {\n"
        "  userGrowth(\n"
        "    cycle: $cycle\n"
        "    userId: $userId\n"
        "    growthId: $growthId\n"
        "    country: $country\n"
        "  ) {\n"
        "    __typename\n"
        "    id\n"
        "    userId\n"
        "    currentRank\n"
        "    nextRank\n"
        "    isZkLastLevel\n"
        "    period {\n"
        "      __typename\n"
        "      cycles\n"
        "      actualCycle\n"
        "      actualCycleDateStart\n"
        "      actualCycleDateEnd\n"
        "      daysFinalDateString\n"
        "      name\n"
        "      lastPeriodCycle\n"
        "      nextCycleDateStart\n"
        "    }\n"
        "    requirements {\n"
        "      __typename\n"
        "      currentValue\n"
        "      currentOnlineValue\n"
        "      currentOfflineValue\n"
        "      currentLevelMaintanceValue\n"
        "      levelGrowthValue\n"
        "      percentProgressMaintenanceValue\n"
        "      goalValue\n"
        "      completion\n"
        "      maintenanceValue\n"
        "      averagePointsToKeepLevel\n"
        "      averagePointsToLevelUp\n"
        "      currentLevelMaintanceValue\n"
        "    }\n"
        "  }\n"
        "}";
    static constexpr std::string_view operationNameText = "GetUserGrowth";

    std::string country;
    std::int64_t cycle = 0;
    std::int64_t userId = 0;
    std::string growthId;

    GetUserGrowthQuery(std::string country, std::int64_t cycle, std::int64_t userId, std::string growthId)
        : country(std::move(country)), cycle(cycle), userId(userId), growthId(std::move(growthId)) {}

    sdk::graphql::OperationType operationType() const override { return sdk::graphql::OperationType::query; }
    std::string_view operationDefinition() const override { return operationDefinitionText; }
    std::string_view operationName() const override { return operationNameText; }
    std::optional<InputMap> variables() const override;
    const SelectionSet& rootSelections() const override { return Data::selections(); }

    struct Data : SelectionSetView {
        using SelectionSetView::SelectionSetView;
        static const SelectionSet& selections();

        struct UserGrowth : SelectionSetView {
            using SelectionSetView::SelectionSetView;
            static const SelectionSet& selections();
            struct Period : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                static const SelectionSet& selections();
                std::vector<std::optional<std::int64_t>> cycles() const;
                std::string actualCycle() const { return optString("actualCycle").value_or(""); }
                std::string actualCycleDateStart() const { return optString("actualCycleDateStart").value_or(""); }
                std::string actualCycleDateEnd() const { return optString("actualCycleDateEnd").value_or(""); }
                std::string daysFinalDateString() const { return optString("daysFinalDateString").value_or(""); }
                std::string name() const { return optString("name").value_or(""); }
                std::string lastPeriodCycle() const { return optString("lastPeriodCycle").value_or(""); }
                std::string nextCycleDateStart() const { return optString("nextCycleDateStart").value_or(""); }
            };
            struct Requirement : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                static const SelectionSet& selections();
                std::optional<double> currentValue() const { return optDouble("currentValue"); }
                std::optional<double> currentOnlineValue() const { return optDouble("currentOnlineValue"); }
                std::optional<double> currentOfflineValue() const { return optDouble("currentOfflineValue"); }
                std::optional<std::int64_t> currentLevelMaintanceValue() const {
                    return optInt("currentLevelMaintanceValue");
                }
                std::optional<std::int64_t> levelGrowthValue() const { return optInt("levelGrowthValue"); }
                double percentProgressMaintenanceValue() const {
                    return optDouble("percentProgressMaintenanceValue").value_or(0);
                }
                double goalValue() const { return optDouble("goalValue").value_or(0); }
                double completion() const { return optDouble("completion").value_or(0); }
                std::optional<std::int64_t> maintenanceValue() const { return optInt("maintenanceValue"); }
                std::optional<std::int64_t> averagePointsToKeepLevel() const { return optInt("averagePointsToKeepLevel"); }
                std::optional<std::int64_t> averagePointsToLevelUp() const { return optInt("averagePointsToLevelUp"); }
            };
            std::string id() const { return optString("id").value_or(""); }
            std::int64_t userId() const { return optInt("userId").value_or(0); }
            std::string currentRank() const { return optString("currentRank").value_or(""); }
            std::optional<std::string> nextRank() const { return optString("nextRank"); }
            std::optional<bool> isZkLastLevel() const { return optBool("isZkLastLevel"); }
            Period period() const;
            std::vector<std::optional<Requirement>> requirements() const;
        };
        std::optional<UserGrowth> userGrowth() const;
    };
};

// ---- GetCurrentRank -------------------------------------------------------------------------

class GetCurrentRankQuery final : public sdk::graphql::GraphQLOperation {
public:
    static constexpr std::string_view operationDefinitionText =
        "query GetCurrentRank($country: String!, $cycle: Int!, $userId: Int!, $growthId: String!) {\n"
        "  userGrowth(\n"
        "    cycle: $cycle\n"
        "    userId: $userId\n"
        "    growthId: $growthId\n"
        "    country: $country\n"
        "  ) {\n"
        "    __typename\n"
        "    currentRank\n"
        "    requirements {\n"
        "      __typename\n"
        "      currentValue\n"
        "    }\n"
        "  }\n"
        "}";
    static constexpr std::string_view operationNameText = "GetCurrentRank";

    std::string country;
    std::int64_t cycle = 0;
    std::int64_t userId = 0;
    std::string growthId;

    GetCurrentRankQuery(std::string country, std::int64_t cycle, std::int64_t userId, std::string growthId)
        : country(std::move(country)), cycle(cycle), userId(userId), growthId(std::move(growthId)) {}

    sdk::graphql::OperationType operationType() const override { return sdk::graphql::OperationType::query; }
    std::string_view operationDefinition() const override { return operationDefinitionText; }
    std::string_view operationName() const override { return operationNameText; }
    std::optional<InputMap> variables() const override;
    const SelectionSet& rootSelections() const override { return Data::selections(); }

    struct Data : SelectionSetView {
        using SelectionSetView::SelectionSetView;
        static const SelectionSet& selections();
        struct UserGrowth : SelectionSetView {
            using SelectionSetView::SelectionSetView;
            static const SelectionSet& selections();
            struct Requirement : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                static const SelectionSet& selections();
                std::optional<double> currentValue() const { return optDouble("currentValue"); }
            };
            std::string currentRank() const { return optString("currentRank").value_or(""); }
            std::vector<std::optional<Requirement>> requirements() const;
        };
        std::optional<UserGrowth> userGrowth() const;
    };
};

// ---- GetLevelPointsDetails ------------------------------------------------------------------

class GetLevelPointsDetailsQuery final : public sdk::graphql::GraphQLOperation {
public:
    static constexpr std::string_view operationDefinitionText =
        "query GetLevelPointsDetails($cycle: Int!, $userId: Int!) {\n"
        "  levelPointsDetails(cycle: $cycle, userId: $userId) {\n"
        "    __typename\n"
        "    ... on LevelPointsDetails {\n"
        "      vivozi {\n"
        "        __typename\n"
        "        online\n"
        "        offline\n"
        "      }\n"
        "      zodod {\n"
        "        __typename\n"
        "        online\n"
        "        offline\n"
        "      }\n"
        "    }\n"
        "    ... on ErrorResponse {\n"
        "      message\n"
        "    }\n"
        "  }\n"
        "}";
    static constexpr std::string_view operationNameText = "GetLevelPointsDetails";

    std::int64_t cycle = 0;
    std::int64_t userId = 0;

    GetLevelPointsDetailsQuery(std::int64_t cycle, std::int64_t userId) : cycle(cycle), userId(userId) {}

    sdk::graphql::OperationType operationType() const override { return sdk::graphql::OperationType::query; }
    std::string_view operationDefinition() const override { return operationDefinitionText; }
    std::string_view operationName() const override { return operationNameText; }
    std::optional<InputMap> variables() const override;
    const SelectionSet& rootSelections() const override { return Data::selections(); }

    struct Data : SelectionSetView {
        using SelectionSetView::SelectionSetView;
        static const SelectionSet& selections();

        // The union of the points member and the gateway's error member.
        struct LevelPointsDetail : SelectionSetView {
            using SelectionSetView::SelectionSetView;
            static const SelectionSet& selections();
            struct BrandPoints : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                static const SelectionSet& selections();
                std::optional<std::int64_t> online() const { return optInt("online"); }
                std::int64_t offline() const { return optInt("offline").value_or(0); }
                // The member's non-null fields are there and of their kind.
                bool isComplete() const;
            };
            struct AsLevelPointsDetails : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                BrandPoints vivozi() const;
                BrandPoints zodod() const;
            };
            struct AsErrorResponse : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                std::string message() const { return optString("message").value_or(""); }
            };
            std::string typeName() const { return optString("__typename").value_or(""); }
            // Present when "__typename" names the member and the member's non-null fields are
            // all there (a member missing one is unusable, like a non-null field elsewhere).
            std::optional<AsLevelPointsDetails> asLevelPointsDetails() const;
            std::optional<AsErrorResponse> asErrorResponse() const;
        };
        std::optional<LevelPointsDetail> levelPointsDetails() const;
    };
};

// ---- PointsHistory --------------------------------------------------------------------------

class PointsHistoryQuery final : public sdk::graphql::GraphQLOperation {
public:
    static constexpr std::string_view operationDefinitionText =
        "query PointsHistory($cycle: Int!, $includeEmptyCycles: Boolean!) {\n"
        "  pointsHistory(cycle: $cycle, includeEmptyCycles: $includeEmptyCycles) {\n"
        "    __typename\n"
        "    ... on CyclePointsList {\n"
        "      result {\n"
        "        __typename\n"
        "        total\n"
        "        achievedLevel\n"
        "        vivozi {\n"
        "          __typename\n"
        "          online\n"
        "          offline\n"
        "        }\n"
        "        zodod {\n"
        "          __typename\n"
        "          online\n"
        "          offline\n"
        "        }\n"
        "        cycle {\n"
        "          __typename\n"
        "          code\n"
        "          year\n"
        "          number\n"
        "        }\n"
        "        bonus\n"
        "      }\n"
        "      currentCyclePoints {\n"
        "        __typename\n"
        "        total\n"
        "        cycle {\n"
        "          __typename\n"
        "          code\n"
        "          year\n"
        "          number\n"
        "        }\n"
        "      }\n"
        "      bestCycle {\n"
        "        __typename\n"
        "        code\n"
        "        year\n"
        "        number\n"
        "      }\n"
        "    }\n"
        "    ... on ErrorResponse {\n"
        "      message\n"
        "    }\n"
        "  }\n"
        "}";
    static constexpr std::string_view operationNameText = "PointsHistory";

    std::int64_t cycle = 0;
    bool includeEmptyCycles = false;

    PointsHistoryQuery(std::int64_t cycle, bool includeEmptyCycles) : cycle(cycle), includeEmptyCycles(includeEmptyCycles) {}

    sdk::graphql::OperationType operationType() const override { return sdk::graphql::OperationType::query; }
    std::string_view operationDefinition() const override { return operationDefinitionText; }
    std::string_view operationName() const override { return operationNameText; }
    std::optional<InputMap> variables() const override;
    const SelectionSet& rootSelections() const override { return Data::selections(); }

    struct Data : SelectionSetView {
        using SelectionSetView::SelectionSetView;
        static const SelectionSet& selections();

        struct PointsHistory : SelectionSetView {
            using SelectionSetView::SelectionSetView;
            static const SelectionSet& selections();
            struct Cycle : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                static const SelectionSet& selections();
                std::int64_t code() const { return optInt("code").value_or(0); }
                std::int64_t year() const { return optInt("year").value_or(0); }
                std::int64_t number() const { return optInt("number").value_or(0); }
            };
            struct BrandPoints : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                static const SelectionSet& selections();
                std::optional<std::int64_t> online() const { return optInt("online"); }
                std::int64_t offline() const { return optInt("offline").value_or(0); }
            };
            struct Result : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                static const SelectionSet& selections();
                std::int64_t total() const { return optInt("total").value_or(0); }
                LEVEL achievedLevel() const { return LEVEL::fromRawValue(optString("achievedLevel").value_or("")); }
                BrandPoints vivozi() const;
                BrandPoints zodod() const;
                Cycle cycle() const;
                std::int64_t bonus() const { return optInt("bonus").value_or(0); }
            };
            struct CurrentCyclePoint : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                static const SelectionSet& selections();
                std::int64_t total() const { return optInt("total").value_or(0); }
                Cycle cycle() const;
            };
            struct AsCyclePointsList : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                std::vector<std::optional<Result>> result() const;
                std::optional<CurrentCyclePoint> currentCyclePoints() const;
                std::optional<Cycle> bestCycle() const;
            };
            struct AsErrorResponse : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                std::string message() const { return optString("message").value_or(""); }
            };
            std::string typeName() const { return optString("__typename").value_or(""); }
            // Present when "__typename" names the list member and its "result" list is there.
            std::optional<AsCyclePointsList> asCyclePointsList() const;
            std::optional<AsErrorResponse> asErrorResponse() const;
        };
        std::optional<PointsHistory> pointsHistory() const;
    };
};

// ---- GetBenefits ----------------------------------------------------------------------------

class GetBenefitsQuery final : public sdk::graphql::GraphQLOperation {
public:
    static constexpr std::string_view operationDefinitionText =
        "query GetBenefits($country: String!) {\n"
        "  getBenefits(country: $country) {\n"
        "    __typename\n"
        "    beneficios\n"
        "    niveis {\n"
        "      __typename\n"
        "      beneficios\n"
        "      id\n"
        "      name\n"
        "    }\n"
        "  }\n"
        "}";
    static constexpr std::string_view operationNameText = "GetBenefits";

    std::string country;
    explicit GetBenefitsQuery(std::string country) : country(std::move(country)) {}

    sdk::graphql::OperationType operationType() const override { return sdk::graphql::OperationType::query; }
    std::string_view operationDefinition() const override { return operationDefinitionText; }
    std::string_view operationName() const override { return operationNameText; }
    std::optional<InputMap> variables() const override { return InputMap{{"country", country}}; }
    const SelectionSet& rootSelections() const override { return Data::selections(); }

    struct Data : SelectionSetView {
        using SelectionSetView::SelectionSetView;
        static const SelectionSet& selections();
        struct GetBenefit : SelectionSetView {
            using SelectionSetView::SelectionSetView;
            static const SelectionSet& selections();
            struct Nivei : SelectionSetView {
                using SelectionSetView::SelectionSetView;
                static const SelectionSet& selections();
                std::optional<std::vector<std::optional<std::string>>> beneficios() const;
                std::optional<std::string> id() const { return optString("id"); }
                std::optional<std::string> name() const { return optString("name"); }
            };
            std::optional<std::vector<std::optional<std::string>>> beneficios() const;
            std::optional<std::vector<std::optional<Nivei>>> niveis() const;
        };
        std::optional<GetBenefit> getBenefits() const;
    };
};

}  // namespace ZKDevelopment
