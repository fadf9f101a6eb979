// ZVContentSearchPath.h — fills a content-management search template safely: every value is
// written as a literal of its place (a quoted text of the query language, a number, or a query
// value) and percent-encoded for that URL component, so no value can change the query's shape.
#pragma once

#include <string>
#include <string_view>

#include <sdk/foundation/Result.h>

#include "platform/rest/encoding/ZVParameterEncoding.h"

namespace Zadovov {

struct ZVContentSearchPathError {
    enum class Kind { missingValue, notANumber };
    Kind kind = Kind::missingValue;
    std::string key;
    bool operator==(const ZVContentSearchPathError&) const = default;
};

struct ZVContentSearchPath {
    // The percent-encoded path of the filled template. A placeholder whose key has no value stays
    // as written (percent-encoded); a number placeholder whose value is no number is an error.
    // Inside a quoted literal a double quote or backslash of the value is escaped; a text that
    // joins several values with `","` (ranks, situations) or a list stays a list of quoted values.
    static sdk::Result<std::string, ZVContentSearchPathError> fill(std::string_view templateText,
                                                                   const ZVParameters& parameters);
    // The keys of the template's placeholders, in order of appearance.
    static std::vector<std::string> placeholders(std::string_view templateText);
};

}  // namespace Zadovov
