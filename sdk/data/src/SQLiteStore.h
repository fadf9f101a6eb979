// SQLiteStore.h — the open store file: its connection, cached statements, the table layout of
// the model, and opening with migration.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <sqlite3.h>

#include <sdk/data/AttributeValue.h>
#include <sdk/data/ManagedObjectModel.h>
#include <sdk/data/PersistentStoreCoordinator.h>

namespace sdk {

// Where a relationship's contents are kept.
struct RelationshipStorage {
    enum class Kind { column, inverseColumn, joinTable };
    Kind kind = Kind::column;
    std::string joinTable;       // for joinTable
    bool ownsJoinTable = false;  // this side is Z_SRC (and writes the rows)
    std::size_t inverseIndex = 0;
    bool hasInverse = false;
};

class SQLiteStore {
public:
    static Result<std::shared_ptr<SQLiteStore>, Error> open(const std::string& path,
                                                             std::shared_ptr<const ManagedObjectModel> model,
                                                             const PersistentStoreOptions& options);
    ~SQLiteStore();
    SQLiteStore(const SQLiteStore&) = delete;
    SQLiteStore& operator=(const SQLiteStore&) = delete;

    sqlite3* db() const { return db_; }
    const std::string& path() const { return path_; }
    const ManagedObjectModel& model() const { return *model_; }

    // A prepared statement for the text, reset and cleared; owned by the store.
    sqlite3_stmt* statement(const std::string& sql, Error* error);
    Result<Unit, Error> exec(const std::string& sql);
    Error error(long code, const std::string& what) const;

    static void bind(sqlite3_stmt* stmt, int index, const AttributeValue& value);
    // The same without copying texts and bytes: `value` must stay unchanged until the statement
    // has been stepped (and is bound again before any later step).
    static void bindInPlace(sqlite3_stmt* stmt, int index, const AttributeValue& value);
    static AttributeValue column(sqlite3_stmt* stmt, int index, AttributeType type);
    static std::string quote(const std::string& identifier) { return "\"" + identifier + "\""; }

    RelationshipStorage storage(const EntityDescription& entity, std::size_t relationshipIndex) const;
    // "SELECT Z_PK, <attributes>, <to-one columns> FROM <entity>"
    std::string selectColumns(const EntityDescription& entity) const;
    // Positions (into relationships()) of the to-one relationships, in column order.
    const std::vector<std::size_t>& toOneColumns(const EntityDescription& entity) const;
    std::int64_t maxPrimaryKey(const std::string& entityName);

private:
    SQLiteStore() = default;
    Result<Unit, Error> migrate(const PersistentStoreOptions& options);
    // The file's tables; fails when the file is not a database, or is one of another kind.
    Result<std::set<std::string>, Error> storeTables();
    std::string path_;
    std::shared_ptr<const ManagedObjectModel> model_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    mutable std::unordered_map<const EntityDescription*, std::vector<std::size_t>> toOneColumns_;
};

}  // namespace sdk
