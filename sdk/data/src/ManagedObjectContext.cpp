// ManagedObjectContext.cpp — registering objects, relationship bookkeeping, fetching, batch
// deletes and saving in one transaction.
#include <sdk/data/ManagedObjectContext.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include <sdk/foundation/DispatchQueue.h>

#include "ContextInternal.h"
#include "PredicateNode.h"

namespace sdk {
namespace {

// Keeps one in-memory object per stored row and records unsaved inserts, edits and deletions until
// they are written to SQLite together or undone. Predicates compile to SQL for the store and can
// also be evaluated in memory, so a fetch can merge rows with unsaved changes. Edits pass through
// a snapshot step first; saving compares against that snapshot to write just the changed
// properties, and rollback copies it back. Relationships hold primary keys rather than pointers,
// with 0 for no target, and both sides are kept in step. Store reads and writes here run under the
// coordinator's mutex. A batch delete works on the rows directly, then repairs the objects in
// memory.
Error contextError(long code, std::string message) {
    return Error{std::string(CoreDataError::domain), code, std::move(message), {}};
}

Error noStoreError() {
    return contextError(CoreDataError::persistentStoreNotFound, "This context's coordinator has no persistent stores.");
}

// Adds the statement's failure text to an error.
Error withStoreReason(Error e, SQLiteStore& store) {
    // SQLite keeps the text of its latest failure per connection, so this has to run before
    // another statement, such as a ROLLBACK, replaces it.
    e.userInfo["NSUnderlyingError"] = sqlite3_errmsg(store.db());
    return e;
}

// --- Predicates as SQL --------------------------------------------------------------------

struct SQLCompiler {
    // Values for the question marks, in the order they appear in the SQL text. Callers bind
    // element i to parameter i + 1, so each piece of SQL has to be compiled in the order it is
    // written out.
    std::vector<AttributeValue> parameters;

    // An attribute or to-one key becomes a quoted column name; anything else becomes a placeholder
    // with its value queued. Calling this has a side effect on parameters, so call it once for
    // each time its result goes into the statement.
    std::string expression(const BoundExpression& e) {
        if (e.kind == BoundExpression::Kind::attribute || e.kind == BoundExpression::Kind::toOne)
            return SQLiteStore::quote(e.column);
        parameters.push_back(e.value);
        return "?";
    }

    // Compares with either one element of an IN list or the right-hand expression. The left side
    // must already be compiled by the caller, which puts its parameter, if it has one, ahead of
    // the right side's.
    std::string equal(const BoundExpression& l, const std::string& lsql, const AttributeValue* listValue, int options,
                      const BoundExpression& r) {
        std::string rsql;
        if (listValue) {
            parameters.push_back(*listValue);
            rsql = "?";
        } else {
            rsql = expression(r);
        }
        (void)l;
        if (options) return "zv_eq(" + lsql + ", " + rsql + ", " + std::to_string(options) + ")";
        // IS treats two NULLs as equal and yields 0 or 1, whereas = would yield NULL. A nil
        // attribute therefore matches a nil constant, and the NOT around a notEqual still gives a
        // definite answer.
        return "(" + lsql + " IS " + rsql + ")";
    }

