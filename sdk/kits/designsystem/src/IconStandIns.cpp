// IconStandIns.cpp — the icons' stand-in characters.
#include <VizDS/IconStandIns.h>

namespace VizDSIcons {

std::optional<Icon> iconForText(std::string_view text) {
    // A glyph is one private-use character, U+E000 + position, three bytes of UTF-8.
    if (text.size() == 3) {
        const auto b0 = static_cast<unsigned char>(text[0]), b1 = static_cast<unsigned char>(text[1]),
                   b2 = static_cast<unsigned char>(text[2]);
        if ((b0 & 0xF0) == 0xE0 && (b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
            const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            if (cp >= 0xE000u) return icon(static_cast<int>(cp - 0xE000u));
        }
    }
    return icon(text);
}

std::string standInGlyph(Icon i) {
    const std::string_view name = i.rawValue();
    if (name.empty()) return {};
    const bool filled = name.rfind("filled-", 0) == 0;
    // The last word of the name says what the icon shows; the first word that matches gives the
    // character (more particular words before the general ones they contain).
    struct Shape { std::string_view word, outlined, filled; };
    static constexpr Shape shapes[] = {
        {"arrowctrlcompactbottom", "\u2304", "\u2304"}, {"arrowctrlcompacttop", "\u2303", "\u2303"},
        {"arrowctrlcompactright", "\u203A", "\u203A"}, {"arrowbottom", "\u2304", "\u25BC"},
        {"arrowtop", "\u2303", "\u25B2"}, {"arrowleft", "\u2190", "\u2190"}, {"arrowright", "\u203A", "\u203A"},
        {"navigation-back", "\u2039", "\u2039"},
        {"directionright", "\u2192", "\u2192"}, {"add", "+", "\u271A"}, {"alert-check", "\u2714", "\u2714"},
        {"check", "\u2713", "\u2714"}, {"veyrarosacea", "\u2740", "\u2740"}, {"divulgation", "\u2197", "\u2197"},
        {"paymentlink", "$", "$"}, {"brandsproduct", "\u2756", "\u2756"}, {"calendar", "\u25A6", "\u25A6"},
        {"schedule", "\u25F7", "\u25F7"}, {"delete", "\u232B", "\u232B"}, {"edit", "\u270E", "\u270E"},
        {"filter", "\u25BD", "\u25BC"}, {"help", "?", "?"}, {"history", "\u21BA", "\u21BA"},
        {"update", "\u27F3", "\u27F3"}, {"love", "\u2661", "\u2665"}, {"handheart", "\u2764", "\u2764"},
        {"newregister", "\u271A", "\u271A"}, {"newrequest", "\u2295", "\u2295"}, {"order", "\u2630", "\u2630"},
        {"request", "\u2709", "\u2709"}, {"search", "\u2315", "\u2315"}, {"notification", "\u2691", "\u2691"},
        {"warning", "\u26A0", "\u26A0"}, {"book", "\u25A4", "\u25A4"}, {"emptybag", "\u2617", "\u2617"},
        {"bag", "\u2617", "\u2617"}, {"store", "\u2302", "\u2302"}, {"home", "\u2302", "\u2302"},
        {"mockup", "\u25A1", "\u25A0"}, {"discount", "%", "%"}, {"monitor", "\u25A9", "\u25A9"},
        {"close", "\u2715", "\u2716"}, {"exit", "\u21E5", "\u21E5"}, {"rocket", "\u2708", "\u2708"},
        {"perfumery", "\u2766", "\u2766"}, {"sadface", "\u2639", "\u2639"},
        {"digitalconsultant", "\u263A", "\u263A"}, {"groupofpeople", "\u263A\u263A", "\u263A\u263A"},
        {"education", "\u2654", "\u2654"}, {"handglobal", "\u2609", "\u2609"}, {"medal", "\u272A", "\u272A"},
        {"nosignal", "\u2298", "\u2298"}, {"online", "\u2601", "\u2601"},
        {"info", "\u2139", "\u2139"}, {"target", "\u25CE", "\u25C9"}, {"person", "\u263A", "\u263B"},
        {"trophy", "\u2605", "\u2605"}, {"indicator", "\u25D0", "\u25D0"},
        {"switchcamera", "\u21C4", "\u21C4"}, {"reload", "\u21BB", "\u21BB"}, {"success", "\u2714", "\u2714"},
        {"dot", "\u25CB", "\u25CF"}, {"stories", "\u25B7", "\u25B6"}, {"makeup", "\u2712", "\u2712"},
        {"copy", "\u2750", "\u2750"}, {"leave", "\u21A9", "\u21A9"}, {"trash", "\u2421", "\u2421"},
        {"addproduct", "\u229E", "\u229E"}, {"frame", "\u25A3", "\u25A3"}, {"text", "T", "T"},
    };
    for (const auto& shape : shapes) {
        const auto at = name.rfind(shape.word);
        if (at != std::string_view::npos && at + shape.word.size() == name.size()) {
            return std::string(filled ? shape.filled : shape.outlined);
        }
    }
    // An icon with no particular shape here: a dot where it stands.
    return filled ? "\u25CF" : "\u25CB";
}

std::string standInShape(Icon i) {
    const std::string_view name = i.rawValue();
    // The outlined check of confirmations is a check mark inside a ring; the basket's bag a bag
    // with its handle.
    if (name == "outlined-action-check") return "checkmark.circle";
    if (name == "outlined-finance-bag") return "bag";
    // A waste bin with its lid: the editor's delete.
    if (name == "outlined-action-trash") return "trash";
    // Make-up is a lipstick: its case, its collar and the slanted bullet.
    if (name == "outlined-product-makeup") return "lipstick";
    // A store is a shop front with its awning: the face's house is the home's.
    constexpr std::string_view store = "-store";
    if (name.size() >= store.size() && name.substr(name.size() - store.size()) == store) return "storefront";
    // The search icon is a magnifying glass: no character of the face reads as one.
    constexpr std::string_view search = "-search";
    if (name.size() >= search.size() && name.substr(name.size() - search.size()) == search) return "magnifyingglass";
    constexpr std::string_view bell = "notification";
    if (name.size() < bell.size() || name.substr(name.size() - bell.size()) != bell) return {};
    return name.rfind("filled-", 0) == 0 ? "bell.fill" : "bell";
}

double standInScale(Icon i) {
    // The single guillemet's ink is about a third of the face's square: the back chevron is set
    // twice as large, as the platform's own back chevron is beside its bar's title.
    return i.rawValue() == "outlined-navigation-back" ? 2.0 : 1.0;
}

}  // namespace VizDSIcons
