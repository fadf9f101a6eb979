// CardSearchView.cpp — the search screen's content column and its groups.
#include "Views/CardSearchView.h"

#include <VirazEdad/AnalyticsProvider.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/ui/Constraints.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Filter/FilterViewModel.h"
#include "Filter/UserSession.h"
#include "Foundation/Localization.h"
#include "Foundation/ShowcaseImages.h"
#include "Foundation/Shimmer.h"
#include "Models/ConsultantSingleton.h"

namespace VizShowcase {
namespace zv_card_search_view {
namespace {

// Builds the search screen's scrolling column and swaps what it holds: results, suggestions,
// history, an error, an empty state or a placeholder. The groups are created once in setupViews
// and kept as members, so showing one means detaching the others and adding it to `contentStack`.
// Results go to an offers view given to make, or to the plain list defined here when none is
// given. Taps on filter, sort and try again travel to a weakly held delegate. Some text and
// analytics come from shared singletons, read when the matching method is called.
std::shared_ptr<sdk::StackView> stack(sdk::StackView::Axis axis) {
    auto s = std::make_shared<sdk::StackView>();
    s->axis = axis;
    s->translatesAutoresizingMaskIntoConstraints = false;
    return s;
}

// Gives the result line, the option titles and the plain result rows one common look. Empty text
// is accepted, for labels filled in later.
std::shared_ptr<sdk::Label> label(const std::string& text) {
    auto l = std::make_shared<sdk::Label>();
    l->setText(text);
    l->font = VizDS::VizFonts::font(9, 0);
    l->textColor = VizDS::VizColors::highEmphasis();
    l->translatesAutoresizingMaskIntoConstraints = false;
    return l;
}

}  // namespace
}  // namespace zv_card_search_view

// Builds the plain list, with its rows pinned to all four edges. The load-more button is created
// here but joins the column only in configure.
std::shared_ptr<CardSearchResultsList> CardSearchResultsList::make() {
    auto list = std::make_shared<CardSearchResultsList>();
    list->rows = zv_card_search_view::stack(sdk::StackView::Axis::vertical);
    list->rows->spacing = 8;
    list->rows->isLayoutMarginsRelativeArrangement = true;
    list->rows->layoutMargins = sdk::EdgeInsets{8, 16, 8, 16};
    list->loadMoreButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::outlined, VizDS::ui::VizButton::Height::medium,
                                                                  VizDS::AvailableTheme::onPrimary, 0);
    list->loadMoreButton->accessibilityIdentifier = "loadMoreButton";
    // The list owns the button that holds this action, so a weak pointer avoids a cycle.
    std::weak_ptr<sdk::View> weak = list;
    list->loadMoreButton->addAction(
        [weak](sdk::Control&) {
            auto self = std::static_pointer_cast<CardSearchResultsList>(weak.lock());
            // The callback is looked up at the tap, so it can be assigned after make.
            if (self && self->onLoadMoreCards) self->onLoadMoreCards();
        },
        sdk::ControlEvent::touchUpInside);
    list->addSubview(list->rows);
    sdk::Constraint::activate({
        list->rows->topAnchor().constraintEqualTo(list->topAnchor()),
        list->rows->leftAnchor().constraintEqualTo(list->leftAnchor()),
        list->rows->rightAnchor().constraintEqualTo(list->rightAnchor()),
        list->rows->bottomAnchor().constraintEqualTo(list->bottomAnchor()),
    });
    return list;
}

void CardSearchResultsList::removeAllCards() {
    cards.clear();
    // This is a copy, because removing a row changes the stack's own list while the loop runs. The
    // load-more button goes too if it is in the column, but the member keeps it for the next page.
    const auto shown = rows->arrangedSubviews();
    for (const auto& row : shown) row->removeFromSuperview();
}

void CardSearchResultsList::configure(const CardSearchModels::OffersViewModel& viewModel, VizDS::AvailableTheme, bool shouldReset) {
    // With shouldReset false the new cards are appended to those already listed, which is how
    // further pages are added.
    if (shouldReset) removeAllCards();
    // Taken out before the rows are added and put back after them, so that it stays below the
    // newest card.
    loadMoreButton->removeFromSuperview();
    for (std::size_t i = 0; i < viewModel.cards.size(); ++i) {
        const auto& card = viewModel.cards[i];
        cards.push_back(card.card);
        auto row = zv_card_search_view::stack(sdk::StackView::Axis::vertical);
        row->spacing = 2;
        // The number counts across pages because the card has already been pushed. After a first
        // page of 20 cards, the next page starts at "searchResult-20".
        row->accessibilityIdentifier = "searchResult-" + std::to_string(cards.size() - 1);
        // Missing text becomes an empty label, so each row keeps its three labels.
        row->addArrangedSubview(zv_card_search_view::label(card.code.text.value_or("")));
        row->addArrangedSubview(zv_card_search_view::label(card.name.text.value_or("")));
        row->addArrangedSubview(zv_card_search_view::label(card.purchasePriceFinal.text.value_or("")));
        rows->addArrangedSubview(row);
    }
    loadMoreButton->configure(viewModel.loadMoreButton.title.value_or(""));
    loadMoreButton->setEnabled(viewModel.loadMoreButton.isEnabled);
    // A hidden button is left out of the column altogether, so it takes no room there.
    if (!viewModel.loadMoreButton.isHidden) rows->addArrangedSubview(loadMoreButton);
    setNeedsLayout();
}

