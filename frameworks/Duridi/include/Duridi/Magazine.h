// Magazine.h — the records in which magazines travel from the back end to the screens: the
// magazine and its badge, a brand's group with its section styling, the sections of both homes
// and the shortcuts of the consultant's digital space.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Duridi {

struct Badge {
    std::optional<std::string> text;

    Badge() = default;
    explicit Badge(std::optional<std::string> text) : text(std::move(text)) {}
    bool operator==(const Badge&) const = default;
};
// "text" optional; written only when present.
void from_json(const nlohmann::json& json, Badge& out);
void to_json(nlohmann::json& json, const Badge& value);

// Every field holds the text exactly as the back end sent it.
struct Magazine {
    std::string id;
    std::string name;
    std::optional<std::string> coverUrl;
    std::optional<std::string> cycle;
    std::optional<std::string> year;
    std::optional<std::string> fullCycle;
    std::optional<std::string> viewUrl;
    std::optional<std::string> viewShopUrl;
    std::optional<std::string> downloadUrl;
    std::optional<Badge> badge;

    bool operator==(const Magazine&) const = default;
};
// "id" and "name" required strings; the others optional (absent or null) but of their type.
void from_json(const nlohmann::json& json, Magazine& out);
// "id" and "name" always, the others only when present.
void to_json(nlohmann::json& json, const Magazine& value);

// Content records of other frameworks that can be opened as a magazine.
class MagazineConvertible {
public:
    virtual ~MagazineConvertible() = default;
    virtual Magazine asMagazine() const = 0;
};

// How the back end styles one brand's section.
struct BrandSectionConfguration {
    std::optional<std::string> headerTitle;
    std::optional<std::string> linkMoreTitle;
    std::optional<std::string> color;  // hexadecimal colour text
};
void from_json(const nlohmann::json& json, BrandSectionConfguration& out);
void to_json(nlohmann::json& json, const BrandSectionConfguration& value);

// One element of the reply's "magazinesByBrand".
struct BrandMagazines {
    std::optional<std::string> brand;
    std::optional<BrandSectionConfguration> configuration;
    std::optional<std::vector<Magazine>> magazines;

    // By brand and magazines only: the configuration takes no part.
    bool operator==(const BrandMagazines& other) const {
        return brand == other.brand && magazines == other.magazines;
    }
};
void from_json(const nlohmann::json& json, BrandMagazines& out);
void to_json(nlohmann::json& json, const BrandMagazines& value);

// One section of the branded home.
class BrandMagazineSection {
public:
    enum class Kind { user, consultant, specialMagazine };

    static BrandMagazineSection user(BrandMagazines group) { return {Kind::user, std::move(group)}; }
    static BrandMagazineSection consultant(BrandMagazines group) { return {Kind::consultant, std::move(group)}; }
    static BrandMagazineSection specialMagazine() { return {Kind::specialMagazine, std::nullopt}; }

    Kind kind() const { return kind_; }
    // The group of a user or consultant section; nothing for the special magazine.
    const std::optional<BrandMagazines>& group() const { return group_; }

    // The configuration's header title when it has one, else the default of the section in
    // the configured language; "special" for the special magazine.
    std::string title() const;
    // The configuration's label when it has one, else "See all" / "Ver todas"; nothing for
    // the special magazine.
    std::optional<std::string> linkMoreTitle() const;

    bool operator==(const BrandMagazineSection& other) const {
        return kind_ == other.kind_ && group_ == other.group_;
    }

private:
    BrandMagazineSection(Kind kind, std::optional<BrandMagazines> group) : kind_(kind), group_(std::move(group)) {}
    Kind kind_;
    std::optional<BrandMagazines> group_;
};

// The rows of the standard home and of the see-all screen.
class MagazineSection {
public:
    enum class Kind { user, consultant, specialMagazine };

    static MagazineSection user(std::vector<Magazine> magazines) { return {Kind::user, std::move(magazines)}; }
    static MagazineSection consultant(std::vector<Magazine> magazines) {
        return {Kind::consultant, std::move(magazines)};
    }
    static MagazineSection specialMagazine() { return {Kind::specialMagazine, {}}; }

    Kind kind() const { return kind_; }
    // Empty for the special magazine.
    const std::vector<Magazine>& magazines() const { return magazines_; }

    bool operator==(const MagazineSection&) const = default;

private:
    MagazineSection(Kind kind, std::vector<Magazine> magazines) : kind_(kind), magazines_(std::move(magazines)) {}
    Kind kind_;
    std::vector<Magazine> magazines_;
};

// One shortcut of the consultant's digital space.
struct Shortcut {
    std::string id;                             // "nid"
    std::string name;                           // "title"
    std::optional<std::string> iconName;        // "icon_name"
    std::optional<std::string> iconHelp;        // "icon_help"
    std::optional<std::string> iconIdentifier;  // "icon_identifier"
    std::optional<std::string> url;             // "icon_link"
    bool enabled = false;                       // "icon_enable"

    bool operator==(const Shortcut&) const = default;
};
// "nid", "title" and "icon_enable" required; other members ("field_brand", ...) ignored.
void from_json(const nlohmann::json& json, Shortcut& out);
void to_json(nlohmann::json& json, const Shortcut& value);

template <class Element>
struct ShortcutMenu {
    std::string title;
    std::vector<Element> children;

    bool operator==(const ShortcutMenu&) const = default;
};

}  // namespace Duridi
