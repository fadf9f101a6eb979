// ItemPicture.h — reading the bytes of a content picture off the main thread, from an https
// address (plain http only to this device's loopback) or from a file inside the application's
// temporary folder, and nothing else.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>

namespace Rovada::itemPicture {

// An https address, a plain http one to this device's loopback, or a file address whose real
// path lies inside the temporary folder.
bool isReadable(const sdk::URL& url);
// The real path of a file address inside the temporary folder; nothing otherwise.
std::optional<std::string> temporaryFilePath(const sdk::URL& url);

// The completion runs once, on a background thread, with the bytes or a readable error text.
void read(const sdk::URL& url, std::function<void(sdk::Result<sdk::Data, std::string>)> completion);

}  // namespace Rovada::itemPicture
