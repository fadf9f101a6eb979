// JSONPropertyValueFuzzer.cpp — JSON text from outside into property values and back, with
// the key conversion the network layer applies; a number is also read as a date and written
// as an internet date text, which must read back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <sdk/foundation/ISO8601DateFormatter.h>
#include <sdk/foundation/JSON.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = sdk::json::parse(text);
    if (!parsed) return 0;
    const auto& value = parsed.value();
    if (sdk::json::nestedDeeperThan(value)) __builtin_trap();  // parse promised the limit
    auto converted = sdk::json::convertKeysFromSnakeCase(value);
    if (converted.size() > value.size()) __builtin_trap();  // keys may merge, never multiply
    if (auto property = sdk::json::toPropertyValue(value)) {
        auto back = sdk::json::fromPropertyValue(*property);
        (void)sdk::json::dump(back);
        if (auto again = sdk::json::toPropertyValue(back); !again) __builtin_trap();
    }
    (void)sdk::json::decode<std::vector<std::string>>(value);
    (void)sdk::json::dump(value, 2);
    if (value.is_number()) {
        sdk::ISO8601DateFormatter formatter;
        formatter.formatOptions |= sdk::ISO8601DateFormatter::withFractionalSeconds;
        auto text = formatter.string(sdk::Date{value.get<double>()});
        auto date = formatter.date(text);
        if (!date || !date->isWithinCalendarRange()) __builtin_trap();
    }
    return 0;
}
