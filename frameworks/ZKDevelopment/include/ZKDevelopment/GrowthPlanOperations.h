// GrowthPlanOperations.h — the growth-plan gateway's query operations: their documents,
// variables and the selection sets that read, build and change their answers.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <sdk/graphql/GraphQLOperation.h>

namespace ZKDevelopment {

using sdk::graphql::InputMap;
using sdk::graphql::ResultMap;
using sdk::graphql::SelectionSet;

// The gateway's enumeration of levels: six named cases or an unknown text carried as sent
// (`Case::unknown` stands for the gateway's "__unknown").
class LEVEL {
public:
    // The case none is one of the gateway's own level texts, not a missing value; a level that is
    // absent is an empty std::optional<LEVEL>.
    enum class Case { semente, prata, bronze, ouro, diamante, none, unknown };

    // Never fails: a text that is none of the six raw values (in their letter case) is unknown.
    static LEVEL fromRawValue(std::string raw);
    static LEVEL named(Case c);
    // Stores the text without comparing it with the named cases. Text that comes from the gateway
    // should go through fromRawValue, which recognises the named levels first.
    static LEVEL unknown(std::string raw) { return LEVEL(Case::unknown, std::move(raw)); }
    // The six named cases, prata before bronze; unknown is not listed.
    static const std::vector<LEVEL>& allCases();
    // A scalar of an answer: a JSON string converted as fromRawValue; nothing for any other JSON
    // value (the answer cannot be read).
    static std::optional<LEVEL> fromJSONValue(const nlohmann::json& value);