    // Walks the predicate tree recursively and returns a condition for a WHERE clause, filling
    // parameters along the way. Groups come out in parentheses, so nesting survives SQL's own
    // precedence: an OR inside an AND becomes (a AND (b OR c)).
    std::string compile(const BoundPredicate& p) {
        using T = Predicate::Node::Type;
        switch (p.type) {
            case T::truePredicate: return "1";
            case T::falsePredicate: return "0";
            case T::conjunction:
            case T::disjunction: {
                std::string out = "(";
                for (std::size_t i = 0; i < p.children.size(); ++i) {
                    if (i) out += p.type == T::conjunction ? " AND " : " OR ";
                    out += compile(p.children[i]);
                }
                return out + ")";
            }
            case T::negation: return "(NOT " + compile(p.children.front()) + ")";
            case T::comparison: break;
        }
        const std::string opts = std::to_string(p.options);
        if (p.op == PredicateOperator::in) {
            // Nothing is a member of an empty list, so the condition is constantly false and no
            // parameters are queued.
            if (p.right.list.empty()) return "0";
            std::string out = "(";
            for (std::size_t i = 0; i < p.right.list.size(); ++i) {
                if (i) out += " OR ";
                // The left side is compiled again for each element because its text is repeated in
                // the SQL. If it is a constant, its value has to be queued again too: x IN (1, 2)
                // needs the parameters x, 1, x, 2.
                std::string lsql = expression(p.left);
                out += equal(p.left, lsql, &p.right.list[i], p.options, p.right);
            }
            return out + ")";
        }
        std::string l = expression(p.left);
        switch (p.op) {
            case PredicateOperator::equal: return equal(p.left, l, nullptr, p.options, p.right);
            case PredicateOperator::notEqual: return "(NOT " + equal(p.left, l, nullptr, p.options, p.right) + ")";
            case PredicateOperator::less:
            case PredicateOperator::lessOrEqual:
            case PredicateOperator::greater:
            case PredicateOperator::greaterOrEqual: {
                std::string r = expression(p.right);
                std::string op = p.op == PredicateOperator::less           ? "<"
                                 : p.op == PredicateOperator::lessOrEqual  ? "<="
                                 : p.op == PredicateOperator::greater      ? ">"
                                                                           : ">=";
                if (p.options) return "IFNULL(zv_cmp(" + l + ", " + r + ", " + opts + ") " + op + " 0, 0)";
                // Ordering against NULL yields NULL in SQL. Turning that into 0 keeps the logic
                // two-valued, so a negated comparison matches rows with a nil attribute instead of
                // dropping them.
                return "IFNULL(" + l + " " + op + " " + r + ", 0)";
            }
            default: {
                std::string r = expression(p.right);
                return "zv_strop(" + std::to_string(static_cast<int>(p.op)) + ", " + l + ", " + r + ", " + opts + ")";
            }
        }
    }
};

// Lets the in-memory predicate evaluator read an object's current, possibly unsaved, values by
// index. It holds a reference, so it must not outlive the object; fetch uses it as a temporary.
struct ObjectValues final : PredicateValueSource {
    const ManagedObject& o;
    explicit ObjectValues(const ManagedObject& object) : o(object) {}
    AttributeValue attribute(std::size_t i) const override { return o.state().values[i]; }
    AttributeValue toOne(std::size_t i) const override {
        // Key 0 stands for an unset to-one and is presented as nil, matching the NULL that the
        // column holds in the store.
        auto pk = o.state().toOne[i];
        return pk ? AttributeValue(pk) : AttributeValue();
    }
    AttributeValue self() const override { return {}; }
};

// A request resolved against the model, with names already turned into indexes. The fetch, count
// and batch delete paths all start from one.
struct PreparedFetch {
    std::shared_ptr<const EntityDescription> entity;
    std::optional<BoundPredicate> predicate;
    std::vector<std::pair<std::size_t, SortDescriptor>> sorts;  // attribute index
};

// Resolves the entity, predicate and sort keys before any SQL is built, so an unknown name comes
// back as an error here instead of a failed statement. Sort keys must be attributes of the entity;
// a relationship name is refused.
Result<PreparedFetch, Error> prepare(ManagedObjectContext::Internal& in, const FetchRequest& request) {
    PreparedFetch f;
    f.entity = in.entity(request.entityName);
    if (!f.entity)
        return failure(contextError(CoreDataError::persistentStoreOperation,
                                    "There is no entity named \"" + request.entityName + "\" in the model."));
    if (request.predicate) {
        auto bound = bindPredicate(*request.predicate, f.entity.get());
        if (!bound) return failure(bound.error());
        f.predicate = std::move(bound).value();
    }
    for (const auto& s : request.sortDescriptors) {
        auto i = f.entity->attributeIndex(s.key);
        if (!i)
            return failure(Error{std::string(Predicate::errorDomain), Predicate::unknownKeyError,
                                 "keypath " + s.key + " not found in entity " + f.entity->name(), {}});
        f.sorts.emplace_back(*i, s);
    }
    return f;
}

// In-memory counterpart of the ORDER BY that fetch writes. The first descriptor that tells the two
// objects apart decides; for a descending sort with values 5 and 3, the comparison is greater, so
// the object with 5 goes first.
bool lessBySorts(const PreparedFetch& f, const ManagedObject& a, const ManagedObject& b) {
    for (const auto& [i, s] : f.sorts) {
        const AttributeValue& x = a.state().values[i];
        const AttributeValue& y = b.state().values[i];
        std::strong_ordering c = std::strong_ordering::equal;
        // Folding applies just when both sides are strings. A nil or another kind on either side
        // falls through to the general comparison.
        if (s.caseInsensitive && x.string() && y.string()) {
            int k = predicate_text::fold(*x.string(), PredicateOption::caseInsensitive)
                        .compare(predicate_text::fold(*y.string(), PredicateOption::caseInsensitive));
            c = k < 0 ? std::strong_ordering::less : k > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
        } else {
            c = AttributeValue::compare(x, y);
        }
        if (c != 0) return s.ascending ? c < 0 : c > 0;
    }
    // Ties end on the primary key, like the closing Z_PK term in the SQL, so the merged order is
    // total and paging by offset is repeatable.
    return a.state().primaryKey < b.state().primaryKey;
}

// Checks one attribute value before it is written.
std::optional<Error> validate(const ManagedObject& o, std::size_t i) {
    // The index i addresses both the entity's attribute list and the object's values, which run in
    // parallel.
    const auto& a = o.entity()->attributes()[i];
    const AttributeValue& v = o.state().values[i];
    auto invalid = [&](long code, const std::string& why) {
        Error e = contextError(code, "The operation couldn't be completed: " + o.entity()->name() + "." + a.name + " " + why + ".");
        e.userInfo["NSValidationErrorKey"] = a.name;
        e.userInfo["NSValidationErrorObject"] = o.objectID().uriRepresentation();
        return e;
    };
    // Nil is settled first, because the kind checks below would reject it. An optional attribute
    // may be nil whatever its type.
    if (v.isNil()) {
        if (!a.isOptional) return invalid(CoreDataError::validationMissingMandatoryProperty, "is a required value");
        return std::nullopt;
    }
    bool ok = true;
    switch (a.attributeType) {
        case AttributeType::boolean: ok = v.kind() == AttributeValue::Kind::boolean; break;
        case AttributeType::integer16:
            // The stored kind is a 64-bit integer for every width, so the narrower types also need
            // a range check: 40000 passes as an integer but fails for integer16, whose maximum is
            // 32767. The kind test comes first because std::get throws on another alternative.
            ok = v.kind() == AttributeValue::Kind::integer && std::get<std::int64_t>(v.storage()) >= INT16_MIN &&
                 std::get<std::int64_t>(v.storage()) <= INT16_MAX;
            break;
        case AttributeType::integer32:
            ok = v.kind() == AttributeValue::Kind::integer && std::get<std::int64_t>(v.storage()) >= INT32_MIN &&
                 std::get<std::int64_t>(v.storage()) <= INT32_MAX;
            break;
        case AttributeType::integer64: ok = v.kind() == AttributeValue::Kind::integer; break;
        case AttributeType::double_:
        case AttributeType::float_: ok = v.kind() == AttributeValue::Kind::real; break;
        case AttributeType::date: ok = v.kind() == AttributeValue::Kind::date; break;
        case AttributeType::binaryData: ok = v.kind() == AttributeValue::Kind::data; break;
        case AttributeType::transformable:
            // A transformable value is kept as text that must parse as JSON. accept reports the
            // outcome as a bool instead of throwing on malformed text.
            ok = v.string() && nlohmann::json::accept(*v.string());
            break;
        default: ok = v.string() != nullptr; break;
    }
    if (!ok) return invalid(CoreDataError::managedObjectValidation, "holds a value of another type");
    return std::nullopt;
}

}  // namespace

// --- Internal -----------------------------------------------------------------------------

std::shared_ptr<const EntityDescription> ManagedObjectContext::Internal::entity(std::string_view name) const {
    // Without a model there are no entities, so callers see null just as they do for an unknown
    // name.
    const auto& model = context.coordinator_->managedObjectModel();
    return model ? model->entity(name) : nullptr;
}

std::shared_ptr<ManagedObject> ManagedObjectContext::Internal::registered(const EntityDescription& e, std::int64_t pk) const {
    return registry.find(&e, pk);
}

// Overwrites an object's values from the current row of a statement built with selectColumns.
// Column 0 is the primary key, the attributes follow, then the to-one keys. The statement must be
// standing on a row, and the caller still has to reset it.
void ManagedObjectContext::Internal::refreshFromRow(ManagedObject& o, sqlite3_stmt* stmt, SQLiteStore& store) {
    auto& st = o.state();
    const auto& attrs = o.entity()->attributes();
    for (std::size_t i = 0; i < attrs.size(); ++i)
        st.values[i] = SQLiteStore::column(stmt, static_cast<int>(i + 1), attrs[i].attributeType);
    const auto& cols = store.toOneColumns(*o.entity());
    for (std::size_t k = 0; k < cols.size(); ++k) {
        // To-one columns start after the key and the attributes: with 3 attributes the first one
        // is column 4. cols[k] translates the position among the columns into a relationship
        // index.
        int c = static_cast<int>(1 + attrs.size() + k);
        st.toOne[cols[k]] = sqlite3_column_type(stmt, c) == SQLITE_NULL ? 0 : sqlite3_column_int64(stmt, c);
    }
    // To-many contents may have moved too; read them again when next asked.
    for (std::size_t r = 0; r < st.toMany.size(); ++r)
        if (!st.toManyChanged[r]) st.toMany[r].reset();
}

std::shared_ptr<ManagedObject> ManagedObjectContext::Internal::objectFromRow(const std::shared_ptr<const EntityDescription>& e,
                                                                             sqlite3_stmt* stmt, SQLiteStore& store) {
    // Looks in the registry before creating anything, so two fetches that return the same row
    // yield the same object and edits made through one pointer are seen through the other.
    std::int64_t pk = sqlite3_column_int64(stmt, 0);
    if (auto existing = registered(*e, pk)) {
        // Unchanged objects take the stored values; changed ones keep the context's.
        if (!existing->state().hasSnapshot && !existing->state().inserted && !existing->state().deleted)
            refreshFromRow(*existing, stmt, store);
        return existing;
    }
    std::shared_ptr<ManagedObject> o = ContextManagedObject::make(e, pk, context.weak_from_this());
    refreshFromRow(*o, stmt, store);
    // Registered once its values are filled in, so that later lookups of this key return it rather
    // than building a second object for the row.
    registry.set(e.get(), pk, o);
    return o;
}

// Finds the object for a key, first among those already registered and then in the store. Returns
// null for key 0, for a context without a store and for a key with no row. It can return an object
// that is marked deleted; existingObject and relatedObject filter those out.
std::shared_ptr<ManagedObject> ManagedObjectContext::Internal::resolve(const EntityDescription& e, std::int64_t pk) {
    if (pk == 0) return nullptr;
    if (auto o = registered(e, pk)) return o;
    auto store = context.coordinator_->store();
    if (!store) return nullptr;
    std::lock_guard lock(context.coordinator_->mutex());
    sqlite3_stmt* stmt = store->statement(store->selectColumns(e) + " WHERE \"Z_PK\" = ?", nullptr);
    if (!stmt) return nullptr;
    sqlite3_bind_int64(stmt, 1, pk);
    std::shared_ptr<ManagedObject> o;
    if (sqlite3_step(stmt) == SQLITE_ROW) o = objectFromRow(entity(e.name()), stmt, *store);
    // Reset ends the read, so the statement does not keep a read transaction open on the
    // connection.
    sqlite3_reset(stmt);
    return o;
}

// Must be called before an object's state is modified, because it copies what is there now. The
// first call takes the snapshot and later ones leave it alone, so the committed values stay those
// from before the first edit, however many follow.
void ManagedObjectContext::Internal::willChange(ManagedObject& o) {
    auto& st = o.state();
    if (st.gone) return;
    // An inserted object has no stored state to go back to, so it gets no snapshot. It is tracked
    // in inserted_ and stays out of changed_, which keeps the save from writing it twice.
    if (!st.hasSnapshot && !st.inserted) {
        st.committedValues = st.values.copy();
        st.committedToOne = st.toOne;
        st.committedToMany = st.toMany;
        st.hasSnapshot = true;
    }
    if (!st.inserted) context.changed_.insert(o.shared_from_this());
}

// Finds the relationship on the destination entity that points back. The result is empty when no
// inverse is named, or when the destination or the named relationship is not in the model; callers
// then maintain one side only.
std::optional<std::size_t> ManagedObjectContext::Internal::inverseIndex(const EntityDescription& e, std::size_t r) const {
    const auto& rel = e.relationships()[r];
    if (rel.inverseRelationshipName.empty()) return std::nullopt;
    auto dest = entity(rel.destinationEntityName);
    return dest ? dest->relationshipIndex(rel.inverseRelationshipName) : std::nullopt;
}

// Reads a to-many list on first use, as keys rather than objects. Afterwards the optional is
// engaged, if only with an empty list, so later calls return at once.
void ManagedObjectContext::Internal::ensureLoaded(ManagedObject& o, std::size_t r) {
    auto& st = o.state();
    if (st.toMany[r]) return;
    std::vector<std::int64_t> pks;
    auto store = context.coordinator_->store();
    if (store && !st.inserted) {
        std::lock_guard lock(context.coordinator_->mutex());
        auto storage = store->storage(*o.entity(), r);
        const auto& rel = o.entity()->relationships()[r];
        std::string sql;
        // For a one-to-many, the link lives in the destination's table, in the column named after
        // the inverse. The members are the rows whose column holds this object's key.
        if (storage.kind == RelationshipStorage::Kind::inverseColumn) {
            sql = "SELECT \"Z_PK\" FROM " + SQLiteStore::quote(rel.destinationEntityName) + " WHERE " +
                  SQLiteStore::quote(rel.inverseRelationshipName) + " = ? ORDER BY \"Z_PK\"";
        } else {
            // Both sides share a join table: the owner finds its members by Z_SRC, and the other
            // side reads the same rows the opposite way. Ordering by rowid returns members in the
            // order their rows were inserted.
            sql = storage.ownsJoinTable
                      ? "SELECT \"Z_DST\" FROM " + SQLiteStore::quote(storage.joinTable) + " WHERE \"Z_SRC\" = ? ORDER BY rowid"
                      : "SELECT \"Z_SRC\" FROM " + SQLiteStore::quote(storage.joinTable) + " WHERE \"Z_DST\" = ? ORDER BY rowid";
        }
        if (sqlite3_stmt* stmt = store->statement(sql, nullptr)) {
            sqlite3_bind_int64(stmt, 1, st.primaryKey);
            while (sqlite3_step(stmt) == SQLITE_ROW) pks.push_back(sqlite3_column_int64(stmt, 0));
            sqlite3_reset(stmt);
        }
    }
    st.toMany[r] = std::move(pks);
    // A snapshot taken before the read must know the stored contents too.
    if (st.hasSnapshot && !st.committedToMany[r]) st.committedToMany[r] = st.toMany[r];
}

// Follows a to-one key to its object. A target deleted in this context counts as no target, which
// is why validation treats a required relationship to a deleted object as missing.
std::shared_ptr<ManagedObject> ManagedObjectContext::Internal::relatedObject(const ManagedObject& o, std::size_t r) {
    auto pk = o.state().toOne[r];
    if (!pk) return nullptr;
    auto dest = entity(o.entity()->relationships()[r].destinationEntityName);
    auto related = resolve(*dest, pk);
    return related && !related->isDeleted() ? related : nullptr;
}

// Adds a key to one side of a relationship and leaves the other side to the caller. It returns
// before willChange when the key is already there, so repeating a link does not mark the object as
// changed.
void ManagedObjectContext::Internal::sideAdd(ManagedObject& x, std::size_t r, std::int64_t pk) {
    auto& st = x.state();
    if (!x.entity()->relationships()[r].isToMany) {
        if (st.toOne[r] == pk) return;
        willChange(x);
        st.toOne[r] = pk;
        return;
    }
    // Loading comes before willChange so that the snapshot holds the stored list. Rollback can
    // then restore it without a query.
    ensureLoaded(x, r);
    auto& list = *st.toMany[r];
    if (std::find(list.begin(), list.end(), pk) != list.end()) return;
    willChange(x);
    st.toMany[r]->push_back(pk);
    st.toManyChanged[r] = true;
}

// Mirror of sideAdd: removes a key from one side only. A to-one is cleared just when it still
// holds that key, so a late removal cannot wipe out a newer target.
void ManagedObjectContext::Internal::sideRemove(ManagedObject& x, std::size_t r, std::int64_t pk) {
    auto& st = x.state();
    if (!x.entity()->relationships()[r].isToMany) {
        if (st.toOne[r] != pk) return;
        willChange(x);
        st.toOne[r] = 0;
        return;
    }
    ensureLoaded(x, r);
    auto& list = *st.toMany[r];
    auto it = std::find(list.begin(), list.end(), pk);
    if (it == list.end()) return;
    willChange(x);
    st.toMany[r]->erase(std::find(st.toMany[r]->begin(), st.toMany[r]->end(), pk));
    st.toManyChanged[r] = true;
}

// Connects x to y through relationship r and keeps the inverse in step, first detaching whichever
// partner a to-one side had before. Example: child 1 moves from parent 5 to parent 6; 1 leaves 5's
// list, the child's key becomes 6, and 1 joins 6's list.
void ManagedObjectContext::Internal::link(ManagedObject& x, std::size_t r, ManagedObject& y) {
    const auto& rel = x.entity()->relationships()[r];
    auto inv = inverseIndex(*x.entity(), r);
    const std::int64_t ypk = y.state().primaryKey;
    if (!rel.isToMany) {
        std::int64_t old = x.state().toOne[r];
        if (old == ypk) return;
        // The previous target has to be looked up while x still holds its old key, because the
        // sideAdd below overwrites it.
        if (old && inv)
            if (auto previous = relatedObject(x, r)) sideRemove(*previous, *inv, x.state().primaryKey);
        sideAdd(x, r, ypk);
    } else {
        ensureLoaded(x, r);
        const auto& list = *x.state().toMany[r];
        if (std::find(list.begin(), list.end(), ypk) != list.end()) return;
        sideAdd(x, r, ypk);
    }
    if (!inv) return;
    const auto& inverse = y.entity()->relationships()[*inv];
    // When y can have just one owner, adding it to x takes it away from the owner it has. If y 9
    // belonged to 5 and now joins x 6, 9 is removed from 5's side before y's own key is set to 6.
    if (!inverse.isToMany) {
        std::int64_t previousOwner = y.state().toOne[*inv];
        if (previousOwner && previousOwner != x.state().primaryKey)
            if (auto owner = relatedObject(y, *inv)) sideRemove(*owner, r, ypk);
    }
    sideAdd(y, *inv, x.state().primaryKey);
}

void ManagedObjectContext::Internal::unlink(ManagedObject& x, std::size_t r, ManagedObject& y) {
    // Each side ignores a key it does not hold, so unlinking objects that are not linked changes
    // nothing.
    sideRemove(x, r, y.state().primaryKey);
    if (auto inv = inverseIndex(*x.entity(), r)) sideRemove(y, *inv, x.state().primaryKey);
}

// Cuts an object loose from the context. Code elsewhere may still hold a pointer to it; the gone
// flag makes willChange ignore further edits, so it cannot get back into changed_.
void ManagedObjectContext::Internal::forget(ManagedObject& o) {
    o.state().gone = true;
    registry.erase(o.entity().get(), o.state().primaryKey);
}

void ManagedObjectContext::Internal::unregister(const EntityDescription& e, std::int64_t pk) {
    registry.eraseIfExpired(&e, pk);
}

void ManagedObjectContext::Internal::notifyControllers(const std::set<std::shared_ptr<ManagedObject>>& updated) {
    // Iterates over a copy, because a controller's reaction may add or remove controllers and so
    // invalidate iterators into the member vector. Expired entries are swept out afterwards.
    auto list = controllers;
    for (const auto& weak : list)
        if (auto c = weak.lock()) c->contextDidChange(updated);
    controllers.erase(std::remove_if(controllers.begin(), controllers.end(), [](const auto& w) { return w.expired(); }),
                      controllers.end());
}

// --- Context ------------------------------------------------------------------------------

std::shared_ptr<ManagedObjectContext> ManagedObjectContext::make(ConcurrencyType type,
                                                                 std::shared_ptr<PersistentStoreCoordinator> coordinator) {
    // The context must be owned by a shared_ptr, since the objects it creates are given
    // weak_from_this(), which would be empty otherwise.
    return std::shared_ptr<ManagedObjectContext>(new ManagedObjectContext(type, std::move(coordinator)));
}

ManagedObjectContext::ManagedObjectContext(ConcurrencyType type, std::shared_ptr<PersistentStoreCoordinator> coordinator)
    : type_(type), coordinator_(std::move(coordinator)), internal_(std::make_unique<Internal>(*this)) {
    // Only a private-queue context gets a queue of its own. An empty queue_ is what perform and
    // performAndWait take as the sign to use the main queue.
    if (type_ == ConcurrencyType::privateQueue) queue_ = DispatchQueue::make("sdk.data.context");
}

// Defined here, where Internal is a complete type, as the unique_ptr needs in order to delete it.
ManagedObjectContext::~ManagedObjectContext() = default;

void ManagedObjectContext::perform(std::function<void()> block) {
    if (queue_) queue_->async(std::move(block));
    else DispatchQueue::main().async(std::move(block));
}

void ManagedObjectContext::performAndWait(const std::function<void()>& block) {
    if (!queue_) {
        // On the main thread the block runs directly, since waiting there for the main queue would
        // mean waiting for itself.
        if (DispatchQueue::isMainThread()) block();
        else DispatchQueue::main().sync(block);
        return;
    }
    queue_->sync(block);
}

// Creates an unsaved object, or returns null when the entity is not in the model. The primary key
// is taken now rather than at save time, because relationships store keys and others may link to
// the object before it has a row.
std::shared_ptr<ManagedObject> ManagedObjectContext::insertNewObject(std::string_view entityName) {
    auto e = internal_->entity(entityName);
    if (!e) return nullptr;
    std::shared_ptr<ManagedObject> o =
        ContextManagedObject::make(e, coordinator_->nextPrimaryKey(e->name()), weak_from_this());
    auto& st = o->state();
    st.inserted = true;
    // The values start as nothing; only defaults are written.
    for (std::size_t i = 0; i < e->attributes().size(); ++i)
        if (const auto& d = e->attributes()[i].defaultValue; !d.isNil()) st.values[i] = d;
    // A new object has no stored members, so its to-many lists start out loaded and empty instead
    // of unread.
    for (std::size_t r = 0; r < e->relationships().size(); ++r)
        if (e->relationships()[r].isToMany) st.toMany[r].emplace();
    internal_->registry.set(e.get(), st.primaryKey, o);
    // inserted_ owns the object until the save or a rollback and keeps the order of creation,
    // which save uses to avoid sorting.
    inserted_.push_back(o);
    return o;
}

std::shared_ptr<ManagedObject> ManagedObjectContext::existingObject(const ManagedObjectID& id) {
    auto e = internal_->entity(id.entityName);
    if (!e) return nullptr;
    auto o = internal_->resolve(*e, id.primaryKey);
    return o && !o->isDeleted() ? o : nullptr;
}

// Runs the request in SQL and, when this context has relevant unsaved changes, corrects the result
// in memory. Without such changes SQLite does the filtering, sorting and paging, and the rows are
// returned as they come.
Result<ManagedObjectContext::Objects, Error> ManagedObjectContext::fetch(const FetchRequest& request) {
    auto prepared = prepare(*internal_, request);
    if (!prepared) return failure(prepared.error());
    const auto& f = prepared.value();
    auto store = coordinator_->store();
    if (!store) return failure(noStoreError());

    auto ofEntity = [&](const std::shared_ptr<ManagedObject>& o) { return o->entity() == f.entity; };
    // Unsaved changes to other entities do not force the slower merge; just those of the fetched
    // entity count, and only if the request wants them.
    bool pending = request.includesPendingChanges &&
                   (std::any_of(inserted_.begin(), inserted_.end(), ofEntity) ||
                    std::any_of(changed_.begin(), changed_.end(), ofEntity) ||
                    std::any_of(deleted_.begin(), deleted_.end(), ofEntity));

    SQLCompiler compiler;
    std::string sql = store->selectColumns(*f.entity);
    if (f.predicate) sql += " WHERE " + compiler.compile(*f.predicate);
    sql += " ORDER BY ";
    for (const auto& [i, s] : f.sorts) {
        std::string col = SQLiteStore::quote(f.entity->attributes()[i].name);
        if (s.caseInsensitive) col = "zv_fold(" + col + ")";
        sql += col + (s.ascending ? " ASC, " : " DESC, ");
    }
    // The key as last sort term makes the order fully determined, so consecutive pages neither
    // repeat nor skip rows with equal sort values.
    sql += "\"Z_PK\" ASC";
    // With pending changes, paging has to wait until after the merge. If the limit is 10 and one
    // of the first ten rows is deleted in memory, a LIMIT 10 here would leave 9 results although
    // an eleventh row exists.
    if (!pending && (request.fetchLimit || request.fetchOffset)) {
        // SQLite accepts OFFSET only together with LIMIT, and a negative limit means no limit. A
        // request with just an offset of 20 becomes LIMIT -1 OFFSET 20.
        sql += " LIMIT " + std::to_string(request.fetchLimit ? static_cast<long long>(request.fetchLimit) : -1LL);
        sql += " OFFSET " + std::to_string(request.fetchOffset);
    }

    Objects result;
    {
        std::lock_guard lock(coordinator_->mutex());
        Error error;
        sqlite3_stmt* stmt = store->statement(sql, &error);
        if (!stmt) return failure(error);
        for (std::size_t i = 0; i < compiler.parameters.size(); ++i)
            SQLiteStore::bind(stmt, static_cast<int>(i + 1), compiler.parameters[i]);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) result.push_back(internal_->objectFromRow(f.entity, stmt, *store));
        // The loop also ends on an error, so anything but SQLITE_DONE fails the whole fetch
        // instead of passing off the rows read so far as the full result.
        if (rc != SQLITE_DONE) {
            Error e = withStoreReason(contextError(CoreDataError::persistentStoreOperation, "The fetch could not be run."), *store);
            sqlite3_reset(stmt);
            return failure(e);
        }
        sqlite3_reset(stmt);
    }
    if (!pending) return result;