// Stacks four placeholder cards to stand in for results while they load. They are also kept in
// `cardSkeletons`, in the order shown.
std::shared_ptr<CardSearchSkeletonView> CardSearchSkeletonView::make() {
    auto view = std::make_shared<CardSearchSkeletonView>();
    view->contentStackView = zv_card_search_view::stack(sdk::StackView::Axis::vertical);
    view->contentStackView->spacing = 16;
    view->addSubview(view->contentStackView);
    for (int i = 0; i < 4; ++i) {
        auto card = CardSkeletonView::make();
        view->cardSkeletons.push_back(card);
        view->contentStackView->addArrangedSubview(card);
    }
    sdk::Constraint::activate({
        view->contentStackView->topAnchor().constraintEqualTo(view->topAnchor()),
        view->contentStackView->leftAnchor().constraintEqualTo(view->leftAnchor()),
        view->contentStackView->rightAnchor().constraintEqualTo(view->rightAnchor()),
        view->contentStackView->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
    });
    return view;
}

std::shared_ptr<CardSearchView> CardSearchView::make(std::shared_ptr<CardSearchOffersView> offers) {
    auto view = std::make_shared<CardSearchView>();
    // Must be set before setupViews, which uses `offersView` without a null check. Passing null
    // selects the plain list.
    view->offersView = offers ? std::move(offers) : CardSearchResultsList::make();
    view->setupViews();
    return view;
}

// Builds one option, filter or sort, and returns its holder. The label and button are handed back
// through the reference parameters, so the caller can keep them as members and change the title
// later. The button fills the holder and the label lies over it.
std::shared_ptr<sdk::View> CardSearchView::optionView(const char* identifier, const char* tapAreaIdentifier, const char* labelIdentifier,
                                                      const char* titleKey, const char* icon, std::shared_ptr<sdk::Label>& optionLabel,
                                                      std::shared_ptr<VizDS::ui::VizButton>& button, std::function<void()> tap) {
    auto holder = std::make_shared<sdk::View>();
    holder->accessibilityIdentifier = identifier;
    holder->translatesAutoresizingMaskIntoConstraints = false;
    button = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::text, VizDS::ui::VizButton::Height::medium,
                                                    VizDS::AvailableTheme::onPrimary, 0);
    // The button shows only its icon; the separate label carries the title.
    button->setTitle(std::nullopt);
    button->configureIcon(VizDSIcons::getIcon(std::string_view(icon)), 1);
    button->translatesAutoresizingMaskIntoConstraints = false;
    // The button a finger takes, as on the home's option row.
    button->accessibilityIdentifier = tapAreaIdentifier;
    button->addAction([tap](sdk::Control&) { tap(); }, sdk::ControlEvent::touchUpInside);
    optionLabel = zv_card_search_view::label(localizedShowcase(titleKey));
    optionLabel->accessibilityIdentifier = labelIdentifier;
    // The label is added after the button and covers part of it, so it must let touches through to
    // the button.
    optionLabel->isUserInteractionEnabled = false;
    // Both start as shimmering placeholders until showCards or show calls Shimmer::stopShimmer.
    Shimmer::setShimmerPlaceholder(*optionLabel, true);
    Shimmer::setShimmerPlaceholder(*button, true);
    holder->addSubview(button);
    holder->addSubview(optionLabel);
    // The button takes its width from the label plus 40. A label 60 wide gives a button of 100,
    // with the label from 12 to 72 and 28 left on the right. A longer title set later therefore
    // widens the button too.
    sdk::Constraint::activate({
        button->topAnchor().constraintEqualTo(holder->topAnchor()),
        button->leftAnchor().constraintEqualTo(holder->leftAnchor()),
        button->rightAnchor().constraintEqualTo(holder->rightAnchor()),
        button->bottomAnchor().constraintEqualTo(holder->bottomAnchor()),
        optionLabel->heightAnchor().constraintEqualTo(button->heightAnchor()),
        optionLabel->centerYAnchor().constraintEqualTo(button->centerYAnchor()),
        optionLabel->leftAnchor().constraintEqualTo(button->leftAnchor(), 12),
        button->widthAnchor().constraintEqualTo(optionLabel->widthAnchor(), 1, 40),
    });
    return holder;
}

