// SQLiteStore.cpp — opening the store file, migrating its tables, statements and value binding.
#include "SQLiteStore.h"

#include <set>

#include <sdk/foundation/FileManager.h>

#include "PredicateNode.h"

namespace sdk {
namespace {

std::string columnType(AttributeType t) {
    switch (t) {
        case AttributeType::integer16:
        case AttributeType::integer32:
        case AttributeType::integer64:
        case AttributeType::boolean: return "INTEGER";
        case AttributeType::double_:
        case AttributeType::float_:
        case AttributeType::date: return "REAL";
        case AttributeType::binaryData: return "BLOB";
        default: return "TEXT";
    }
}

AttributeValue fromSQLValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return AttributeValue(static_cast<std::int64_t>(sqlite3_value_int64(v)));
        case SQLITE_FLOAT: return AttributeValue(sqlite3_value_double(v));
        case SQLITE_TEXT:
            return AttributeValue(std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                              static_cast<std::size_t>(sqlite3_value_bytes(v))));
        case SQLITE_BLOB: {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_value_blob(v));
            return AttributeValue(Data(p, p + sqlite3_value_bytes(v)));
        }
        default: return AttributeValue();
    }
}

// zv_eq(a, b, options): 1 when equal under the options (nil equals nil), else 0.
void sqlEqual(sqlite3_context* ctx, int, sqlite3_value** argv) {
    bool eq = predicate_text::equal(fromSQLValue(argv[0]), fromSQLValue(argv[1]), sqlite3_value_int(argv[2]));
    sqlite3_result_int(ctx, eq ? 1 : 0);
}
// zv_cmp(a, b, options): -1, 0 or 1; NULL when either is nil.
void sqlCompare(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto c = predicate_text::compare(fromSQLValue(argv[0]), fromSQLValue(argv[1]), sqlite3_value_int(argv[2]));
    if (c) sqlite3_result_int(ctx, *c);
    else sqlite3_result_null(ctx);
}
// zv_strop(operator, a, b, options): 1 or 0.
void sqlStringOperation(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto op = static_cast<PredicateOperator>(sqlite3_value_int(argv[0]));
    bool r = predicate_text::stringOperation(op, fromSQLValue(argv[1]), fromSQLValue(argv[2]), sqlite3_value_int(argv[3]));
    sqlite3_result_int(ctx, r ? 1 : 0);
}
// zv_fold(a): folded case for sorting without case; other values unchanged.
void sqlFold(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    std::string s(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), static_cast<std::size_t>(sqlite3_value_bytes(argv[0])));
    std::string f = predicate_text::fold(s, PredicateOption::caseInsensitive);
    sqlite3_result_text(ctx, f.data(), static_cast<int>(f.size()), SQLITE_TRANSIENT);
}

}  // namespace

Error SQLiteStore::error(long code, const std::string& what) const {
    Error e{std::string(CoreDataError::domain), code, what, {}};
    if (db_) {
        e.userInfo["NSSQLiteErrorDomain"] = std::to_string(sqlite3_extended_errcode(db_));
        e.userInfo["NSUnderlyingError"] = sqlite3_errmsg(db_);
    }
    e.userInfo["NSFilePath"] = path_;
    return e;
}

Result<std::shared_ptr<SQLiteStore>, Error> SQLiteStore::open(const std::string& path,
                                                               std::shared_ptr<const ManagedObjectModel> model,
                                                               const PersistentStoreOptions& options) {
    auto store = std::shared_ptr<SQLiteStore>(new SQLiteStore());
    store->path_ = path;
    store->model_ = std::move(model);
    if (auto slash = path.rfind('/'); slash != std::string::npos && slash > 0) {
        auto made = FileManager::createDirectory(path.substr(0, slash));
        if (!made) return failure(made.error());
    }
    int rc = sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return failure(store->error(CoreDataError::persistentStoreOpen, "The store file could not be opened."));
    sqlite3_busy_timeout(store->db_, options.busyTimeoutMilliseconds);
    sqlite3_extended_result_codes(store->db_, 1);
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(store->db_, "zv_eq", 3, flags, nullptr, sqlEqual, nullptr, nullptr);
    sqlite3_create_function(store->db_, "zv_cmp", 3, flags, nullptr, sqlCompare, nullptr, nullptr);
    sqlite3_create_function(store->db_, "zv_strop", 4, flags, nullptr, sqlStringOperation, nullptr, nullptr);
    sqlite3_create_function(store->db_, "zv_fold", 1, flags, nullptr, sqlFold, nullptr, nullptr);

    // A file that is not a store is refused before anything is written to it (switching the
    // journal mode rewrites the file's header).
    if (auto tables = store->storeTables(); !tables) return failure(tables.error());
    if (auto r = store->exec("PRAGMA journal_mode=WAL"); !r)
        return failure(store->error(CoreDataError::persistentStoreOpen, "The file is not a store: " + r.error().localizedDescription));
    if (auto r = store->exec("PRAGMA synchronous=NORMAL"); !r) return failure(r.error());
    if (auto r = store->migrate(options); !r) return failure(r.error());
    if (options.sqliteAnalyze) (void)store->exec("ANALYZE");
    return store;
}