    Case kind() const { return case_; }
    const std::string& rawValue() const { return raw_; }
    // The raw value as a JSON string, for an answer, a variable or an argument.
    nlohmann::json jsonValue() const { return raw_; }
    // Both the case and the text must match. An unknown level that holds a named level's raw text
    // is therefore not equal to that named level, although the two are written to JSON alike.
    bool operator==(const LEVEL& o) const { return case_ == o.case_ && raw_ == o.raw_; }

private:
    // Private so that a case and its text are paired only by the factories above.
    LEVEL(Case c, std::string raw) : case_(c), raw_(std::move(raw)) {}
    Case case_;
    std::string raw_;
};

// A LEVEL stands in a variables map or an input object as its raw value.
inline void to_json(nlohmann::json& out, const LEVEL& level) { out = level.rawValue(); }

// Declared early because the constraints below name it before its definition. The constrained
// templates are instantiated later, with selection sets that are complete by then.
class SelectionSetView;

// A result map handed to a selection set's constructor (and nothing that merely converts to one).
template <class M>
concept ResultMapArgument = std::same_as<std::remove_cvref_t<M>, ResultMap>;

// Absence exists at two depths: the outer optional is empty when the list itself is null, the
// inner one when a single element is. A JSON null gives no list at all, while [\"a\", null] gives
// a list of two whose second entry is empty.
template <class T>
using OptionalList = std::optional<std::vector<std::optional<T>>>;

namespace result_values {

// Reads of one present, non-null value of a result map: nothing when it is not of the kind.
template <class T>
struct Read;
// Each scalar reader tests the JSON kind before it converts, because get() throws on a mismatch
// such as a number read as a string. The mismatch becomes an empty optional instead.
template <>
struct Read<std::string> {
    static std::optional<std::string> from(const ResultMap& v) {
        if (!v.is_string()) return std::nullopt;
        return v.get<std::string>();
    }
};
template <>
struct Read<std::int64_t> {
    static std::optional<std::int64_t> from(const ResultMap& v) {
        // Accepts only numbers stored as integers: 3 is read, 3.0 is a floating-point value and
        // gives nothing.
        if (!v.is_number_integer()) return std::nullopt;
        return v.get<std::int64_t>();
    }
};
template <>
struct Read<double> {
    static std::optional<double> from(const ResultMap& v) {
        // Wider than the integer reader: a goal sent as 100 is read as 100.0, so whole numbers
        // need no decimal point.
        if (!v.is_number()) return std::nullopt;
        return v.get<double>();
    }
};
template <>
struct Read<bool> {
    static std::optional<bool> from(const ResultMap& v) {
        // Only true and false count; 0 and 1 are numbers and give nothing.
        if (!v.is_boolean()) return std::nullopt;
        return v.get<bool>();
    }
};
template <>
struct Read<LEVEL> {
    // A level text that is not among the named ones still reads as an unknown level, so a level
    // added by the gateway does not make the answer unreadable. Only a value that is no string
    // gives nothing.
    static std::optional<LEVEL> from(const ResultMap& v) { return LEVEL::fromJSONValue(v); }
};
template <class S>
    requires std::derived_from<S, SelectionSetView>
struct Read<S> {
    static std::optional<S> from(const ResultMap& v) {
        if (!v.is_object()) return std::nullopt;
        // Wraps a copy of the nested object. Changing the returned set leaves the parent's map as
        // it was until the set is written back through the parent's setter. The keys inside are
        // not looked at here but when their getters run.
        return S(v);
    }
};
// A list whose elements are null or of the kind; a null element is an absent one.
template <class T>
struct Read<std::vector<std::optional<T>>> {
    // Reads all or nothing. For integers, [1, null, 3] gives three entries with the middle one
    // empty, while [1, null, \"a\"] gives no list. Nulls keep their place, so an index here is the
    // index in the answer.
    static std::optional<std::vector<std::optional<T>>> from(const ResultMap& v) {
        if (!v.is_array()) return std::nullopt;
        std::vector<std::optional<T>> out;
        out.reserve(v.size());
        for (const auto& element : v) {
            if (element.is_null()) {
                out.emplace_back(std::nullopt);
                continue;
            }
            auto read = Read<T>::from(element);
            // Giving up on the list keeps a value of the wrong kind from passing for a null
            // element.
            if (!read) return std::nullopt;
            out.push_back(std::move(read));
        }
        return out;
    }
};

// Writes: a selection set as its result map, a list element by element, absent as null.
inline ResultMap toResult(const std::string& v) { return v; }
// These overloads need the exact type: a plain int converts equally well to std::int64_t, double
// and bool, so the call would be ambiguous. The field setters take the declared field type and so
// pass the right one.
inline ResultMap toResult(std::int64_t v) { return v; }
inline ResultMap toResult(double v) { return v; }
// A string literal passed directly would land here, because a pointer converts to bool ahead of
// the conversion to std::string. Turn text into a std::string before writing it, as the setters do
// through their parameter type.
inline ResultMap toResult(bool v) { return v; }
// Writes the raw text, so an unknown level goes back out exactly as it came in.
inline ResultMap toResult(const LEVEL& v) { return v.jsonValue(); }
// The three templates are declared before they are defined because they call one another: the
// optional writer may need the vector writer, which is defined after it. Lookup in a template body
// finds only the overloads declared earlier, since argument-dependent lookup does not search
// result_values for these types.
template <class S>
    requires std::derived_from<S, SelectionSetView>
ResultMap toResult(const S& v);
template <class T>
ResultMap toResult(const std::optional<T>& v);
template <class T>
ResultMap toResult(const std::vector<T>& v);

template <class S>
    requires std::derived_from<S, SelectionSetView>
ResultMap toResult(const S& v) {
    // Copies the whole map, including keys for which the type has no accessor.
    return v.resultMap;
}
template <class T>
ResultMap toResult(const std::optional<T>& v) {
    // An empty optional becomes an explicit null, so the key stays in the map that receives it.
    return v ? toResult(*v) : ResultMap(nullptr);
}
template <class T>
ResultMap toResult(const std::vector<T>& v) {
    // Starts as an array because a default-constructed JSON value is null: an empty vector must be
    // written as [] and not as null.
    ResultMap out = ResultMap::array();
    // The values 1, absent, 3 become [1, null, 3], which the list reader turns back into the same
    // three entries.
    for (const auto& element : v) out.push_back(toResult(element));
    return out;
}

}  // namespace result_values

// A selection set over one result map, with typed reads and writes of its keys: a read gives
// nothing for a missing key, a null or a value of another kind; a write replaces the key's value
// and never removes the key (absent is written as null).
class SelectionSetView {
public:
    SelectionSetView() : resultMap(ResultMap::object()) {}
    // Keeps the map as it is and checks nothing.
    explicit SelectionSetView(ResultMap map) : resultMap(std::move(map)) {}
    // The whole state of a selection set. The sets derived below add accessors but no data
    // members, so copying the map copies the set, and two set types can look at the same map
    // through different keys.
    ResultMap resultMap;

protected:
    // A map that holds "__typename" with the given type name, for a constructor from field values.
    static ResultMap typed(const std::string& typeName) { return ResultMap{{"__typename", typeName}}; }

