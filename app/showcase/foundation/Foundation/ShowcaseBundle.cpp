// ShowcaseBundle.cpp — finding the module's bundle and reading its operation documents.
#include "Foundation/ShowcaseBundle.h"

#include <fstream>
#include <sstream>

namespace VizShowcase {

const sdk::Bundle& ShowcaseBundle::bundle() {
    static const sdk::Bundle instance = sdk::Bundle::forModule(name);
    return instance;
}

std::optional<std::string> ShowcaseBundle::operationDocument(std::string_view operationName, std::string_view extension) {
    if (operationName.empty()) return std::nullopt;
    const auto path = bundle().path(operationName, extension);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

}  // namespace VizShowcase
