// SearchHistoryView.cpp — the recent terms' rows and clear link.
#include "Views/SearchHistoryView.h"

#include <VirazEdad/AnalyticsProvider.h>
#include <VizDS/VizDS.h>

#include "Foundation/Localization.h"

namespace VizShowcase {

// Builds and runs the list of recent search terms: a title, a table with one row a term, and a
// link that clears the history. The table asks the view for its row count and cells, which are
// read from the optional term list at that moment. Taps on a row or on the link go first to the
// weakly held delegate and then to analytics. Layout closes the loop: the table's height
// constraint follows its measured content, and each displayed cell asks for another pass.
SearchHistoryCell::SearchHistoryCell(Style style, const std::string& reuseIdentifier) : sdk::TableViewCell(style, reuseIdentifier) {}

// Construction takes two steps: the constructor leaves the subview pointers null and build() fills
// them. Cells have to come from here, because cellForRowAt writes to termLabel without a null
// check.
std::shared_ptr<SearchHistoryCell> SearchHistoryCell::make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<SearchHistoryCell>(Style::defaultStyle, reuseIdentifier);
    cell->build();
    return cell;
}

void SearchHistoryCell::build() {
    contentStackView = std::make_shared<sdk::StackView>();
    contentStackView->axis = sdk::StackView::Axis::horizontal;
    contentStackView->spacing = 20;
    contentStackView->setBackgroundColor(VizDS::VizColors::background());
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    iconView = std::make_shared<VizDS::ui::IconView>(18, std::string("outlined-action-history"));
    iconView->setTintColor(VizDS::VizColors::highEmphasis());
    iconView->translatesAutoresizingMaskIntoConstraints = false;
    termLabel = std::make_shared<sdk::Label>();
    termLabel->font = VizDS::VizFonts::font(9, 0);
    termLabel->translatesAutoresizingMaskIntoConstraints = false;
    auto content = contentView();
    content->addSubview(contentStackView);
    contentStackView->addArrangedSubview(iconView);
    contentStackView->addArrangedSubview(termLabel);
    // The stack view is pinned to all four edges and both it and the content view are fixed at 26,
    // so the row gets its height from these constraints and not from the length of the term.
    sdk::Constraint::activate({
        contentStackView->topAnchor().constraintEqualTo(content->topAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(content->leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(content->rightAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        contentStackView->heightAnchor().constraintEqualToConstant(26),
        content->heightAnchor().constraintEqualToConstant(26),
        iconView->widthAnchor().constraintEqualToConstant(18),
    });
}

// The animation flag is ignored, so the colour changes at once.
void SearchHistoryCell::setSelected(bool selected, bool) {
    contentView()->setBackgroundColor(selected ? VizDS::VizColors::background() : sdk::Color::clear());
}

// setupViews() calls shared_from_this(), which works only once a shared_ptr owns the object. That
// is why the setup runs here and not in a constructor, and why a view made without this function
// stays empty.
std::shared_ptr<SearchHistoryView> SearchHistoryView::make() {
    auto view = std::make_shared<SearchHistoryView>();
    view->setupViews();
    return view;
}

void SearchHistoryView::setupViews() {
    contentStackView = std::make_shared<sdk::StackView>();
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->spacing = 10;
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->layoutMargins = sdk::EdgeInsets{0, 20, 0, 20};
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    titleStackView = std::make_shared<sdk::StackView>();
    titleStackView->isLayoutMarginsRelativeArrangement = true;
    titleStackView->layoutMargins = sdk::EdgeInsets{0, 0, 16, 0};
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->font = VizDS::VizFonts::font(8, 1);
    titleLabel->setText(localizedShowcase("searchHistoryTitle"));
    titleStackView->addArrangedSubview(titleLabel);

    searchHistoryTable = std::make_shared<sdk::TableView>();
    auto self = std::static_pointer_cast<SearchHistoryView>(shared_from_this());
    searchHistoryTable->setDelegate(self);
    searchHistoryTable->setDataSource(self);
    // The factory goes through SearchHistoryCell::make, so cells the table creates on dequeue
    // already have their label and icon.
    searchHistoryTable->registerCell(SearchHistoryCell::identifier, [](const std::string& id) {
        return SearchHistoryCell::make(id);
    });
    searchHistoryTable->allowsSelection = true;
    searchHistoryTable->separatorStyle = sdk::TableView::SeparatorStyle::none;
    // Rows take their height from the cell's own constraints; the estimate below equals the 26
    // those constraints fix, so estimated and measured heights agree.
    searchHistoryTable->rowHeight = sdk::TableView::automaticDimension;
    searchHistoryTable->estimatedRowHeight = 26;
    searchHistoryTable->bounces = false;
    searchHistoryTable->accessibilityIdentifier = "searchHistoryTable";
    searchHistoryTable->setBackgroundColor(VizDS::VizColors::background());
    searchHistoryTable->translatesAutoresizingMaskIntoConstraints = false;
    // The 100 is only a starting height. The constraint is kept in a member because
    // layoutSubviews() rewrites its constant with the table's content height.
    tableHeight = searchHistoryTable->heightAnchor().constraintEqualToConstant(100);
    sdk::Constraint::activate({tableHeight});

    clearSearchHistoryStackView = std::make_shared<sdk::StackView>();
    clearSearchHistoryStackView->axis = sdk::StackView::Axis::horizontal;
    clearSearchHistoryStackView->spacing = 20;
    clearSearchHistoryIcon = std::make_shared<VizDS::ui::IconView>(20, std::string("outlined-action-delete"));
    clearSearchHistoryIcon->translatesAutoresizingMaskIntoConstraints = false;
    clearSearchHistoryButton = std::make_shared<sdk::Button>();
    sdk::TextAttributes link;
    link.font = VizDS::VizFonts::font(8, 0);
    link.foregroundColor = VizDS::VizColors::link();
    link.underlineStyle = 1;
    clearSearchHistoryButton->setAttributedTitle(sdk::AttributedString(localizedShowcase("searchHistoryCleanButton"), link));
    clearSearchHistoryButton->setTintColor(VizDS::VizColors::link());
    clearSearchHistoryButton->accessibilityIdentifier = "clearSearchHistoryButton";
    // The button is owned by this view and stores the action, so a strong pointer captured here
    // would form a cycle and keep the view alive for good.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    clearSearchHistoryButton->addAction(
        [weak](sdk::Control&) {
            // lock() gives null once the view is gone, the cast passes that null on, and the tap
            // then does nothing.
            if (auto view = std::static_pointer_cast<SearchHistoryView>(weak.lock())) view->clearSearchHistoryButtonTap();
        },
        sdk::ControlEvent::touchUpInside);
    clearSearchHistoryStackView->addArrangedSubview(clearSearchHistoryIcon);
    clearSearchHistoryStackView->addArrangedSubview(clearSearchHistoryButton);
    // An empty last item can take up the row's spare width, leaving the icon and the link at their
    // own sizes.
    clearSearchHistoryStackView->addArrangedSubview(std::make_shared<sdk::View>());

    addSubview(contentStackView);
    contentStackView->addArrangedSubview(titleStackView);
    contentStackView->addArrangedSubview(searchHistoryTable);
    contentStackView->addArrangedSubview(clearSearchHistoryStackView);
    sdk::Constraint::activate({
        contentStackView->topAnchor().constraintEqualTo(topAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(rightAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        clearSearchHistoryIcon->widthAnchor().constraintEqualToConstant(18),
    });
}

// Fits the table to its rows. With three terms at 26 each the content height is 78, so the first
// pass moves the constant from 100 to 78 and lays out again; a later pass finds 78 on both sides
// and changes nothing.
void SearchHistoryView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // The layoutIfNeeded() calls below can re-enter this method; the flag makes the nested call
    // stop after the base class's work instead of recursing.
    if (sizing_) return;
    sizing_ = true;
    layoutIfNeeded();
    if (tableHeight) {
        // The table must be laid out before its content size is read, or the height could belong
        // to earlier rows or an earlier width.
        searchHistoryTable->layoutIfNeeded();
        const double height = searchHistoryTable->contentSize().height;
        // Writing only on a difference lets the layout settle, since an unconditional
        // setNeedsLayout() would ask for a new pass every time.
        if (tableHeight->constant != height) {
            tableHeight->constant = height;
            setNeedsLayout();
        }
    }
    // Applies the new height within this same pass, while the flag is still set.
    layoutIfNeeded();
    sizing_ = false;
}

// The section is ignored. A missing list and an empty one both give no rows.
int SearchHistoryView::numberOfRowsInSection(sdk::TableView&, int) { return terms ? static_cast<int>(terms->size()) : 0; }

std::shared_ptr<sdk::TableViewCell> SearchHistoryView::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(SearchHistoryCell::identifier, indexPath);
    // The checks run left to right, so the list is read only when it exists and the index is below
    // its size. If one fails, the cell is returned without new text.
    if (auto row = std::dynamic_pointer_cast<SearchHistoryCell>(cell); row && terms && indexPath.row < static_cast<int>(terms->size())) {
        row->term = (*terms)[static_cast<std::size_t>(indexPath.row)];
        row->termLabel->setText(row->term);
        row->accessibilityIdentifier = "searchHistoryCell";
    }
    if (cell) cell->selectionStyle = sdk::TableViewCell::SelectionStyle::defaultStyle;
    return cell;
}

// A cell about to appear can change the table's content height, so another layout pass is
// requested to measure it again.
void SearchHistoryView::willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) { setNeedsLayout(); }

void SearchHistoryView::didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (!terms || indexPath.row >= static_cast<int>(terms->size())) return;
    // The term is copied because the delegate may replace or clear the list during the call, and
    // the analytics event still needs it afterwards.
    const std::string term = (*terms)[static_cast<std::size_t>(indexPath.row)];
    if (auto d = delegate.lock()) d->searchHistoryViewDidSelect(term);
    VirazEdad::AnalyticsProvider::shared().logEvent("select_search_term_history",
                                                    {{"content_type", std::string("showcase - autosuggest - select search term history")},
                                                     {"search_term", term},
                                                     {"category", std::string("autosuggest")},
                                                     {"action", std::string("select search term history")}});
}

void SearchHistoryView::clearSearchHistoryButtonTap() {
    // The list is dropped before the delegate hears of it, so a delegate that reads the terms in
    // its callback finds none. The event is logged even without a delegate.
    terms.reset();
    if (auto d = delegate.lock()) d->searchHistoryViewDidTapClear();
    VirazEdad::AnalyticsProvider::shared().logEvent("select_clear_search_history",
                                                    {{"content_type", std::string("showcase - autosuggest - clear search history")},
                                                     {"category", std::string("autosuggest")},
                                                     {"action", std::string("select clear search history")}});
}

}  // namespace VizShowcase
