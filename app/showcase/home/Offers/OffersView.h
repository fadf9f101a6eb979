// OffersView.h — the table of offer cards that the home, the offers list and the card search
// embed: a loading skeleton, the cards of the pages handed to it, a load-more button, an error
// state with a try-again and an empty state; its height follows its content so the screen's
// own scroll view scrolls the cards with the rest. Every picture fetched is kept while the view lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <VizDS/Components.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Lists.h>

#include "Offers/OfferCardsConverter.h"
#include "Offers/OffersCardCell.h"
#include "Views/CardSkeletonView.h"
#include "Views/GenericEmptyView.h"
#include "Views/GenericErrorView.h"

namespace VizShowcase {

class OffersView;

class OffersViewDelegate {
public:
    virtual ~OffersViewDelegate() = default;
    virtual void loadMoreCards() = 0;
    virtual void downloadImage(const std::string& url, std::function<void(std::optional<sdk::Image>)> completion) = 0;
    virtual void addToBasket(OffersView& offersView, const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity,
                             std::int64_t index) = 0;
    virtual void showProducts(OffersView& offersView, const OfferCardsModels::CardViewModel& card, std::int64_t index,
                              bool shouldReloadCards) = 0;
    virtual void tryAgain() = 0;
    virtual void tryAgainExceeded() = 0;
};

class OffersView final : public sdk::View,
                         public sdk::TableViewDataSource,
                         public sdk::TableViewDelegate,
                         public OffersCardCellDelegate,
                         public OffersListCardCellDelegate {
public:
    static constexpr const char* simpleCellIdentifier = OffersCardCell::reuseIdentifier;
    static constexpr const char* listCellIdentifier = OffersListCardCell::reuseIdentifier;

    static std::shared_ptr<OffersView> make();

    std::optional<OfferCardsModels::ViewModel> viewModel;
    VizDS::AvailableTheme theme = VizDS::AvailableTheme::neutral;
    std::shared_ptr<sdk::Constraint> offersTableHeight;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::TableView> offersTableView;
    std::shared_ptr<VizDS::ui::VizButton> loadMoreButton;
    std::shared_ptr<GenericErrorView> genericErrorView;
    std::shared_ptr<GenericEmptyView> emptyView;
    std::shared_ptr<CardSkeletonView> skeletonView;
    std::weak_ptr<OffersViewDelegate> delegate;

    void showSkeleton();
    void setupLayout();
    void configure(const OfferCardsModels::ViewModel& page, VizDS::AvailableTheme pageTheme, bool shouldReset);
    void reloadCard(std::int64_t index, const OfferCardsModels::CardViewModel& card);
    void showError();
    // Empties the stored cards; the rest of the list's model stays.
    void clearCards() {
        if (viewModel) viewModel->cards.clear();
    }

    std::optional<std::optional<sdk::Image>> cachedImage(const std::string& url) const;
    std::size_t cachedImageCount() const { return imagesCache_.size(); }

    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    double heightForHeaderInSection(sdk::TableView&, int) override { return headerHeight; }
    static constexpr double headerHeight = 16;
    // The rows of the stored cards that start within a screen's height of the table's top, each
    // row counted at the table's estimate until it is measured: the ones laid out in the turn the
    // cards are configured; the rest follow on the next turn.
    std::size_t rowsOfFirstScreenful() const;
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) override { setNeedsLayout(); }
    void didChangeQuantity(std::int64_t value, std::int64_t index) override;
    void didTapAddButton(const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity, std::int64_t index) override;
    void didTapSeeProducts(const OfferCardsModels::CardViewModel& card, std::int64_t index) override;
    void layoutSubviews() override;

private:
    void build();
    void removeStates();
    void emptyState();
    void storeImage(const std::string& url, std::optional<sdk::Image> image);
    void loadImage(const std::shared_ptr<OfferCardCellBase>& cell, const std::string& url);

    std::map<std::string, std::optional<sdk::Image>> imagesCache_;
    std::vector<std::shared_ptr<sdk::Constraint>> stateConstraints_;
    // Counts the configurations, so that a later one's rows are not shown by an earlier one's
    // next turn.
    std::uint64_t configurations_ = 0;
    // While the table's height follows its rows within one layout pass.
    bool sizing_ = false;
};

}  // namespace VizShowcase
