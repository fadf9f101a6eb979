// DocumentWireFuzzer.cpp — document-database wire values: a value that decodes encodes to a
// form that decodes to the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <sdk/docdb/FieldValue.h>
#include <sdk/foundation/JSON.h>

namespace {

bool holdsNaN(const sdk::docdb::FieldValue& v) {
    if (auto d = v.doubleValue()) return std::isnan(*d);
    if (auto a = v.arrayValue()) {
        for (const auto& e : *a) {
            if (holdsNaN(e)) return true;
        }
    }
    if (auto m = v.mapValue()) {
        for (const auto& [k, e] : *m) {
            if (holdsNaN(e)) return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto json = sdk::json::parseOrDiscarded(text);
    if (json.is_discarded()) return 0;
    if (auto value = sdk::docdb::wire::decode(json)) {
        auto again = sdk::docdb::wire::decode(sdk::docdb::wire::encode(value.value()));
        if (!again) __builtin_trap();
        // NaN never equals itself; everything else must come back equal.
        if (!holdsNaN(value.value()) && !(again.value() == value.value())) __builtin_trap();
        (void)sdk::docdb::compare(value.value(), again.value());
    }
    if (auto fields = sdk::docdb::wire::decodeFields(json)) {
        if (!sdk::docdb::wire::decodeFields(sdk::docdb::wire::encodeFields(fields.value()))) __builtin_trap();
    }
    return 0;
}