    // Unsaved changes: drop deleted objects, evaluate changed and inserted ones in memory.
    auto matches = [&](const ManagedObject& o) { return !f.predicate || evaluatePredicate(*f.predicate, ObjectValues(o)); };
    Objects merged;
    std::unordered_set<const ManagedObject*> seen;
    for (auto& o : result) {
        if (o->isDeleted()) continue;
        // The row matched with its stored values, but an edited object is judged by its current
        // ones. If the predicate is age > 30 and the age was changed from 40 to 20, the object
        // drops out here.
        if (o->state().hasSnapshot && !matches(*o)) continue;
        seen.insert(o.get());
        merged.push_back(o);
    }
    // Adds what SQL could not find: objects without a row yet, and edited ones that match only
    // with their new values. seen keeps out those the query already delivered.
    auto consider = [&](const std::shared_ptr<ManagedObject>& o) {
        if (ofEntity(o) && !o->isDeleted() && !seen.count(o.get()) && matches(*o)) {
            seen.insert(o.get());
            merged.push_back(o);
        }
    };
    for (const auto& o : inserted_) consider(o);
    for (const auto& o : changed_) consider(o);
    // Added objects were appended at the end and edited ones may have new sort values, so the
    // entire list is ordered again.
    std::stable_sort(merged.begin(), merged.end(), [&](const auto& a, const auto& b) { return lessBySorts(f, *a, *b); });
    // An offset at or past the end gives an empty result, and it also keeps the iterator
    // arithmetic below within the vector.
    if (request.fetchOffset >= merged.size()) return Objects{};
    merged.erase(merged.begin(), merged.begin() + static_cast<std::ptrdiff_t>(request.fetchOffset));
    // A limit of 0 means unlimited. With 7 merged objects, offset 5 and limit 10, the 2 remaining
    // ones are returned.
    if (request.fetchLimit && merged.size() > request.fetchLimit) merged.resize(request.fetchLimit);
    return merged;
}

