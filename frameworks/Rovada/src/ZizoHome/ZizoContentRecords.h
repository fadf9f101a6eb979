// ZizoContentRecords.h — the content records the branded home reads from the content gateway
// and keeps in its per-brand cache (sections, items, shareable link, disclosure texts), the
// banner records and the content-management banner reply.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/net/URL.h>

namespace Rovada::zizo {

// Plain value records for the home content and its banners, with the JSON functions that fill
// them. A HomeContentResponse holds sections, which hold items, which hold optional badges and
// products; an SFComponentsResponse nests banners in the same way. The view models and HomeBanner
// types have no JSON functions here. Each record compares by value, so two separately loaded
// copies can be checked for a difference.
enum class ContentItemType { image, gif, video, magazine, sessao, externalLink };
namespace contentItemType {
// Gives the JSON name of a type; for the values listed above, fromRawValue turns it back into the
// same type.
std::string_view rawValue(ContentItemType type);
// Returns nullopt for an unknown name, so callers must check before using the result.
std::optional<ContentItemType> fromRawValue(std::string_view text);
}  // namespace contentItemType

// A badge may be present without text, which differs from an item having no badge at all.
struct InfoBadge {
    std::optional<std::string> text;
    bool operator==(const InfoBadge&) const = default;
};

struct ShareableProduct {
    std::string product;
    // A 64-bit whole number; the 0 applies only to records built in code, as reading JSON requires
    // the key.
    std::int64_t amount = 0;
    bool operator==(const ShareableProduct&) const = default;
};

// Only id, name and type are needed to read an item; the rest may be empty and must be tested
// before use.
struct ContentItem {
    std::string id;
    std::string name;
    // The default serves items built in code. JSON must name the type, and an unknown name is an
    // error.
    ContentItemType type = ContentItemType::image;
    std::optional<std::string> sectionTitle, imageThumb, imageMini, imageFull, downloadUrl, fileUrl, viewUrl, coverUrl,
        viewShopUrl, productCustomLink, productCustomText;
    // No list and an empty list are different values: the first is left out of the JSON, the
    // second is written as [], and the two compare unequal.
    std::optional<std::vector<ShareableProduct>> skus;
    std::optional<std::string> customLinkType, cycle;
    std::optional<InfoBadge> badge;
    std::optional<std::string> year;
    bool operator==(const ContentItem&) const = default;
};

// Items keep their order in the vector, and equality depends on it: the same items in another
// order make a different section.
struct HomeContentSection {
    std::string id, name, headerTitle, linkMoreTitle;
    bool sectionDuridi = false;
    std::vector<ContentItem> items;
    bool operator==(const HomeContentSection&) const = default;
};

struct MyDisclosureText {
    std::string key, text;
    bool operator==(const MyDisclosureText&) const = default;
};

struct ShareableLink {
    std::string link;
    // Optional, unlike link, so code that prefers the short form needs link to fall back on.
    std::optional<std::string> shortLink;
    bool operator==(const ShareableLink&) const = default;
};

struct HomeContentResponse {
    ShareableLink shareableLink;
    std::vector<HomeContentSection> content;
    std::vector<MyDisclosureText> myDisclosureTexts;
    // Compares the whole tree, down to the badge texts, so one changed field in one item makes two
    // responses unequal.
    bool operator==(const HomeContentResponse&) const = default;
};

struct ContentItemViewModel {
    std::optional<sdk::URL> imageUrl;
    std::string name;
    ContentItemType type = ContentItemType::image;
    std::optional<InfoBadge> badge;
    // Addresses are compared by their text. The has_value test comes first: with one image set and
    // one missing it returns false at once, so other.imageUrl is dereferenced only when both are
    // set.
    bool operator==(const ContentItemViewModel& other) const {
        return imageUrl.has_value() == other.imageUrl.has_value() &&
               (!imageUrl || imageUrl->absoluteString() == other.imageUrl->absoluteString()) && name == other.name &&
               type == other.type && badge == other.badge;
    }
};

struct ContentSection {
    std::string identifier, title;
    bool operator==(const ContentSection&) const = default;
};

// Banners.
struct HomeBannerIdentifier {
    // Only webView uses the text beside it, yet equality covers both fields, so leftover text
    // makes two identifiers of the same kind unequal.
    enum class Kind { webView, createYourPosts, keyboardOnboarding, chatbot, deepLink };
    Kind kind = Kind::deepLink;
    std::string text;  // the address of webView
    bool operator==(const HomeBannerIdentifier&) const = default;
};

struct HomeBanner {
    HomeBannerIdentifier id;
    std::string label;
    sdk::URL bannerURL;
    // Written out by hand to compare the addresses by their absolute text. A field added to this
    // record must be added here as well, unlike in the records with a defaulted operator.
    bool operator==(const HomeBanner& other) const {
        return id == other.id && label == other.label && bannerURL.absoluteString() == other.bannerURL.absoluteString();
    }
};

struct HomeBannerViewModel {
    std::string label;
    sdk::URL bannerURL;
    // Like HomeBanner's comparison but without the identifier, so banners that differ only in
    // their action give equal view models.
    bool operator==(const HomeBannerViewModel& other) const {
        return label == other.label && bannerURL.absoluteString() == other.bannerURL.absoluteString();
    }
};

// The action of a content-management banner.
struct SFBannerType {
    // Every kind but external comes from a fixed word in the JSON; external is any other text with
    // a URL scheme, kept in url.
    enum class Kind { keyboard, csp, chatbotWhatsapp, internalType, external };
    Kind kind = Kind::internalType;
    std::string url;  // external's address
    bool operator==(const SFBannerType&) const = default;
};

struct BannerFull {
    std::optional<std::string> actionBanner, type;
    // Required when read, under either key spelling, so the default action appears only in banners
    // built in code.
    SFBannerType actionId;
    std::string image;
    // Not optional: a missing description is stored as an empty string.
    std::string imageDescription;
    bool operator==(const BannerFull&) const = default;
};

struct SFBanner {
    std::optional<std::string> entity;
    // Empty both when the JSON lists no banners and when it lacks the key.
    std::vector<BannerFull> bannerFull;
    bool operator==(const SFBanner&) const = default;
};

struct SFData {
    std::vector<SFBanner> components;
    bool operator==(const SFData&) const = default;
};

struct SFComponentsResponse {
    SFData data;
    bool operator==(const SFComponentsResponse&) const = default;
};

// These functions sit in the records' own namespace because nlohmann::json finds them by
// argument-dependent lookup; moved elsewhere, the nested reads and writes would no longer compile.
void from_json(const nlohmann::json& json, InfoBadge& out);
void to_json(nlohmann::json& json, const InfoBadge& value);
void from_json(const nlohmann::json& json, ShareableProduct& out);
void to_json(nlohmann::json& json, const ShareableProduct& value);
void from_json(const nlohmann::json& json, ContentItem& out);
void to_json(nlohmann::json& json, const ContentItem& value);
void from_json(const nlohmann::json& json, HomeContentSection& out);
void to_json(nlohmann::json& json, const HomeContentSection& value);
void from_json(const nlohmann::json& json, MyDisclosureText& out);
void to_json(nlohmann::json& json, const MyDisclosureText& value);
void from_json(const nlohmann::json& json, ShareableLink& out);
void to_json(nlohmann::json& json, const ShareableLink& value);
// The cached form: "shareableLink", "content", "myDisclosureTexts".
void from_json(const nlohmann::json& json, HomeContentResponse& out);
void to_json(nlohmann::json& json, const HomeContentResponse& value);
// "Invalid actionType value: <text>" for a text that is neither a known action nor an address.
void from_json(const nlohmann::json& json, SFBannerType& out);
// The banner records are read-only: they have from_json but no to_json.
void from_json(const nlohmann::json& json, BannerFull& out);
void from_json(const nlohmann::json& json, SFBanner& out);
void from_json(const nlohmann::json& json, SFData& out);
void from_json(const nlohmann::json& json, SFComponentsResponse& out);

}  // namespace Rovada::zizo
