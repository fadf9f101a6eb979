// GraphQLOperation.h — what the GraphQL client takes from an operation: its kind, document,
// name, variables and the field-selection lists that describe the response it reads.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk::graphql {

enum class OperationType { query, mutation, subscription };

// A result map: the JSON object of one selection set, keyed by response key. A key whose value
// is null is present-and-empty; a key left out is absent.
using ResultMap = nlohmann::json;

// A variables map or an input object: absent keys are left out, explicit nulls are kept.
using InputMap = nlohmann::json;

struct Field;
using SelectionSet = std::vector<Field>;
// Selection sets of nested result types are static; they are reached through a function so
// that a parent's list can name a child type declared after it.
using SelectionSetFn = const SelectionSet& (*)();

enum class ScalarType { string, int64, double_, boolean, enumeration };

// The output type of a selected field: scalar, object, non-null or list, recursively.
class OutputType {
public:
    enum class Kind { scalar, object, nonNull, list };

    static OutputType scalar(ScalarType type) { return OutputType(Kind::scalar, type, nullptr, nullptr); }
    static OutputType object(SelectionSetFn selections) {
        return OutputType(Kind::object, ScalarType::string, selections, nullptr);
    }
    static OutputType nonNull(OutputType of) {
        return OutputType(Kind::nonNull, ScalarType::string, nullptr, std::make_shared<OutputType>(std::move(of)));
    }
    static OutputType list(OutputType of) {
        return OutputType(Kind::list, ScalarType::string, nullptr, std::make_shared<OutputType>(std::move(of)));
    }

    Kind kind() const { return kind_; }
    ScalarType scalarType() const { return scalar_; }
    // For an object: its child selection set.
    const SelectionSet& selections() const { return selections_(); }
    // For non-null and list: the wrapped type.
    const OutputType& ofType() const { return *of_; }
    bool isNonNull() const { return kind_ == Kind::nonNull; }

    bool operator==(const OutputType& o) const {
        if (kind_ != o.kind_) return false;
        switch (kind_) {
            case Kind::scalar: return scalar_ == o.scalar_;
            case Kind::object: return selections_ == o.selections_;
            default: return *of_ == *o.of_;
        }
    }

private:
    OutputType(Kind k, ScalarType s, SelectionSetFn sel, std::shared_ptr<const OutputType> of)
        : kind_(k), scalar_(s), selections_(sel), of_(std::move(of)) {}
    Kind kind_;
    ScalarType scalar_;
    SelectionSetFn selections_;
    std::shared_ptr<const OutputType> of_;
};

// An argument value in a field selection: a reference to an operation variable, or a literal.
struct ArgumentValue {
    enum class Kind { variable, literal };
    Kind kind;
    std::string value;  // the variable's name, or the literal as the document writes it

    static ArgumentValue variable(std::string name) { return {Kind::variable, std::move(name)}; }
    static ArgumentValue literal(std::string text) { return {Kind::literal, std::move(text)}; }
    bool operator==(const ArgumentValue&) const = default;
};

// One entry of a field-selection list.
struct Field {
    std::string name;                                           // response key
    std::optional<std::string> alias;                           // none in this catalogue
    std::vector<std::pair<std::string, ArgumentValue>> arguments;  // in document order
    OutputType type;

    Field(std::string n, OutputType t, std::vector<std::pair<std::string, ArgumentValue>> args = {})
        : name(std::move(n)), arguments(std::move(args)), type(std::move(t)) {}
    const std::string& responseKey() const { return alias ? *alias : name; }
    bool operator==(const Field&) const = default;
};

// The operation as the client sees it. Concrete operations also define a nested result type
// `Data` (constructible from a ResultMap, with a static `selections()`); see GraphQLClient.h.
class GraphQLOperation {
public:
    virtual ~GraphQLOperation() = default;
    virtual OperationType operationType() const = 0;
    virtual std::string_view operationDefinition() const = 0;  // the document text
    virtual std::string_view operationName() const = 0;
    // The variables map; nullopt for an operation without variables (not the same as {}).
    virtual std::optional<InputMap> variables() const = 0;
    // The field-selection list of the root selection set (`Data::selections()`).
    virtual const SelectionSet& rootSelections() const = 0;
};

// A typed operation: derives from GraphQLOperation and names its root result type.
template <class Op>
concept TypedOperation = std::derived_from<Op, GraphQLOperation> && requires(const ResultMap& m) {
    typename Op::Data;
    { typename Op::Data(m) };
    { Op::Data::selections() } -> std::same_as<const SelectionSet&>;
};

}  // namespace sdk::graphql
