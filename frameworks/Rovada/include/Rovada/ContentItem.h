// ContentItem.h — the unit of content the framework offers (an image, GIF, video, magazine,
// session entry or external link) as the content gateway sends it, its products and badge, what
// a list cell needs of it, the cell itself, and the home's content sections with their view
// model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/net/URL.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include <Duridi/Magazine.h>

#include <RovadaCore/CodeView.h>

#include <Rovada/URLOpener.h>

namespace Rovada {

enum class ContentItemType { image, gif, video, magazine, sessao, externalLink };
namespace contentItemType {
// "image", "gif", "video", "magazine", "sessao", "external_link".
std::string_view rawValue(ContentItemType type);
std::optional<ContentItemType> fromRawValue(std::string_view text);
}  // namespace contentItemType

struct ContentProduct {
    std::string product;
    std::int64_t amount = 0;
    bool operator==(const ContentProduct&) const = default;
};

struct InfoBadge {
    std::optional<std::string> text;
    bool operator==(const InfoBadge&) const = default;
};

struct ContentItem final : Duridi::MagazineConvertible {
    std::string id;
    std::string name;
    std::optional<ContentItemType> type;
    std::optional<std::string> sectionTitle, imageThumb, imageMini, imageFull, downloadUrl, fileUrl, viewUrl, coverUrl,
        viewShopUrl, productCustomLink, productCustomText;
    std::optional<std::vector<ContentProduct>> skus;
    std::optional<std::string> customLinkType, cycle;
    std::optional<InfoBadge> badge;
    std::optional<std::string> year;

    bool operator==(const ContentItem& other) const;
    // The item's JSON form as an object; nothing when it cannot be encoded.
    std::optional<nlohmann::json> asDictionary() const;
    Duridi::Magazine asMagazine() const override;
};

void from_json(const nlohmann::json& json, ContentProduct& out);
void to_json(nlohmann::json& json, const ContentProduct& value);
void from_json(const nlohmann::json& json, InfoBadge& out);
void to_json(nlohmann::json& json, const InfoBadge& value);
void from_json(const nlohmann::json& json, ContentItem& out);
void to_json(nlohmann::json& json, const ContentItem& value);

struct ContentItemViewModel {
    std::optional<sdk::URL> imageUrl;  // from imageMini
    std::string name;
    std::optional<ContentItemType> type;
    std::optional<InfoBadge> badge;
    bool operator==(const ContentItemViewModel& other) const;
    static ContentItemViewModel from(const ContentItem& item);
    static std::vector<ContentItemViewModel> from(const std::vector<ContentItem>& items);
};

class ContentItemCollectionViewCell : public sdk::CollectionViewCell, public RovadaCore::CodeView {
public:
    static constexpr std::string_view reuseIdentifier = "ContentItemCollectionViewCell";
    ContentItemCollectionViewCell();
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    // The download still pending on the picture stops; the picture and the name stay until the
    // list fills the cell again.
    void prepareForReuse() override;
    std::shared_ptr<sdk::ImageView> imageView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<sdk::Label> nameLabel = std::make_shared<sdk::Label>();
};

struct HomeContentSection {
    std::string id;
    std::string name;
    std::string headerTitle;
    std::string linkMoreTitle;
    bool sectionDuridi = false;
    // External-link items without a usable address are left out when decoding.
    std::vector<ContentItem> items;
    bool operator==(const HomeContentSection&) const = default;
};
void from_json(const nlohmann::json& json, HomeContentSection& out);
void to_json(nlohmann::json& json, const HomeContentSection& value);

struct HomeContentSectionViewModel {
    std::string title;
    std::string seeAllButtonTitle;
    std::vector<ContentItemViewModel> content;
    bool isMagazineSection = false;
    bool operator==(const HomeContentSectionViewModel&) const = default;
    static HomeContentSectionViewModel from(const HomeContentSection& section);
};

}  // namespace Rovada
