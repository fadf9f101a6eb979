// StorageScript.h — recognises the one script shape the web view carries out itself: a single
// call on the page's storage, `[window.](localStorage|sessionStorage).(setItem|getItem|removeItem|clear)(...)`
// with string literals and an optional trailing ";".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk::detail {

struct StorageCall {
    enum class Storage { local, session };
    enum class Operation { setItem, getItem, removeItem, clear };
    Storage storage = Storage::local;
    Operation operation = Operation::setItem;
    std::string key;
    std::string value;
};

// The call, or nothing when the script is anything else.
std::optional<StorageCall> recognizeStorageCall(std::string_view script);

}  // namespace sdk::detail