// Counts in SQL without creating objects, unless unsaved changes to the entity could alter the
// number; then it runs the fetch and takes its size. Either way limit and offset apply.
Result<std::size_t, Error> ManagedObjectContext::count(const FetchRequest& request) {
    auto prepared = prepare(*internal_, request);
    if (!prepared) return failure(prepared.error());
    const auto& f = prepared.value();
    auto ofEntity = [&](const std::shared_ptr<ManagedObject>& o) { return o->entity() == f.entity; };
    bool pending = request.includesPendingChanges &&
                   (std::any_of(inserted_.begin(), inserted_.end(), ofEntity) ||
                    std::any_of(changed_.begin(), changed_.end(), ofEntity) ||
                    std::any_of(deleted_.begin(), deleted_.end(), ofEntity));
    if (pending) {
        auto objects = fetch(request);
        if (!objects) return failure(objects.error());
        return objects.value().size();
    }
    auto store = coordinator_->store();
    if (!store) return failure(noStoreError());
    SQLCompiler compiler;
    // The limit belongs inside the subquery, since count(*) itself yields a single row. With 8
    // matching rows, offset 5 and limit 10, the inner query gives 3 rows and the count is 3.
    std::string sql = "SELECT count(*) FROM (SELECT 1 FROM " + SQLiteStore::quote(f.entity->name());
    if (f.predicate) sql += " WHERE " + compiler.compile(*f.predicate);
    if (request.fetchLimit || request.fetchOffset)
        sql += " LIMIT " + std::to_string(request.fetchLimit ? static_cast<long long>(request.fetchLimit) : -1LL) + " OFFSET " +
               std::to_string(request.fetchOffset);
    sql += ")";
    std::lock_guard lock(coordinator_->mutex());
    Error error;
    sqlite3_stmt* stmt = store->statement(sql, &error);
    if (!stmt) return failure(error);
    for (std::size_t i = 0; i < compiler.parameters.size(); ++i)
        SQLiteStore::bind(stmt, static_cast<int>(i + 1), compiler.parameters[i]);
    if (sqlite3_step(stmt) != SQLITE_ROW) {
        Error e = withStoreReason(contextError(CoreDataError::persistentStoreOperation, "The count could not be run."), *store);
        sqlite3_reset(stmt);
        return failure(e);
    }
    auto n = static_cast<std::size_t>(sqlite3_column_int64(stmt, 0));
    sqlite3_reset(stmt);
    return n;
}

