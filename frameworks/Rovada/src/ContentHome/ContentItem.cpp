// ContentItem.cpp — JSON forms of the content records, the list view models, the item cell and
// the home's sections.
#include <Rovada/ContentItem.h>

#include <sdk/foundation/JSON.h>

#include <VizDS/VizDS.h>

#include <Rovada/KitViews.h>
#include <Rovada/ViewExtensions.h>

#include "Browse/ContentImageDownloader.h"

namespace Rovada {

namespace {
// Turns content JSON into records and the records into what the home shows. Items are decoded one
// by one, a section drops the external links it cannot open, and view models reduce both to the
// title, image and badge data that lists need; the cell at the end lays out one image with a name
// below it. Writing mirrors reading, with absent optional fields left out. The table here maps
// item types to their JSON words in both directions, so one row serves reading and writing.
constexpr std::pair<ContentItemType, std::string_view> kTypes[] = {
    {ContentItemType::image, "image"},   {ContentItemType::gif, "gif"},       {ContentItemType::video, "video"},
    {ContentItemType::magazine, "magazine"}, {ContentItemType::sessao, "sessao"},
    {ContentItemType::externalLink, "external_link"},
};

// Leaves the key out for an absent value instead of writing null.
template <class T>
void put(nlohmann::json& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = *value;
}
}  // namespace

// A type without a row in kTypes would be written as "image", so a new type needs its row there to
// survive a round trip.
std::string_view contentItemType::rawValue(ContentItemType type) {
    for (const auto& [value, raw] : kTypes) {
        if (value == type) return raw;
    }
    return "image";
}

// The match is exact, including case: "gif" is found, "GIF" gives nullopt.
std::optional<ContentItemType> contentItemType::fromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kTypes) {
        if (raw == text) return value;
    }
    return std::nullopt;
}

void from_json(const nlohmann::json& json, ContentProduct& out) {
    sdk::json::require(json, "product", out.product);
    sdk::json::require(json, "amount", out.amount);
}
void to_json(nlohmann::json& json, const ContentProduct& value) {
    json = nlohmann::json{{"product", value.product}, {"amount", value.amount}};
}
void from_json(const nlohmann::json& json, InfoBadge& out) { sdk::json::optional(json, "text", out.text); }
void to_json(nlohmann::json& json, const InfoBadge& value) {
    // Starting from an object makes a badge without text come out as {}; a fresh json value would
    // otherwise stay null.
    json = nlohmann::json::object();
    put(json, "text", value.text);
}

// Both macros turn the field's name into the JSON key, so renaming a field used with them also
// renames its key. They rely on the parameter names json, out and value, and are undefined again
// after the two functions.
#define ROVADA_OPT(key) sdk::json::optional(json, #key, out.key)
#define ROVADA_PUT(key) put(json, #key, value.key)

// Demands id and name and treats the rest as optional. An absent type is accepted, but a type word
// that is not in kTypes fails the whole item.
void from_json(const nlohmann::json& json, ContentItem& out) {
    sdk::json::require(json, "id", out.id);
    sdk::json::require(json, "name", out.name);
    // Read as plain text first, so that a missing type and an unknown one can be told apart.
    std::optional<std::string> type;
    sdk::json::optional(json, "type", type);
    if (type) {
        out.type = contentItemType::fromRawValue(*type);
        if (!out.type) {
            sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {"type"},
                                    "Cannot initialize ContentItemType from invalid String value " + *type);
        }
    }
    ROVADA_OPT(sectionTitle); ROVADA_OPT(imageThumb); ROVADA_OPT(imageMini); ROVADA_OPT(imageFull);
    ROVADA_OPT(downloadUrl); ROVADA_OPT(fileUrl); ROVADA_OPT(viewUrl); ROVADA_OPT(coverUrl); ROVADA_OPT(viewShopUrl);
    ROVADA_OPT(productCustomLink); ROVADA_OPT(productCustomText); ROVADA_OPT(skus); ROVADA_OPT(customLinkType);
    ROVADA_OPT(cycle); ROVADA_OPT(badge); ROVADA_OPT(year);
}

