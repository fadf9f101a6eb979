// ParameterText.h — how parameter values are written into a query and into a JSON body.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <VizNetwork/Parameters.h>

namespace VizNetwork::detail {

// The plain text form of a value: texts unchanged, integers in decimal, "true"/"false",
// the shortest round-tripping decimal for reals ("2.0"), a one-line description otherwise.
std::string parameterText(const sdk::PropertyValue& value);

// Percent-encodes the UTF-8 bytes of `text`, leaving only letters, digits and the marks
// - . _ ~ ! $ ' ( ) * , : [ ] as they are. The marks that delimit or rewrite query items
// (& = + ; #) are always encoded, so a value stays one item with the value it had.
std::string percentEncodeQueryComponent(std::string_view text);

// "name=value&..." with names in descending order, every name and value encoded once.
std::string queryString(const Parameters& parameters);

// The map as a JSON object, or nothing when it holds a value JSON cannot carry
// (a date, raw bytes, a non-finite number). Text that is not UTF-8, in a name or a value, has
// each invalid sequence replaced by U+FFFD.
std::optional<nlohmann::json> jsonObject(const Parameters& parameters);

// Nothing when every number in the tree is finite; the key path of the first that is not
// otherwise.
std::optional<std::string> firstNonFiniteNumber(const nlohmann::json& value);

}  // namespace VizNetwork::detail
