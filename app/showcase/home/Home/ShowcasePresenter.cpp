// ShowcasePresenter.cpp — the home's display calls, each one block on the main queue.
#include "Home/ShowcasePresenter.h"

#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/ImageDecoder.h>

#include "Foundation/Localization.h"

namespace VizShowcase {

// Turns the interactor's outcomes into screen calls and runs each of those calls as a block on the
// main queue. The methods first build or copy what the block needs, on the caller's thread, then
// hand it to onMain, which posts and returns at once. The block holds the presenter weakly and
// looks the screen up only when it runs, so work still queued after either is gone does nothing.
// The presenter must be owned by a shared_ptr, since weak_from_this is otherwise empty and no
// display call gets through. Sort options take another path, into the consultant's shared state,
// and pictures go to their completion instead of the screen.
void ShowcasePresenter::onMain(std::function<void(ShowcaseViewControllerProtocol&)> display) {
    std::weak_ptr<ShowcasePresenter> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak, display = std::move(display)] {
        auto self = weak.lock();
        if (!self) return;
        if (auto screen = self->viewController.lock()) display(*screen);
    });
}

// The cycle is read from the session at the moment of the call; the response's own cycle field is
// not used. A session change between this call and the queued display therefore doesn't show in
// the model.
ShowcaseModels::ViewModel ShowcasePresenter::viewModel(const ShowcaseModels::Response& response) {
    const auto cycle = VirazEdad::VizSessionManager::shared().getCurrentCycle();
    return {response.banner, response.contextSelectorSection, Cycle::fromSession(cycle.get()), response.categorySection};
}

OfferCardsModels::ViewModel ShowcasePresenter::cardsViewModel(const std::vector<Card>& cards, bool isLastPage, const Category& category) {
    OfferCardsModels::ViewModel model;
    model.cards = OfferCardsConverter::viewModels(cards);
    // The unconverted cards travel with the converted ones because the home view passes them on to
    // analytics.
    model.rawCards = cards;
    model.isLastPage = isLastPage;
    model.loadMoreButton = Button{localizedShowcase("loadMoreButton"), isLastPage, true};
    model.category = category;
    return model;
}

std::optional<sdk::Image> ShowcasePresenter::image(const ImageBytes& data) { return sdk::ImageDecoder::decode(data); }

void ShowcasePresenter::presentShowcase(const ShowcaseModels::Response& response) {
    // The model is built in the capture, before the block is posted, so the block doesn't depend
    // on the response still existing.
    onMain([model = viewModel(response)](auto& screen) { screen.displayShowcase(model); });
}

void ShowcasePresenter::presentContextChange(const ShowcaseModels::Response& response) {
    onMain([model = viewModel(response)](auto& screen) { screen.displayContextChange(model); });
}

void ShowcasePresenter::presentBanners(const BannersSection& section) {
    // Captured by value: the reference may be dead by the time the block runs.
    onMain([section](auto& screen) { screen.displayBanners(section); });
}

void ShowcasePresenter::presentHiddenBanners() {
    onMain([](auto& screen) { screen.displayHiddenBanners(); });
}

void ShowcasePresenter::presentShowcaseError() {
    onMain([](auto& screen) { screen.displayShowcaseError(); });
}

void ShowcasePresenter::presentContextError() {
    onMain([](auto& screen) { screen.displayContextError(); });
}

void ShowcasePresenter::presentCards(const std::vector<Card>& cards, bool isLastPage, const Category& category) {
    onMain([model = cardsViewModel(cards, isLastPage, category)](auto& screen) { screen.displayCards(model); });
}

void ShowcasePresenter::presentCardsError() {
    onMain([](auto& screen) { screen.displayCardsError(); });
}

// Rebuilds the whole option list and carries the current choice over by id. With options a, b, c
// and b selected before, the new flags are false, true, false.
void ShowcasePresenter::presentSortOptions(const SortOptionsSection& section) {
    const auto selected = consultant_.selectedSortOption();
    const std::string selectedId = selected ? selected->id : std::string();
    std::vector<ConsultantSingleton::SortOption> options;
    for (const auto& option : section.sortOptions)
        options.push_back({option.id, Label{option.label, false, std::nullopt}, option.id == selectedId});
    // With no earlier choice the first option becomes the default; an empty section has no front
    // element, hence the check.
    if (!options.empty() && !selected) options.front().selected = true;
    // Stored directly on the calling thread, without a main-queue block, so the new list is in
    // place when this returns.
    consultant_.setSortOptions(std::move(options));
}

void ShowcasePresenter::presentForbiddenAccess() {
    onMain([](auto& screen) { screen.displayForbiddenAccess(); });
}

// A failed answer posts nothing. A good one only tells the screen to refresh its badge; the total
// itself isn't handed on.
void ShowcasePresenter::presentBasketTotal(std::int64_t, bool failed) {
    if (failed) return;
    onMain([](auto& screen) { screen.displayBasketBadge(); });
}

void ShowcasePresenter::presentBannerURL(const std::string& url, const BannerWithLink& banner) {
    onMain([url, banner](auto& screen) { screen.displayBannerURL(url, banner); });
}

void ShowcasePresenter::presentBannerSearch(const std::optional<std::string>& term, const BannerWithLink& banner) {
    onMain([term, banner](auto& screen) { screen.displayBannerSearch(term, banner); });
}

// The screen gets just the banner; the brand and the category are dropped here.
void ShowcasePresenter::presentBannerContext(Context, const std::string&, const BannerWithLink& banner) {
    onMain([banner](auto& screen) { screen.displayBannerContext(banner); });
}

void ShowcasePresenter::presentBannerCategory(Context context, const std::string& category, const std::optional<std::string>& code,
                                              const BannerWithLink& banner) {
    onMain([context, category, code, banner](auto& screen) { screen.displayBannerCategory(context, category, code, banner); });
}

// Absent bytes complete at once on the calling thread, before this returns. Present bytes are
// decoded on the calling thread too, and only the finished picture, or nothing if decoding failed,
// goes to the main queue.
void ShowcasePresenter::presentBannerImage(std::optional<ImageBytes> data, ImageCompletion completion) {
    if (!completion) return;
    if (!data) return completion(std::nullopt);
    auto decoded = image(*data);
    // The lambda is mutable so that the decoded picture can be moved out; a const capture would be
    // copied instead.
    sdk::DispatchQueue::main().async([completion = std::move(completion), decoded = std::move(decoded)]() mutable { completion(std::move(decoded)); });
}

// Unlike a banner picture, the bytes move into the block and are decoded there, on the main queue.
void ShowcasePresenter::presentCardImage(ImageBytes data, ImageCompletion completion) {
    if (!completion) return;
    sdk::DispatchQueue::main().async([completion = std::move(completion), data = std::move(data)] { completion(image(data)); });
}

}  // namespace VizShowcase
