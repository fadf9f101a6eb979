// ZVOrderCardLayout.h — the order screens' white cards kept 8 points from each side of their row.
#pragma once

#include <sdk/ui/View.h>

namespace Zadovov {

// Sets the card 8 points in from each side of a row `rowWidth` wide. What reached its trailing
// side follows the new width: a view that starts in the card's leading half (a full-width text,
// a separator, a button, a layer filling the card with what it holds) widens, one in the
// trailing half (a status, a value set to the right) moves with the edge. Nothing changes for a
// row 16 points wide or less.
void fitOrderCardToRow(sdk::View& card, double rowWidth);

}  // namespace Zadovov
