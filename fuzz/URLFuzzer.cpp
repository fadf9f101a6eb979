// URLFuzzer.cpp — URL and query parsing: every text the parser accepts prints as text that
// parses back to the same components.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <sdk/net/URL.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto components = sdk::URLComponents::fromString(text);
    if (!components) return 0;
    auto printed = components->string();
    auto again = sdk::URLComponents::fromString(printed);
    // The components are compared, not the texts, so printing may spell the input differently as
    // long as it parses back equal.
    if (!again || !(*again == *components)) __builtin_trap();
    (void)components->host();
    (void)components->path();
    (void)components->user();
    (void)components->password();
    (void)components->fragment();
    // Writes the items into empty components and reads them again. Only the number of items is
    // checked: a=1&b=2 gives two and must give two again, so a separator inside a name or value
    // must not split an item.
    if (auto items = components->queryItems()) {
        sdk::URLComponents rebuilt;
        rebuilt.setQueryItems(items);
        auto readBack = rebuilt.queryItems();
        if (!readBack || readBack->size() != items->size()) __builtin_trap();
    }
    if (auto url = sdk::URL::fromString(text)) {
        (void)url->pathComponents();
        (void)url->lastPathComponent();
        (void)url->appendingPathComponent("next");
    }
    return 0;
}
