// ZVTheme.cpp — the camera frames' reply records and the themes built from them.
#include "features/content/camera/ZVTheme.h"

namespace Zadovov {

// Turns the content service's JSON reply into plain theme values in two steps: the mapper fills
// the records through their field tables, then the builder flattens each result into a theme. The
// macro uses the member's name as the JSON key too, so renaming a member changes the key that is
// read.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)

const ZVFieldTable<ZVThemeData>& ZVThemeData::fieldTable() {
    using R = ZVThemeData;
    // Built once, on the first call, and kept for the whole run, so the returned reference stays
    // valid.
    static const ZVFieldTable<R> table{ZV_FIELD(R, thumb), ZV_FIELD(R, overlay)};
    return table;
}

const ZVFieldTable<ZVThemeResult>& ZVThemeResult::fieldTable() {
    using R = ZVThemeResult;
    static const ZVFieldTable<R> table{ZV_FIELD(R, id), ZV_FIELD(R, lang), ZV_FIELD(R, data)};
    return table;
}

const ZVFieldTable<ZVThemeResponse>& ZVThemeResponse::fieldTable() {
    using R = ZVThemeResponse;
    static const ZVFieldTable<R> table{ZV_FIELD(R, results)};
    return table;
}

ZVThemeResponse ZVThemeResponse::fromJSON(const nlohmann::json& reply) { return ZVModelMapper::fromJson<ZVThemeResponse>(reply); }

namespace zv_theme {
namespace {

// A missing image gives an empty record, and an image without dimensions still keeps its url.
ThemeImage themeImage(const std::shared_ptr<ZVPrismicImage>& image) {
    if (!image) return {};
    ThemeImage result{image->url, std::nullopt};
    if (image->dimensions) result.dimension = *image->dimensions;
    return result;
}

}  // namespace
}  // namespace zv_theme

std::vector<ZVTheme> ZVThemeBuilder::build(const std::optional<ZVThemeResponse>& response) {
    std::vector<ZVTheme> themes;
    if (!response) return themes;
    for (const auto& result : response->results) {
        ZVTheme theme;
        theme.id = result.id;
        // A result without data still becomes a theme, with its id and two empty images, so
        // position n in the themes matches position n in the reply.
        if (result.data) {
            theme.thumb = zv_theme::themeImage(result.data->thumb);
            theme.overlay = zv_theme::themeImage(result.data->overlay);
        }
        themes.push_back(std::move(theme));
    }
    return themes;
}

}  // namespace Zadovov
