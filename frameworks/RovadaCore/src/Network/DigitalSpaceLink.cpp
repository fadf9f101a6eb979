// DigitalSpaceLink.cpp — filling the digital-space template with the encoded shop id.
#include <RovadaCore/DigitalSpaceLink.h>

#include <sdk/net/URL.h>

namespace RovadaCore::DigitalSpaceLink {

// Percent-encoded: a shop id holding "/", "?" or "#" would otherwise change the link's path or query.
std::string encodedShopId(std::string_view shopId) {
    static const sdk::CharacterSet unreserved("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    return sdk::addingPercentEncoding(shopId, unreserved);
}

std::string link(std::string_view linkTemplate, std::string_view shopId) {
    const std::string id = encodedShopId(shopId);
    std::string result(linkTemplate);
    for (std::size_t at = result.find(placeholder); at != std::string::npos; at = result.find(placeholder, at + id.size())) {
        result.replace(at, placeholder.size(), id);
    }
    return result;
}

}  // namespace RovadaCore::DigitalSpaceLink
