// AutocompletePresenter.h — turns the autocomplete scene's answers into the suggestion list's
// rows and messages, and calls the search screen with them on the main queue.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Models/AutocompleteCard.h"
#include "Models/BasketModels.h"
#include "Models/ErrorData.h"
#include "Models/ShowcaseHomeModels.h"

namespace VizShowcase {

// What the search screen shows of the suggestions.
class AutocompleteViewControllerProtocol {
public:
    virtual ~AutocompleteViewControllerProtocol() = default;
    virtual void displaySuggestions(const AutocompleteModels::ViewModel& viewModel) = 0;
    // Fetching the suggestions failed.
    virtual void displaySuggestionsError() = 0;
    virtual void displayAddToBasketError() = 0;
    virtual void displayErrorData(const ErrorData& errorData) = 0;
    virtual void displayUpdatedCard(const AutocompleteModels::ViewModel::Card& card, std::int64_t index) = 0;
};

class AutocompletePresenterProtocol {
public:
    virtual ~AutocompletePresenterProtocol() = default;
    virtual void presentSuggestions(const std::optional<std::vector<AutocompleteCard>>& cards) = 0;
    virtual void presentError(const std::string& message) = 0;
    virtual void presentAddToBasketError(const std::string& message) = 0;
    virtual void presentErrorData(const ErrorData& errorData) = 0;
    virtual void presentProductAdded(const TotalBasketProducts& totals, const AutocompleteModels::ViewModel::Card& card,
                                     std::int64_t index) = 0;
    virtual void presentProductUpdated(const AutocompleteModels::ViewModel::Card& card, std::int64_t index) = 0;
};

// Holds the screen weakly (the screen holds the interactor, which holds this presenter); each
// display call is posted to the main queue and dropped when the screen is gone by then.
class AutocompletePresenter final : public AutocompletePresenterProtocol, public std::enable_shared_from_this<AutocompletePresenter> {
public:
    explicit AutocompletePresenter(std::weak_ptr<AutocompleteViewControllerProtocol> viewController)
        : viewController(std::move(viewController)) {}

    // A list without suggestions is shown too: it clears the rows of an earlier term.
    void presentSuggestions(const std::optional<std::vector<AutocompleteCard>>& cards) override;
    void presentError(const std::string& message) override;
    void presentAddToBasketError(const std::string& message) override;
    void presentErrorData(const ErrorData& errorData) override;
    // Writes the basket count; call on the main queue.
    void presentProductAdded(const TotalBasketProducts& totals, const AutocompleteModels::ViewModel::Card& card,
                             std::int64_t index) override;
    void presentProductUpdated(const AutocompleteModels::ViewModel::Card& card, std::int64_t index) override;

    std::weak_ptr<AutocompleteViewControllerProtocol> viewController;

private:
    template <class Call>
    void onMain(Call call);
};

}  // namespace VizShowcase