SQLiteStore::~SQLiteStore() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    if (db_) sqlite3_close_v2(db_);
}

sqlite3_stmt* SQLiteStore::statement(const std::string& sql, Error* err) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        if (err) *err = error(CoreDataError::persistentStoreOperation, "The store could not run a statement.");
        return nullptr;
    }
    statements_.emplace(sql, stmt);
    return stmt;
}

Result<Unit, Error> SQLiteStore::exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        Error e = error(CoreDataError::persistentStoreOperation, text);
        return failure(e);
    }
    return Unit{};
}

namespace {
void bindValue(sqlite3_stmt* stmt, int index, const AttributeValue& value, sqlite3_destructor_type lifetime) {
    switch (value.kind()) {
        case AttributeValue::Kind::nil: sqlite3_bind_null(stmt, index); break;
        case AttributeValue::Kind::boolean: sqlite3_bind_int(stmt, index, std::get<bool>(value.storage()) ? 1 : 0); break;
        case AttributeValue::Kind::integer: sqlite3_bind_int64(stmt, index, std::get<std::int64_t>(value.storage())); break;
        case AttributeValue::Kind::real: sqlite3_bind_double(stmt, index, std::get<double>(value.storage())); break;
        case AttributeValue::Kind::string:
            sqlite3_bind_text(stmt, index, value.string()->data(), static_cast<int>(value.string()->size()), lifetime);
            break;
        case AttributeValue::Kind::date: sqlite3_bind_double(stmt, index, value.date()->timeIntervalSinceReferenceDate()); break;
        case AttributeValue::Kind::data:
            sqlite3_bind_blob(stmt, index, value.data()->data(), static_cast<int>(value.data()->size()), lifetime);
            break;
    }
}
}  // namespace

void SQLiteStore::bind(sqlite3_stmt* stmt, int index, const AttributeValue& value) {
    bindValue(stmt, index, value, SQLITE_TRANSIENT);
}

void SQLiteStore::bindInPlace(sqlite3_stmt* stmt, int index, const AttributeValue& value) {
    bindValue(stmt, index, value, SQLITE_STATIC);
}

AttributeValue SQLiteStore::column(sqlite3_stmt* stmt, int index, AttributeType type) {
    if (sqlite3_column_type(stmt, index) == SQLITE_NULL) return AttributeValue();
    switch (type) {
        case AttributeType::boolean: return AttributeValue(sqlite3_column_int64(stmt, index) != 0);
        case AttributeType::integer16:
        case AttributeType::integer32:
        case AttributeType::integer64: return AttributeValue(static_cast<std::int64_t>(sqlite3_column_int64(stmt, index)));
        case AttributeType::double_:
        case AttributeType::float_: return AttributeValue(sqlite3_column_double(stmt, index));
        case AttributeType::date: return AttributeValue(Date::fromTimeIntervalSinceReferenceDate(sqlite3_column_double(stmt, index)));
        case AttributeType::binaryData: {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, index));
            int n = sqlite3_column_bytes(stmt, index);
            return AttributeValue(p ? Data(p, p + n) : Data());
        }
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
            int n = sqlite3_column_bytes(stmt, index);
            return AttributeValue(std::string(p ? p : "", static_cast<std::size_t>(n)));
        }
    }
}

