// AccessibilityIdentifiers.h — the fixed accessibility identifiers of the showcase's views, each
// named as its value.
#pragma once

#include <string_view>

namespace VizShowcase::AccessibilityIdentifiers {

// Screens and app bar.
inline constexpr std::string_view showcaseScreen = "showcaseScreen";
// The constants view string literals, which live as long as the program, so a stored view never
// dangles. A std::string has to be constructed from them explicitly, since string_view does not
// convert on its own.
inline constexpr std::string_view basketScreen = "basketScreen";
inline constexpr std::string_view appBarTitle = "appBarTitle";
inline constexpr std::string_view appBarBagButton = "appBarBagButton";
// The value carries no screen name, so if two visible views are given it, a lookup has to narrow
// by container first.
inline constexpr std::string_view closeButton = "closeButton";
inline constexpr std::string_view helpButton = "helpButton";
// Search bar.
inline constexpr std::string_view searchField = "searchField";
inline constexpr std::string_view searchButton = "searchButton";
// Brand selector and cycle.
inline constexpr std::string_view buttonsStack = "buttonsStack";
// The constant and its literal are two separate spellings. A constant renamed here but not in
// `all` stops the build, while a literal that no longer matches its name compiles unnoticed.
inline constexpr std::string_view zododButton = "zododButton";
inline constexpr std::string_view vivoziButton = "vivoziButton";
inline constexpr std::string_view cycleView = "cycleView";
inline constexpr std::string_view bannerView = "bannerView";
// Carousel and categories.
inline constexpr std::string_view carousel = "carousel";
// The text is fixed and holds no index: cells that are given it share one identifier and can be
// told apart only by position or content.
inline constexpr std::string_view carouselCell = "carouselCell";
inline constexpr std::string_view chipView = "chipView";
inline constexpr std::string_view chipStackView = "chipStackView";
// Compare identifiers as whole values: a prefix match on "chip" would also hit "chipView" and
// "chipStackView".
inline constexpr std::string_view chip = "chip";
// Product cards and offers.
inline constexpr std::string_view offersStackView = "offersStackView";
// A constant added in this group also has to be entered by hand at the matching place in `all`;
// one left out there still compiles.
inline constexpr std::string_view headerStackView = "headerStackView";
inline constexpr std::string_view offerImageView = "offerImageView";
inline constexpr std::string_view offerCodeLabel = "offerCodeLabel";
inline constexpr std::string_view offerTitleLabel = "offerTitleLabel";
inline constexpr std::string_view bottomStackView = "bottomStackView";
inline constexpr std::string_view actionStackView = "actionStackView";
inline constexpr std::string_view offerCounter = "offerCounter";
inline constexpr std::string_view addButton = "addButton";
inline constexpr std::string_view tagsStackView = "tagsStackView";
inline constexpr std::string_view pointsTag = "pointsTag";
// Also the help icon of an order-points row.
inline constexpr std::string_view discountTag = "discountTag";
inline constexpr std::string_view loadMoreButton = "loadMoreButton";
inline constexpr std::string_view offersListView = "offersListView";
// "offersView", "offersListView" and "offersStackView" are three separate values that are easy to
// swap. Using the constants lets the compiler catch a misspelt name, which a literal typed
// elsewhere would hide.
inline constexpr std::string_view offersView = "offersView";
inline constexpr std::string_view cardSearchView = "cardSearchView";
inline constexpr std::string_view tableView = "tableView";
// Error and empty views.
inline constexpr std::string_view errorImageView = "errorImageView";
inline constexpr std::string_view errorTitleLabel = "errorTitleLabel";
inline constexpr std::string_view tryAgainButton = "tryAgainButton";
inline constexpr std::string_view emptyStackView = "emptyStackView";
inline constexpr std::string_view emptyImageView = "emptyImageView";
inline constexpr std::string_view emptyTitleLabel = "emptyTitleLabel";
// Basket and order points.
inline constexpr std::string_view titleStackView = "titleStackView";
inline constexpr std::string_view iconButton = "iconButton";
// Not the same value as "tableView" in the product cards group; both are entries of `all`.
inline constexpr std::string_view tableStackView = "tableStackView";
inline constexpr std::string_view separator = "separator";
inline constexpr std::string_view goToOrderButton = "goToOrderButton";
inline constexpr std::string_view basketEmptyView = "basketEmptyView";
inline constexpr std::string_view pointsPillLabel = "pointsPillLabel";
inline constexpr std::string_view productCounter = "productCounter";
inline constexpr std::string_view deleteIcon = "deleteIcon";
inline constexpr std::string_view fallbackImage = "fallbackImage";
inline constexpr std::string_view priceFinalValue = "priceFinalValue";
inline constexpr std::string_view codeTextField = "codeTextField";
inline constexpr std::string_view amountTextField = "amountTextField";
// Sort and filters.
inline constexpr std::string_view sortLabel = "sortLabel";
inline constexpr std::string_view filterLabel = "filterLabel";
inline constexpr std::string_view linesAccordion = "linesAccordion";
inline constexpr std::string_view pointsAccordion = "pointsAccordion";
// Last entry of `all`, so a constant added after it goes at the end of the array to keep the two
// in the same order. The array takes its length from its initializer, 59 entries now, and there is
// no count to update.
inline constexpr std::string_view clearAllButton = "clearAllButton";

// Every identifier, in the order above.
inline constexpr std::string_view all[] = {
    showcaseScreen, basketScreen, appBarTitle, appBarBagButton, closeButton, helpButton, searchField, searchButton,
    buttonsStack, zododButton, vivoziButton, cycleView, bannerView, carousel, carouselCell, chipView, chipStackView, chip,
    offersStackView, headerStackView, offerImageView, offerCodeLabel, offerTitleLabel, bottomStackView, actionStackView,
    offerCounter, addButton, tagsStackView, pointsTag, discountTag, loadMoreButton, offersListView, offersView,
    cardSearchView, tableView, errorImageView, errorTitleLabel, tryAgainButton, emptyStackView, emptyImageView,
    emptyTitleLabel, titleStackView, iconButton, tableStackView, separator, goToOrderButton, basketEmptyView,
    pointsPillLabel, productCounter, deleteIcon, fallbackImage, priceFinalValue, codeTextField, amountTextField,
    sortLabel, filterLabel, linesAccordion, pointsAccordion, clearAllButton};

}  // namespace VizShowcase::AccessibilityIdentifiers