// Marks an object as deleted in memory; its row goes at the next save. Null, already deleted
// objects and objects of another context are ignored.
void ManagedObjectContext::deleteObject(const std::shared_ptr<ManagedObject>& object) {
    if (!object || object->isDeleted() || object->managedObjectContext().get() != this) return;
    auto& st = object->state();
    if (st.inserted) {
        st.deleted = true;
        deleted_.insert(object);  // kept until the save so that rollback can bring it back
    } else {
        // The snapshot is taken before the mark and the relationship changes, so that rollback has
        // a state to restore. willChange also puts the object in changed_, and it is taken out
        // again because a deletion must not be written as an update.
        internal_->willChange(*object);
        changed_.erase(object);
        st.deleted = true;
        deleted_.insert(object);
    }
    const auto& e = *object->entity();
    for (std::size_t r = 0; r < e.relationships().size(); ++r) {
        const auto& rel = e.relationships()[r];
        // Neither rule alters related objects here. Deny is checked by save, against the
        // relationships as they stand then, so emptying the relationship before saving lets the
        // deletion through.
        if (rel.deleteRule == DeleteRule::deny || rel.deleteRule == DeleteRule::noAction) continue;
        Objects related;
        if (rel.isToMany) {
            related = object->objects(rel.name);
        } else if (auto o = internal_->relatedObject(*object, r)) {
            related.push_back(o);
        }
        auto inv = internal_->inverseIndex(e, r);
        for (const auto& y : related) {
            // Only the related object's side is cleared. The deleted object keeps its own keys.
            if (inv) internal_->sideRemove(*y, *inv, st.primaryKey);
            // The deleted mark was set before this loop, so a cascade that leads back here returns
            // at the top: if A cascades to B and B to A, the second call for A does nothing.
            if (rel.deleteRule == DeleteRule::cascade) deleteObject(y);
        }
    }
}

