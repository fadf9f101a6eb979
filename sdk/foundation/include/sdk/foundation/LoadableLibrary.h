// LoadableLibrary.h — a part of the sdk that lives in a library of its own, loaded the first time
// it is needed so that a process that never needs it never maps it (and the system libraries
// behind it). The library hands back one table of functions through one entry point.
#pragma once

#include <string>

namespace sdk {

// Loads `file` — from the folder of the library holding `anchor` (any function of the caller's
// library), else from the folder of the sdk's foundation library, else from the loader's search
// path — and returns the address of its entry point
// `symbol`; nothing, and the reason in `why`, when either is missing. The library stays loaded
// for the process's life and its symbols stay out of the global scope.
void* loadLibraryEntry(const char* file, const char* symbol, const void* anchor, std::string& why);

// The table that the library's entry point `extern "C" const Table* symbol()` hands back, the
// entry called through that very type (a call through any other type is undefined); nothing,
// and the reason in `why`, when the library, its entry or its table is missing. Callers load
// once (a function-local static).
template <typename Table>
const Table* loadLibraryTable(const char* file, const char* symbol, const void* anchor, std::string& why) {
    using Entry = const Table* (*)();
    void* address = loadLibraryEntry(file, symbol, anchor, why);
    if (!address) return nullptr;
    const Table* table = reinterpret_cast<Entry>(address)();
    if (!table) why = std::string(file) + " gives no table through " + symbol;
    return table;
}

}  // namespace sdk
