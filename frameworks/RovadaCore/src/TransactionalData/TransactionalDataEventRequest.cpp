// TransactionalDataEventRequest.cpp — the body of a user-action post.
#include "TransactionalData/TransactionalDataEventRequest.h"

#include <sdk/foundation/JSONCoder.h>

namespace RovadaCore {

// Builds the bytes of the post by merging and encoding. A default replaces the event's entry of
// the same key: "action" set to "a" in the event and "b" in the defaults posts "b".
std::optional<sdk::Data> TransactionalDataEventRequest::body() const {
    if (!transactionalDataEvent_) return std::nullopt;
    auto dictionary = transactionalDataEvent_->asDictionary();
    if (!dictionary) return std::nullopt;
    for (const auto& [key, value] : configuration_.defaultParameters) (*dictionary)[key] = value;
    auto bytes = sdk::JSONEncoder().encode(nlohmann::json(std::move(*dictionary)));
    if (!bytes) return std::nullopt;
    return std::move(bytes).value();
}

}  // namespace RovadaCore