RelationshipStorage SQLiteStore::storage(const EntityDescription& entity, std::size_t relationshipIndex) const {
    const auto& r = entity.relationships()[relationshipIndex];
    RelationshipStorage s;
    const RelationshipDescription* inverse = nullptr;
    if (!r.inverseRelationshipName.empty()) {
        auto dest = model_->entity(r.destinationEntityName);
        if (auto i = dest->relationshipIndex(r.inverseRelationshipName)) {
            inverse = &dest->relationships()[*i];
            s.inverseIndex = *i;
            s.hasInverse = true;
        }
    }
    if (!r.isToMany) return s;
    if (inverse && !inverse->isToMany) {
        s.kind = RelationshipStorage::Kind::inverseColumn;
        return s;
    }
    s.kind = RelationshipStorage::Kind::joinTable;
    std::string mine = entity.name() + "_" + r.name;
    if (!inverse) {
        s.ownsJoinTable = true;
        s.joinTable = "Z_" + mine;
        return s;
    }
    std::string theirs = r.destinationEntityName + "_" + inverse->name;
    s.ownsJoinTable = mine <= theirs;
    s.joinTable = "Z_" + (s.ownsJoinTable ? mine : theirs);
    return s;
}

const std::vector<std::size_t>& SQLiteStore::toOneColumns(const EntityDescription& entity) const {
    auto it = toOneColumns_.find(&entity);
    if (it != toOneColumns_.end()) return it->second;
    std::vector<std::size_t> cols;
    for (std::size_t i = 0; i < entity.relationships().size(); ++i)
        if (!entity.relationships()[i].isToMany) cols.push_back(i);
    return toOneColumns_.emplace(&entity, std::move(cols)).first->second;
}

std::string SQLiteStore::selectColumns(const EntityDescription& entity) const {
    std::string sql = "SELECT \"Z_PK\"";
    for (const auto& a : entity.attributes()) sql += ", " + quote(a.name);
    for (auto i : toOneColumns(entity)) sql += ", " + quote(entity.relationships()[i].name);
    return sql + " FROM " + quote(entity.name());
}

std::int64_t SQLiteStore::maxPrimaryKey(const std::string& entityName) {
    sqlite3_stmt* stmt = statement("SELECT max(\"Z_PK\") FROM " + quote(entityName), nullptr);
    if (!stmt) return 0;
    std::int64_t max = 0;
    if (sqlite3_step(stmt) == SQLITE_ROW) max = sqlite3_column_int64(stmt, 0);
    sqlite3_reset(stmt);
    return max;
}

Result<std::set<std::string>, Error> SQLiteStore::storeTables() {
    std::set<std::string> tables;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr) != SQLITE_OK)
        return failure(error(CoreDataError::persistentStoreOpen, "The file is not a store."));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) tables.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return failure(error(CoreDataError::persistentStoreOpen, "The file is not a store."));
    if (!tables.empty() && !tables.count("Z_METADATA"))
        return failure(error(CoreDataError::persistentStoreOpen, "The file is a database of another kind, not a store."));
    return tables;
}

