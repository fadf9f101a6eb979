// Backgrounds.cpp — the backgrounds request, reply and records.
#include "Backgrounds.h"

#include <sdk/foundation/JSON.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {
namespace {
// Replaces the space character alone, so "a b.png" becomes "a%20b.png", while a "%20" already in
// the text passes through and isn't encoded twice.
std::string encodeSpaces(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ') out += "%20";
        else out += c;
    }
    return out;
}
std::string text(const std::optional<sdk::URL>& url) { return url ? url->absoluteString() : std::string("\x01"); }
}  // namespace

void from_json(const nlohmann::json& json, Background& out) {
    sdk::json::require(json, "id", out.id);
    sdk::json::require(json, "originalImageUrl", out.imageURL);
    sdk::json::require(json, "smallImageUrl", out.miniImageURL);
}
void to_json(nlohmann::json& json, const Background& value) {
    json = {{"id", value.id}, {"originalImageUrl", value.imageURL}, {"smallImageUrl", value.miniImageURL}};
}
void from_json(const nlohmann::json& json, BackgroundsResponse& out) { sdk::json::require(json, "background", out.background); }
void to_json(nlohmann::json& json, const BackgroundsResponse& value) { json = {{"background", value.background}}; }

BackgroundViewModel::BackgroundViewModel(const Background& background)
    : imageURL(sdk::URL::fromString(encodeSpaces(background.imageURL))),
      thumbURL(sdk::URL::fromString(encodeSpaces(background.miniImageURL))), id(background.id) {
    // The checks run after both addresses are built: one that parsed but isn't valid is dropped,
    // leaving nullopt as the single sign of "no picture".
    if (imageURL && !imageURL->isValid()) imageURL.reset();
    if (thumbURL && !thumbURL->isValid()) thumbURL.reset();
    // An empty source string ends as nullopt whatever fromString made of it.
    if (background.imageURL.empty()) imageURL.reset();
    if (background.miniImageURL.empty()) thumbURL.reset();
}

bool BackgroundViewModel::operator==(const BackgroundViewModel& other) const {
    return text(imageURL) == text(other.imageURL) && text(thumbURL) == text(other.thumbURL) && id == other.id;
}

std::string BackgroundsRequest::query() const {
    // The GraphQL text sits inside a JSON string, and the brand goes in unquoted and unescaped, so
    // its raw value must hold no quotes or backslashes. The second literal begins with the ")"
    // that closes "background(".
    return R"({"query":"query { background(brand: )" + std::string(RovadaCore::brand::rawValue(RovadaServices::zizoBrand)) +
           R"() { id originalImageUrl smallImageUrl }}"})";
}

void ContentProvider::getBackgrounds(Completion completion) {
    httpAdapter_->request<RovadaCore::NestedDataResponse<BackgroundsResponse>>(BackgroundsRequest(), std::move(completion));
}

}  // namespace Rovada
