// ManagedObject.cpp — attribute and relationship access of store objects.
#include <sdk/data/ManagedObject.h>

#include <algorithm>

#include "ContextInternal.h"

namespace sdk {

// Gives store objects keyed access to their attributes and relationships and tells how they differ
// from the last save. A key is first turned into an index into the vectors of state_, and an
// unknown key gives nil, nullptr, an empty list or false. Attribute writes convert the value and
// notify the context before storing it. Relationships are kept as primary keys, so reading or
// changing them needs a live context, whose link, unlink and resolve do the work.
std::string ManagedObjectID::uriRepresentation() const {
    return "x-coredata:///" + entityName + "/p" + std::to_string(primaryKey);
}

// The first switch hands back values already of the right kind; the second converts numbers only,
// so text given for a number stays text. The integer types share one 64-bit kind: 2.7 becomes 2
// for each of them.
AttributeValue coerceAttributeValue(AttributeValue v, AttributeType type) {
    if (v.isNil()) return v;
    switch (type) {
        case AttributeType::boolean:
            if (v.kind() == AttributeValue::Kind::boolean) return v;
            break;
        case AttributeType::integer16:
        case AttributeType::integer32:
        case AttributeType::integer64:
            if (v.kind() == AttributeValue::Kind::integer) return v;
            break;
        case AttributeType::double_:
            if (v.kind() == AttributeValue::Kind::real) return v;
            break;
        default: break;
    }
    switch (type) {
        case AttributeType::boolean:
            if (v.isNumber()) return AttributeValue(*v.boolValue());
            return v;
        case AttributeType::integer16:
        case AttributeType::integer32:
        case AttributeType::integer64:
            // integerValue() is empty for NaN and for reals too large for 64 bits; such a value
            // stays a real.
            if (v.isNumber() && v.integerValue()) return AttributeValue(*v.integerValue());
            return v;
        case AttributeType::double_:
            if (v.isNumber()) return AttributeValue(*v.doubleValue());
            return v;
        case AttributeType::float_:
            // Passing through float rounds to the precision the attribute has: 0.1 becomes about
            // 0.100000001490116. This is why a real gets no early return for this type above.
            if (v.isNumber()) return AttributeValue(static_cast<double>(static_cast<float>(*v.doubleValue())));
            return v;
        default: return v;
    }
}

namespace {
// False when coercing would give the value back as it is: nothing, or already of the
// attribute's kind (text, dates and bytes are never converted).
bool needsCoercion(const AttributeValue& v, AttributeType type) {
    // Has to agree with coerceAttributeValue: setValue skips the conversion whenever this says
    // false.
    switch (type) {
        case AttributeType::boolean: return v.isNumber() && v.kind() != AttributeValue::Kind::boolean;
        case AttributeType::integer16:
        case AttributeType::integer32:
        case AttributeType::integer64: return v.isNumber() && v.kind() != AttributeValue::Kind::integer;
        case AttributeType::double_: return v.isNumber() && v.kind() != AttributeValue::Kind::real;
        case AttributeType::float_: return v.isNumber();
        default: return false;
    }
}
}  // namespace

// A state made by the context lies inside the object's own allocation, as a member of
// ManagedObjectStateHolder, so deleting it would free memory that was never allocated by itself.
void ManagedObject::StateRelease::operator()(State* state) const {
    if (owned) delete state;
}

ManagedObject::ManagedObject(std::shared_ptr<const EntityDescription> entity, std::int64_t primaryKey,
                             std::weak_ptr<ManagedObjectContext> context)
    : entity_(std::move(entity)), context_(std::move(context)), state_(new State(), StateRelease{true}) {
    state_->primaryKey = primaryKey;
    prepareState();
}

// Borrows a state that must exist before this constructor runs and outlast the object.
// ContextManagedObject ensures both by listing ManagedObjectStateHolder as its first base.
ManagedObject::ManagedObject(std::shared_ptr<const EntityDescription> entity, std::int64_t primaryKey,
                             std::weak_ptr<ManagedObjectContext> context, State& state)
    : entity_(std::move(entity)), context_(std::move(context)), state_(&state, StateRelease{false}) {
    state_->primaryKey = primaryKey;
    prepareState();
}

void ManagedObject::prepareState() {
    // An object made by the context arrives with its values already built in its allocation;
    // making them again would move them to the heap. A fresh heap state has size 0 and gets its
    // values here.
    if (state_->values.size() != entity_->attributes().size()) state_->values.make(entity_->attributes().size());
    // Each vector has a slot for every relationship, to-one or to-many, so one index serves them
    // all. 0 stands for no related object, and an empty optional in toMany for a list not read
    // yet.
    state_->toOne.assign(entity_->relationships().size(), 0);
    state_->toMany.resize(entity_->relationships().size());
    state_->toManyChanged.assign(entity_->relationships().size(), false);
}

ManagedObject::~ManagedObject() {
    // The registry holds objects weakly, so its entry would otherwise remain after the object is
    // gone. The primary key is still readable, as the state is released only after this body.
    if (auto ctx = context_.lock()) ctx->internal().unregister(*entity_, state_->primaryKey);
}

ManagedObjectID ManagedObject::objectID() const { return ManagedObjectID{entity_->name(), state_->primaryKey}; }

// An unknown key and an attribute without a value both give nil.
AttributeValue ManagedObject::attributeValue(std::string_view key) const {
    auto i = entity_->attributeIndex(key);
    return i ? state_->values[*i] : AttributeValue();
}

namespace {
template <class T>
std::optional<T> as(const AttributeValue& v);
// Text is read only from text: a number gives nullopt here, whereas the bool and number reads
// convert among one another.
template <>
std::optional<std::string> as(const AttributeValue& v) { return v.string() ? std::optional<std::string>(*v.string()) : std::nullopt; }
template <>
std::optional<bool> as(const AttributeValue& v) { return v.boolValue(); }
template <>
std::optional<double> as(const AttributeValue& v) { return v.doubleValue(); }
template <>
std::optional<float> as(const AttributeValue& v) {
    auto d = v.doubleValue();
    return d ? std::optional<float>(static_cast<float>(*d)) : std::nullopt;
}
template <>
std::optional<Date> as(const AttributeValue& v) { return v.date(); }
template <>
std::optional<Data> as(const AttributeValue& v) { return v.data() ? std::optional<Data>(*v.data()) : std::nullopt; }
template <class I>
std::optional<I> asInteger(const AttributeValue& v) {
    auto i = v.integerValue();
    return i ? std::optional<I>(static_cast<I>(*i)) : std::nullopt;
}
template <>
std::optional<std::int16_t> as(const AttributeValue& v) { return asInteger<std::int16_t>(v); }
template <>
std::optional<int> as(const AttributeValue& v) { return asInteger<int>(v); }
template <>
std::optional<long> as(const AttributeValue& v) { return asInteger<long>(v); }
template <>
std::optional<long long> as(const AttributeValue& v) { return asInteger<long long>(v); }
}  // namespace

template <class T>
std::optional<T> ManagedObject::value(std::string_view key) const {
    return as<T>(attributeValue(key));
}

// The template is defined in this file, so other files can link only to the types listed here. A
// new type needs an `as` specialization above and a line here. Both long and long long are listed
// because std::int64_t is one or the other depending on the platform.
template std::optional<std::string> ManagedObject::value<std::string>(std::string_view) const;
template std::optional<bool> ManagedObject::value<bool>(std::string_view) const;
template std::optional<double> ManagedObject::value<double>(std::string_view) const;
template std::optional<float> ManagedObject::value<float>(std::string_view) const;
template std::optional<Date> ManagedObject::value<Date>(std::string_view) const;
template std::optional<Data> ManagedObject::value<Data>(std::string_view) const;
template std::optional<std::int16_t> ManagedObject::value<std::int16_t>(std::string_view) const;
template std::optional<int> ManagedObject::value<int>(std::string_view) const;
template std::optional<long> ManagedObject::value<long>(std::string_view) const;
template std::optional<long long> ManagedObject::value<long long>(std::string_view) const;

bool ManagedObject::setValue(std::string_view key, AttributeValue value) {
    auto i = entity_->attributeIndex(key);
    if (!i) return false;
    // Converting comes before the comparison below, so 3.0 written to an integer attribute that
    // holds 3 counts as no change.
    if (const AttributeType type = entity_->attributes()[*i].attributeType; needsCoercion(value, type))
        value = coerceAttributeValue(std::move(value), type);
    // An inserted object keeps no snapshot: the context has nothing to note, and an equal value
    // may as well be written again.
    if (!state_->inserted) {
        // Compares the stored form, kind included, while operator== would take 1 and 1.0 as equal.
        // An equal value returns early, so the object is not marked as changed.
        if (state_->values[*i].storage() == value.storage()) return true;
        // Must come before the write: the snapshot is taken on the first change and has to hold
        // the old value.
        if (auto ctx = context_.lock()) ctx->internal().willChange(*this);
    }
    state_->values[*i] = std::move(value);
    return true;
}

std::shared_ptr<ManagedObject> ManagedObject::object(std::string_view toOneKey) const {
    auto i = entity_->relationshipIndex(toOneKey);
    if (!i || entity_->relationships()[*i].isToMany) return nullptr;
    auto ctx = context_.lock();
    return ctx ? ctx->internal().relatedObject(*this, *i) : nullptr;
}

bool ManagedObject::setObject(std::string_view toOneKey, const std::shared_ptr<ManagedObject>& object) {
    auto i = entity_->relationshipIndex(toOneKey);
    if (!i) return false;
    const auto& rel = entity_->relationships()[*i];
    // A null object is accepted, as it clears the relationship; any other must be of exactly the
    // destination entity.
    if (rel.isToMany || (object && object->entity()->name() != rel.destinationEntityName)) return false;
    auto ctx = context_.lock();
    // Only the primary key is kept, and it is looked up in this object's context, so an object of
    // another context is refused.
    if (!ctx || (object && object->managedObjectContext() != ctx)) return false;
    auto& in = ctx->internal();
    if (object) {
        in.link(*this, *i, *object);
    } else if (state_->toOne[*i] != 0) {
        // When the related object can be found, unlink gets both ends. Otherwise only this side is
        // left to clear, again with willChange first so that the snapshot keeps the old key.
        if (auto old = in.relatedObject(*this, *i)) {
            in.unlink(*this, *i, *old);
        } else {
            in.willChange(*this);
            state_->toOne[*i] = 0;
        }
    }
    return true;
}

std::vector<std::shared_ptr<ManagedObject>> ManagedObject::objects(std::string_view toManyKey) const {
    std::vector<std::shared_ptr<ManagedObject>> out;
    auto i = entity_->relationshipIndex(toManyKey);
    if (!i || !entity_->relationships()[*i].isToMany) return out;
    auto ctx = context_.lock();
    if (!ctx) return out;
    auto& in = ctx->internal();
    // Reading may load the keys on first use, which fills the state of an object that is const to
    // the caller.
    auto& self = const_cast<ManagedObject&>(*this);
    in.ensureLoaded(self, *i);
    auto dest = in.entity(entity_->relationships()[*i].destinationEntityName);
    // ensureLoaded has to run first, since the list is an empty optional until read. Keys that
    // resolve to nothing or to a deleted object are skipped, so the result can be shorter than the
    // key list.
    for (auto pk : *state_->toMany[*i])
        if (auto o = in.resolve(*dest, pk); o && !o->isDeleted()) out.push_back(std::move(o));
    return out;
}

bool ManagedObject::addObject(std::string_view toManyKey, const std::shared_ptr<ManagedObject>& object) {
    auto i = entity_->relationshipIndex(toManyKey);
    if (!i || !object) return false;
    const auto& rel = entity_->relationships()[*i];
    if (!rel.isToMany || object->entity()->name() != rel.destinationEntityName) return false;
    auto ctx = context_.lock();
    if (!ctx || object->managedObjectContext() != ctx) return false;
    ctx->internal().link(*this, *i, *object);
    return true;
}

// True means that the key, the object and the context could be used, not that the object was in
// the relationship.
bool ManagedObject::removeObject(std::string_view toManyKey, const std::shared_ptr<ManagedObject>& object) {
    auto i = entity_->relationshipIndex(toManyKey);
    if (!i || !object || !entity_->relationships()[*i].isToMany) return false;
    auto ctx = context_.lock();
    if (!ctx) return false;
    ctx->internal().unlink(*this, *i, *object);
    return true;
}

bool ManagedObject::setObjects(std::string_view toManyKey, const std::vector<std::shared_ptr<ManagedObject>>& objects) {
    auto i = entity_->relationshipIndex(toManyKey);
    if (!i) return false;
    const auto& rel = entity_->relationships()[*i];
    if (!rel.isToMany) return false;
    auto ctx = context_.lock();
    if (!ctx) return false;
    // The whole list is checked before anything is unlinked, so a refused call leaves the
    // relationship as it was.
    for (const auto& o : objects)
        if (!o || o->entity()->name() != rel.destinationEntityName || o->managedObjectContext() != ctx) return false;
    // objects() returns a separate vector, so unlinking inside the loop does not disturb the
    // iteration. For current A, B and new B, C, only A is unlinked.
    for (const auto& current : this->objects(toManyKey)) {
        bool keep = std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o == current; });
        if (!keep) ctx->internal().unlink(*this, *i, *current);
    }
    for (const auto& o : objects) ctx->internal().link(*this, *i, *o);
    return true;
}

