// GraphQLCache.h — the normalised response cache: records of fields keyed by the object paths
// of the responses, references between records, and the thread-safe store over it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include <sdk/graphql/GraphQLOperation.h>

namespace sdk::graphql {

using CacheKey = std::string;

// The records every operation's root selection set is stored under.
inline constexpr std::string_view queryRootCacheKey = "QUERY_ROOT";
inline constexpr std::string_view mutationRootCacheKey = "MUTATION_ROOT";
inline constexpr std::string_view subscriptionRootCacheKey = "SUBSCRIPTION_ROOT";
CacheKey rootCacheKey(OperationType type);

// The key of a field inside its record: the field name, followed by its arguments sorted by
// name with their values ("orders(page:1,pageSize:20)"). A variable argument takes its value
// from `variables` (null when absent), written as compact JSON; a literal is written as the
// document writes it.
std::string cacheKeyForField(const Field& field, const std::optional<InputMap>& variables);

// A record field holds a scalar, null, a reference to another record, or a list of these.
// A reference is the JSON object {"$reference": "<key>"}; a scalar is never an object.
inline constexpr std::string_view referenceMarker = "$reference";
nlohmann::json makeReference(const CacheKey& key);
std::optional<CacheKey> referenceKey(const nlohmann::json& value);

struct Record {
    CacheKey key;
    std::map<std::string, nlohmann::json, std::less<>> fields;
    bool operator==(const Record&) const = default;
};

using RecordSet = std::unordered_map<CacheKey, Record>;

// Where records are kept. Implementations need not be thread-safe: the store serialises access.
class NormalizedCache {
public:
    virtual ~NormalizedCache() = default;
    virtual const Record* loadRecord(const CacheKey& key) const = 0;
    // Merges field by field (a field given replaces the stored one, others stay); returns how
    // many fields changed or were added.
    virtual std::size_t merge(RecordSet records) = 0;
    virtual void clear() = 0;
    virtual std::size_t recordCount() const = 0;
};

class InMemoryNormalizedCache final : public NormalizedCache {
public:
    const Record* loadRecord(const CacheKey& key) const override;
    std::size_t merge(RecordSet records) override;
    void clear() override;
    std::size_t recordCount() const override { return records_.size(); }

private:
    std::unordered_map<CacheKey, Record> records_;
};

// Turns a result map of `selections` into records under `rootKey`: every object becomes a
// record keyed by its path ("QUERY_ROOT.orders(page:1).0"), its parent holding a reference.
RecordSet normalize(const ResultMap& data, const SelectionSet& selections,
                    const std::optional<InputMap>& variables, const CacheKey& rootKey);

// The store: the cache behind a reader-writer lock, with the operations the client needs.
class GraphQLStore {
public:
    explicit GraphQLStore(std::unique_ptr<NormalizedCache> cache = std::make_unique<InMemoryNormalizedCache>());

    // Writes the result of `selections` under `rootKey`.
    void publish(const ResultMap& data, const SelectionSet& selections,
                 const std::optional<InputMap>& variables, const CacheKey& rootKey);
    // Rebuilds the result map of `selections` from the records under `rootKey`; nullopt unless
    // every selected field is present and the whole answer matches the selections.
    std::optional<ResultMap> load(const SelectionSet& selections, const std::optional<InputMap>& variables,
                                  const CacheKey& rootKey) const;

    // The operation forms of the two above.
    void publish(const GraphQLOperation& operation, const ResultMap& data);
    std::optional<ResultMap> load(const GraphQLOperation& operation) const;

    std::optional<Record> loadRecord(const CacheKey& key) const;
    std::size_t recordCount() const;
    void clear();

private:
    mutable std::shared_mutex mutex_;
    std::unique_ptr<NormalizedCache> cache_;
};

}  // namespace sdk::graphql
