// FetchRequest.h — what to fetch from the object store, and the batch delete built on it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <sdk/data/Predicate.h>

namespace sdk {

struct FetchRequest {
    std::string entityName;
    std::optional<Predicate> predicate;
    std::vector<SortDescriptor> sortDescriptors;
    std::size_t fetchLimit = 0;   // 0: no limit
    std::size_t fetchOffset = 0;
    bool includesPendingChanges = true;  // unsaved inserts, changes and deletes of the context count

    FetchRequest() = default;
    explicit FetchRequest(std::string entity) : entityName(std::move(entity)) {}
    static FetchRequest withEntityName(std::string entity) { return FetchRequest(std::move(entity)); }
};

// Deletes every stored object the fetch request matches, directly in the store (delete rules
// are applied: cascade removes related objects, nullify clears their references, deny refuses).
// The contexts on the store forget the deleted objects.
struct BatchDeleteRequest {
    FetchRequest fetchRequest;
    explicit BatchDeleteRequest(FetchRequest request) : fetchRequest(std::move(request)) {}
};

}  // namespace sdk
