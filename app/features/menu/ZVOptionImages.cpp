// ZVOptionImages.cpp — the option images' symbols and their registration with the drawing.
#include "features/menu/ZVOptionImages.h"

#include <mutex>

#include <sdk/ui/IconGlyphs.h>

namespace Zadovov {

namespace zv_option_images {
namespace {

// Turns an option image's name into a text glyph that the drawing can use in place of a picture. A
// constant table pairs names with UTF-8 symbols, and optionImageSymbol searches it.
// registerOptionImages hands IconGlyphs a lookup that calls that search and adds the face and
// size, so it has to run before names are resolved through IconGlyphs.
struct Symbol {
    std::string_view image, symbol;
};

// One symbol an image of the options' tables, close to what the image shows.
constexpr Symbol kSymbols[] = {
    {"ic-home", "\u2302"},          {"ic_accounts", "$"},         {"ic-help", "?"},
    {"ic-stock", "\u25A3"},         {"ic-cycle", "\u27F3"},       {"ic-clients", "\u2687"},
    {"ic-indicator", "\u25D0"},     {"ic-order", "\u2630"},       {"ic-config", "\u2699"},
    {"ic-chat", "\u2709"},          {"ic-calendar", "\u25A6"},    {"ic-report", "\u25A4"},
    {"ic-rosacea", "\u2740"},       {"ic-shareable-orange", "\u2197"}, {"ic-impersonate", "\u21C4"},
    {"ic-logout", "\u21E5"},        {"ic-recognition", "\u272A"}, {"ic-generic", "\u25C7"},
    {"ic-seller-detail-option", "\u263A"}, {"ic-magazine", "\u274F"}, {"ic-assistance", "\u260E"},
    {"ic-simulator", "\u2211"},     {"ic-camino", "\u2698"},      {"ic-document", "\u2750"},
    {"ic-recycling", "\u267B"},     {"ic-action-rating", "\u2605"}, {"ic-campaign", "\u2690"},
    {"ic-newOrder", "\u2295"},      {"ic-certificates", "\u2654"}, {"ic-invoice", "\u25A5"},
    {"ic-awards", "\u265B"},        {"ic-digital", "\u25A9"},     {"ic-register-reports", "\u270E"},
    {"ic-register-consultant", "\u271A"}, {"ic-health", "\u2665"}, {"ic-my-digital-space", "\u25C8"},
    {"ic-outlined-social-collaborate", "\u2764"},
};

constexpr std::string_view kFace = "DejaVu Sans";

}  // namespace
}  // namespace zv_option_images

// The match is exact, including case and separators: "ic_accounts" gives "$", while "ic-accounts"
// gives nothing. The result is a copy the caller owns.
std::optional<std::string> optionImageSymbol(std::string_view imageName) {
    for (const auto& entry : zv_option_images::kSymbols)
        if (entry.image == imageName) return std::string(entry.symbol);
    return std::nullopt;
}

// call_once lets concurrent callers add a single lookup; if adding it throws, the flag stays unset
// and the next call tries again.
void registerOptionImages() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Captures nothing, so it can outlive this call.
        sdk::IconGlyphs::addNameLookup([](std::string_view name, double pointSize) -> std::optional<sdk::IconGlyph> {
            auto symbol = optionImageSymbol(name);
            if (!symbol) return std::nullopt;
            // Size scales with the request: a pointSize of 24 gives 20.4.
            sdk::IconGlyph glyph;
            glyph.text = std::move(*symbol);
            glyph.fontFamily = std::string(zv_option_images::kFace);
            // The symbol fills most of its box, as the image would.
            glyph.pointSize = pointSize * 0.85;
            return glyph;
        });
    });
}

}  // namespace Zadovov
