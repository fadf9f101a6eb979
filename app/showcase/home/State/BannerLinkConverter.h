// BannerLinkConverter.h — what a banner's link means: a search, a category (and offers list) of
// a brand, or a web address; and the one address of a link the home may open outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VizShowcase {

enum class BannerRootPath { searchCards, vivozi, zodod };
// "busca", "vivozi", "zodod"; construction is exact.
std::string_view rawValue(BannerRootPath root);
std::optional<BannerRootPath> bannerRootPathFromRawValue(std::string_view text);

struct BannerLinkTarget {
    std::optional<BannerRootPath> root;
    std::optional<std::string> category;
    std::optional<std::string> offersList;
    std::optional<std::string> searchText;
    std::optional<std::string> externalLink;  // the whole link text
    bool operator==(const BannerLinkTarget&) const = default;
};

class BannerLinkConverter {
public:
    // The pattern by which web addresses are found in a link's text: an address with a scheme
    // ("<scheme>://..."), one starting "www.", or a dotted host name ending in a known top-level
    // domain, optionally followed by a path. Case-insensitive.
    static constexpr std::string_view webAddressPattern =
        R"((?i)\b(?:[a-z][a-z0-9+.\-]*://[^\s<>"']+|www\.[^\s<>"']+|[a-z0-9\-]+(?:\.[a-z0-9\-]+)*\.(?:com|net|org|info|app|io|br|ar|cl|co|mx|pe|my|ec)(?:/[^\s<>"']*)?)\b/?)";

    // A text holding a web address anywhere is an external link carrying the whole text;
    // otherwise "busca/<text>" or "<brand>/<category>[/<offers list>]" (first segment in any
    // letter case, the rest kept as written); anything else is no target.
    static std::optional<BannerLinkTarget> convert(std::string_view link);
    // The number of web addresses found in the text.
    static std::size_t webAddressCount(std::string_view text);
    // The first address found in the text, as found.
    static std::optional<std::string> firstWebAddress(std::string_view text);
    // The address the home opens outside: the first address found, only when it is an https
    // address with a host; nothing otherwise (other schemes and bare names are refused).
    static std::optional<std::string> secureWebAddress(std::string_view text);
};

}  // namespace VizShowcase
