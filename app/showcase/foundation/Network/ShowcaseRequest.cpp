// ShowcaseRequest.cpp — the gateway address and the operation documents of the showcase's
// operations.
#include "Network/ShowcaseRequest.h"

#include <VirazEdad/TypeName.h>
#include <VirazEdad/VizSessionManager.h>

#include "Foundation/ShowcaseBundle.h"

namespace VizShowcase {

// Supplies a request with its gateway address, its name and its document: the address comes from
// the shared session, the document from the bundle under a name derived from the request's C++
// type.
std::string showcaseGatewayURL() { return VirazEdad::VizSessionManager::shared().getShowcaseBaseURL().value_or(""); }

std::string showcaseOperationName(const std::type_info& type) {
    const std::string name = VirazEdad::unqualifiedTypeName(type);
    std::string last;
    std::string part;
    for (char c : name) {
        if (c == '.') {
            // Empty parts are skipped, so "A.B" and "A.B." both give "B".
            if (!part.empty()) last = part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) last = part;
    return last;
}

std::string showcaseOperationText(const std::type_info& type, VirazEdad::QueryType kind) {
    // The type name is the lookup key, so renaming a request class means renaming its document
    // too.
    auto text = ShowcaseBundle::operationDocument(showcaseOperationName(type), VirazEdad::rawValue(kind));
    if (!text) showcaseFatalError(invalidBundleMessage);
    return *text;
}

}  // namespace VizShowcase
