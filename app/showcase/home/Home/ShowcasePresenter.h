// ShowcasePresenter.h — the showcase home's presenter: turns the interactor's outcomes into
// what the home screen shows, and calls the screen on the main queue (dropped once it is gone).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>

#include "Home/ShowcaseSceneModels.h"
#include "Models/Card.h"
#include "Models/ConsultantSingleton.h"
#include "Models/Context.h"
#include "Offers/OfferCardsConverter.h"

namespace VizShowcase {

using ImageCompletion = std::function<void(std::optional<sdk::Image>)>;
using ImageBytes = std::vector<std::uint8_t>;

// The screen side, called on the main queue.
class ShowcaseViewControllerProtocol {
public:
    virtual ~ShowcaseViewControllerProtocol() = default;
    virtual void displayShowcase(const ShowcaseModels::ViewModel& viewModel) = 0;
    // Gets the same kind of model as displayShowcase; the separate call is what tells the screen
    // that a brand switch, not a plain load, has finished.
    virtual void displayContextChange(const ShowcaseModels::ViewModel& viewModel) = 0;
    virtual void displayBanners(const BannersSection& section) = 0;
    virtual void displayHiddenBanners() = 0;
    virtual void displayShowcaseError() = 0;
    virtual void displayContextError() = 0;
    // One call per page of cards; the model says whether it is the last one and which category it
    // belongs to.
    virtual void displayCards(const OfferCardsModels::ViewModel& viewModel) = 0;
    virtual void displayCardsError() = 0;
    virtual void displayForbiddenAccess() = 0;
    // Carries no count, so the screen has to take the number from elsewhere.
    virtual void displayBasketBadge() = 0;
    virtual void displayBannerURL(const std::string& url, const BannerWithLink& banner) = 0;
    // The term can be absent, and an implementation has to handle that case.
    virtual void displayBannerSearch(const std::optional<std::string>& term, const BannerWithLink& banner) = 0;
    virtual void displayBannerContext(const BannerWithLink& banner) = 0;
    // The brand comes along with the category so the screen can tell whether a switch is needed
    // first; the code is optional.
    virtual void displayBannerCategory(Context context, const std::string& category, const std::optional<std::string>& code,
                                       const BannerWithLink& banner) = 0;
};

// What the interactor calls, from any thread.
class ShowcasePresenterProtocol {
public:
    virtual ~ShowcasePresenterProtocol() = default;
    virtual void presentShowcase(const ShowcaseModels::Response& response) = 0;
    virtual void presentContextChange(const ShowcaseModels::Response& response) = 0;
    // Changes only the banner part of the screen, apart from a full showcase.
    virtual void presentBanners(const BannersSection& section) = 0;
    virtual void presentHiddenBanners() = 0;
    virtual void presentShowcaseError() = 0;
    virtual void presentContextError() = 0;
    // The caller decides whether this is the last page; the presenter doesn't work it out from the
    // number of cards.
    virtual void presentCards(const std::vector<Card>& cards, bool isLastPage, const Category& category) = 0;
    virtual void presentCardsError() = 0;
    // Has no counterpart on the screen side: the result is written to the consultant's state,
    // where readers pick it up.
    virtual void presentSortOptions(const SortOptionsSection& section) = 0;
    virtual void presentForbiddenAccess() = 0;
    // When failed is true the total means nothing and the badge is left as it was.
    virtual void presentBasketTotal(std::int64_t total, bool failed) = 0;
    virtual void presentBannerURL(const std::string& url, const BannerWithLink& banner) = 0;
    virtual void presentBannerSearch(const std::optional<std::string>& term, const BannerWithLink& banner) = 0;
    virtual void presentBannerContext(Context context, const std::string& category, const BannerWithLink& banner) = 0;
    virtual void presentBannerCategory(Context context, const std::string& category, const std::optional<std::string>& code,
                                       const BannerWithLink& banner) = 0;
    // Runs a non-empty completion exactly once, with nothing when the bytes are absent or don't
    // decode. An empty completion is accepted and ends the call early.
    virtual void presentBannerImage(std::optional<ImageBytes> data, ImageCompletion completion) = 0;
    // The bytes are required here, so a caller without any has to deal with that itself. The
    // completion runs later, on the main queue.
    virtual void presentCardImage(ImageBytes data, ImageCompletion completion) = 0;
};

// Create it with make_shared or an equivalent: its queued blocks reach it through a weak pointer
// that exists only under shared ownership.
class ShowcasePresenter final : public ShowcasePresenterProtocol, public std::enable_shared_from_this<ShowcasePresenter> {
public:
    // The screen is taken weakly, so the presenter doesn't keep it alive. The consultant is the
    // process-wide one unless the caller passes another, as a test would.
    explicit ShowcasePresenter(std::weak_ptr<ShowcaseViewControllerProtocol> viewController,
                               ConsultantSingleton& consultant = ConsultantSingleton::shared())
        : viewController(std::move(viewController)), consultant_(consultant) {}

    // Locked inside each queued block, so a replacement made before a block runs receives that
    // block's call. Replace it on the main queue, where it is read, since a weak_ptr can't be
    // written and read from two threads at once.
    std::weak_ptr<ShowcaseViewControllerProtocol> viewController;

    void presentShowcase(const ShowcaseModels::Response& response) override;
    void presentContextChange(const ShowcaseModels::Response& response) override;
    void presentBanners(const BannersSection& section) override;
    void presentHiddenBanners() override;
    void presentShowcaseError() override;
    void presentContextError() override;
    void presentCards(const std::vector<Card>& cards, bool isLastPage, const Category& category) override;
    void presentCardsError() override;
    void presentSortOptions(const SortOptionsSection& section) override;
    void presentForbiddenAccess() override;
    void presentBasketTotal(std::int64_t total, bool failed) override;
    void presentBannerURL(const std::string& url, const BannerWithLink& banner) override;
    void presentBannerSearch(const std::optional<std::string>& term, const BannerWithLink& banner) override;
    void presentBannerContext(Context context, const std::string& category, const BannerWithLink& banner) override;
    void presentBannerCategory(Context context, const std::string& category, const std::optional<std::string>& code,
                               const BannerWithLink& banner) override;
    void presentBannerImage(std::optional<ImageBytes> data, ImageCompletion completion) override;
    void presentCardImage(ImageBytes data, ImageCompletion completion) override;

    // The home's view model of a response: its sections, with the session's cycle.
    static ShowcaseModels::ViewModel viewModel(const ShowcaseModels::Response& response);
    // The table's page model.
    static OfferCardsModels::ViewModel cardsViewModel(const std::vector<Card>& cards, bool isLastPage, const Category& category);
    // Decoded pixels of picture bytes; nothing when they are no picture.
    static std::optional<sdk::Image> image(const ImageBytes& data);

private:
    // The action is kept until the main queue gets to it, so it must own what it captures; a
    // reference to a caller's argument would dangle. Being a std::function, it also needs captures
    // that can be copied.
    void onMain(std::function<void(ShowcaseViewControllerProtocol&)> display);

    // A plain reference, so the consultant must outlive the presenter; the shared default does.
    ConsultantSingleton& consultant_;
};

}  // namespace VizShowcase
