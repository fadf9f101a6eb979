// LoadableLibrary.h — a part of the sdk that lives in a library of its own, loaded the first time
// it is needed so that a process that never needs it never maps it (and the system libraries
// behind it). The library hands back one table of functions through one entry point.
#pragma once

#include <string>

namespace sdk {

// Loads `file` — from the folder of the library holding `anchor` (any function of the caller's
// library), else from the loader's search path — and returns what its entry point `symbol`
// (`const void* symbol()`) gives; nothing, and the reason in `why`, when either is missing. The
// library stays loaded for the process's life and its symbols stay out of the global scope.
// Callers load once (a function-local static) and cast the table to its type.
const void* loadLibraryTable(const char* file, const char* symbol, const void* anchor, std::string& why);

}  // namespace sdk