// Starts with the two required fields, then adds those that hold a value; the type is written as
// its word from kTypes.
void to_json(nlohmann::json& json, const ContentItem& value) {
    json = nlohmann::json{{"id", value.id}, {"name", value.name}};
    if (value.type) json["type"] = std::string(contentItemType::rawValue(*value.type));
    ROVADA_PUT(sectionTitle); ROVADA_PUT(imageThumb); ROVADA_PUT(imageMini); ROVADA_PUT(imageFull);
    ROVADA_PUT(downloadUrl); ROVADA_PUT(fileUrl); ROVADA_PUT(viewUrl); ROVADA_PUT(coverUrl); ROVADA_PUT(viewShopUrl);
    ROVADA_PUT(productCustomLink); ROVADA_PUT(productCustomText); ROVADA_PUT(skus); ROVADA_PUT(customLinkType);
    ROVADA_PUT(cycle); ROVADA_PUT(badge); ROVADA_PUT(year);
}

#undef ROVADA_OPT
#undef ROVADA_PUT

// Compares all the fields that the JSON functions carry. A field added to the record needs a place
// here as well as in both of them, or two differing items would count as equal.
bool ContentItem::operator==(const ContentItem& other) const {
    return id == other.id && name == other.name && type == other.type && sectionTitle == other.sectionTitle &&
           imageThumb == other.imageThumb && imageMini == other.imageMini && imageFull == other.imageFull &&
           downloadUrl == other.downloadUrl && fileUrl == other.fileUrl && viewUrl == other.viewUrl &&
           coverUrl == other.coverUrl && viewShopUrl == other.viewShopUrl &&
           productCustomLink == other.productCustomLink && productCustomText == other.productCustomText &&
           skus == other.skus && customLinkType == other.customLinkType && cycle == other.cycle &&
           badge == other.badge && year == other.year;
}

std::optional<nlohmann::json> ContentItem::asDictionary() const {
    // The conversion runs through to_json, so absent optional fields are missing from the
    // dictionary too.
    nlohmann::json json = *this;
    if (!json.is_object()) return std::nullopt;
    return json;
}

// Copies the fields a magazine shares with an item. Item type, section title, thumbnails and
// product data are not carried over.
Duridi::Magazine ContentItem::asMagazine() const {
    Duridi::Magazine magazine;
    magazine.id = id;
    magazine.name = name;
    magazine.coverUrl = coverUrl;
    magazine.cycle = cycle;
    magazine.year = year;
    // An item has a single cycle value, so it fills both cycle and fullCycle.
    magazine.fullCycle = cycle;
    magazine.viewUrl = viewUrl;
    magazine.viewShopUrl = viewShopUrl;
    magazine.downloadUrl = downloadUrl;
    // An item without a badge still yields a Badge, one built from no text.
    magazine.badge = Duridi::Badge(badge ? badge->text : std::nullopt);
    return magazine;
}

bool ContentItemViewModel::operator==(const ContentItemViewModel& other) const {
    // Two missing images match, a missing one never matches a present one, and two present ones
    // are compared by their address text.
    const bool sameImage = imageUrl.has_value() == other.imageUrl.has_value() &&
                           (!imageUrl || imageUrl->absoluteString() == other.imageUrl->absoluteString());
    return sameImage && name == other.name && type == other.type && badge == other.badge;
}

// The list image comes from imageMini alone. When that is missing or does not parse as a URL, the
// model has no image and the other fields are still filled.
ContentItemViewModel ContentItemViewModel::from(const ContentItem& item) {
    return ContentItemViewModel{item.imageMini ? sdk::URL::fromString(*item.imageMini) : std::nullopt, item.name,
                                item.type, item.badge};
}

// Gives one model per item in the same order, so an index into the models also fits the items they
// came from.
std::vector<ContentItemViewModel> ContentItemViewModel::from(const std::vector<ContentItem>& items) {
    std::vector<ContentItemViewModel> models;
    models.reserve(items.size());
    for (const auto& item : items) models.push_back(from(item));
    return models;
}

ContentItemCollectionViewCell::ContentItemCollectionViewCell()
    : sdk::CollectionViewCell(std::string(reuseIdentifier)) {}

void ContentItemCollectionViewCell::buildViewHierarchy() {
    contentView()->addSubview(imageView);
    contentView()->addSubview(nameLabel);
}

