// ShowcaseScenes.cpp — the registered scene factories, set while the module loads.
#include "Router/ShowcaseScenes.h"

namespace VizShowcase {
namespace zv_showcase_scenes {
namespace {

ShowcaseScenes::BasketFactory& basket() {
    static ShowcaseScenes::BasketFactory factory;
    return factory;
}

ShowcaseScenes::CardSearchFactory& cardSearch() {
    static ShowcaseScenes::CardSearchFactory factory;
    return factory;
}

ShowcaseScenes::SortSheetFactory& sortSheet() {
    static ShowcaseScenes::SortSheetFactory factory;
    return factory;
}

ShowcaseScenes::FilterSheetFactory& filterSheet() {
    static ShowcaseScenes::FilterSheetFactory factory;
    return factory;
}

}  // namespace
}  // namespace zv_showcase_scenes

void ShowcaseScenes::setBasketFactory(BasketFactory factory) { zv_showcase_scenes::basket() = std::move(factory); }
void ShowcaseScenes::setCardSearchFactory(CardSearchFactory factory) { zv_showcase_scenes::cardSearch() = std::move(factory); }
void ShowcaseScenes::setSortSheetFactory(SortSheetFactory factory) { zv_showcase_scenes::sortSheet() = std::move(factory); }
void ShowcaseScenes::setFilterSheetFactory(FilterSheetFactory factory) { zv_showcase_scenes::filterSheet() = std::move(factory); }
const ShowcaseScenes::SortSheetFactory& ShowcaseScenes::sortSheetFactory() { return zv_showcase_scenes::sortSheet(); }
const ShowcaseScenes::FilterSheetFactory& ShowcaseScenes::filterSheetFactory() { return zv_showcase_scenes::filterSheet(); }
const ShowcaseScenes::BasketFactory& ShowcaseScenes::basketFactory() { return zv_showcase_scenes::basket(); }
const ShowcaseScenes::CardSearchFactory& ShowcaseScenes::cardSearchFactory() { return zv_showcase_scenes::cardSearch(); }

}  // namespace VizShowcase