// Deletes matching rows straight in the store in a transaction of its own, without waiting for
// save. It collects affected keys by following delete rules, writes everything, then adjusts the
// objects in memory. The result counts the rows the predicate matched, not those reached by
// cascades.
Result<std::size_t, Error> ManagedObjectContext::execute(const BatchDeleteRequest& request) {
    auto prepared = prepare(*internal_, request.fetchRequest);
    if (!prepared) return failure(prepared.error());
    const auto& f = prepared.value();
    auto store = coordinator_->store();
    if (!store) return failure(noStoreError());
    std::lock_guard lock(coordinator_->mutex());

    // The keys to remove, entity by entity, following cascade rules.
    std::unordered_map<const EntityDescription*, std::vector<std::int64_t>> doomed;
    // The vector keeps the keys in the order they were found and the set answers whether a key is
    // already listed. Both have to be updated together.
    std::unordered_map<const EntityDescription*, std::unordered_set<std::int64_t>> doomedSet;
    auto failWith = [&](const std::string& what) {
        return withStoreReason(contextError(CoreDataError::persistentStoreOperation, what), *store);
    };
    // The keys are needed for delete rules and for the objects this context holds.
    bool needKeys = !f.entity->relationships().empty() || internal_->registry.hasObjects(f.entity.get());
    if (needKeys) {
        SQLCompiler compiler;
        std::string sql = "SELECT \"Z_PK\" FROM " + SQLiteStore::quote(f.entity->name());
        if (f.predicate) sql += " WHERE " + compiler.compile(*f.predicate);
        Error error;
        sqlite3_stmt* stmt = store->statement(sql, &error);
        if (!stmt) return failure(error);
        for (std::size_t i = 0; i < compiler.parameters.size(); ++i)
            SQLiteStore::bind(stmt, static_cast<int>(i + 1), compiler.parameters[i]);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            auto pk = sqlite3_column_int64(stmt, 0);
            doomed[f.entity.get()].push_back(pk);
            doomedSet[f.entity.get()].insert(pk);
        }
        sqlite3_reset(stmt);
    }
    // Taken before cascades add more keys of the same entity. It serves as the return value and
    // also marks where the directly matched keys end in the vector.
    std::size_t removedOfEntity = doomed[f.entity.get()].size();

    struct Work {
        const EntityDescription* entity;
        std::int64_t pk;
    };
    std::vector<Work> queue;
    for (auto pk : doomed[f.entity.get()]) queue.push_back({f.entity.get(), pk});
    std::vector<std::string> nullify;  // statements "UPDATE dest SET inv = NULL WHERE inv = ?" with a key
    std::vector<std::pair<std::string, std::int64_t>> cleanup;
    // The queue grows while it is walked, as cascades append to it, so the loop goes by index and
    // checks the size each time.
    for (std::size_t q = 0; q < queue.size(); ++q) {
        // Copied out of the vector, because a push_back further down may reallocate it and leave a
        // reference dangling.
        const auto [e, pk] = queue[q];
        for (std::size_t r = 0; r < e->relationships().size(); ++r) {
            const auto& rel = e->relationships()[r];
            auto storage = store->storage(*e, r);
            auto dest = internal_->entity(rel.destinationEntityName);
            std::vector<std::int64_t> related;
            std::string sql;
            if (storage.kind == RelationshipStorage::Kind::inverseColumn)
                sql = "SELECT \"Z_PK\" FROM " + SQLiteStore::quote(rel.destinationEntityName) + " WHERE " +
                      SQLiteStore::quote(rel.inverseRelationshipName) + " = ?";
            else if (storage.kind == RelationshipStorage::Kind::joinTable)
                sql = storage.ownsJoinTable ? "SELECT \"Z_DST\" FROM " + SQLiteStore::quote(storage.joinTable) + " WHERE \"Z_SRC\" = ?"
                                            : "SELECT \"Z_SRC\" FROM " + SQLiteStore::quote(storage.joinTable) + " WHERE \"Z_DST\" = ?";
            else
                sql = "SELECT " + SQLiteStore::quote(rel.name) + " FROM " + SQLiteStore::quote(e->name()) +
                      " WHERE \"Z_PK\" = ? AND " + SQLiteStore::quote(rel.name) + " IS NOT NULL";
            if (sqlite3_stmt* stmt = store->statement(sql, nullptr)) {
                sqlite3_bind_int64(stmt, 1, pk);
                while (sqlite3_step(stmt) == SQLITE_ROW) related.push_back(sqlite3_column_int64(stmt, 0));
                sqlite3_reset(stmt);
            }
            // Join rows of a removed object go whatever the delete rule says; otherwise they would
            // keep pointing at a key without a row.
            if (storage.kind == RelationshipStorage::Kind::joinTable)
                cleanup.emplace_back("DELETE FROM " + SQLiteStore::quote(storage.joinTable) +
                                         (storage.ownsJoinTable ? " WHERE \"Z_SRC\" = ?" : " WHERE \"Z_DST\" = ?"),
                                     pk);
            if (related.empty()) continue;
            // Returning here leaves the store untouched, since the transaction has not begun and
            // the statements so far only read.
            if (rel.deleteRule == DeleteRule::deny)
                return failure(contextError(CoreDataError::validationRelationshipDeniedDelete,
                                            "The batch delete was refused: " + e->name() + "." + rel.name + " is not empty."));
            if (rel.deleteRule == DeleteRule::cascade) {
                for (auto d : related)
                    if (doomedSet[dest.get()].insert(d).second) {
                        doomed[dest.get()].push_back(d);
                        queue.push_back({dest.get(), d});
                    }
            } else if (rel.deleteRule == DeleteRule::nullify && storage.hasInverse) {
                const auto& inverse = dest->relationships()[storage.inverseIndex];
                // Only a to-one inverse has a column to clear. For a to-many inverse the link is
                // in the join table, whose rows are already on the cleanup list.
                if (!inverse.isToMany)
                    cleanup.emplace_back("UPDATE " + SQLiteStore::quote(dest->name()) + " SET " + SQLiteStore::quote(inverse.name) +
                                             " = NULL WHERE " + SQLiteStore::quote(inverse.name) + " = ?",
                                         pk);
            }
        }
    }

    // IMMEDIATE takes SQLite's write lock at the start, so a competing writer shows up here rather
    // than halfway through the deletions.
    if (auto r = store->exec("BEGIN IMMEDIATE"); !r) return failure(r.error());
    auto run = [&](const std::string& sql, std::int64_t pk) {
        sqlite3_stmt* stmt = store->statement(sql, nullptr);
        if (!stmt) return false;
        sqlite3_bind_int64(stmt, 1, pk);
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    };
    bool ok = true;
    // ok && run(...) stops at the first failure: the remaining statements are skipped and the
    // transaction is rolled back below.
    for (const auto& [sql, pk] : cleanup) ok = ok && run(sql, pk);
    {
        // The matching rows go in one statement; rows reached by cascades one by one.
        SQLCompiler compiler;
        std::string sql = "DELETE FROM " + SQLiteStore::quote(f.entity->name());
        if (f.predicate) sql += " WHERE " + compiler.compile(*f.predicate);
        sqlite3_stmt* stmt = ok ? store->statement(sql, nullptr) : nullptr;
        if (stmt) {
            for (std::size_t i = 0; i < compiler.parameters.size(); ++i)
                SQLiteStore::bind(stmt, static_cast<int>(i + 1), compiler.parameters[i]);
            ok = sqlite3_step(stmt) == SQLITE_DONE;
            // Without collected keys, the number of deleted rows is known only from SQLite, and it
            // has to be read before another statement changes it.
            if (!needKeys) removedOfEntity = static_cast<std::size_t>(sqlite3_changes(store->db()));
            sqlite3_reset(stmt);
        } else {
            ok = false;
        }
    }
    for (const auto& [e, pks] : doomed) {
        const std::string sql = "DELETE FROM " + SQLiteStore::quote(e->name()) + " WHERE \"Z_PK\" = ?";
        // The first removedOfEntity keys of the fetched entity went with the statement above. With
        // 3 matched rows and 2 more of the same entity reached by cascades, the loop starts at
        // index 3 and deletes the last 2.
        std::size_t first = e == f.entity.get() && needKeys ? removedOfEntity : 0;
        for (std::size_t k = first; k < pks.size(); ++k) ok = ok && run(sql, pks[k]);
    }
    if (!ok || !store->exec("COMMIT")) {
        // The error is built before the ROLLBACK, which would replace the connection's message.
        Error e = failWith("The batch delete could not be run.");
        (void)store->exec("ROLLBACK");
        return failure(e);
    }

    // This context forgets the removed objects; the rest read their relationships again.
    std::set<std::shared_ptr<ManagedObject>> none;
    bool affected = false;
    for (const auto& [e, pks] : doomed)
        for (auto pk : pks)
            if (auto o = internal_->registered(*e, pk)) {
                changed_.erase(o);
                deleted_.erase(o);
                internal_->forget(*o);
                affected = true;
            }
    internal_->registry.forEach([&](const EntityDescription* e, const std::shared_ptr<ManagedObject>& o) {
        auto& st = o->state();
        // Lists without unsaved edits are marked unread, because they may contain removed keys.
        // Edited lists stay as the context has them.
        for (std::size_t r = 0; r < st.toMany.size(); ++r)
            if (st.toMany[r] && !st.toManyChanged[r]) st.toMany[r].reset();
        if (!st.hasSnapshot)
            for (std::size_t r = 0; r < st.toOne.size(); ++r)
                if (st.toOne[r]) {
                    auto dest = internal_->entity(e->relationships()[r].destinationEntityName);
                    auto d = doomedSet.find(dest.get());
                    // A plain object whose target was removed gets the same cleared key its row
                    // now has. Objects with a snapshot are passed over, as their values belong to
                    // unsaved edits.
                    if (d != doomedSet.end() && d->second.count(st.toOne[r])) st.toOne[r] = 0;
                }
    });
    if (affected || removedOfEntity) internal_->notifyControllers(none);
    return removedOfEntity;
}

// An object that was inserted and then deleted before a save counts on neither side, since the
// store never knew it. Being in changed_ is not enough either; isUpdated has the last word.
bool ManagedObjectContext::hasChanges() const {
    if (!inserted_.empty() || !deleted_.empty()) {
        for (const auto& o : inserted_)
            if (!o->isDeleted()) return true;
        for (const auto& o : deleted_)
            if (!o->state().inserted) return true;
    }
    return std::any_of(changed_.begin(), changed_.end(), [](const auto& o) { return o->isUpdated(); });
}

std::set<std::shared_ptr<ManagedObject>> ManagedObjectContext::insertedObjects() const {
    std::set<std::shared_ptr<ManagedObject>> out;
    for (const auto& o : inserted_)
        if (!o->isDeleted()) out.insert(o);
    return out;
}