// Stacks the image over the name. Both must already be in the content view, as buildViewHierarchy
// arranges, since constraints need a common ancestor.
void ContentItemCollectionViewCell::setupConstraints() {
    auto content = contentView();
    anchor(*imageView, content->topAnchor(), content->leadingAnchor(), std::nullopt, content->trailingAnchor());
    // Keeps the image square: its width follows the cell, so a cell 120 wide gets a 120 by 120
    // image.
    imageView->widthAnchor().constraintEqualTo(imageView->heightAnchor())->setActive(true);
    anchor(*nameLabel, imageView->bottomAnchor(), content->leadingAnchor(), std::nullopt, content->trailingAnchor(),
           sdk::EdgeInsets{VizDS::VizSpacing::tiny, 0, 0, 0});
    // An upper bound rather than an equality, so a one-line name leaves free space below instead
    // of being stretched.
    nameLabel->bottomAnchor().constraintLessThanOrEqualTo(content->bottomAnchor())->setActive(true);
}

void ContentItemCollectionViewCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    // Stops a download still running for the previous item, whose picture could otherwise arrive
    // in a cell that now shows another one.
    ContentImageDownloader::shared().cancel(*imageView);
}

void ContentItemCollectionViewCell::setupAdditionalConfiguration() {
    imageView->setBackgroundColor(VizDS::VizColors::background());
    imageView->setCornerRadius(VizDS::VizBorderRadius::large);
    // Needed for the rounded corners and because aspect fill lets a picture reach past the view's
    // edges.
    imageView->setClipsToBounds(true);
    imageView->contentMode = sdk::ContentMode::scaleAspectFill;
    nameLabel->numberOfLines = 2;
    nameLabel->textAlignment = sdk::TextAlignment::center;
    nameLabel->font = VizDS::VizFonts::font(7, 1);
    // Makes the cell a single element for assistive technology, in place of a separate image and
    // label.
    isAccessibilityElement = true;
}

// Requires all six keys. The items are decoded into a local list first, then filtered into the
// section.
void from_json(const nlohmann::json& json, HomeContentSection& out) {
    sdk::json::require(json, "id", out.id);
    sdk::json::require(json, "name", out.name);
    sdk::json::require(json, "headerTitle", out.headerTitle);
    sdk::json::require(json, "linkMoreTitle", out.linkMoreTitle);
    sdk::json::require(json, "sectionDuridi", out.sectionDuridi);
    std::vector<ContentItem> items;
    sdk::json::require(json, "items", items);
    // The target may already hold items, and the loop below appends.
    out.items.clear();
    for (auto& item : items) {
        // An external link is of use only with an address to open, so it is dropped when fileUrl
        // is missing or fails isValidURL. Other types are kept whatever their fileUrl holds: of a
        // video without one and an external link without one, the video stays.
        if (item.type == ContentItemType::externalLink && !isValidURL(item.fileUrl.value_or(""))) continue;
        out.items.push_back(std::move(item));
    }
}

// Writes the items the section holds now; those dropped while reading do not come back.
void to_json(nlohmann::json& json, const HomeContentSection& value) {
    json = nlohmann::json{{"id", value.id},
                          {"name", value.name},
                          {"headerTitle", value.headerTitle},
                          {"linkMoreTitle", value.linkMoreTitle},
                          {"sectionDuridi", value.sectionDuridi},
                          {"items", value.items}};
}

HomeContentSectionViewModel HomeContentSectionViewModel::from(const HomeContentSection& section) {
    HomeContentSectionViewModel model;
    // The header title wins, and the name stands in when it is empty.
    model.title = section.headerTitle.empty() ? section.name : section.headerTitle;
    // A title sent with the section comes first. Without one, a localised default is used, and
    // magazine sections get their own wording.
    if (!section.linkMoreTitle.empty()) {
        model.seeAllButtonTitle = section.linkMoreTitle;
    } else if (section.sectionDuridi) {
        model.seeAllButtonTitle = localized("Ver todas as revistas", "See All Magazines", "Ver todas las revistas");
    } else {
        model.seeAllButtonTitle = localized("Ver todos", "See All", "Ver todo");
    }
    model.content = ContentItemViewModel::from(section.items);
    model.isMagazineSection = section.sectionDuridi;
    return model;
}

}  // namespace Rovada
