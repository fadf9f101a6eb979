// ShowcaseScenes.cpp — the registered scene factories, set while the module loads.
#include "Router/ShowcaseScenes.h"

namespace VizShowcase {
namespace zv_showcase_scenes {
namespace {

// Keeps one slot per scene factory, each a function-local static built on first use, so a
// registration object in another source file can fill it during static initialization whatever the
// order of the files.
ShowcaseScenes::BasketFactory& basket() {
    static ShowcaseScenes::BasketFactory factory;
    return factory;
}

ShowcaseScenes::CardSearchFactory& cardSearch() {
    static ShowcaseScenes::CardSearchFactory factory;
    return factory;
}

}  // namespace
}  // namespace zv_showcase_scenes

void ShowcaseScenes::setBasketFactory(BasketFactory factory) { zv_showcase_scenes::basket() = std::move(factory); }
void ShowcaseScenes::setCardSearchFactory(CardSearchFactory factory) { zv_showcase_scenes::cardSearch() = std::move(factory); }
// Empty until a factory is registered; calling an empty std::function throws
// std::bad_function_call.
const ShowcaseScenes::BasketFactory& ShowcaseScenes::basketFactory() { return zv_showcase_scenes::basket(); }
const ShowcaseScenes::CardSearchFactory& ShowcaseScenes::cardSearchFactory() { return zv_showcase_scenes::cardSearch(); }

}  // namespace VizShowcase
