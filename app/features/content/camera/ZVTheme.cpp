// ZVTheme.cpp — decoding the camera frames' reply and building the themes.
#include "features/content/camera/ZVTheme.h"

namespace Zadovov {

namespace zv_theme {
namespace {

const nlohmann::json* member(const nlohmann::json& o, const char* key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(key);
    return it == o.end() || it->is_null() ? nullptr : &*it;
}

std::optional<std::string> text(const nlohmann::json& o, const char* key) {
    const auto* v = member(o, key);
    return v && v->is_string() ? std::optional<std::string>(v->get<std::string>()) : std::nullopt;
}

std::optional<double> number(const nlohmann::json& o, const char* key) {
    const auto* v = member(o, key);
    return v && v->is_number() ? std::optional<double>(v->get<double>()) : std::nullopt;
}

std::optional<ZVPrismicImage> image(const nlohmann::json* o) {
    if (!o || !o->is_object()) return std::nullopt;
    ZVPrismicImage result;
    result.url = text(*o, "url");
    if (const auto* d = member(*o, "dimensions"); d && d->is_object())
        result.dimensions = ZVPrismicImageDimensions{number(*d, "width"), number(*d, "height")};
    return result;
}

ThemeImage themeImage(const std::optional<ZVPrismicImage>& image) {
    if (!image) return {};
    return ThemeImage{image->url, image->dimensions};
}

}  // namespace
}  // namespace zv_theme

ZVThemeResponse ZVThemeResponse::fromJSON(const nlohmann::json& reply) {
    ZVThemeResponse response;
    const auto* results = zv_theme::member(reply, "results");
    if (!results || !results->is_array()) return response;
    for (const auto& entry : *results) {
        ZVThemeResult result;
        result.id = zv_theme::text(entry, "id");
        result.lang = zv_theme::text(entry, "lang");
        if (const auto* data = zv_theme::member(entry, "data"); data && data->is_object())
            result.data = ZVThemeData{zv_theme::image(zv_theme::member(*data, "thumb")),
                                      zv_theme::image(zv_theme::member(*data, "overlay"))};
        response.results.push_back(std::move(result));
    }
    return response;
}

std::vector<ZVTheme> ZVThemeBuilder::build(const std::optional<ZVThemeResponse>& response) {
    std::vector<ZVTheme> themes;
    if (!response) return themes;
    for (const auto& result : response->results) {
        ZVTheme theme;
        theme.id = result.id;
        if (result.data) {
            theme.thumb = zv_theme::themeImage(result.data->thumb);
            theme.overlay = zv_theme::themeImage(result.data->overlay);
        }
        themes.push_back(std::move(theme));
    }
    return themes;
}

}  // namespace Zadovov
