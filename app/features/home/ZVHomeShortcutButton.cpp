// ZVHomeShortcutButton.cpp — the shortcut tile: its disc, glyph and title box.
#include "features/home/ZVHomeShortcutButton.h"

#include <VizDS/Components.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextMeasurement.h>

#include <algorithm>
#include <cmath>

namespace Zadovov {

namespace zv_home_shortcut_button {
namespace {
// The first character of the title (a whole UTF-8 sequence), upper-cased when it is ASCII.
std::string initial(const std::string& title) {
    if (title.empty()) return {};
    std::size_t length = 1;
    while (length < title.size() && (static_cast<unsigned char>(title[length]) & 0xC0) == 0x80) ++length;
    std::string first = title.substr(0, length);
    if (length == 1 && first[0] >= 'a' && first[0] <= 'z') first[0] = static_cast<char>(first[0] - 'a' + 'A');
    return first;
}

// The largest size from `size` down to `smallest` at which every word of `title` fits `width`
// on its line, so a long word shrinks the title rather than being cut.
double fittingSize(const std::string& title, double size, double smallest, double width) {
    std::size_t longest = 0;
    std::string word, widest;
    for (std::size_t i = 0; i <= title.size(); ++i) {
        if (i == title.size() || title[i] == ' ') {
            if (word.size() > longest) longest = word.size(), widest = word;
            word.clear();
        } else {
            word += title[i];
        }
    }
    if (widest.empty()) return size;
    // A text's width grows with its size: one measurement tells the size that fits, rounded
    // down to a quarter point.
    const double natural = sdk::TextMeasurement::measure(widest, sdk::Font::systemFont(size)).width;
    if (natural <= width) return size;
    return std::clamp(std::floor(size * width / natural * 4) / 4, smallest, size);
}
}  // namespace
}  // namespace zv_home_shortcut_button

std::shared_ptr<ZVHomeShortcutButton> ZVHomeShortcutButton::make(const std::string& title, const std::optional<std::string>& icon) {
    auto tile = std::make_shared<ZVHomeShortcutButton>();
    tile->setTitle(title);
    tile->setTitleColor(sdk::Color::rgb255(51, 51, 51));
    auto label = tile->titleLabel();
    // The title's box under the disc, as wide as the tile but for a hairline each side.
    tile->titleEdgeInsets = sdk::EdgeInsets{discSide + 6, 1, 0, 1};
    label->font = sdk::Font::systemFont(
        zv_home_shortcut_button::fittingSize(title, titleSize, titleSize * minimumTitleScale, tileWidth - 2));
    label->numberOfLines = 2;
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = minimumTitleScale;
    tile->translatesAutoresizingMaskIntoConstraints = false;

    auto disc = std::make_shared<sdk::View>();
    disc->translatesAutoresizingMaskIntoConstraints = false;
    disc->isUserInteractionEnabled = false;
    disc->setBackgroundColor(sdk::Color::rgb255(247, 240, 229));
    disc->layer()->cornerRadius = discSide / 2;
    disc->layer()->borderWidth = 1;
    disc->layer()->borderColor = sdk::Color::rgb255(232, 220, 200);
    tile->addSubview(disc);

    std::shared_ptr<sdk::View> glyph;
    if (icon && !icon->empty()) {
        glyph = std::make_shared<VizDS::ui::IconView>(28, *icon);
    } else {
        auto letter = std::make_shared<sdk::Label>();
        letter->setText(zv_home_shortcut_button::initial(title));
        letter->font = sdk::Font::systemFont(24, sdk::Font::Weight::semibold);
        letter->textAlignment = sdk::TextAlignment::center;
        letter->textColor = sdk::Color::rgb255(168, 120, 40);
        glyph = letter;
    }
    glyph->translatesAutoresizingMaskIntoConstraints = false;
    glyph->isUserInteractionEnabled = false;
    disc->addSubview(glyph);

    sdk::Constraint::activate({tile->widthAnchor().constraintEqualToConstant(tileWidth),
                               tile->heightAnchor().constraintEqualToConstant(tileHeight),
                               disc->topAnchor().constraintEqualTo(tile->topAnchor()),
                               disc->centerXAnchor().constraintEqualTo(tile->centerXAnchor()),
                               disc->widthAnchor().constraintEqualToConstant(discSide),
                               disc->heightAnchor().constraintEqualToConstant(discSide),
                               glyph->centerXAnchor().constraintEqualTo(disc->centerXAnchor()),
                               glyph->centerYAnchor().constraintEqualTo(disc->centerYAnchor()),
                               glyph->widthAnchor().constraintEqualToConstant(32),
                               glyph->heightAnchor().constraintEqualToConstant(32)});
    tile->disc_ = std::move(disc);
    tile->icon_ = std::move(glyph);
    return tile;
}

}  // namespace Zadovov
