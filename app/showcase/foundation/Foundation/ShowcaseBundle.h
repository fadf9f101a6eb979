// ShowcaseBundle.h — the showcase's own resource bundle (operation documents, string tables,
// images), found once per process.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Bundle.h>

namespace VizShowcase {

class ShowcaseBundle {
public:
    static constexpr std::string_view name = "VizShowcase";
    // The module's bundle: <bundle root>/VizShowcase.
    static const sdk::Bundle& bundle();
    // The text of the operation document "<name>.<extension>" ("query" or "mutation"), read anew
    // on every call; nothing when the bundle holds no such document or it cannot be read.
    static std::optional<std::string> operationDocument(std::string_view operationName, std::string_view extension);
};

}  // namespace VizShowcase
