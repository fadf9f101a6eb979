// PredicateNode.h — the parsed form of a predicate, its binding to an entity, and the text
// operations the store and the in-memory evaluation share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/data/ManagedObjectModel.h>
#include <sdk/data/Predicate.h>

namespace sdk {

enum class PredicateOperator { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual, in, contains, beginsWith, endsWith, like, matches };

namespace PredicateOption {
inline constexpr int caseInsensitive = 1;
inline constexpr int diacriticInsensitive = 2;
}  // namespace PredicateOption

struct PredicateExpression {
    enum class Kind { keyPath, self, constant, list, object };
    Kind kind = Kind::constant;
    std::string keyPath;
    AttributeValue value;
    std::vector<AttributeValue> list;
    std::shared_ptr<ManagedObject> object;
};

struct Predicate::Node {
    enum class Type { truePredicate, falsePredicate, conjunction, disjunction, negation, comparison };
    Type type = Type::truePredicate;
    std::vector<std::shared_ptr<const Node>> children;
    PredicateExpression left, right;
    PredicateOperator op = PredicateOperator::equal;
    int options = 0;
};

// A predicate resolved against an entity: keys are attribute or to-one positions, constants have
// the attribute's kind (an object is its primary key).
struct BoundExpression {
    enum class Kind { attribute, toOne, self, constant, list };
    Kind kind = Kind::constant;
    std::size_t index = 0;
    std::string column;  // the attribute's or relationship's name (from the model, never from input)
    AttributeValue value;
    std::vector<AttributeValue> list;
};

struct BoundPredicate {
    Predicate::Node::Type type = Predicate::Node::Type::truePredicate;
    std::vector<BoundPredicate> children;
    BoundExpression left, right;
    PredicateOperator op = PredicateOperator::equal;
    int options = 0;
};

// Binds against the entity (nullptr: plain values, only SELF allowed). Errors name the key.
Result<BoundPredicate, Error> bindPredicate(const Predicate& predicate, const EntityDescription* entity);

// Evaluates with a reader of attribute values and to-one keys (nil / primary key).
struct PredicateValueSource {
    virtual ~PredicateValueSource() = default;
    virtual AttributeValue attribute(std::size_t index) const = 0;
    virtual AttributeValue toOne(std::size_t index) const = 0;
    virtual AttributeValue self() const = 0;
};
bool evaluatePredicate(const BoundPredicate& predicate, const PredicateValueSource& source);

// The comparisons both the store (as SQL functions) and the evaluation use.
namespace predicate_text {
std::string fold(const std::string& s, int options);
bool equal(const AttributeValue& a, const AttributeValue& b, int options);
// nothing when either side is nil or they cannot be ordered
std::optional<int> compare(const AttributeValue& a, const AttributeValue& b, int options);
bool stringOperation(PredicateOperator op, const AttributeValue& a, const AttributeValue& b, int options);
}  // namespace predicate_text

}  // namespace sdk
