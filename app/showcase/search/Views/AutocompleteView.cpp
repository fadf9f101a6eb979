// AutocompleteView.cpp — the suggestion list's rows, height and see-all button.
#include "Views/AutocompleteView.h"

#include <VirazEdad/AnalyticsProvider.h>
#include <VizDS/VizDS.h>

#include "Foundation/Localization.h"

namespace VizShowcase {

// Shows suggested products as a table whose height is worked out from its rows, with a see-all
// button below. The owner fills `data` and reloads the table, which then asks this view for cells.
// A tap in a cell comes back through addToBasket and goes on to the view's own delegate. Height is
// settled in layoutSubviews, which runs again whenever a row is about to appear. Build instances
// through make, because setupViews calls shared_from_this and weak_from_this, which need an
// existing shared owner.
std::shared_ptr<AutocompleteView> AutocompleteView::make() {
    auto view = std::make_shared<AutocompleteView>();
    view->setupViews();
    return view;
}

void AutocompleteView::setupViews() {
    setBackgroundColor(VizDS::VizColors::background());
    contentStackView = std::make_shared<sdk::StackView>();
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->spacing = 8;
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->layoutMargins = sdk::EdgeInsets{0, 16, 0, 16};
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    contentStackView->accessibilityIdentifier = "contentStackView";
    tableView = std::make_shared<sdk::TableView>();
    auto self = std::static_pointer_cast<AutocompleteView>(shared_from_this());
    tableView->setDelegate(self);
    tableView->setDataSource(self);
    tableView->registerCell(cellIdentifier, [](const std::string& id) {
        return AutocompleteProductCell::make(id);
    });
    tableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    tableView->rowHeight = sdk::TableView::automaticDimension;
    tableView->estimatedRowHeight = 140;
    // Rows are not selectable; what a row reports comes through its cell's delegate instead.
    tableView->allowsSelection = false;
    tableView->bounces = false;
    tableView->translatesAutoresizingMaskIntoConstraints = false;
    tableView->accessibilityIdentifier = "tableView";
    // Kept as a member because layoutSubviews rewrites its constant. The starting 140 equals the
    // estimated height, so the table begins one estimated row tall.
    tableViewHeight = tableView->heightAnchor().constraintEqualToConstant(140);
    sdk::Constraint::activate({tableViewHeight});
    moreResultsButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::outlined, VizDS::ui::VizButton::Height::medium,
                                                               VizDS::AvailableTheme::onPrimary, 0);
    moreResultsButton->configure(localizedShowcase("autocompleteMoreResults"));
    // The view owns the button and the button owns this action, so a strong capture would keep
    // both alive forever.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    moreResultsButton->addAction(
        [weak](sdk::Control&) {
            if (auto view = std::static_pointer_cast<AutocompleteView>(weak.lock())) view->moreResultsButtonTap();
        },
        sdk::ControlEvent::touchUpInside);
    moreResultsButton->translatesAutoresizingMaskIntoConstraints = false;
    moreResultsButton->accessibilityIdentifier = "moreResultsButton";
    keyboardSpace = std::make_shared<sdk::View>();
    keyboardSpace->translatesAutoresizingMaskIntoConstraints = false;

    addSubview(contentStackView);
    contentStackView->addArrangedSubview(tableView);
    contentStackView->addArrangedSubview(moreResultsButton);
    contentStackView->addArrangedSubview(keyboardSpace);
    sdk::Constraint::activate({
        contentStackView->topAnchor().constraintEqualTo(topAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(rightAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        keyboardSpace->heightAnchor().constraintEqualToConstant(300),
    });
    // Both stay hidden until the owner has suggestions to show and reveals them.
    tableView->setHidden(true);
    moreResultsButton->setHidden(true);
}

void AutocompleteView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // The layoutIfNeeded calls below can re-enter this method, and so can a row appearing during
    // sizing. The flag makes the inner call stop after the base layout instead of starting a
    // second sizing loop.
    if (sizing_) return;
    sizing_ = true;
    layoutIfNeeded();
    // Rows below the list's current height are laid out only once it grows: grow until all are.
    for (int pass = 0; tableViewHeight && pass < 8; ++pass) {
        // Sums the current row heights. For instance, if three rows first measure 150, 140 and
        // 140, the constant becomes 430; if the next pass measures 150 for each, it becomes 450,
        // and the pass after that finds no change and stops. With no rows the height becomes 0.
        // Eight passes is the limit if the heights never settle.
        double height = 0;
        for (int row = 0; row < tableView->numberOfRows(0); ++row) height += tableView->rectForRow({0, row}).size.height;
        if (tableViewHeight->constant == height) break;
        tableViewHeight->constant = height;
        setNeedsLayout();
        layoutIfNeeded();
    }
    sizing_ = false;
}

// Data that was never set counts as no rows.
int AutocompleteView::numberOfRowsInSection(sdk::TableView&, int) { return data ? static_cast<int>(data->size()) : 0; }

std::shared_ptr<sdk::TableViewCell> AutocompleteView::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(cellIdentifier, indexPath);
    auto row = std::dynamic_pointer_cast<AutocompleteProductCell>(cell);
    // The row is checked against `data` again here, so a request past its end gets the dequeued
    // cell back without being configured.
    if (row && data && indexPath.row < static_cast<int>(data->size())) {
        row->delegate = std::static_pointer_cast<AutocompleteProductCellDelegate>(std::static_pointer_cast<AutocompleteView>(shared_from_this()));
        row->configure((*data)[static_cast<std::size_t>(indexPath.row)], indexPath.row, VizDS::AvailableTheme::neutral);
    }
    return cell;
}

void AutocompleteView::willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) { setNeedsLayout(); }

// Passes the cell's request on unchanged. If the delegate is gone, the request is dropped.
void AutocompleteView::addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) {
    if (auto d = delegate.lock()) d->addToBasket(card, quantity, index);
}

void AutocompleteView::moreResultsButtonTap() {
    if (auto d = delegate.lock()) d->didTapMoreResults();
    // Logged whether or not a delegate was there to receive the tap.
    VirazEdad::AnalyticsProvider::shared().logEvent("view_content", {{"content_type", std::string("showcase - autosuggest - see all results")},
                                                                     {"category", std::string("autosuggest")},
                                                                     {"action", std::string("select see all result")}});
}

void AutocompleteView::update(const AutocompleteModels::ViewModel::Card& card, std::int64_t index) {
    if (!data || index < 0 || index >= static_cast<std::int64_t>(data->size())) return;
    (*data)[static_cast<std::size_t>(index)] = card;
    // The card is stored first because the reload makes the table ask cellForRowAt, which reads it
    // from `data`.
    tableView->reloadRows({{0, static_cast<int>(index)}}, sdk::TableView::RowAnimation::automatic);
}

}  // namespace VizShowcase
