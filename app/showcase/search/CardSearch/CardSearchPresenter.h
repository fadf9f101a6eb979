// CardSearchPresenter.h — turns the search scene's answers into the results' view models and
// calls the search screen with them on the main queue.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/net/URLSession.h>

#include "CardSearch/CardSearchModels.h"
#include "Models/FilterOptions.h"

namespace VizShowcase {

class CardSearchViewControllerProtocol {
public:
    virtual ~CardSearchViewControllerProtocol() = default;
    virtual void displayCards(const CardSearchModels::ViewModel& viewModel) = 0;
    virtual void displayMoreCards(const CardSearchModels::ViewModel& viewModel) = 0;
    virtual void displayEmptyState() = 0;
    virtual void displayError() = 0;
    virtual void displaySearchHistoryCleaned() = 0;
    virtual void displayBasketCount() = 0;
};

using ImageCompletion = std::function<void(std::optional<sdk::Image>)>;

class CardSearchPresenterProtocol {
public:
    virtual ~CardSearchPresenterProtocol() = default;
    virtual void presentCards(const CardSearchModels::CardPage& response) = 0;
    virtual void presentMoreCards(const CardSearchModels::CardPage& response) = 0;
    virtual void presentEmptyState() = 0;
    virtual void presentError() = 0;
    virtual void presentSortOptions(const std::vector<SortOption>& options) = 0;
    virtual void presentSearchHistoryCleaned() = 0;
    virtual void presentBasketCount() = 0;
    virtual void presentImage(const sdk::Data& data, ImageCompletion completion) = 0;
};

// Builds a page's view model: the cells' models, the load-more button hidden on the last page.
class CardSearchConverter {
public:
    CardSearchConverter() = delete;
    static CardSearchModels::ViewModel viewModel(const CardSearchModels::CardPage& page);
};

// Holds the screen weakly (the screen holds the interactor, which holds this presenter). Call
// on the main queue: the shared consultant state is written here.
class CardSearchPresenter final : public CardSearchPresenterProtocol, public std::enable_shared_from_this<CardSearchPresenter> {
public:
    explicit CardSearchPresenter(std::weak_ptr<CardSearchViewControllerProtocol> viewController)
        : viewController(std::move(viewController)) {}

    void presentCards(const CardSearchModels::CardPage& response) override;
    void presentMoreCards(const CardSearchModels::CardPage& response) override;
    void presentEmptyState() override;
    void presentError() override;
    // Marks the option whose id is the chosen search sort's (the first when none is chosen) and
    // keeps the list in the consultant state for the sort sheet.
    void presentSortOptions(const std::vector<SortOption>& options) override;
    void presentSearchHistoryCleaned() override;
    void presentBasketCount() override;
    // The completion runs once on the main queue, with the picture or nothing.
    void presentImage(const sdk::Data& data, ImageCompletion completion) override;

    std::weak_ptr<CardSearchViewControllerProtocol> viewController;

private:
    template <class Call>
    void onMain(Call call);
};

}  // namespace VizShowcase
