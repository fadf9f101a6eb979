// ContentItemGrid.h — what the search screen and the see-all page share: the bar with the back
// arrow across their top, and the grid of content items with its cells.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>

#include <Rovada/ContentItem.h>

namespace Rovada::contentItemGrid {

// The back arrow: its picture, its accessibility with the label given, and the tap's action.
void setUpBackButton(sdk::Button& backButton, std::string accessibilityLabel, std::function<void()> tapped);

// The bar along the top of the screen with its stack filling it, and the back arrow's size.
std::vector<std::shared_ptr<sdk::Constraint>> navigationBarConstraints(const std::shared_ptr<sdk::View>& root,
                                                                       const std::shared_ptr<sdk::View>& navigationBar,
                                                                       const std::shared_ptr<sdk::View>& stackView,
                                                                       const std::shared_ptr<sdk::View>& backButton);

// Places the bar and its stack across the width at the height given, the back arrow centred
// at its leading end; returns where the bar's next element starts.
double layOutNavigationBar(sdk::View& navigationBar, sdk::View& stackView, sdk::View& backButton, double width,
                           double barHeight);

// Registers the item cell, gives the grid its source and delegate and its look.
void setUpGrid(sdk::CollectionView& grid, const std::shared_ptr<sdk::CollectionViewDataSource>& dataSource,
               const std::shared_ptr<sdk::CollectionViewDelegate>& delegate);

// The cell of the item at the index path, with the item's picture and name (a cell without
// them past the last item).
std::shared_ptr<sdk::CollectionViewCell> cell(sdk::CollectionView& grid, const sdk::IndexPath& indexPath,
                                              const std::vector<ContentItemViewModel>& items);

}  // namespace Rovada::contentItemGrid
