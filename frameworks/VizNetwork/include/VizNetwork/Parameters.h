// Parameters.h — the parameter map of an endpoint: name to a text, number, Boolean, list or map.
#pragma once

#include <map>
#include <string>

#include <sdk/foundation/PropertyValue.h>

namespace VizNetwork {

using Parameters = std::map<std::string, sdk::PropertyValue>;

}  // namespace VizNetwork
