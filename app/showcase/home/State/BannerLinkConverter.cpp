// BannerLinkConverter.cpp — the banner link grammar, with web addresses found by an ICU pattern.
#include "State/BannerLinkConverter.h"

#include <memory>
#include <vector>

#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "Models/Context.h"

namespace VizShowcase {
namespace zv_banner_link_converter {
namespace {

// Turns a banner's link text into a target, or picks from it the one https address that may be
// opened. Text goes through ICU as UTF-16 and comes back as UTF-8. The address search decides
// first: convert splits a text at its slashes only when no address was found in it, and
// secureWebAddress tests just the first address found. No state is kept between calls.
icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Every address found, in order; none when the pattern cannot be built.
std::vector<std::string> webAddresses(std::string_view text) {
    std::vector<std::string> found;
    if (text.empty()) return found;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher keeps a reference to this text, not a copy, so it has to be a named local that
    // outlives the matcher.
    const auto input = unicode(text);
    std::unique_ptr<icu::RegexMatcher> matcher(
        new icu::RegexMatcher(unicode(BannerLinkConverter::webAddressPattern), input, 0, status));
    if (U_FAILURE(status)) return found;
    while (matcher->find(status) && U_SUCCESS(status)) found.push_back(utf8(matcher->group(status)));
    return found;
}

// Empty pieces are kept: "busca/" gives "busca" and "", and an empty text gives one empty piece,
// so parts[0] exists for every input.
std::vector<std::string> segments(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto slash = text.find('/', start);
        if (slash == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, slash - start));
        start = slash + 1;
    }
}

std::string lowercased(std::string_view text) {
    auto u = unicode(text);
    // The root locale keeps the result independent of the device: under Turkish rules "VIVOZI"
    // would get dotless i's and match no root.
    u.toLower(icu::Locale::getRoot());
    return utf8(u);
}

}  // namespace
}  // namespace zv_banner_link_converter

std::string_view rawValue(BannerRootPath root) {
    switch (root) {
        case BannerRootPath::searchCards: return "busca";
        case BannerRootPath::vivozi: return "vivozi";
        case BannerRootPath::zodod: return "zodod";
    }
    return "busca";
}

std::optional<BannerRootPath> bannerRootPathFromRawValue(std::string_view text) {
    if (text == "busca") return BannerRootPath::searchCards;
    if (text == "vivozi") return BannerRootPath::vivozi;
    if (text == "zodod") return BannerRootPath::zodod;
    return std::nullopt;
}

std::size_t BannerLinkConverter::webAddressCount(std::string_view text) {
    return zv_banner_link_converter::webAddresses(text).size();
}

std::optional<std::string> BannerLinkConverter::firstWebAddress(std::string_view text) {
    auto found = zv_banner_link_converter::webAddresses(text);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::optional<std::string> BannerLinkConverter::secureWebAddress(std::string_view text) {
    auto address = firstWebAddress(text);
    if (!address) return std::nullopt;
    constexpr std::string_view scheme = "https://";
    if (address->size() <= scheme.size() || zv_banner_link_converter::lowercased(address->substr(0, scheme.size())) != scheme)
        return std::nullopt;
    const auto host = address->substr(scheme.size());
    if (host.empty() || host.front() == '/' || host.front() == '@' || host.find('@') < host.find('/')) return std::nullopt;
    return address;
}

std::optional<BannerLinkTarget> BannerLinkConverter::convert(std::string_view link) {
    // Tested before the grammar, so "busca/loja.com" is an external link and not a search.
    if (!link.empty() && webAddressCount(link) > 0) {
        BannerLinkTarget target;
        target.externalLink = std::string(link);
        return target;
    }
    const auto parts = zv_banner_link_converter::segments(link);
    if (parts.size() < 2) return std::nullopt;
    const auto root = bannerRootPathFromRawValue(zv_banner_link_converter::lowercased(parts[0]));
    if (!root) return std::nullopt;
    BannerLinkTarget target;
    target.root = root;
    // "Zodod/perfume/lista" gives root zodod, category "perfume" and offers list "lista"; later
    // segments are dropped, and a search keeps only the segment after "busca".
    if (*root == BannerRootPath::searchCards) {
        target.searchText = parts[1];
    } else {
        target.category = parts[1];
        if (parts.size() >= 3) target.offersList = parts[2];
    }
    return target;
}

}  // namespace VizShowcase
