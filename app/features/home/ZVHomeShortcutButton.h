// ZVHomeShortcutButton.h — one tile of the home's shortcuts row: the entry's icon in a disc over
// its title, which wraps to two lines and shrinks a little before it is cut.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Controls.h>

namespace Zadovov {

class ZVHomeShortcutButton : public sdk::Button {
public:
    static constexpr double tileWidth = 80;
    static constexpr double tileHeight = 104;
    static constexpr double discSide = 56;
    // The title's size, which a long word shrinks down to this share of it.
    static constexpr double titleSize = 12;
    static constexpr double minimumTitleScale = 0.75;

    // `icon` is the design-system glyph of the entry; without one the disc shows the title's
    // first letter.
    static std::shared_ptr<ZVHomeShortcutButton> make(const std::string& title, const std::optional<std::string>& icon);

    ZVHomeShortcutButton() : sdk::Button(Type::custom) {}
    const std::shared_ptr<sdk::View>& disc() const { return disc_; }
    const std::shared_ptr<sdk::View>& iconView() const { return icon_; }
    sdk::Size intrinsicContentSize() const override { return {tileWidth, tileHeight}; }

private:
    std::shared_ptr<sdk::View> disc_;
    std::shared_ptr<sdk::View> icon_;
};

}  // namespace Zadovov