    template <class T>
    std::optional<T> read(std::string_view key) const {
        if (!resultMap.is_object()) return std::nullopt;
        auto it = resultMap.find(key);
        // A missing key and a null look the same to the caller. Code that must tell them apart has
        // to look into resultMap itself.
        if (it == resultMap.end() || it->is_null()) return std::nullopt;
        return result_values::Read<T>::from(*it);
    }
    template <class T>
    void write(std::string_view key, const T& value) {
        // A map that is no object (built by other code) would throw on its first key.
        if (!resultMap.is_object()) resultMap = ResultMap::object();
        // Replaces the old value as a whole. When the value is a nested selection set, keys that
        // were in the old nested map and are not in the new one are gone.
        resultMap[std::string(key)] = result_values::toResult(value);
    }
};

// What every selection set has: the empty and result-map constructors, its possible types
// (created once and shared) and its field selections (built anew on every read).
#define ZK_SELECTION_SET(Name)                                                  \
    Name() = default;                                                         \
    template <ResultMapArgument M>                                            \
    explicit Name(M&& map) : SelectionSetView(std::forward<M>(map)) {}        \
    static const std::vector<std::string>& possibleTypes();                  \
    static SelectionSet selections();

// ... and, below the root, its "__typename".
#define ZK_TYPED_SELECTION_SET(Name)                                            \
    ZK_SELECTION_SET(Name)                                                    \
    std::string typeName() const { return read<std::string>("__typename").value_or(""); } \
    void setTypeName(const std::string& value) { write("__typename", value); }

// One selected field: a getter of `Type` and its setter; a non-null field reads `fallback` from a
// map that lacks it (never so in an answer, which the client checks against the selections).
#define ZK_FIELD(Type, name, Setter)                                            \
    std::optional<Type> name() const { return read<Type>(#name); }            \
    void Setter(const std::optional<Type>& value) { write(#name, value); }
// The key is the accessor's own name turned into text, so renaming the accessor changes the key it
// reads. The fallback also stands in for a null or a value of another kind: a goalValue sent as
// \"10\" reads as 0. The setter takes a plain value, so it cannot write null.
#define ZK_NON_NULL_FIELD(Type, name, Setter, fallback)                         \
    Type name() const { return read<Type>(#name).value_or(fallback); }        \
    void Setter(const Type& value) { write(#name, value); }

// The list itself is never absent to the caller: a missing or unreadable list reads as an empty
// one. Element must contain no comma outside parentheses, because the preprocessor would split it
// into two macro arguments.
#define ZK_NON_NULL_LIST(Element, name, Setter)                                 \
    ZK_NON_NULL_FIELD(std::vector<std::optional<Element>>, name, Setter, std::vector<std::optional<Element>>())

// The points of one brand, online (may be null) and presential.
#define ZK_BRAND_POINTS(Name)                                                   \
    struct Name : SelectionSetView {                                          \
        ZK_TYPED_SELECTION_SET(Name)                                          \
        Name(std::optional<std::int64_t> online, std::int64_t offline);       \
        ZK_FIELD(std::int64_t, online, setOnline)                             \
        ZK_NON_NULL_FIELD(std::int64_t, offline, setOffline, 0)               \
    };

// A commercial cycle: its code, year and number.
#define ZK_CYCLE(Name)                                                          \
    struct Name : SelectionSetView {                                          \
        ZK_TYPED_SELECTION_SET(Name)                                          \
        Name(std::int64_t code, std::int64_t year, std::int64_t number);      \
        ZK_NON_NULL_FIELD(std::int64_t, code, setCode, 0)                     \
        ZK_NON_NULL_FIELD(std::int64_t, year, setYear, 0)                     \
        ZK_NON_NULL_FIELD(std::int64_t, number, setNumber, 0)                 \
    };

// What every operation answers the GraphQL client: a query, its document as it stands, its name,
// its variables and the selections of its `Data`.
#define ZK_QUERY_OPERATION()                                                                       \
    sdk::graphql::OperationType operationType() const override { return sdk::graphql::OperationType::query; } \
    std::string_view operationDefinition() const override { return operationDefinitionText; }     \
    std::string_view operationName() const override { return operationNameText; }                 \
    std::optional<InputMap> variables() const override;                                           \
    const SelectionSet& rootSelections() const override { return rootSelections_; }

// ---- GetUserGrowth --------------------------------------------------------------------------

class GetUserGrowthQuery final : public sdk::graphql::GraphQLOperation {
public:
    // A field added to this text also needs an accessor and an entry in the matching selections(),
    // or the typed side knows nothing of it. GraphQL's Int is a signed 32-bit number, so a cycle
    // or userId above 2147483647 does not fit the declared variables, although the members hold 64
    // bits.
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
    // Must equal the name after \"query\" in the document, since a GraphQL server uses it to pick
    // the operation to run.
    static constexpr std::string_view operationNameText = "GetUserGrowth";

    // The nested types follow the braces of the document: every field with its own selection
    // becomes a struct inside the struct of its parent, and plain values become accessors.
    struct Data : SelectionSetView {
        struct UserGrowth : SelectionSetView {
            // Every field is non-null, so a lacking text reads as empty. The dates are kept as the
            // text the gateway sent; nothing here parses them or checks their order.
            struct Period : SelectionSetView {
                ZK_TYPED_SELECTION_SET(Period)
                Period(std::vector<std::optional<std::int64_t>> cycles, std::string actualCycle,
                       std::string actualCycleDateStart, std::string actualCycleDateEnd, std::string daysFinalDateString,
                       std::string name, std::string lastPeriodCycle, std::string nextCycleDateStart);
                // The list is non-null but its elements may be null, so test each entry before
                // using it.
                ZK_NON_NULL_LIST(std::int64_t, cycles, setCycles)
                ZK_NON_NULL_FIELD(std::string, actualCycle, setActualCycle, "")
                ZK_NON_NULL_FIELD(std::string, actualCycleDateStart, setActualCycleDateStart, "")
                ZK_NON_NULL_FIELD(std::string, actualCycleDateEnd, setActualCycleDateEnd, "")
                ZK_NON_NULL_FIELD(std::string, daysFinalDateString, setDaysFinalDateString, "")
                ZK_NON_NULL_FIELD(std::string, name, setName, "")
                ZK_NON_NULL_FIELD(std::string, lastPeriodCycle, setLastPeriodCycle, "")
                ZK_NON_NULL_FIELD(std::string, nextCycleDateStart, setNextCycleDateStart, "")
            };
            // The number types differ by field. The current points are doubles and may have
            // decimals, while the maintenance, growth and average values are whole numbers: 10.5
            // sent for currentLevelMaintanceValue reads as absent, but for currentValue as 10.5.
            struct Requirement : SelectionSetView {
                ZK_TYPED_SELECTION_SET(Requirement)
                // The document selects currentLevelMaintanceValue twice; it is one field here.
                Requirement(std::optional<double> currentValue, std::optional<double> currentOnlineValue,
                            std::optional<double> currentOfflineValue,
                            std::optional<std::int64_t> currentLevelMaintanceValue,
                            std::optional<std::int64_t> levelGrowthValue, double percentProgressMaintenanceValue,
                            double goalValue, double completion, std::optional<std::int64_t> maintenanceValue,
                            std::optional<std::int64_t> averagePointsToKeepLevel,
                            std::optional<std::int64_t> averagePointsToLevelUp);
                // An empty optional means the gateway gave no figure, which is different from 0
                // points. The percentage, goal and completion cannot show that difference, as they
                // fall back to 0.
                ZK_FIELD(double, currentValue, setCurrentValue)
                ZK_FIELD(double, currentOnlineValue, setCurrentOnlineValue)
                ZK_FIELD(double, currentOfflineValue, setCurrentOfflineValue)
                ZK_FIELD(std::int64_t, currentLevelMaintanceValue, setCurrentLevelMaintanceValue)
                ZK_FIELD(std::int64_t, levelGrowthValue, setLevelGrowthValue)
                ZK_NON_NULL_FIELD(double, percentProgressMaintenanceValue, setPercentProgressMaintenanceValue, 0)
                ZK_NON_NULL_FIELD(double, goalValue, setGoalValue, 0)
                ZK_NON_NULL_FIELD(double, completion, setCompletion, 0)
                ZK_FIELD(std::int64_t, maintenanceValue, setMaintenanceValue)
                ZK_FIELD(std::int64_t, averagePointsToKeepLevel, setAveragePointsToKeepLevel)
                ZK_FIELD(std::int64_t, averagePointsToLevelUp, setAveragePointsToLevelUp)
            };
            ZK_TYPED_SELECTION_SET(UserGrowth)
            UserGrowth(std::string id, std::int64_t userId, std::string currentRank, std::optional<std::string> nextRank,
                       std::optional<bool> isZkLastLevel, Period period, std::vector<std::optional<Requirement>> requirements);
            ZK_NON_NULL_FIELD(std::string, id, setId, "")
            ZK_NON_NULL_FIELD(std::int64_t, userId, setUserId, 0)
            ZK_NON_NULL_FIELD(std::string, currentRank, setCurrentRank, "")
            ZK_FIELD(std::string, nextRank, setNextRank)
            ZK_FIELD(bool, isZkLastLevel, setIsZkLastLevel)
            ZK_NON_NULL_FIELD(Period, period, setPeriod, Period())
            ZK_NON_NULL_LIST(Requirement, requirements, setRequirements)
        };
        // The root has no type name accessor because the document does not select \"__typename\"
        // at its top level.
        ZK_SELECTION_SET(Data)
        explicit Data(UserGrowth userGrowth);
        // Returns a copy, so a change takes three steps: read the set, alter it and hand it to
        // setUserGrowth. A map without the key gives an empty set, whose userId reads as 0.
        ZK_NON_NULL_FIELD(UserGrowth, userGrowth, setUserGrowth, UserGrowth())
    };

    // The cycle comes before the user id. Both are 64-bit integers, so the compiler accepts them
    // swapped.
    GetUserGrowthQuery(std::string country, std::int64_t cycle, std::int64_t userId, std::string growthId)
        : country_(std::move(country)), cycle_(cycle), userId_(userId), growthId_(std::move(growthId)) {}
    // Declares variables() without a body: each query has to define its own, with keys that match
    // the $ names in its document.
    ZK_QUERY_OPERATION()

    const std::string& country() const { return country_; }
    // The setters change only the argument values. The document and the selections do not depend
    // on them.
    void setCountry(std::string value) { country_ = std::move(value); }
    std::int64_t cycle() const { return cycle_; }
    void setCycle(std::int64_t value) { cycle_ = value; }
    std::int64_t userId() const { return userId_; }
    void setUserId(std::int64_t value) { userId_ = value; }
    const std::string& growthId() const { return growthId_; }
    void setGrowthId(std::string value) { growthId_ = std::move(value); }

private:
    std::string country_;
    std::int64_t cycle_;
    std::int64_t userId_;
    std::string growthId_;
    // Kept as a member because rootSelections() returns a reference, while Data::selections()
    // builds a new value on each call; a reference to that temporary would dangle. It is built
    // once for each operation object.
    SelectionSet rootSelections_ = Data::selections();
};

// ---- GetCurrentRank -------------------------------------------------------------------------

class GetCurrentRankQuery final : public sdk::graphql::GraphQLOperation {
public:
    // Asks the same root field with the same four arguments as GetUserGrowth, but selects only the
    // rank and the current value of each requirement. Use it where the period and the goals are
    // not needed.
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

    // These types share names with those of GetUserGrowthQuery but are unrelated to them, and
    // neither converts to the other. They have no accessors for the fields this shorter document
    // leaves out.
    struct Data : SelectionSetView {
        struct UserGrowth : SelectionSetView {
            struct Requirement : SelectionSetView {
                ZK_TYPED_SELECTION_SET(Requirement)
                explicit Requirement(std::optional<double> currentValue);
                // May be empty, as in the larger query; the caller decides what a missing figure
                // means.
                ZK_FIELD(double, currentValue, setCurrentValue)
            };
            ZK_TYPED_SELECTION_SET(UserGrowth)
            UserGrowth(std::string currentRank, std::vector<std::optional<Requirement>> requirements);
            ZK_NON_NULL_FIELD(std::string, currentRank, setCurrentRank, "")
            ZK_NON_NULL_LIST(Requirement, requirements, setRequirements)
        };
        ZK_SELECTION_SET(Data)
        explicit Data(UserGrowth userGrowth);
        ZK_NON_NULL_FIELD(UserGrowth, userGrowth, setUserGrowth, UserGrowth())
    };

    // Same argument order as GetUserGrowthQuery, with the cycle before the user id.
    GetCurrentRankQuery(std::string country, std::int64_t cycle, std::int64_t userId, std::string growthId)
        : country_(std::move(country)), cycle_(cycle), userId_(userId), growthId_(std::move(growthId)) {}
    ZK_QUERY_OPERATION()

    const std::string& country() const { return country_; }
    void setCountry(std::string value) { country_ = std::move(value); }
    std::int64_t cycle() const { return cycle_; }
    void setCycle(std::int64_t value) { cycle_ = value; }
    std::int64_t userId() const { return userId_; }
    void setUserId(std::int64_t value) { userId_ = value; }
    const std::string& growthId() const { return growthId_; }
    void setGrowthId(std::string value) { growthId_ = std::move(value); }

private:
    std::string country_;
    std::int64_t cycle_;
    std::int64_t userId_;
    std::string growthId_;
    SelectionSet rootSelections_ = Data::selections();
};

// ---- GetLevelPointsDetails ------------------------------------------------------------------

class GetLevelPointsDetailsQuery final : public sdk::graphql::GraphQLOperation {
public:
    // \"__typename\" is selected outside the two fragments, so it arrives whichever member the
    // gateway answers with. The typed side needs it to tell the points from the error.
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

    struct Data : SelectionSetView {
        // The union of the points member and the gateway's error member.
        struct LevelPointsDetail : SelectionSetView {
            // A fragment adds no level to the JSON: this type reads the same map as the union
            // around it, not a nested object under a key of its own.
            struct AsLevelPointsDetails : SelectionSetView {
                // The brands get separate types although their fields are the same, so the
                // compiler refuses them in the wrong order. An empty online value means no figure
                // was sent, while offline falls back to 0.
                ZK_BRAND_POINTS(Vivozi)
                ZK_BRAND_POINTS(Zodod)
                ZK_TYPED_SELECTION_SET(AsLevelPointsDetails)
                AsLevelPointsDetails(Vivozi vivozi, Zodod zodod);
                ZK_NON_NULL_FIELD(Vivozi, vivozi, setVivozi, Vivozi())
                ZK_NON_NULL_FIELD(Zodod, zodod, setZodod, Zodod())
            };
            // This failure arrives as ordinary data of an answered query, not in GraphQL's own
            // error list. A caller has to check for this member even when the request itself
            // succeeded.
            struct AsErrorResponse : SelectionSetView {
                ZK_TYPED_SELECTION_SET(AsErrorResponse)
                explicit AsErrorResponse(std::string message);
                ZK_NON_NULL_FIELD(std::string, message, setMessage, "")
            };
            ZK_TYPED_SELECTION_SET(LevelPointsDetail)
            static LevelPointsDetail makeLevelPointsDetails(AsLevelPointsDetails::Vivozi vivozi,
                                                            AsLevelPointsDetails::Zodod zodod);
            static LevelPointsDetail makeErrorResponse(std::string message);
            // The whole map when "__typename" names the member, else nothing; setting one
            // replaces the map with the member's (setting nothing changes nothing).
            std::optional<AsLevelPointsDetails> asLevelPointsDetails() const;
            void setAsLevelPointsDetails(const std::optional<AsLevelPointsDetails>& value);
            std::optional<AsErrorResponse> asErrorResponse() const;
            void setAsErrorResponse(const std::optional<AsErrorResponse>& value);
        };
        ZK_SELECTION_SET(Data)
        explicit Data(LevelPointsDetail levelPointsDetails);
        // A map without the key gives a union with no type name, for which both members read as
        // nothing. Callers therefore need a branch for neither member, not just for points or
        // error.
        ZK_NON_NULL_FIELD(LevelPointsDetail, levelPointsDetails, setLevelPointsDetails, LevelPointsDetail())
    };

    // Both arguments are 64-bit integers: the cycle first, then the user id.
    GetLevelPointsDetailsQuery(std::int64_t cycle, std::int64_t userId) : cycle_(cycle), userId_(userId) {}
    ZK_QUERY_OPERATION()

    std::int64_t cycle() const { return cycle_; }
    void setCycle(std::int64_t value) { cycle_ = value; }
    std::int64_t userId() const { return userId_; }
    void setUserId(std::int64_t value) { userId_ = value; }

private:
    std::int64_t cycle_;
    std::int64_t userId_;
    SelectionSet rootSelections_ = Data::selections();
};

// ---- PointsHistory --------------------------------------------------------------------------

class PointsHistoryQuery final : public sdk::graphql::GraphQLOperation {
public:
    // The variables are only a cycle and a flag; unlike the points details query, the document
    // names no consultant. The type name is again selected outside the fragments, so that either
    // member can be recognised.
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

    struct Data : SelectionSetView {
        // The union of the list member and the gateway's error member.
        struct PointsHistory : SelectionSetView {
            // Holds the list of cycles and, beside it, the current and the best cycle. The last
            // two may be null, so an answer can carry a list without either.
            struct AsCyclePointsList : SelectionSetView {
                struct Result : SelectionSetView {
                    ZK_BRAND_POINTS(Vivozi)
                    ZK_BRAND_POINTS(Zodod)
                    ZK_CYCLE(Cycle)
                    ZK_TYPED_SELECTION_SET(Result)
                    Result(std::int64_t total, LEVEL achievedLevel, Vivozi vivozi, Zodod zodod, Cycle cycle,
                           std::int64_t bonus);
                    // The total is the figure the gateway sent, not a sum made here: setting a
                    // brand's points or the bonus leaves it unchanged. A missing achievedLevel
                    // reads as an unknown level, not as the case none.
                    ZK_NON_NULL_FIELD(std::int64_t, total, setTotal, 0)
                    ZK_NON_NULL_FIELD(LEVEL, achievedLevel, setAchievedLevel, LEVEL::unknown(""))
                    ZK_NON_NULL_FIELD(Vivozi, vivozi, setVivozi, Vivozi())
                    ZK_NON_NULL_FIELD(Zodod, zodod, setZodod, Zodod())
                    ZK_NON_NULL_FIELD(Cycle, cycle, setCycle, Cycle())
                    ZK_NON_NULL_FIELD(std::int64_t, bonus, setBonus, 0)
                };
                // Carries less than a Result: no level, brands or bonus. Its Cycle has the same
                // keys as the Cycle of a Result but is a different type, so compare the two by
                // their code, year and number.
                struct CurrentCyclePoint : SelectionSetView {
                    ZK_CYCLE(Cycle)
                    ZK_TYPED_SELECTION_SET(CurrentCyclePoint)
                    CurrentCyclePoint(std::int64_t total, Cycle cycle);
                    ZK_NON_NULL_FIELD(std::int64_t, total, setTotal, 0)
                    ZK_NON_NULL_FIELD(Cycle, cycle, setCycle, Cycle())
                };
                // Identifies a cycle only; the points of that cycle are not part of it.
                ZK_CYCLE(BestCycle)
                ZK_TYPED_SELECTION_SET(AsCyclePointsList)
                AsCyclePointsList(std::vector<std::optional<Result>> result,
                                  std::optional<CurrentCyclePoint> currentCyclePoints, std::optional<BestCycle> bestCycle);
                // One entry that is neither an object nor null makes the whole list read as empty,
                // so an empty list alone does not prove that there were no cycles. The resultMap
                // still holds what was sent.
                ZK_NON_NULL_LIST(Result, result, setResult)
                ZK_FIELD(CurrentCyclePoint, currentCyclePoints, setCurrentCyclePoints)
                ZK_FIELD(BestCycle, bestCycle, setBestCycle)
            };
            // The same shape as the error member of the points details query, but a type of its
            // own, so code that handles both takes the message text and not the struct.
            struct AsErrorResponse : SelectionSetView {
                ZK_TYPED_SELECTION_SET(AsErrorResponse)
                explicit AsErrorResponse(std::string message);
                ZK_NON_NULL_FIELD(std::string, message, setMessage, "")
            };
            ZK_TYPED_SELECTION_SET(PointsHistory)
            static PointsHistory makeCyclePointsList(std::vector<std::optional<AsCyclePointsList::Result>> result,
                                                     std::optional<AsCyclePointsList::CurrentCyclePoint> currentCyclePoints,
                                                     std::optional<AsCyclePointsList::BestCycle> bestCycle);
            static PointsHistory makeErrorResponse(std::string message);
            // The whole map when "__typename" names the member, else nothing; setting one
            // replaces the map with the member's (setting nothing changes nothing).
            std::optional<AsCyclePointsList> asCyclePointsList() const;
            void setAsCyclePointsList(const std::optional<AsCyclePointsList>& value);
            std::optional<AsErrorResponse> asErrorResponse() const;
            void setAsErrorResponse(const std::optional<AsErrorResponse>& value);
        };
        ZK_SELECTION_SET(Data)
        explicit Data(PointsHistory pointsHistory);
        // As with the points details, a map without the key gives a union for which neither member
        // is present.
        ZK_NON_NULL_FIELD(PointsHistory, pointsHistory, setPointsHistory, PointsHistory())
    };

    PointsHistoryQuery(std::int64_t cycle, bool includeEmptyCycles) : cycle_(cycle), includeEmptyCycles_(includeEmptyCycles) {}
    ZK_QUERY_OPERATION()

    std::int64_t cycle() const { return cycle_; }
    void setCycle(std::int64_t value) { cycle_ = value; }
    bool includeEmptyCycles() const { return includeEmptyCycles_; }
    void setIncludeEmptyCycles(bool value) { includeEmptyCycles_ = value; }

private:
    std::int64_t cycle_;
    bool includeEmptyCycles_;
    SelectionSet rootSelections_ = Data::selections();
};

// ---- GetBenefits ----------------------------------------------------------------------------

class GetBenefitsQuery final : public sdk::graphql::GraphQLOperation {
public:
    // The field beneficios appears at two depths, once beside the levels and once inside each
    // level. Both lists and their elements may be null, and null elements keep their place, so an
    // index stays the one the gateway used.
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

    struct Data : SelectionSetView {
        struct GetBenefit : SelectionSetView {
            // All three fields may be absent. The id is read as text, so an id sent as the number
            // 3 gives nothing, while \"3\" is read.
            struct Nivei : SelectionSetView {
                ZK_TYPED_SELECTION_SET(Nivei)
                Nivei(OptionalList<std::string> beneficios, std::optional<std::string> id, std::optional<std::string> name);
                // Spelled out instead of using OptionalList because ZK_FIELD adds the outer
                // optional itself; the alias would wrap the list in two.
                ZK_FIELD(std::vector<std::optional<std::string>>, beneficios, setBeneficios)
                ZK_FIELD(std::string, id, setId)
                ZK_FIELD(std::string, name, setName)
            };
            ZK_TYPED_SELECTION_SET(GetBenefit)
            GetBenefit(OptionalList<std::string> beneficios, OptionalList<Nivei> niveis);
            ZK_FIELD(std::vector<std::optional<std::string>>, beneficios, setBeneficios)
            ZK_FIELD(std::vector<std::optional<Nivei>>, niveis, setNiveis)
        };
        ZK_SELECTION_SET(Data)
        explicit Data(std::optional<GetBenefit> getBenefits);
        // The only nullable root field among these queries: a null or missing answer shows as an
        // empty optional here, where the others give an empty set.
        ZK_FIELD(GetBenefit, getBenefits, setGetBenefits)
    };

    // Explicit, so that a plain country text is not turned into a query by accident.
    explicit GetBenefitsQuery(std::string country) : country_(std::move(country)) {}
    ZK_QUERY_OPERATION()

    const std::string& country() const { return country_; }
    void setCountry(std::string value) { country_ = std::move(value); }

private:
    std::string country_;
    // Holds the selections for as long as the operation lives, since the client receives them by
    // reference.
    SelectionSet rootSelections_ = Data::selections();
};

#undef ZK_QUERY_OPERATION
#undef ZK_CYCLE
#undef ZK_BRAND_POINTS
#undef ZK_NON_NULL_LIST
#undef ZK_NON_NULL_FIELD
#undef ZK_FIELD
#undef ZK_TYPED_SELECTION_SET
#undef ZK_SELECTION_SET

}  // namespace ZKDevelopment

// Lets a LEVEL be the key of std::unordered_map or std::unordered_set without naming a hasher.
template <>
struct std::hash<ZKDevelopment::LEVEL> {
    std::size_t operator()(const ZKDevelopment::LEVEL& level) const noexcept {
        // Hashing the text alone agrees with operator==, because equal levels have equal texts. A
        // named level and an unknown one with the same text share a hash, and operator== then
        // keeps them apart.
        return std::hash<std::string>{}(level.rawValue());
    }
};