Result<Unit, Error> SQLiteStore::migrate(const PersistentStoreOptions& options) {
    auto read = storeTables();
    if (!read) return failure(read.error());
    std::set<std::string> tables = std::move(read).value();
    bool hasMetadata = tables.count("Z_METADATA") > 0;

    auto columnsOf = [&](const std::string& table) {
        std::set<std::string> cols;
        sqlite3_stmt* stmt = nullptr;
        std::string sql = "PRAGMA table_info(" + quote(table) + ")";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) cols.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        }
        sqlite3_finalize(stmt);
        return cols;
    };
    auto hasRows = [&](const std::string& table) {
        sqlite3_stmt* stmt = nullptr;
        std::string sql = "SELECT 1 FROM " + quote(table) + " LIMIT 1";
        bool rows = false;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) rows = sqlite3_step(stmt) == SQLITE_ROW;
        sqlite3_finalize(stmt);
        return rows;
    };

    struct Step {
        std::string sql;
        AttributeValue parameter;
        bool bindParameter = false;
    };
    std::vector<Step> steps;
    if (!hasMetadata) steps.push_back({"CREATE TABLE \"Z_METADATA\" (\"Z_VERSION\" INTEGER PRIMARY KEY, \"Z_MODEL\" TEXT)", {}, false});
    for (const auto& entity : model_->entities()) {
        const std::string table = quote(entity->name());
        if (!tables.count(entity->name())) {
            std::string sql = "CREATE TABLE " + table + " (\"Z_PK\" INTEGER PRIMARY KEY";
            for (const auto& a : entity->attributes()) sql += ", " + quote(a.name) + " " + columnType(a.attributeType);
            for (auto i : toOneColumns(*entity)) sql += ", " + quote(entity->relationships()[i].name) + " INTEGER";
            steps.push_back({sql + ")", {}, false});
        } else {
            auto existing = columnsOf(entity->name());
            bool rows = hasRows(entity->name());
            for (const auto& a : entity->attributes()) {
                if (existing.count(a.name)) continue;
                if (rows && !a.isOptional && a.defaultValue.isNil())
                    return failure(error(CoreDataError::migration,
                                         "The store cannot be migrated: the new attribute " + entity->name() + "." + a.name +
                                             " is required and has no default value."));
                steps.push_back({"ALTER TABLE " + table + " ADD COLUMN " + quote(a.name) + " " + columnType(a.attributeType), {}, false});
                if (!a.defaultValue.isNil())
                    steps.push_back({"UPDATE " + table + " SET " + quote(a.name) + " = ?", a.defaultValue, true});
            }
            for (auto i : toOneColumns(*entity)) {
                const auto& name = entity->relationships()[i].name;
                if (!existing.count(name)) steps.push_back({"ALTER TABLE " + table + " ADD COLUMN " + quote(name) + " INTEGER", {}, false});
            }
        }
        for (auto i : toOneColumns(*entity)) {
            const auto& name = entity->relationships()[i].name;
            steps.push_back({"CREATE INDEX IF NOT EXISTS " + quote("Z_" + entity->name() + "_" + name + "_INDEX") + " ON " + table +
                                 " (" + quote(name) + ")",
                             {}, false});
        }
        for (std::size_t i = 0; i < entity->relationships().size(); ++i) {
            auto s = storage(*entity, i);
            if (s.kind != RelationshipStorage::Kind::joinTable || !s.ownsJoinTable || tables.count(s.joinTable)) continue;
            steps.push_back({"CREATE TABLE " + quote(s.joinTable) +
                                 " (\"Z_SRC\" INTEGER NOT NULL, \"Z_DST\" INTEGER NOT NULL, PRIMARY KEY (\"Z_SRC\", \"Z_DST\"))",
                             {}, false});
            steps.push_back({"CREATE INDEX " + quote(s.joinTable + "_DST") + " ON " + quote(s.joinTable) + " (\"Z_DST\")", {}, false});
            tables.insert(s.joinTable);
        }
    }

    // Only index creation left means the layout is current.
    bool layoutChanges = false;
    for (const auto& s : steps)
        if (s.sql.rfind("CREATE INDEX IF NOT EXISTS", 0) != 0) layoutChanges = true;
    std::string storedModel;
    if (hasMetadata) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT \"Z_MODEL\" FROM \"Z_METADATA\" WHERE \"Z_VERSION\" = 1", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            storedModel = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    const std::string currentModel = model_->jsonText();
    if (hasMetadata && layoutChanges && !(options.migratePersistentStoresAutomatically && options.inferMappingModelAutomatically))
        return failure(error(CoreDataError::persistentStoreIncompatibleVersionHash,
                             "The model used to open the store is incompatible with the one used to create the store."));
    if (!layoutChanges && storedModel == currentModel) {
        for (const auto& s : steps)
            if (auto r = exec(s.sql); !r) return r;
        return Unit{};
    }

    if (auto r = exec("BEGIN IMMEDIATE"); !r) return failure(error(CoreDataError::persistentStoreOpen, r.error().localizedDescription));
    auto fail = [&](const std::string& what) {
        Error e = error(hasMetadata ? CoreDataError::migration : CoreDataError::persistentStoreOpen, what);
        (void)exec("ROLLBACK");
        return e;
    };
    for (const auto& s : steps) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, s.sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return failure(fail("The store could not be laid out."));
        if (s.bindParameter) bind(stmt, 1, s.parameter);
        int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return failure(fail("The store could not be laid out."));
    }
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO \"Z_METADATA\" (\"Z_VERSION\", \"Z_MODEL\") VALUES (1, ?)", -1, &stmt,
                               nullptr) != SQLITE_OK)
            return failure(fail("The store's metadata could not be written."));
        sqlite3_bind_text(stmt, 1, currentModel.data(), static_cast<int>(currentModel.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return failure(fail("The store's metadata could not be written."));
    }
    if (auto r = exec("COMMIT"); !r) return failure(fail("The store could not be laid out."));
    return Unit{};
}

}  // namespace sdk
