// RemoteConfigDocumentFuzzer.cpp — the remote-configuration document as the server sends it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RemoteConfigDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    auto entries = sdk::remoteconfig::parseDocument(body);
    if (!entries) return 0;
    for (const auto& [key, value] : entries.value()) {
        if (key.size() > size) __builtin_trap();  // keys come from the body as they are
        (void)value;
    }
    return 0;
}
