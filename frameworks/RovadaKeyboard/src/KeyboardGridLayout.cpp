// KeyboardGridLayout.cpp — the tiles' size.
#include <RovadaKeyboard/KeyboardGridLayout.h>

#include <sdk/ui/Screen.h>

#include <RovadaKeyboard/KeyboardDesign.h>

namespace RovadaKeyboard {

int KeyboardGridLayout::numberOfColumns() {
    const auto screen = sdk::Screen::main().bounds();
    return screen.height() < screen.width() ? 3 : 2;
}

void KeyboardGridLayout::prepare() {
    if (auto collection = collectionView()) {
        const int columns = numberOfColumns();
        // The inset is measured from the safe area, whose insets the tile width leaves out too.
        sectionInsetReference = SectionInsetReference::fromSafeArea;
        sectionInset = Margin::micro;
        minimumInteritemSpacing = Spacing::micro;
        minimumLineSpacing = Spacing::micro;
        const double width = collection->bounds().inset(collection->safeAreaInsets()).inset(sectionInset).width();
        const double tile = (width - minimumInteritemSpacing * (columns - 1)) / columns;
        itemSize = sdk::Size{tile, itemHeight};
    }
    // The tiles are measured before the base lays them out: the base places the items from the
    // sizes it holds when it runs, so measuring after it would draw every pass at the last one's size.
    sdk::CollectionViewFlowLayout::prepare();
}

}  // namespace RovadaKeyboard
