// ZVTheme.h — the camera's frames (themes) as the content service's camera-frames search
// answers them, and the application's theme records built from that reply.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zadovov {

struct ZVPrismicImageDimensions {
    std::optional<double> width;
    std::optional<double> height;
    bool operator==(const ZVPrismicImageDimensions&) const = default;
};

// An image of a content document: its address and pixel size.
struct ZVPrismicImage {
    std::optional<std::string> url;
    std::optional<ZVPrismicImageDimensions> dimensions;
    bool operator==(const ZVPrismicImage&) const = default;
};

struct ZVThemeData {
    std::optional<ZVPrismicImage> thumb;
    std::optional<ZVPrismicImage> overlay;
    bool operator==(const ZVThemeData&) const = default;
};

struct ZVThemeResult {
    std::optional<std::string> id;
    std::optional<std::string> lang;
    std::optional<ZVThemeData> data;
    bool operator==(const ZVThemeResult&) const = default;
};

struct ZVThemeResponse {
    std::vector<ZVThemeResult> results;
    bool operator==(const ZVThemeResponse&) const = default;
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
