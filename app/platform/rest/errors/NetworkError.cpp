// NetworkError.cpp — the localised descriptions of the application's sign-in errors.
#include "platform/rest/errors/NetworkError.h"

#include <sdk/foundation/Bundle.h>

#include <VizCommon/Localization.h>

namespace Zadovov {

// Maps whichever case the variant holds to a string key and looks that key up in the main bundle
// through VizCommon. Only InvalidURL carries data, which fills its format text.
std::string NetworkError::localizedDescription() const {
    const auto bundle = sdk::Bundle::main();
    struct Visitor {
        const sdk::Bundle& bundle;
        std::string operator()(const InvalidURL& u) const {
            return VizCommon::localizedWithFormat("error_invalid_url", {sdk::FormatArgument(u.url)}, bundle);
        }
        std::string operator()(const MissingInformation&) const { return VizCommon::localized("error_missing", bundle); }
        std::string operator()(const InvalidGrant&) const { return VizCommon::localized("login_invalid_user", bundle); }
        std::string operator()(const Serialization&) const {
            return VizCommon::localized("login_conection_error.description", bundle);
        }
        std::string operator()(const Generic&) const { return VizCommon::localized("error_generic", bundle); }
        std::string operator()(const MissingAuthorization&) const {
            return VizCommon::localized("error_not_authorized", bundle);
        }
    };
    // std::visit needs an overload for every alternative, so a case added to the variant won't
    // compile until it has a text here. The visitor borrows the local bundle, which outlives the
    // visit.
    return std::visit(Visitor{bundle}, value);
}

}  // namespace Zadovov
