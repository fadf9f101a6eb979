// AutocompleteView.h — the suggestion list under the search bar: its rows, the see-all-results
// button and a spacer that keeps them clear of the keyboard. As tall as its rows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizDS/Components.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Lists.h>

#include "Views/AutocompleteProductCell.h"

namespace VizShowcase {

class AutocompleteViewDelegate {
public:
    virtual ~AutocompleteViewDelegate() = default;
    virtual void addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) = 0;
    virtual void didTapMoreResults() = 0;
};

class AutocompleteView final : public sdk::View,
                               public sdk::TableViewDataSource,
                               public sdk::TableViewDelegate,
                               public AutocompleteProductCellDelegate {
public:
    static constexpr const char* cellIdentifier = "cellIdentifier";
    static std::shared_ptr<AutocompleteView> make();

    // Replaces the row after an add or update; an index outside the rows is ignored.
    void update(const AutocompleteModels::ViewModel::Card& card, std::int64_t index);
    void layoutSubviews() override;
    void moreResultsButtonTap();

    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) override;
    void addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) override;

    std::optional<std::vector<AutocompleteModels::ViewModel::Card>> data;
    std::weak_ptr<AutocompleteViewDelegate> delegate;
    std::shared_ptr<sdk::Constraint> tableViewHeight;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::TableView> tableView;
    std::shared_ptr<VizDS::ui::VizButton> moreResultsButton;
    std::shared_ptr<sdk::View> keyboardSpace;

private:
    void setupViews();
    bool sizing_ = false;
};

}  // namespace VizShowcase
