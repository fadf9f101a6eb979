// GraphQLIndicatorClient.h — a consultant's indicators for one cycle, the people composing one
// indicator, and a person's co-responsibles.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/graphql/catalogue/GraphQLInputObjects.h"
#include "platform/graphql/clients/GraphQLProtocol.h"
#include "platform/shell/ZVServiceProtocol.h"

namespace Zadovov {

// How an indicator's value reads.
enum class ValueType { currency, percent, decimal, other, empty };
std::string_view rawValue(ValueType type);
std::optional<ValueType> valueTypeFromRawValue(std::string_view raw);

struct IndicatorQL {
    // The session service the indicator's screens act through, fixed at creation (the shared one
    // unless another is given).
    IndicatorQL() : IndicatorQL(sharedService()) {}
    explicit IndicatorQL(std::shared_ptr<ZVServiceProtocol> service) : service_(std::move(service)) {}
    const std::shared_ptr<ZVServiceProtocol>& service() const { return service_; }

    std::string id, name, source;
    int64_t cycle = 0;
    float currentValue = 0;
    double completion = 0;
    std::string color;
    std::optional<float> goalValue;
    std::string businessRoleCode;
    bool hasDetail = false;
    ValueType valueType = ValueType::currency;
    int64_t order = 0;
    bool hasGain = false;
    std::optional<std::vector<std::optional<std::string>>> cycleList;
    // The height the indicator cells give their container.
    virtual double cellHeight() const;
    virtual ~IndicatorQL() = default;
    IndicatorQL(const IndicatorQL&) = default;
    IndicatorQL& operator=(const IndicatorQL&) = default;
    bool operator==(const IndicatorQL&) const = default;

private:
    std::shared_ptr<ZVServiceProtocol> service_;
};

struct ZVIndicatorCoResponsible {
    int64_t personCode = 0;
    std::string personName;
    std::optional<int64_t> structureCode, structureLevelId;
    bool operator==(const ZVIndicatorCoResponsible&) const = default;
};
struct ZVUserKpiComposition {
    int64_t id = 0;
    std::string name;
    bool operator==(const ZVUserKpiComposition&) const = default;
};
struct ZVKpiComposition {
    std::string id, name;
    std::vector<ZVUserKpiComposition> users;
    bool operator==(const ZVKpiComposition&) const = default;
};

// Both records as keyed JSON objects, their keys "id", "name" (and "users") in field order.
// Decoding (through sdk::json::decode) needs every key, a person's "id" a whole number and a
// composition's "id" a text; a key of another name is ignored.
template <class BasicJson>
void to_json(BasicJson& json, const ZVUserKpiComposition& person) {
    json = BasicJson::object();
    json["id"] = person.id;
    json["name"] = person.name;
}
template <class BasicJson>
void to_json(BasicJson& json, const ZVKpiComposition& composition) {
    json = BasicJson::object();
    json["id"] = composition.id;
    json["name"] = composition.name;
    json["users"] = BasicJson::array();
    for (const auto& person : composition.users) {
        BasicJson entry;
        to_json(entry, person);
        json["users"].push_back(std::move(entry));
    }
}
void from_json(const nlohmann::json& json, ZVUserKpiComposition& person);
void from_json(const nlohmann::json& json, ZVKpiComposition& composition);

class GraphQLIndicatorClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchKpis(const std::string& userId, const std::string& depth, int64_t cycle,
                           const std::optional<Structure>& structure,
                           std::function<void(Result<std::vector<IndicatorQL>>)> completion) = 0;
    virtual void fetchCoresponsible(int64_t personCode, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)> completion) = 0;
    virtual void fetchKpiComposition(const std::string& id, const std::string& structureCode,
                                     std::optional<int64_t> structureLevel, std::optional<int64_t> cycle,
                                     std::function<void(Result<ZVKpiComposition>)> completion) = 0;
};

class GraphQLIndicatorClient final : public GraphQLClientBase, public GraphQLIndicatorClientProtocol {
public:
    static constexpr std::string_view businessModelHeader = "business-model-id";
    static constexpr std::string_view companyHeader = "company";

    using GraphQLClientBase::GraphQLClientBase;
    void fetchKpis(const std::string& userId, const std::string& depth, int64_t cycle,
                   const std::optional<Structure>& structure,
                   std::function<void(Result<std::vector<IndicatorQL>>)> completion) override;
    // Sent with "business-model-id" and "company" "1" on this request alone: the shared
    // client's headers and its cache are left as they are.
    void fetchCoresponsible(int64_t personCode, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)> completion) override;
    void fetchKpiComposition(const std::string& id, const std::string& structureCode, std::optional<int64_t> structureLevel,
                             std::optional<int64_t> cycle, std::function<void(Result<ZVKpiComposition>)> completion) override;
};

}  // namespace Zadovov
