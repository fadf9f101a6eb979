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
// Selection sets of nested result types are reached through a function so that a parent's list
// can name a child type declared after it: one that hands out a static list, or one that builds
// the list anew on every call.
using SelectionSetFn = const SelectionSet& (*)();
using SelectionSetBuilder = SelectionSet (*)();

enum class ScalarType { string, int64, double_, boolean, enumeration };

// The output type of a selected field: scalar, object, non-null or list, recursively.
class OutputType {
public:
    enum class Kind { scalar, object, nonNull, list };

    static OutputType scalar(ScalarType type) { return OutputType(Kind::scalar, type, nullptr, nullptr, nullptr); }
    static OutputType object(SelectionSetFn selections) {
        return OutputType(Kind::object, ScalarType::string, selections, nullptr, nullptr);
    }
    static OutputType object(SelectionSetBuilder selections) {
        return OutputType(Kind::object, ScalarType::string, nullptr, selections, nullptr);
    }
    static OutputType nonNull(OutputType of) {
        return OutputType(Kind::nonNull, ScalarType::string, nullptr, nullptr,
                          std::make_shared<OutputType>(std::move(of)));
    }
    static OutputType list(OutputType of) {
        return OutputType(Kind::list, ScalarType::string, nullptr, nullptr, std::make_shared<OutputType>(std::move(of)));
    }

    Kind kind() const { return kind_; }
    ScalarType scalarType() const { return scalar_; }
    // For an object: its child selection set (defined below, once a field is a complete type).
    SelectionSet selections() const;
    // For non-null and list: the wrapped type.
    const OutputType& ofType() const { return *of_; }
    bool isNonNull() const { return kind_ == Kind::nonNull; }

    bool operator==(const OutputType& o) const {
        if (kind_ != o.kind_) return false;
        switch (kind_) {
            case Kind::scalar: return scalar_ == o.scalar_;
            case Kind::object: return selections_ == o.selections_ && builder_ == o.builder_;
            default: return *of_ == *o.of_;
        }
    }

private:
    OutputType(Kind k, ScalarType s, SelectionSetFn sel, SelectionSetBuilder builder, std::shared_ptr<const OutputType> of)
        : kind_(k), scalar_(s), selections_(sel), builder_(builder), of_(std::move(of)) {}
    Kind kind_;
    ScalarType scalar_;
    SelectionSetFn selections_;
    SelectionSetBuilder builder_;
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

struct TypeCase;

// One entry of a field-selection list: a field, or a type case that picks further entries by the
// object's "__typename" (for the members of a union).
struct Field {
    std::string name;                                           // response key
    std::optional<std::string> alias;                           // none in this catalogue
    std::vector<std::pair<std::string, ArgumentValue>> arguments;  // in document order
    OutputType type;
    std::shared_ptr<const TypeCase> typeCase;                   // set on a type case only

    Field(std::string n, OutputType t, std::vector<std::pair<std::string, ArgumentValue>> args = {})
        : name(std::move(n)), arguments(std::move(args)), type(std::move(t)) {}
    // A type case: the entries of the member named by "__typename", or `defaults` for any other name.
    static Field cases(std::vector<std::pair<std::string, SelectionSet>> members, SelectionSet defaults);
    bool isTypeCase() const { return typeCase != nullptr; }
    const std::string& responseKey() const { return alias ? *alias : name; }
    bool operator==(const Field& o) const;
};

// The member lists of a type case, in document order, and the list read for any other type name.
struct TypeCase {
    std::vector<std::pair<std::string, SelectionSet>> members;
    SelectionSet defaults;

    const SelectionSet& selectionsFor(std::string_view typeName) const {
        for (const auto& [name, selections] : members) {
            if (name == typeName) return selections;
        }
        return defaults;
    }
    bool operator==(const TypeCase&) const = default;
};

inline SelectionSet OutputType::selections() const { return builder_ ? builder_() : selections_(); }

inline Field Field::cases(std::vector<std::pair<std::string, SelectionSet>> members, SelectionSet defaults) {
    Field f("", OutputType::scalar(ScalarType::string));
    f.typeCase = std::make_shared<const TypeCase>(TypeCase{std::move(members), std::move(defaults)});
    return f;
}

inline bool Field::operator==(const Field& o) const {
    if (isTypeCase() != o.isTypeCase()) return false;
    if (isTypeCase()) return *typeCase == *o.typeCase;
    return name == o.name && alias == o.alias && arguments == o.arguments && type == o.type;
}

// The "__typename" of an object (a response's or a result map), or "" when it holds none.
inline std::string_view typeNameOf(const nlohmann::json& object) {
    auto it = object.find("__typename");
    if (it == object.end() || !it->is_string()) return {};
    return it->get_ref<const std::string&>();
}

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
    { Op::Data::selections() } -> std::convertible_to<SelectionSet>;
};

}  // namespace sdk::graphql
