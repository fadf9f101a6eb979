// ConsultantLevel.cpp — the level table: key names per country group, display names, badges
// and colours.
#include <ZKDevelopment/ConsultantLevel.h>

#include <sdk/foundation/AsciiCase.h>

#include <array>
#include <cctype>

#include <VizDS/VizDS.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

#include "Localized.h"

namespace ZKDevelopment::consultantLevel {
namespace {

// One level's fixed data. The brazil and other columns are the lowercase names compared when
// parsing; nameKey and fallback serve the display name, and hex the colour. The views point to
// string literals, so handing them out as string_view leaves nothing dangling.
struct Row {
    ConsultantLevel level;
    std::string_view brazil, other, nameKey, fallback, icon, hex;
};

// The order of the rows must follow the numeric values of the enum, starting at 0, because row()
// uses the value as an index. A level added or moved in the enum needs the same change here.
constexpr std::array<Row, 8> kRows{{
    {ConsultantLevel::seed, "semente", "semente", "consultantLevel.seed", "semente", "icon-semente", "#B7003C"},
    {ConsultantLevel::brass, "bronze", "bronce", "consultantLevel.brass", "bronce", "icon-bronze", "#BC5214"},
    {ConsultantLevel::silver, "prata", "plata", "consultantLevel.silver", "plata", "icon-prata", "#9E9794"},
    {ConsultantLevel::gold, "ouro", "oro", "consultantLevel.gold", "oro", "icon-ouro", "#DDAB00"},
    {ConsultantLevel::platinum, "platina", "platino", "consultantLevel.platinum", "platina", "icon-prata", "#8A8A8A"},
    {ConsultantLevel::saphire, "safira", "zafiro", "consultantLevel.saphire", "zafiro", "icon-zafiro", "#B7003C"},
    {ConsultantLevel::diamond, "diamante", "diamante", "consultantLevel.diamond", "diamante", "icon-diamante",
     "#8F74E3"},
    {ConsultantLevel::undetermined, "indeterminado", "indeterminado", "", "", "icon-prata", ""},
}};

// Doesn't check the range, so the level must be one of those in the table.
const Row& row(ConsultantLevel level) { return kRows[static_cast<std::size_t>(level)]; }

std::string lower(std::string_view text) { return sdk::ascii::lowercased(text); }

// Compares without regard to ASCII case, in one name column only. "OURO" gives gold with brazil
// set; without it the same text gives undetermined, because that column has "oro".
ConsultantLevel parse(std::string_view text, bool brazil) {
    const std::string l = lower(text);
    for (const auto& r : kRows) {
        // Undetermined is the answer when nothing matches, including empty text, and not a name to
        // look for.
        if (r.level == ConsultantLevel::undetermined) continue;
        if (l == (brazil ? r.brazil : r.other)) return r.level;
    }
    return ConsultantLevel::undetermined;
}

}  // namespace

ConsultantLevel getLevelFromStringBrasil(std::string_view text) { return parse(text, true); }
ConsultantLevel getLevelFromStringHispana(std::string_view text) { return parse(text, false); }
// The result depends on the stored country at the time of the call, so the same text may parse
// differently after the country changes.
ConsultantLevel fromStoredCountry(std::string_view text) { return parse(text, storedCountryIsBrazil()); }

std::string_view getLevelKeyName(ConsultantLevel level, bool brazil) {
    return brazil ? row(level).brazil : row(level).other;
}
std::string_view getLevelKeyName(ConsultantLevel level) { return getLevelKeyName(level, storedCountryIsBrazil()); }
std::string_view displayNameKey(ConsultantLevel level) { return row(level).nameKey; }
std::string_view displayNameFallback(ConsultantLevel level) { return row(level).fallback; }

// Capitalises the first letter of each word and lowers the rest: "nivel ORO" would become "Nivel
// Oro".
std::string getLevelName(ConsultantLevel level) {
    // Answered first because this row has neither a key nor a fallback to look up.
    if (level == ConsultantLevel::undetermined) return "Indeterminado";
    std::string text = localized(row(level).nameKey, row(level).fallback);
    bool start = true;
    for (auto& c : text) {
        // The character functions need a non-negative value; passing a negative char is undefined.
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) {
            start = true;
            continue;
        }
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are left alone, so accented
        // letters stay intact. They still count as the start of a word, and the letter after them
        // is lowered.
        if (u < 0x80) c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
        start = false;
    }
    return text;
}

std::string_view getLevelIcon(ConsultantLevel level) { return row(level).icon; }

sdk::Color lightColor(ConsultantLevel level) {
    // The undetermined row has an empty hex, so a theme colour is returned before it could be
    // parsed.
    if (level == ConsultantLevel::undetermined) return VizDS::VizColors::mediumEmphasis();
    return sdk::Color::hex(row(level).hex);
}
sdk::Color darkColor(ConsultantLevel level) { return lightColor(level); }
sdk::Color textColor(ConsultantLevel level) {
    // Same reason as in lightColor, with a different theme colour.
    if (level == ConsultantLevel::undetermined) return VizDS::VizColors::primaryDark();
    return sdk::Color::hex(row(level).hex);
}

}  // namespace ZKDevelopment::consultantLevel
