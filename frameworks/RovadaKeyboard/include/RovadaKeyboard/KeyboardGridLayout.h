// KeyboardGridLayout.h — the keyboard's grids of equal tiles: two columns when the screen is
// portrait (or square), three when landscape, 96 points high, spaced by the micro tokens. The
// content home and the content sections each have their own class of it.
#pragma once

#include <sdk/ui/Lists.h>

namespace RovadaKeyboard {

class KeyboardGridLayout : public sdk::CollectionViewFlowLayout {
public:
    static constexpr double itemHeight = 96;
    // 3 when the main screen is wider than tall, else 2.
    static int numberOfColumns();

    // Only while attached to a collection view: insets, spacings and the tile size from the
    // collection's bounds less its safe area and the insets; then the flow layout's own pass.
    void prepare() override;
    // Every bounds change (rotation, resize, scrolling) recomputes the tiles.
    bool shouldInvalidateLayoutForBoundsChange(sdk::Rect) const override { return true; }
};

class HomeCollectionViewLayout final : public KeyboardGridLayout {};
class ContentSectionCollectionViewLayout final : public KeyboardGridLayout {};

}  // namespace RovadaKeyboard
