// OrderedVariables.h — how the gateway operations' variables are written: member by member into
// an insertion-ordered JSON object (nlohmann::ordered_json), so that their keys go on the wire in
// the order each operation fixes; the same writers also fill a plain JSON value, for readers that
// only compare contents.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace VizShowcase::ordered_variables {

// An optional member is written only when present (never as null).
template <class Json, class T>
void put(Json& j, const char* key, const std::optional<T>& value) {
    if (value) j[key] = *value;
}

}  // namespace VizShowcase::ordered_variables

// The writers are templates over the JSON value kind; each source that defines one instantiates
// it for both kinds.
#define ZV_SHOWCASE_VARIABLES_WRITER(Type)                                   \
    template void to_json<nlohmann::json>(nlohmann::json&, const Type&);     \
    template void to_json<nlohmann::ordered_json>(nlohmann::ordered_json&, const Type&)
