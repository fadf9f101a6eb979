// GraphQLCatalogueSupport.h — what the generated operation, result and input types of the catalogue share.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <sdk/graphql/GraphQLOperation.h>

#include "platform/graphql/catalogue/GraphQLNullable.h"

namespace Zadovov {

// Accepts exactly a result or input map. Construction from a map is a constrained template so
// that a memberwise constructor with one text or Boolean parameter is never ambiguous with it.
template <class M>
concept GraphQLMapArgument = std::same_as<std::remove_cvref_t<M>, sdk::graphql::ResultMap>;

}  // namespace Zadovov
