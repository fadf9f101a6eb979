// Secret.cpp — header values built at run time.
#include <VizCommon/Secret.h>

#include <optional>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UTF8.h>

namespace VizCommon::Secret {
namespace {
// Reads text settings from the main bundle and restores those stored in XOR form. A value starting
// with "xor:" passes through fromHex and then decode; other text is returned as it stands. A
// missing, non-text or malformed value ends as an empty string, which the two-argument overload
// replaces with its fallback.
std::optional<std::vector<std::uint8_t>> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]);
        const int lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}
}  // namespace

// Byte i of the first half is XORed with byte i of the second: {0x40, 0x01} gives 0x41, "A".
// Invalid UTF-8 in the result is replaced.
std::string decode(const std::vector<std::uint8_t>& stored) {
    const std::size_t n = stored.size() / 2;
    std::string bytes;
    bytes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<char>(stored[i] ^ stored[i + n]));
    return sdk::utf8::replacingInvalid(bytes);
}

std::string setting(std::string_view name) {
    auto value = sdk::Bundle::main().object(name);
    if (!value || !value->string()) return {};
    const std::string text = *value->string();
    constexpr std::string_view prefix = "xor:";
    // Searching from position 0 matches only at the start of the text.
    if (text.rfind(prefix, 0) == 0) {
        auto bytes = fromHex(std::string_view(text).substr(prefix.size()));
        return bytes ? decode(*bytes) : std::string();
    }
    return text;
}

std::string setting(std::string_view name, std::string_view fallback) {
    auto value = setting(name);
    return value.empty() ? std::string(fallback) : value;
}

}  // namespace VizCommon::Secret
