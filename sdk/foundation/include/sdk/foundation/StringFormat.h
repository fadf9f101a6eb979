// StringFormat.h — the platform's printf-style string formatting (%@, %d, %f, %1$@, ...),
// and the ".strings" table format of localised texts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

// One format argument: an object's description (%@, %s), an integer (%d, %i, %ld, %lu, %u, %x)
// or a floating-point number (%f, %.2f, %g, %e).
using FormatArgument = std::variant<std::string, std::int64_t, double>;

// Fills `format` with `arguments` as the platform does without a locale. A specifier without
// an argument, or of a kind its argument cannot give, writes nothing for it.
std::string formatString(std::string_view format, const std::vector<FormatArgument>& arguments);

// Parses a ".strings" table (`"key" = "value";` entries, comments, escapes \" \\ \n \t \UXXXX).
// nullopt when the text is not a valid table.
std::optional<std::map<std::string, std::string>> parseStringsTable(std::string_view text);

}  // namespace sdk
