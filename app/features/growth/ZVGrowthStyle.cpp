// ZVGrowthStyle.cpp — texts, level gradients and capitalisation of the growth screens.
#include "features/growth/ZVGrowthStyle.h"

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Gives the growth screens their localized texts, level colours and capitalisation through
// stateless functions. The light and dark colours are the two ends of levelGradient, so a changed
// preset changes them as well.
std::string growthText(std::string_view key) { return localizedForStoredCountry(key); }

ViewGradient levelGradient(ZVUserLevelType level) {
    switch (level) {
        case ZVUserLevelType::silver: return ViewGradient::silverLevel();
        case ZVUserLevelType::gold: return ViewGradient::goldLevel();
        case ZVUserLevelType::platinum: return ViewGradient::platinumLevel();
        case ZVUserLevelType::sapphire: return ViewGradient::sapphireLevel();
        case ZVUserLevelType::diamond: return ViewGradient::diamondLevel();
        case ZVUserLevelType::bronze:
        case ZVUserLevelType::undetermined: break;
    }
    // Reached by bronze, undetermined and a value outside the enumeration, so a gradient is
    // returned for each input.
    return ViewGradient::bronzeLevel();
}

sdk::Color levelLightColor(ZVUserLevelType level) {
    const auto gradient = levelGradient(level);
    // front() on an empty list is undefined behaviour, hence the fallback to the level's text
    // colour.
    return gradient.colors.empty() ? userLevel::textColor(level) : gradient.colors.front().color;
}

sdk::Color levelDarkColor(ZVUserLevelType level) {
    const auto gradient = levelGradient(level);
    return gradient.colors.empty() ? userLevel::textColor(level) : gradient.colors.back().color;
}

// Separators are copied unchanged, so double spaces survive. Only space, tab and newline split
// words: "AZUL-MARINO" becomes "Azul-marino". "ÉLITE" starts with a two-byte letter, so first
// becomes 2 and both bytes are upper-cased together.
std::string capitalizedWords(std::string_view text) {
    std::string out;
    std::string word;
    auto flush = [&] {
        if (word.empty()) return;
        const auto lower = lowercased(word);
        // The first character is one whole UTF-8 sequence.
        std::size_t first = 1;
        while (first < lower.size() && (static_cast<unsigned char>(lower[first]) & 0xC0) == 0x80) ++first;
        out += uppercased(lower.substr(0, first)) + lower.substr(first);
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    // The last word has no separator after it and would be lost without this call.
    flush();
    return out;
}

std::string capitalizedFirst(std::string_view text) {
    const auto lower = lowercased(std::string(text));
    // Empty text must leave here: substr(1) on it would throw.
    if (lower.empty()) return lower;
    // The first character is one whole UTF-8 sequence.
    std::size_t first = 1;
    while (first < lower.size() && (static_cast<unsigned char>(lower[first]) & 0xC0) == 0x80) ++first;
    return uppercased(lower.substr(0, first)) + lower.substr(first);
}

}  // namespace Zadovov
