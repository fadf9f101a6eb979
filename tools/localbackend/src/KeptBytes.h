// KeptBytes.h — what a parsed value holds in this process's memory, so that what a route keeps of
// what it is sent is bounded by what it costs to keep, not by the bytes of the text it came in
// ("[{},{},...]" is three bytes a value as text, and several times that once parsed).
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>

namespace LocalBackend {

// The memory a parsed value holds: each value's own cell, each object's and array's storage, each
// member's name and each text past what a string keeps in place, with what the allocator adds to
// each block it gives. An estimate that errs on the large side, never a count of text bytes.
std::size_t keptBytes(const nlohmann::json& value);

// The same for a value as a caller would keep it, given what it held before a change: how much
// more it holds (0 when it holds less).
inline std::size_t keptGrowth(std::size_t before, std::size_t after) { return after > before ? after - before : 0; }

}  // namespace LocalBackend
