// StorageScript.h — recognises the script shapes the web view carries out itself: a single
// call on the page's storage, `[window.](localStorage|sessionStorage).(setItem|getItem|removeItem|clear)(...)`
// with string literals and an optional trailing ";", and statements on the page's form controls.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// One statement on a form control of the page, by its id:
//   document.getElementById(<literal>).value = <literal>
//   document.getElementById(<literal>).click()
struct FormStatement {
    enum class Kind { setValue, click };
    Kind kind = Kind::setValue;
    std::string elementId;
    std::string value;
};

// The statements, each ended by ";" (the last may end the script instead); nothing when the
// script holds anything else or no statement at all.
std::optional<std::vector<FormStatement>> recognizeFormStatements(std::string_view script);

}  // namespace sdk::detail
