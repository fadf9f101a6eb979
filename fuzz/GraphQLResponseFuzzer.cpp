// GraphQLResponseFuzzer.cpp — GraphQL answers read against a selection set with nested
// objects and lists, then written into the normalised cache and read back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <sdk/graphql/GraphQLCache.h>
#include <sdk/graphql/GraphQLResponseParser.h>

using namespace sdk::graphql;

namespace {

// The children field holds the address of this function instead of calling it, so the set can
// contain itself. A call here would re-enter the initialisation of the static s before it had
// finished, which is undefined. The static also keeps the returned reference valid from one input
// to the next.
const SelectionSet& itemSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("sku", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("quantity", OutputType::scalar(ScalarType::int64)),
        Field("children", OutputType::list(OutputType::object(&itemSelections))),
    };
    return s;
}

// In points, the outer list and each inner list may be null but a number may not: [[1.5], null]
// fits the type, [[null]] does not.
const SelectionSet& orderSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("id", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("total", OutputType::scalar(ScalarType::double_)),
        Field("paid", OutputType::scalar(ScalarType::boolean)),
        Field("status", OutputType::scalar(ScalarType::enumeration)),
        Field("items", OutputType::list(OutputType::object(&itemSelections))),
        Field("points", OutputType::list(OutputType::list(OutputType::nonNull(OutputType::scalar(ScalarType::double_))))),
    };
    return s;
}

const SelectionSet& rootSelections() {
    static const SelectionSet s = {
        Field("orders", OutputType::list(OutputType::object(&orderSelections)), {{"page", ArgumentValue::variable("page")}}),
        Field("count", OutputType::scalar(ScalarType::int64)),
    };
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    auto parsed = parseResponse(rootSelections(), body);
    if (!parsed || !parsed.value().data) return 0;
    // The name must match the variable that the orders field takes its page argument from. Publish
    // and load get the same map, so both resolve that argument to 1.
    const InputMap variables = {{"page", 1}};
    // A new store for each input, so load can only find what this answer published.
    GraphQLStore store;
    store.publish(*parsed.value().data, rootSelections(), variables, std::string(queryRootCacheKey));
    auto loaded = store.load(rootSelections(), variables, std::string(queryRootCacheKey));
    // The empty result is tested first because the comparison dereferences it.
    if (!loaded || !(*loaded == *parsed.value().data)) __builtin_trap();  // the cache gives back what it was given
    return 0;
}
