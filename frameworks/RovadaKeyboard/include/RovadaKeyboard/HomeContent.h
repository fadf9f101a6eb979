// HomeContent.h — the keyboard home's content: its sections, the consultant's digital-space
// shop and the digital-space configuration, as the keyboard back end sends them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace RovadaKeyboard {

// Value types that hold the decoded home reply: a list of sections, an optional shop and a
// configuration made of four groups. Data enters through the from_json overloads at the end of the
// header and is then read as plain members. Optional members keep "no value" apart from an empty
// string or false, and the defaulted comparisons respect that difference at every level.
struct HomeContentSection {
    std::string id;
    std::string name;
    bool operator==(const HomeContentSection&) const = default;
};

struct DigitalSpaceShop {
    // No value and an empty string are different states and compare unequal, so a reader that
    // needs a usable id has to check for both.
    std::optional<std::string> id;
    bool operator==(const DigitalSpaceShop&) const = default;
};

struct DigitalSpaceConfiguration {
    struct FeatureFlag {
        // Each flag has three states: true, false and no value. Testing the optional itself only
        // asks whether a value is present, so a flag holding false still passes `if (flag)`; read
        // it with value_or or dereference it after the check.
        std::optional<bool> showMagazine, showMoldure, showBuildGift, showEdit, showShareLink, getShortenLink,
            getShortenLinkMagazine, downloadImageKit, downloadImage, showContentSearchButton, enablesSearchStickerText,
            enableSearchCategoriesSubBrands, enableKeyboard, enableRedirection, isSharePreferenceEnabled;
        bool operator==(const FeatureFlag&) const = default;
    };
    struct Text {
        std::optional<std::string> shareText, shareLinkMagazineText, shareSocialMagazineText;
        bool operator==(const Text&) const = default;
    };
    struct Link {
        // JSON "redeZodod": the home link template with the placeholder ":id_consultora".
        std::optional<std::string> homeDigitalSpace;
        bool operator==(const Link&) const = default;
    };
    struct SuitShare {
        std::optional<long long> domainSuitshare, spaceSuitshare;
        std::optional<std::string> expirationDate;
        bool operator==(const SuitShare&) const = default;
    };
    // The four groups are not optional themselves: a default-constructed configuration has all of
    // them, with every member inside empty.
    FeatureFlag featureFlags;
    Text texts;
    Link links;
    SuitShare suitshare;
    bool operator==(const DigitalSpaceConfiguration&) const = default;
};

struct HomeContentResponse {
    // Order matters: the home grid shows and selects sections by their position in this list.
    std::vector<HomeContentSection> content;  // "sections"
    std::optional<DigitalSpaceShop> shop;
    DigitalSpaceConfiguration configuration;
    bool operator==(const HomeContentResponse&) const = default;
};

// These overloads must stay in this namespace, because nlohmann::json finds them by
// argument-dependent lookup on the target type, nested structs included.
void from_json(const nlohmann::json& json, HomeContentSection& out);
void from_json(const nlohmann::json& json, DigitalSpaceShop& out);
void from_json(const nlohmann::json& json, DigitalSpaceConfiguration::FeatureFlag& out);
void from_json(const nlohmann::json& json, DigitalSpaceConfiguration::Text& out);
void from_json(const nlohmann::json& json, DigitalSpaceConfiguration::Link& out);
void from_json(const nlohmann::json& json, DigitalSpaceConfiguration::SuitShare& out);
void from_json(const nlohmann::json& json, DigitalSpaceConfiguration& out);
void from_json(const nlohmann::json& json, HomeContentResponse& out);

}  // namespace RovadaKeyboard
