// TextBlock.cpp — text blocks from a shareable's text items.
#include "features/content/visor/TextBlock.h"

namespace Zadovov {

std::string_view relativePosition::rawValue(RelativeXPositionEditableImage position) {
    switch (position) {
        case RelativeXPositionEditableImage::left: return "Left";
        case RelativeXPositionEditableImage::center: return "Center";
        case RelativeXPositionEditableImage::right: return "Right";
    }
    // Reached only by a value outside the enumerators, which an enum can hold after a cast.
    return "Center";
}

std::string_view relativePosition::rawValue(RelativeYPositionEditableImage position) {
    switch (position) {
        case RelativeYPositionEditableImage::top: return "Top";
        // The vertical centre is spelled "Middle", while the horizontal one is "Center". The two
        // vocabularies are not interchangeable.
        case RelativeYPositionEditableImage::center: return "Middle";
        case RelativeYPositionEditableImage::bottom: return "Bottom";
    }
    return "Top";
}

// The inverse of rawValue, found by trying each position against it, so the spellings are kept in
// one place. The match is exact: "left" gives nullopt. A new position must be added to the list
// here too.
std::optional<RelativeXPositionEditableImage> relativePosition::xFromRawValue(std::string_view raw) {
    for (auto p : {RelativeXPositionEditableImage::left, RelativeXPositionEditableImage::center, RelativeXPositionEditableImage::right})
        if (rawValue(p) == raw) return p;
    return std::nullopt;
}

std::optional<RelativeYPositionEditableImage> relativePosition::yFromRawValue(std::string_view raw) {
    for (auto p : {RelativeYPositionEditableImage::top, RelativeYPositionEditableImage::center, RelativeYPositionEditableImage::bottom})
        if (rawValue(p) == raw) return p;
    return std::nullopt;
}

// Two font names are mapped to faces. Any other name, or a face that cannot be found, ends in the
// system font at the same size, so a caller always gets a usable font.
sdk::Font TextBlock::fontNamed(const std::string& name) {
    std::optional<sdk::Font> font;
    if (name == "Zodod Sans") font = sdk::Font::named("ZododSans-Regular", fontSize);
    else if (name == "Zodod Script") font = sdk::Font::named("Zodod Script", fontSize);
    return font.value_or(sdk::Font::systemFont(fontSize));
}

TextBlock::TextBlock()
    : font(sdk::Font::namedOrSystem("ZododSans-Regular", fontSize)), fontOfText(sdk::Font::systemFont(fontSize)) {}

// Delegates to the default constructor first, so the early return below still leaves a complete
// block.
TextBlock::TextBlock(const ZVAtributedText& item) : TextBlock() {
    // Both must be present, or the item's colour and alignments are ignored as well. A text that
    // is present but empty passes.
    if (!item.text || !item.font) return;
    color = sdk::Color::hex(item.color.value_or("#000000"));
    font = fontNamed(*item.font);
    fontOfText = font;
    value = *item.text;
    textSize = 15;
    // A missing alignment and an unknown word both end in the centre.
    const auto horizontal = item.horizontalAlignment.value_or("Center");
    xRelativePosition = horizontal == "Left"    ? RelativeXPositionEditableImage::left
                        : horizontal == "Right" ? RelativeXPositionEditableImage::right
                                                : RelativeXPositionEditableImage::center;
    // Two fallbacks: a missing alignment is read as "Top", and a word yFromRawValue does not know
    // becomes top. "Center" is such a word here, so it gives top, not the middle.
    yRelativePosition = relativePosition::yFromRawValue(item.verticalAlignment.value_or("Top")).value_or(RelativeYPositionEditableImage::top);
}

}  // namespace Zadovov
