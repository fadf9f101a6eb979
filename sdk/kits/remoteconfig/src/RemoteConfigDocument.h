// RemoteConfigDocument.h — reading and fetching the server's configuration document.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>

namespace sdk::remoteconfig {

using ConfigEntries = std::map<std::string, std::string>;

// {"entries": {...}} gives its entries (texts as they are; other JSON values as their JSON
// text; nulls left out); "state" "EMPTY_CONFIG" or "NO_TEMPLATE" without entries gives none.
// Anything else fails with internalError.
Result<ConfigEntries, Error> parseDocument(std::string_view body);

// GETs the document; the completion runs on a background thread. HTTP 429 fails with the
// throttled code, other failures with internalError.
void fetchDocument(const std::string& url, double timeoutSeconds,
                   std::function<void(Result<ConfigEntries, Error>)> completion);

}  // namespace sdk::remoteconfig
