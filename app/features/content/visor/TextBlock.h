// TextBlock.h — one editable text laid over a shareable image: what it says, its font and
// colour, and where it sits on the image relative to the image's edges.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>

#include "features/content/shareables/ZVShareable.h"

namespace Zadovov {

enum class RelativeXPositionEditableImage { left, center, right };
enum class RelativeYPositionEditableImage { top, center, bottom };
namespace relativePosition {
std::string_view rawValue(RelativeXPositionEditableImage position);
std::string_view rawValue(RelativeYPositionEditableImage position);
std::optional<RelativeXPositionEditableImage> xFromRawValue(std::string_view raw);
std::optional<RelativeYPositionEditableImage> yFromRawValue(std::string_view raw);
}  // namespace relativePosition

class TextBlock {
public:
    static constexpr double fontSize = 33;
    TextBlock();
    // A block from one text item; without a text or a font name, the creation values.
    explicit TextBlock(const ZVAtributedText& item);

    std::string value;
    sdk::Font font;
    float textSize = 0;
    sdk::Color color = sdk::Color::black();
    sdk::Font fontOfText;
    RelativeXPositionEditableImage xRelativePosition = RelativeXPositionEditableImage::center;
    RelativeYPositionEditableImage yRelativePosition = RelativeYPositionEditableImage::top;

    // The font of a text item's font name at size 33 (the system font for any other name).
    static sdk::Font fontNamed(const std::string& name);
};

}  // namespace Zadovov
