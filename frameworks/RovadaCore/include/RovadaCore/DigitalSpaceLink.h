// DigitalSpaceLink.h — the consultant's digital-space address made from its template: every
// shop-id placeholder replaced by her shop id, percent-encoded.
#pragma once

#include <string>
#include <string_view>

namespace RovadaCore::DigitalSpaceLink {

// The placeholder the templates carry where the shop id goes.
inline constexpr std::string_view placeholder = ":id_consultora";

// The shop id with every character but the unreserved ones (letters, digits, "-._~")
// percent-encoded, so it can neither end a value nor add a parameter or a path.
std::string encodedShopId(std::string_view shopId);

// The template with every placeholder replaced by the encoded shop id.
std::string link(std::string_view linkTemplate, std::string_view shopId);

}  // namespace RovadaCore::DigitalSpaceLink