void CardSearchView::setupViews() {
    using namespace zv_card_search_view;
    using Axis = sdk::StackView::Axis;
    setBackgroundColor(VizDS::VizColors::background());
    // The handlers below are held by views this view owns, so they capture it weakly and do
    // nothing once it is gone.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    scrollView = std::make_shared<sdk::ScrollView>();
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->translatesAutoresizingMaskIntoConstraints = false;
    contentStack = stack(Axis::vertical);
    contentStack->isLayoutMarginsRelativeArrangement = true;
    contentStack->layoutMargins = sdk::EdgeInsets{16, 0, 16, 0};
    labelStack = stack(Axis::vertical);
    labelStack->spacing = 16;
    labelStack->isLayoutMarginsRelativeArrangement = true;
    labelStack->layoutMargins = sdk::EdgeInsets{8, 8, 8, 8};
    resultLabel = label("");
    resultLabel->accessibilityIdentifier = "cardSearchResultLabel";
    separator = std::make_shared<sdk::View>();
    separator->setBackgroundColor(VizDS::VizColors::lowEmphasis());
    separator->translatesAutoresizingMaskIntoConstraints = false;
    labelStack->addArrangedSubview(resultLabel);
    labelStack->addArrangedSubview(separator);

    optionsStackView = stack(Axis::horizontal);
    // Returns a separate tap handler for each option. The inner lambda copies the weak pointer and
    // the flag, so it does not depend on this method's locals after it returns.
    auto report = [weak](bool filter) {
        return [weak, filter] {
            auto self = std::static_pointer_cast<CardSearchView>(weak.lock());
            if (!self) return;
            if (filter) self->filterButtonTap();
            else self->orderButtonTap();
        };
    };
    filterOptionsView = optionView("filterOptionsButton", "filterOptionsTapArea", "filterOptionsLabel", "filterButton", "outlined-action-filter",
                                   filterOptionsLabel, filterOptionsButton, report(true));
    sortOptionsView = optionView("sortOptionsButton", "sortOptionsTapArea", "sortOptionsLabel", "orderButton", "outlined-action-order",
                                 sortOptionsLabel, sortOptionsButton, report(false));
    // The filter option is always built but joins the row only when the setting is on. Its label
    // therefore exists either way, and updateFilterLabel can set it without a check. The setting
    // is read once, during setup.
    if (ConsultantSingleton::shared().isFilterProductsEnabled()) optionsStackView->addArrangedSubview(filterOptionsView);
    // An empty view between the options takes the spare width and keeps sorting at the far end,
    // even when the filter is left out.
    optionsStackView->addArrangedSubview(std::make_shared<sdk::View>());
    optionsStackView->addArrangedSubview(sortOptionsView);

    offersView->accessibilityIdentifier = "offersView";
    offersView->translatesAutoresizingMaskIntoConstraints = false;
    errorView = GenericErrorView::make(ShowcaseImages::named(ShowcaseImages::sadFace), localizedShowcase("errorTitleLabel"),
                                       localizedShowcase("cardSearchErrorDescription"), localizedShowcase("tryAgainButton"), std::nullopt,
                                       [weak] {
                                           auto self = std::static_pointer_cast<CardSearchView>(weak.lock());
                                           if (!self) return;
                                           // The delegate is told first; the event is logged even
                                           // if there is no delegate.
                                           if (auto d = self->delegate.lock()) d->cardSearchViewDidTapTryAgain();
                                           VirazEdad::AnalyticsProvider::shared().logEvent(
                                               "select_content", {{"content_type", std::string("click_error")},
                                                                  {"category", std::string("error showcase")},
                                                                  {"label", std::string("add_products_to_cart")}});
                                       });
    emptyView = GenericEmptyView::make(ShowcaseImages::named(ShowcaseImages::search), localizedShowcase("emptyTitleLabel1"),
                                       localizedShowcase("emptyDescriptionCode"), true);
    skeletonView = CardSearchSkeletonView::make();
    autocompleteView = AutocompleteView::make();
    searchHistoryView = SearchHistoryView::make();

    addSubview(scrollView);
    scrollView->addSubview(contentStack);
    auto contentHeight = contentStack->heightAnchor().constraintEqualToConstant(0);
    // A weak wish for zero height. It lets an empty column collapse, while the stronger
    // constraints of any content override it.
    contentHeight->priority = 250;
    // Pinning the column to the scroll view's edges makes it the scrollable content, and matching
    // the widths leaves only vertical scrolling.
    sdk::Constraint::activate({
        scrollView->topAnchor().constraintEqualTo(topAnchor()),
        scrollView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        scrollView->leftAnchor().constraintEqualTo(leftAnchor()),
        scrollView->rightAnchor().constraintEqualTo(rightAnchor()),
        contentStack->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        contentStack->leftAnchor().constraintEqualTo(scrollView->leftAnchor()),
        contentStack->rightAnchor().constraintEqualTo(scrollView->rightAnchor()),
        contentStack->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        contentStack->widthAnchor().constraintEqualTo(scrollView->widthAnchor()),
        contentHeight,
        separator->heightAnchor().constraintEqualToConstant(1),
    });
}