// An insert that was rolled back is gone, so it reads as deleted and no longer as inserted.
bool ManagedObject::isInserted() const { return state_->inserted && !state_->gone; }
bool ManagedObject::isDeleted() const { return state_->deleted || state_->gone; }

bool ManagedObject::isUpdated() const {
    // Without a snapshot nothing has changed since the last save; inserted and deleted objects are
    // told apart by their own flags.
    if (!state_->hasSnapshot || state_->inserted || state_->deleted) return false;
    // Attributes and to-one keys are compared by content, so a value changed from 5 to 6 and back
    // to 5 is no update. To-many relationships go by their flags, without comparing keys.
    if (!(state_->values == state_->committedValues) || state_->toOne != state_->committedToOne) return true;
    return std::any_of(state_->toManyChanged.begin(), state_->toManyChanged.end(), [](bool b) { return b; });
}

bool ManagedObject::hasChanges() const {
    if (state_->gone) return false;
    return state_->inserted || state_->deleted || isUpdated();
}

std::map<std::string, AttributeValue> ManagedObject::changedValues() const {
    std::map<std::string, AttributeValue> out;
    for (std::size_t i = 0; i < state_->values.size(); ++i) {
        // An inserted object has no saved values to compare with, so each attribute that is not
        // nil counts. For others, hasSnapshot is tested first because committedValues is empty
        // until a snapshot is taken. Relationships are not part of the result.
        bool changed = state_->inserted ? !state_->values[i].isNil()
                                        : state_->hasSnapshot && !(state_->values[i].storage() == state_->committedValues[i].storage());
        if (changed) out[entity_->attributes()[i].name] = state_->values[i];
    }
    return out;
}

}  // namespace sdk
