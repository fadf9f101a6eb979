// Predicate.h — filters written in the platform's predicate format, and sort descriptors.
//
// Formats: comparisons of a key (attribute or to-one relationship name, or %K with the key as
// argument) with a value (%@, %d, %i, %ld, %lld, %f, a quoted text, a number, YES/NO,
// TRUE/FALSE, NIL/NULL, or a { list }): ==, =, !=, <>, <, <=, >, >=, IN, CONTAINS, BEGINSWITH,
// ENDSWITH, LIKE (* and ?), MATCHES (a regular expression that must match the whole text),
// with the modifiers [c] (case-insensitive), [d] (accent-insensitive) or [cd]; AND/&&, OR/||,
// NOT/!, parentheses, TRUEPREDICATE and FALSEPREDICATE. SELF names the evaluated value itself.
//
// Arguments stay values: the store binds them as parameters, so a quote in an argument is just
// a character. Keys are checked against the entity when a fetch runs; an unknown key is an
// error, never part of a statement.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <sdk/data/AttributeValue.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>

namespace sdk {

class ManagedObject;

// One argument of a format: a value, a list (for IN) or an object (for a to-one key).
struct PredicateArgument {
    std::variant<AttributeValue, std::vector<AttributeValue>, std::shared_ptr<ManagedObject>> value;

    // A single value is made in place: moving a made value into the variant had GCC take the
    // value's other alternatives for possibly unset.
    PredicateArgument(AttributeValue v) : value(std::move(v)) {}                      // NOLINT: implicit by design
    PredicateArgument(int v) : value(std::in_place_type<AttributeValue>, v) {}        // NOLINT
    PredicateArgument(long v) : value(std::in_place_type<AttributeValue>, v) {}       // NOLINT
    PredicateArgument(long long v) : value(std::in_place_type<AttributeValue>, v) {}  // NOLINT
    PredicateArgument(double v) : value(std::in_place_type<AttributeValue>, v) {}     // NOLINT
    PredicateArgument(bool v) : value(std::in_place_type<AttributeValue>, v) {}       // NOLINT
    PredicateArgument(const char* v) : value(std::in_place_type<AttributeValue>, v) {}  // NOLINT
    PredicateArgument(std::string v) : value(std::in_place_type<AttributeValue>, std::move(v)) {}  // NOLINT
    PredicateArgument(std::string_view v) : value(std::in_place_type<AttributeValue>, v) {}        // NOLINT
    PredicateArgument(Date v) : value(std::in_place_type<AttributeValue>, v) {}                    // NOLINT
    PredicateArgument(std::vector<AttributeValue> v) : value(std::move(v)) {}         // NOLINT
    PredicateArgument(std::vector<std::string> v);                                    // NOLINT
    PredicateArgument(std::shared_ptr<ManagedObject> v) : value(std::move(v)) {}      // NOLINT
};

class Predicate {
public:
    static constexpr std::string_view errorDomain = "NSCocoaErrorDomain";
    static constexpr long invalidPredicateError = 2048;  // malformed format, bad arguments
    static constexpr long unknownKeyError = 2049;        // a key the entity does not have
    // The deepest a format may nest parentheses, negations and lists; a deeper one is a parse
    // error. A predicate composed in code that nests several times deeper fails to bind.
    static constexpr int maxNestingDepth = 100;

    struct Node;

    // Parses the format with its arguments; a malformed format or a missing argument is an error.
    static Result<Predicate, Error> parse(std::string_view format, std::vector<PredicateArgument> arguments = {});
    // The same, keeping a parse error inside the predicate: a fetch with it fails with that error.
    Predicate(std::string_view format, std::vector<PredicateArgument> arguments = {});
    static Predicate truePredicate() { return Predicate("TRUEPREDICATE"); }

    // A predicate on plain values (SELF), e.g. "SELF MATCHES %@"; false for a predicate that did
    // not parse or that names keys.
    bool evaluate(const AttributeValue& value) const;
    // A predicate on an object's attribute values.
    bool evaluate(const ManagedObject& object) const;

    bool isValid() const { return error_ == nullptr; }
    const Error* error() const { return error_.get(); }
    const std::string& predicateFormat() const { return format_; }
    const std::shared_ptr<const Node>& root() const { return root_; }

    static Predicate andPredicate(const std::vector<Predicate>& predicates);
    static Predicate orPredicate(const std::vector<Predicate>& predicates);
    static Predicate notPredicate(const Predicate& predicate);

private:
    Predicate() = default;
    std::string format_;
    std::shared_ptr<const Node> root_;
    std::shared_ptr<const Error> error_;
};

// Orders fetched objects by one attribute; text is compared by its bytes unless
// `caseInsensitive` (folded case), nothing sorts first.
struct SortDescriptor {
    std::string key;
    bool ascending = true;
    bool caseInsensitive = false;
    bool operator==(const SortDescriptor&) const = default;
};

}  // namespace sdk
