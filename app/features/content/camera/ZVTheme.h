// ZVTheme.h — the camera's frames (themes) as the content service's camera-frames search
// answers them, and the application's theme records built from that reply.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/rest/models/ZVPrismicModels.h"

namespace Zadovov {

struct ZVThemeData : ZVModelBase {
    std::shared_ptr<ZVPrismicImage> thumb;
    std::shared_ptr<ZVPrismicImage> overlay;
    static const ZVFieldTable<ZVThemeData>& fieldTable();
};

struct ZVThemeResult : ZVModelBase {
    std::optional<std::string> id;
    std::optional<std::string> lang;
    std::shared_ptr<ZVThemeData> data;
    static const ZVFieldTable<ZVThemeResult>& fieldTable();
};

struct ZVThemeResponse : ZVModelBase {
    std::vector<ZVThemeResult> results;
    static const ZVFieldTable<ZVThemeResponse>& fieldTable();
    // Fills what the reply holds; a missing or mistyped key leaves its field empty.
    static ZVThemeResponse fromJSON(const nlohmann::json& reply);
};

struct ThemeImage {
    std::optional<std::string> url;
    std::optional<ZVPrismicImageDimensions> dimension;
    bool operator==(const ThemeImage&) const = default;
};

// One frame of the camera: its thumb in the strip, the overlay laid over the picture, its id.
struct ZVTheme {
    ThemeImage thumb;
    ThemeImage overlay;
    std::optional<std::string> id;
    bool operator==(const ZVTheme&) const = default;
};

struct ZVThemeBuilder {
    // One theme a result, in reply order, none dropped; an absent reply gives none.
    static std::vector<ZVTheme> build(const std::optional<ZVThemeResponse>& response);
};

}  // namespace Zadovov