std::set<std::shared_ptr<ManagedObject>> ManagedObjectContext::updatedObjects() const {
    std::set<std::shared_ptr<ManagedObject>> out;
    for (const auto& o : changed_)
        if (o->isUpdated()) out.insert(o);
    return out;
}

// Validates everything, writes inserts, updates and deletes in one transaction, and touches the
// in-memory bookkeeping only after the commit. A failure at any earlier point leaves objects and
// pending sets as they were, so the caller can correct the problem and save again.
Result<Unit, Error> ManagedObjectContext::save() {
    if (!hasChanges()) return Unit{};
    auto store = coordinator_->store();
    if (!store) return failure(noStoreError());

    // Validation first: nothing is written when an object is invalid.
    auto invalid = [&](const ManagedObject& o) -> std::optional<Error> {
        for (std::size_t i = 0; i < o.entity()->attributes().size(); ++i)
            if (auto e = validate(o, i)) return e;
        for (std::size_t r = 0; r < o.entity()->relationships().size(); ++r) {
            const auto& rel = o.entity()->relationships()[r];
            // The object itself is looked up, not just its key, so a required relationship whose
            // target has been deleted is refused too.
            if (!rel.isToMany && !rel.isOptional && !internal_->relatedObject(o, r)) {
                Error e = contextError(CoreDataError::validationMissingMandatoryProperty,
                                       "The operation couldn't be completed: " + o.entity()->name() + "." + rel.name +
                                           " is a required value.");
                e.userInfo["NSValidationErrorKey"] = rel.name;
                return e;
            }
        }
        return std::nullopt;
    };
    // Grouped by entity (one statement each), in key order within.
    auto byKey = [](const auto& a, const auto& b) {
        // Comparing entity addresses gives an arbitrary order, but it brings objects of one entity
        // together, which is what reusing one INSERT statement needs.
        if (a->entity() != b->entity()) return a->entity().get() < b->entity().get();
        return a->state().primaryKey < b->state().primaryKey;
    };

    // The objects stay alive in this context's sets until the end of the save. Inserts come in
    // the order they were made, which is mostly key order: they are gathered and checked in one
    // pass then, each object's memory read once.
    std::vector<ManagedObject*> inserts, updates, deletes;
    inserts.reserve(inserted_.size());
    bool insertsInOrder = true;
    std::optional<Error> firstInvalidInsert;
    for (const auto& o : inserted_) {
        if (const auto& st = o->state(); st.deleted || st.gone) continue;
        if (insertsInOrder && !inserts.empty() && byKey(o.get(), inserts.back())) insertsInOrder = false;
        // An error is remembered rather than returned, because a later object may turn out to be
        // out of order. With keys 1, 2, 5, 3 the flag drops at 3; the list is then sorted and
        // validated afresh, so the error reported is the first in sorted order.
        if (insertsInOrder && !firstInvalidInsert) firstInvalidInsert = invalid(*o);
        inserts.push_back(o.get());
    }
    if (insertsInOrder) {
        if (firstInvalidInsert) return failure(*firstInvalidInsert);
    } else {
        std::sort(inserts.begin(), inserts.end(), byKey);
        for (const auto& o : inserts)
            if (auto e = invalid(*o)) return failure(*e);
    }
    for (const auto& o : changed_)
        if (o->isUpdated()) updates.push_back(o.get());
    // An object that was never stored has no row to delete, so it is left out here and merely
    // forgotten at the end.
    for (const auto& o : deleted_)
        if (!o->state().inserted) deletes.push_back(o.get());
    std::sort(updates.begin(), updates.end(), byKey);
    for (const auto& o : updates)
        if (auto e = invalid(*o)) return failure(*e);
    for (const auto& o : deletes)
        for (std::size_t r = 0; r < o->entity()->relationships().size(); ++r) {
            const auto& rel = o->entity()->relationships()[r];
            if (rel.deleteRule != DeleteRule::deny) continue;
            bool empty = rel.isToMany ? o->objects(rel.name).empty() : internal_->relatedObject(*o, r) == nullptr;
            if (!empty) {
                Error e = contextError(CoreDataError::validationRelationshipDeniedDelete,
                                       "The operation couldn't be completed: " + o->entity()->name() + "." + rel.name +
                                           " denies the deletion.");
                e.userInfo["NSValidationErrorKey"] = rel.name;
                return failure(e);
            }
        }

    // Held until the function returns, so it also covers reading the updated rows back after the
    // commit.
    std::lock_guard lock(coordinator_->mutex());
    if (auto r = store->exec("BEGIN IMMEDIATE"); !r) {
        Error e = r.error();
        e.code = CoreDataError::persistentStoreSave;
        return failure(e);
    }
    Error failureError;
    // Runs a bound statement and resets it, which makes it ready for the next set of values. On
    // failure it leaves the reason in failureError for the return after the rollback.
    auto step = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) {
            failureError = withStoreReason(contextError(CoreDataError::persistentStoreSave, "The changes could not be saved."), *store);
            return false;
        }
        return true;
    };
    auto prepareOrFail = [&](const std::string& sql) {
        sqlite3_stmt* stmt = store->statement(sql, &failureError);
        if (!stmt) failureError.code = CoreDataError::persistentStoreSave;
        return stmt;
    };
    // Stores the edited many-to-many lists of one object by deleting its join rows and writing the
    // list again in order. That order matters, as ensureLoaded reads members back by rowid.
    auto writeJoinRows = [&](const ManagedObject& o) {
        const auto& e = *o.entity();
        for (std::size_t r = 0; r < e.relationships().size(); ++r) {
            if (!o.state().toManyChanged[r] || !o.state().toMany[r]) continue;
            auto storage = store->storage(e, r);
            // Only the owning side writes. link and unlink edit both sides, so the owner's list
            // holds the change as well. One-to-many lists need nothing here: the other object's
            // to-one column carries the link.
            if (storage.kind != RelationshipStorage::Kind::joinTable || !storage.ownsJoinTable) continue;
            const std::string table = SQLiteStore::quote(storage.joinTable);
            sqlite3_stmt* del = prepareOrFail("DELETE FROM " + table + " WHERE \"Z_SRC\" = ?");
            if (!del) return false;
            sqlite3_bind_int64(del, 1, o.state().primaryKey);
            if (!step(del)) return false;
            sqlite3_stmt* ins = prepareOrFail("INSERT OR IGNORE INTO " + table + " (\"Z_SRC\", \"Z_DST\") VALUES (?, ?)");
            if (!ins) return false;
            for (auto pk : *o.state().toMany[r]) {
                sqlite3_bind_int64(ins, 1, o.state().primaryKey);
                sqlite3_bind_int64(ins, 2, pk);
                if (!step(ins)) return false;
            }
        }
        return true;
    };
    // Writes key 0 as NULL, the reverse of what refreshFromRow does when reading.
    auto bindToOne = [](sqlite3_stmt* stmt, int index, std::int64_t pk) {
        if (pk) sqlite3_bind_int64(stmt, index, pk);
        else sqlite3_bind_null(stmt, index);
    };

    bool ok = true;
    const EntityDescription* lastEntity = nullptr;
    sqlite3_stmt* insert = nullptr;
    const std::vector<std::size_t>* toOneColumns = nullptr;
    for (const auto& o : inserts) {
        if (!ok) break;
        const auto& e = *o->entity();
        // The column list and the INSERT are renewed only when the entity changes, so a run of
        // objects of one entity shares a single prepared statement.
        if (&e != lastEntity) toOneColumns = &store->toOneColumns(e);
        const auto& cols = *toOneColumns;
        if (&e != lastEntity) {
            // The column order fixes the binding order below: key, attributes, to-one keys. With 2
            // attributes and 1 to-one, the key is parameter 1, the attributes 2 and 3, and the
            // to-one 4.
            std::string sql = "INSERT INTO " + SQLiteStore::quote(e.name()) + " (\"Z_PK\"";
            std::string marks = "?";
            for (const auto& a : e.attributes()) sql += ", " + SQLiteStore::quote(a.name), marks += ", ?";
            for (auto r : cols) sql += ", " + SQLiteStore::quote(e.relationships()[r].name), marks += ", ?";
            insert = prepareOrFail(sql + ") VALUES (" + marks + ")");
            lastEntity = &e;
            if (!insert) { ok = false; break; }
        }
        const auto& st = o->state();
        sqlite3_bind_int64(insert, 1, st.primaryKey);
        int index = 2;
        for (const auto& v : st.values) SQLiteStore::bindInPlace(insert, index++, v);  // stepped right below
        for (auto r : cols) bindToOne(insert, index++, st.toOne[r]);
        ok = step(insert) && writeJoinRows(*o);
    }
    for (const auto& o : updates) {
        if (!ok) break;
        const auto& e = *o->entity();
        const auto& st = o->state();
        // Only the properties this context changed are written: the store keeps the others.
        std::string sql;
        std::vector<AttributeValue> params;
        // The comparison is with the snapshot, so a value changed and then set back is not
        // written. If only one attribute differs, the statement sets that column, with its value
        // as parameter 1 and the key as parameter 2.
        for (std::size_t i = 0; i < st.values.size(); ++i)
            if (!(st.values[i].storage() == st.committedValues[i].storage())) {
                sql += (sql.empty() ? "" : ", ") + SQLiteStore::quote(e.attributes()[i].name) + " = ?";
                params.push_back(st.values[i]);
            }
        for (auto r : store->toOneColumns(e))
            if (st.toOne[r] != st.committedToOne[r]) {
                sql += (sql.empty() ? "" : ", ") + SQLiteStore::quote(e.relationships()[r].name) + " = ?";
                params.push_back(st.toOne[r] ? AttributeValue(st.toOne[r]) : AttributeValue());
            }
        // An object may have changed in nothing but a many-to-many list. There is then no column
        // to set and the UPDATE is skipped, while its join rows are still written below.
        if (!sql.empty()) {
            sqlite3_stmt* stmt = prepareOrFail("UPDATE " + SQLiteStore::quote(e.name()) + " SET " + sql + " WHERE \"Z_PK\" = ?");
            if (!stmt) { ok = false; break; }
            int index = 1;
            for (const auto& v : params) SQLiteStore::bindInPlace(stmt, index++, v);  // stepped right below
            sqlite3_bind_int64(stmt, index, st.primaryKey);
            ok = step(stmt);
        }
        ok = ok && writeJoinRows(*o);
    }
    for (const auto& o : deletes) {
        if (!ok) break;
        const auto& e = *o->entity();
        sqlite3_stmt* stmt = prepareOrFail("DELETE FROM " + SQLiteStore::quote(e.name()) + " WHERE \"Z_PK\" = ?");
        if (!stmt) { ok = false; break; }
        sqlite3_bind_int64(stmt, 1, o->state().primaryKey);
        ok = step(stmt);
        // Join rows are removed from whichever side this object is on, so no link to the deleted
        // key remains.
        for (std::size_t r = 0; ok && r < e.relationships().size(); ++r) {
            auto storage = store->storage(e, r);
            if (storage.kind != RelationshipStorage::Kind::joinTable) continue;
            sqlite3_stmt* del = prepareOrFail("DELETE FROM " + SQLiteStore::quote(storage.joinTable) +
                                              (storage.ownsJoinTable ? " WHERE \"Z_SRC\" = ?" : " WHERE \"Z_DST\" = ?"));
            if (!del) { ok = false; break; }
            sqlite3_bind_int64(del, 1, o->state().primaryKey);
            ok = step(del);
        }
    }
    if (ok) {
        // A commit can fail as well, for instance when the database is busy, and is then handled
        // like a failed statement.
        if (auto r = store->exec("COMMIT"); !r) {
            ok = false;
            failureError = r.error();
            failureError.code = CoreDataError::persistentStoreSave;
        }
    }
    if (!ok) {
        (void)store->exec("ROLLBACK");
        return failure(failureError);
    }

    // Saved: updated objects take the store's values of the properties they did not change.
    std::set<std::shared_ptr<ManagedObject>> updatedSet;
    // Strong references, because the controllers are told about these objects after changed_ has
    // been emptied.
    for (auto* o : updates) updatedSet.insert(o->shared_from_this());
    for (const auto& o : updates) {
        sqlite3_stmt* stmt = store->statement(store->selectColumns(*o->entity()) + " WHERE \"Z_PK\" = ?", nullptr);
        auto& st = o->state();
        st.hasSnapshot = false;
        st.committedValues.clear();
        st.committedToOne.clear();
        st.committedToMany.clear();
        // The flags must be cleared before the refresh below, since refreshFromRow keeps lists
        // that are marked as changed.
        std::fill(st.toManyChanged.begin(), st.toManyChanged.end(), false);
        if (!stmt) continue;
        sqlite3_bind_int64(stmt, 1, st.primaryKey);
        if (sqlite3_step(stmt) == SQLITE_ROW) internal_->refreshFromRow(*o, stmt, *store);
        sqlite3_reset(stmt);
    }
    // Covers the objects in changed_ that isUpdated left out of the updates. Their snapshots are
    // dropped as well, so the next edit starts from the state just saved.
    for (const auto& o : changed_) {
        auto& st = o->state();
        st.hasSnapshot = false;
        st.committedValues.clear();
        st.committedToOne.clear();
        st.committedToMany.clear();
        std::fill(st.toManyChanged.begin(), st.toManyChanged.end(), false);
    }
    for (const auto& o : deleted_) internal_->forget(*o);
    // The saved inserts are stored objects now; the context lets go of each in the same pass.
    inserts.clear();
    for (auto& o : inserted_) {
        // From now on the object counts as stored: its next edit takes a snapshot and leads to an
        // UPDATE. Inserts deleted before the save were already forgotten above.
        if (auto& st = o->state(); !st.deleted && !st.gone) {
            st.inserted = false;
            std::fill(st.toManyChanged.begin(), st.toManyChanged.end(), false);
        }
        o.reset();
    }
    inserted_.clear();
    changed_.clear();
    deleted_.clear();
    internal_->notifyControllers(updatedSet);
    return Unit{};
}

