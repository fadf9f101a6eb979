// ZizoPalette.h — the branded home's colours and fonts, the brand tab record and the brand
// display names that analytics and share texts use.
#pragma once

#include <optional>
#include <string>

#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>

#include <RovadaCore/Brand.h>

#include <Rovada/ConsultantSettings.h>

namespace Rovada {

struct ZizoColors {
    static sdk::Color black() { return sdk::Color::black(); }
    static sdk::Color darkGray() { return sdk::Color::hex("#333333"); }
    static sdk::Color gray() { return sdk::Color::hex("#777777"); }
    static sdk::Color lightGray() { return sdk::Color::hex("#DFDFDF"); }
    static sdk::Color mediumGray() { return sdk::Color::hex("#555555"); }
    static sdk::Color orange() { return sdk::Color::hex("#EB6619"); }
    static sdk::Color purple() { return sdk::Color::hex("#6221BD"); }
    static sdk::Color white() { return sdk::Color::whiteColor(); }
    // Purple for the second brand and home, orange for every other.
    static sdk::Color brandColor(std::optional<RovadaCore::Brand> brand) {
        return brand == RovadaCore::Brand::vivozi || brand == RovadaCore::Brand::home ? purple() : orange();
    }
};

struct ZizoFonts {
    static std::optional<sdk::Font> cellTitleText() { return sdk::Font::named("Roboto-Medium", 16); }
    static std::optional<sdk::Font> itemTitleText() { return sdk::Font::named("Roboto-Regular", 12); }
    static std::optional<sdk::Font> seeAllButtonText() { return sdk::Font::named("Roboto-Regular", 16); }
    static std::optional<sdk::Font> selectorText() { return sdk::Font::named("Roboto-Regular", 14); }
};


struct ZizoHomeUtils {
    // "Dizuvev" for home; else the raw value with only its first letter upper-case. No brand:
    // the brand the branded home shows now.
    static std::string setBrandName(std::optional<RovadaCore::Brand> brand = std::nullopt);
};

}  // namespace Rovada