// Detaches every group from its parent; the members still own them, so they can be shown again. A
// group added to the screen later must be listed here too, or it would stay in the column beside
// the next one.
void CardSearchView::clearContent() {
    for (const auto& group : std::vector<std::shared_ptr<sdk::View>>{autocompleteView, labelStack, offersView, errorView, emptyView,
                                                                     optionsStackView, searchHistoryView, skeletonView})
        group->removeFromSuperview();
}

// Tells whether a group is in the column right now. A null group, or one attached elsewhere, gives
// false.
bool CardSearchView::holds(const std::shared_ptr<sdk::View>& group) const { return group && group->superview() == contentStack; }

// Rebuilds the column for results in a fixed order: the total if wanted, then the options, then
// the offers.
void CardSearchView::configureContent(bool showsTotal) {
    clearContent();
    if (showsTotal) contentStack->addArrangedSubview(labelStack);
    contentStack->addArrangedSubview(optionsStackView);
    contentStack->addArrangedSubview(offersView);
}

void CardSearchView::showCards(const CardSearchModels::ViewModel& viewModel) {
    auto& analytics = AnalyticsSingleton::shared();
    // The shared analytics object gets the cards and category here, before logSearchItemList is
    // called at the end.
    analytics.cards = viewModel.offersViewModel.rawCards;
    analytics.category = viewModel.offersViewModel.category;
    resultLabel->setText(sdk::formatString(localizedShowcase("cardSearchResult"), {viewModel.total}));
    configureContent(viewModel.showTotalItensInSearch);
    Shimmer::stopShimmer(*this);
    skeletonView->removeFromSuperview();
    // The old cards are cleared explicitly, so configure is called with shouldReset false. This
    // method therefore replaces the results; it does not append a page.
    offersView->removeAllCards();
    offersView->configure(viewModel.offersViewModel, VizDS::AvailableTheme::neutral, false);
    analytics.logSearchItemList();
}

// Shows the suggestion list as the column's only group. The two flags hide the see-all button and
// the table independently of whether `data` is empty.
void CardSearchView::showSuggestions(bool hidesMoreResults, const std::vector<AutocompleteModels::ViewModel::Card>& data, bool hidesTable) {
    // Set before reloadData, because the table takes its row count and cells from it.
    autocompleteView->data = data;
    autocompleteView->moreResultsButton->setHidden(hidesMoreResults);
    autocompleteView->tableView->setHidden(hidesTable);
    autocompleteView->tableView->reloadData();
    autocompleteView->layoutIfNeeded();
    clearContent();
    contentStack->addArrangedSubview(autocompleteView);
    // Laid out in the column, the list takes the height of all its rows.
    layoutIfNeeded();
    // Row heights can change with the width the list gets in the column, so it is marked for
    // layout and measured again now that it is attached. The last setNeedsLayout lets this view
    // follow the new height.
    autocompleteView->setNeedsLayout();
    autocompleteView->layoutIfNeeded();
    setNeedsLayout();
}

// Makes the given group the only one in the column and ends the loading state. The group may be
// one that clearContent detaches, because it is added back afterwards.
void CardSearchView::show(const std::shared_ptr<sdk::View>& group) {
    Shimmer::stopShimmer(*this);
    skeletonView->removeFromSuperview();
    clearContent();
    contentStack->addArrangedSubview(group);
}

// Builds the title from the shared session's current options. Nothing here watches them, so call
// this after they change.
void CardSearchView::updateFilterLabel() { filterOptionsLabel->setText(filterButtonTitle(UserSession::shared().cardSearchFilterOptions)); }

void CardSearchView::updateSortLabel() {
    const auto chosen = ConsultantSingleton::shared().selectedSearchSortOption();
    // Falls back to the plain sort title when nothing is chosen or the chosen option has no text.
    sortOptionsLabel->setText(chosen && chosen->label.text ? *chosen->label.text : localizedShowcase("orderButton"));
}

void CardSearchView::filterButtonTap() {
    // Only reports the tap; the label changes when updateFilterLabel is called.
    if (auto d = delegate.lock()) d->cardSearchViewDidTapFilter();
}

void CardSearchView::orderButtonTap() {
    if (auto d = delegate.lock()) d->cardSearchViewDidTapSort();
}

}  // namespace VizShowcase