// Returns stored objects to their snapshots and forgets the ones that were never saved. Nothing is
// read from or written to the store.
void ManagedObjectContext::rollback() {
    // Asked first, since the sets that hasChanges looks at are empty by the time the controllers
    // are notified.
    bool any = hasChanges();
    for (const auto& o : inserted_) internal_->forget(*o);
    for (const auto& o : deleted_) {
        auto& st = o->state();
        if (st.inserted) {
            internal_->forget(*o);
            continue;
        }
        st.deleted = false;
        // deleteObject took the object out of changed_ but left its snapshot, so putting it back
        // lets the loop below restore it like an edited one.
        changed_.insert(o);
    }
    for (const auto& o : changed_) {
        auto& st = o->state();
        if (!st.hasSnapshot) continue;
        st.values.assign(st.committedValues);
        st.toOne = st.committedToOne;
        // A list that was unread when the snapshot was taken and has not been loaded since comes
        // back as unread, and is queried on next use.
        st.toMany = st.committedToMany;
        st.hasSnapshot = false;
        st.committedValues.clear();
        st.committedToOne.clear();
        st.committedToMany.clear();
        std::fill(st.toManyChanged.begin(), st.toManyChanged.end(), false);
    }
    inserted_.clear();
    changed_.clear();
    deleted_.clear();
    if (any) internal_->notifyControllers({});
}

void ManagedObjectContext::reset() {
    // Rolling back first empties the pending sets, so the context holds no unsaved work when its
    // objects are let go.
    rollback();
    // Each registered object is marked before the registry is cleared, because afterwards they
    // could no longer be found. Pointers kept by callers then refer to objects whose edits are no
    // longer tracked.
    internal_->registry.forEach([](const EntityDescription*, const std::shared_ptr<ManagedObject>& o) { o->state().gone = true; });
    internal_->registry.clear();
}

}  // namespace sdk
