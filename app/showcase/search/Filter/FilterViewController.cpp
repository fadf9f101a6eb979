// FilterViewController.cpp — the filter sheet's lists, range, counters, reports and closing.
#include "Filter/FilterViewController.h"

#include <algorithm>

#include <VirazEdad/AnalyticsProvider.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Navigation.h>

#include "Filter/UserSession.h"
#include "Foundation/Localization.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase {
namespace zv_filter_view_controller {
namespace {

// Turning off the autoresizing translation matters because these stacks are placed by explicit
// constraints; the constraints derived from their frames would otherwise compete with them.
std::shared_ptr<sdk::StackView> stack(sdk::StackView::Axis axis) {
    auto s = std::make_shared<sdk::StackView>();
    s->axis = axis;
    s->translatesAutoresizingMaskIntoConstraints = false;
    return s;
}

// The line has no height of its own: whoever adds it must constrain it, as setupViews does with a
// height of 1.
std::shared_ptr<sdk::View> line() {
    auto v = std::make_shared<sdk::View>();
    v->setBackgroundColor(VizDS::VizColors::lowEmphasis());
    v->translatesAutoresizingMaskIntoConstraints = false;
    return v;
}

// The title is assigned first and drawn by updateTitle(), the same call updateAccordions makes
// after changing the amount. The toggle's identifier is derived from the accordion's:
// "linesAccordion" gives "linesAccordion.toggle".
std::shared_ptr<Accordion> accordion(const char* titleKey, const char* identifier, const std::shared_ptr<sdk::View>& body) {
    auto a = Accordion::make();
    a->title = localizedShowcase(titleKey);
    a->updateTitle();
    a->setBody(body);
    a->accessibilityIdentifier = identifier;
    a->toggleButton->accessibilityIdentifier = std::string(identifier) + ".toggle";
    return a;
}

// Puts the separator before an id only once something has been written, so {"a", "b"} gives "a|b",
// a single id stands alone and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) out += (out.empty() ? "" : "|") + id;
    return out;
}

}  // namespace
}  // namespace zv_filter_view_controller

// ---- FilterCell ----

FilterCell::FilterCell(Style style, const std::string& reuseIdentifier) : sdk::TableViewCell(style, reuseIdentifier) {}

// Cells must come from here and not from the constructor alone: build() creates the label and
// checkbox that cellForRowAt and setSelected work on.
std::shared_ptr<FilterCell> FilterCell::make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<FilterCell>(Style::defaultStyle, reuseIdentifier);
    cell->build();
    return cell;
}

void FilterCell::build() {
    // Read when the cell is built, so a theme stored later does not reach cells that already
    // exist. FilterViewController::present stores it before the sheet is made.
    theme = UserSession::shared().filterTheme;
    selectionStyle = SelectionStyle::none;
    contentStackView = zv_filter_view_controller::stack(sdk::StackView::Axis::horizontal);
    contentStackView->setBackgroundColor(VizDS::VizColors::background());
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->layoutMargins = sdk::EdgeInsets{4, 0, 4, 0};
    filterCheckbox = std::make_shared<VizDS::ui::VizCheckbox>(theme);
    // The checkbox only mirrors the row's state. With its own touches off, a tap on it counts as a
    // tap on the row, and the table's selection stays the one source of changes.
    filterCheckbox->isUserInteractionEnabled = false;
    filterCheckbox->translatesAutoresizingMaskIntoConstraints = false;
    filterLabel = std::make_shared<sdk::Label>();
    filterLabel->font = VizDS::VizFonts::font(8, 0);
    filterLabel->textColor = VizDS::VizColors::highEmphasis();
    filterLabel->accessibilityIdentifier = "filterLabel";
    auto content = contentView();
    content->addSubview(contentStackView);
    contentStackView->addArrangedSubview(filterCheckbox);
    contentStackView->addArrangedSubview(filterLabel);
    // An empty view at the end takes the spare width, so the checkbox and label stay together at
    // the left.
    contentStackView->addArrangedSubview(std::make_shared<sdk::View>());
    sdk::Constraint::activate({
        contentStackView->topAnchor().constraintEqualTo(content->topAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(content->leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(content->rightAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        filterCheckbox->widthAnchor().constraintEqualToConstant(40),
        filterCheckbox->heightAnchor().constraintEqualToConstant(40),
    });
}

// Carries the table's selection over to the checkbox, which is the visible sign of it since
// selectionStyle is none. Before build() there is no checkbox, and only the base class is told.
void FilterCell::setSelected(bool selected, bool animated) {
    sdk::TableViewCell::setSelected(selected, animated);
    if (filterCheckbox) filterCheckbox->setSelected(selected);
}

// ---- FilterOptionsList ----

std::shared_ptr<FilterOptionsList> FilterOptionsList::make() {
    // Two steps, because setupViews calls shared_from_this(), which works only once a shared_ptr
    // owns the list; the constructor is too early for it.
    auto list = std::make_shared<FilterOptionsList>();
    list->setupViews();
    return list;
}

void FilterOptionsList::setupViews() {
    setBackgroundColor(sdk::Color::black().withAlphaComponent(0.5));
    contentTableView = std::make_shared<sdk::TableView>();
    auto self = std::static_pointer_cast<FilterOptionsList>(shared_from_this());
    contentTableView->setDataSource(self);
    contentTableView->setDelegate(self);
    contentTableView->registerCell(FilterCell::identifier, [](const std::string& id) { return FilterCell::make(id); });
    contentTableView->bounces = false;
    contentTableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    // With multiple selection a second tap on a chosen row arrives as a deselection, so
    // didSelectRowAt and didDeselectRowAt can keep selectedOptions by adding and removing.
    contentTableView->allowsMultipleSelection = true;
    contentTableView->rowHeight = sdk::TableView::automaticDimension;
    contentTableView->estimatedRowHeight = FilterCell::cellHeight;
    contentTableView->accessibilityIdentifier = "contentTableView";
    contentTableView->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(contentTableView);
    // 100 is only a starting height; layoutSubviews replaces it with the height of the rows. As
    // the table is pinned to all four edges, this constraint also sets the height of the list
    // itself.
    tableViewHeight = contentTableView->heightAnchor().constraintEqualToConstant(100);
    sdk::Constraint::activate({
        tableViewHeight,
        contentTableView->topAnchor().constraintEqualTo(topAnchor()),
        contentTableView->leftAnchor().constraintEqualTo(leftAnchor()),
        contentTableView->rightAnchor().constraintEqualTo(rightAnchor()),
        contentTableView->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

// The two arguments must agree: the rows are ticked from each model's own selected flag, while
// selected seeds the ids that later taps add to or remove from. Passing no rows empties the table.
// The height returns to its starting value and the requested layout pass measures the new rows.
void FilterOptionsList::configure(std::optional<std::vector<FilterDataModel>> rows, std::vector<std::string> selected) {
    data = std::move(rows);
    selectedOptions = std::move(selected);
    tableViewHeight->constant = 100;
    contentTableView->reloadData();
    setNeedsLayout();
}

// Makes the table as tall as all its rows together, so that it does not scroll itself and the
// sheet's scroll view does the scrolling. It lays out first, adds up the row heights, then changes
// the constraint and lays out again.
void FilterOptionsList::layoutSubviews() {
    sdk::View::layoutSubviews();
    // layoutIfNeeded() below can lead back into this method; the flag ends the nested call at once
    // and keeps the measuring from recursing.
    if (sizing_) return;
    sizing_ = true;
    layoutIfNeeded();
    double height = 0;
    const int rows = contentTableView->numberOfRows(0);
    for (int row = 0; row < rows; ++row) height += contentTableView->rectForRow({0, row}).size.height;
    // Rows not laid out yet (the list was folded away) take their least height.
    if (height <= 0) height = rows * FilterCell::cellHeight;
    // The constraint is touched only when the sum differs. Asking for another pass unconditionally
    // would make each layout request the next one. Three measured rows of 48 give 144; the
    // following pass finds 144 again and stops there.
    if (tableViewHeight->constant != height) {
        tableViewHeight->constant = height;
        setNeedsLayout();
    }
    layoutIfNeeded();
    sizing_ = false;
}

int FilterOptionsList::numberOfRowsInSection(sdk::TableView&, int) { return data ? static_cast<int>(data->size()) : 0; }

// Fills a reused cell for one row. A cell of another type, missing data or a row past the end
// returns the cell as dequeued, without reading the data out of range.
std::shared_ptr<sdk::TableViewCell> FilterOptionsList::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(FilterCell::identifier, indexPath);
    auto row = std::dynamic_pointer_cast<FilterCell>(cell);
    if (!row || !data || indexPath.row >= static_cast<int>(data->size())) return cell;
    const auto& model = (*data)[static_cast<std::size_t>(indexPath.row)];
    // A row without a name gets an empty text rather than being skipped, since a reused cell would
    // otherwise go on showing the name of its former row.
    row->filterLabel->setText(model.name && model.name->text ? *model.name->text : std::string());
    // Both calls are needed: selectRow makes the table count the row as selected, so that
    // clearAllButtonTap finds it among the selected paths, and setSelected ticks the checkbox of
    // this cell, which is not yet on show.
    if (model.selected) {
        table.selectRow(indexPath, false);
        row->setSelected(true);
    }
    return cell;
}

// A row about to appear may turn out taller or shorter than its estimate, so the list asks to be
// measured again in layoutSubviews.
void FilterOptionsList::willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) { setNeedsLayout(); }

// Appends the row's id and hands the delegate the whole selection, not just the change. The ids
// are therefore in the order of tapping: "b" and then "a" gives {"b", "a"}. A row without an id
// cannot be filtered by, so it reports nothing.
void FilterOptionsList::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    if (!data || indexPath.row >= static_cast<int>(data->size())) return;
    const auto& id = (*data)[static_cast<std::size_t>(indexPath.row)].id;
    if (!id) return;
    selectedOptions.push_back(*id);
    if (auto d = delegate.lock()) d->filterOptionsList(*this, selectedOptions);
}

void FilterOptionsList::didDeselectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    if (data && indexPath.row < static_cast<int>(data->size())) {
        // Removes every entry equal to the id, so an id that got into the list twice does not
        // survive the deselection.
        if (const auto& id = (*data)[static_cast<std::size_t>(indexPath.row)].id)
            std::erase(selectedOptions, *id);
    }
    if (auto d = delegate.lock()) d->filterOptionsList(*this, selectedOptions);
}

// ---- FilterView ----

std::shared_ptr<FilterView> FilterView::make() {
    auto view = std::make_shared<FilterView>();
    // The order counts: setupViews needs the shared_ptr to exist, and it creates the two bottom
    // constraints that the keyboard observer started next will move.
    view->setupViews();
    std::weak_ptr<FilterView> weak = view;
    // The observer holds the view weakly, so a running observation does not keep a closed sheet
    // alive. The tokens are stored for the destructor to unregister.
    view->keyboardTokens_ = sdk::Keyboard::observeFrame([weak](std::optional<sdk::Rect> keys) {
        if (auto self = weak.lock()) self->keyboardFrameChanged(keys);
    });
    return view;
}

// Builds the sheet from top to bottom: header, scrolling body with three accordions, footer with
// the clear button. The loading overlay is created here too but stays out of the view tree until
// showLoading. It must run once, on a view already owned by a shared_ptr.
void FilterView::setupViews() {
    using namespace zv_filter_view_controller;
    using Axis = sdk::StackView::Axis;
    theme = UserSession::shared().filterTheme;
    setBackgroundColor(sdk::Color::black().withAlphaComponent(0.5));
    // The button and gesture closures capture this weak pointer. The view owns those controls, so
    // a strong capture would form a cycle and the view would never be destroyed.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    auto self = std::static_pointer_cast<FilterView>(shared_from_this());

    contentStackView = stack(Axis::vertical);
    contentStackView->setBackgroundColor(VizDS::VizColors::background());
    headerStackView = stack(Axis::horizontal);
    headerStackView->spacing = 8;
    headerStackView->isLayoutMarginsRelativeArrangement = true;
    headerStackView->layoutMargins = sdk::EdgeInsets{16, 16, 16, 16};
    headerStackView->setBackgroundColor(VizDS::VizColors::background());
    backButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::VizIconButton::Style::standardDefault, 0);
    backButton->configure(VizDSIcons::getIcon(244));
    backButton->accessibilityIdentifier = "filterBackButton";
    backButton->configure([weak] {
        if (auto view = std::static_pointer_cast<FilterView>(weak.lock()))
            if (auto d = view->delegate.lock()) d->dismissFilter();
    });
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->setText(localizedShowcase("filterTitle"));
    titleLabel->font = VizDS::VizFonts::font(8, 1);
    titleLabel->textColor = VizDS::VizColors::highEmphasis();
    headerStackView->addArrangedSubview(backButton);
    headerStackView->addArrangedSubview(titleLabel);

    bodyStackView = stack(Axis::vertical);
    separator = line();
    scrollView = std::make_shared<sdk::ScrollView>();
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->translatesAutoresizingMaskIntoConstraints = false;
    bodyContentStackView = stack(Axis::vertical);
    categoriesBody = FilterOptionsList::make();
    // This view is the delegate of both lists; filterOptionsList tells them apart by address,
    // which is why categoriesBody and linesBody must remain the very objects wired here.
    categoriesBody->delegate = std::static_pointer_cast<FilterOptionsListDelegate>(self);
    linesBody = FilterOptionsList::make();
    linesBody->delegate = std::static_pointer_cast<FilterOptionsListDelegate>(self);
    // The slider's accent follows the showcase's theme of the moment, whichever screen opened the sheet.
    pointsSlider = RangeSlider::make(showcaseTheme());
    pointsSlider->delegate = std::static_pointer_cast<RangeSliderDelegate>(self);
    pointsBody = stack(Axis::vertical);
    pointsBody->addArrangedSubview(pointsSlider);
    categoriesAccordion = accordion("filterCategoriesTitle", "categoriesAccordion", categoriesBody);
    linesAccordion = accordion("filterLinesTitle", "linesAccordion", linesBody);
    pointsAccordion = accordion("filterPointsTitle", "pointsAccordion", pointsBody);
    bodyContentStackView->addArrangedSubview(categoriesAccordion);
    bodyContentStackView->addArrangedSubview(linesAccordion);
    bodyContentStackView->addArrangedSubview(pointsAccordion);
    scrollView->addSubview(bodyContentStackView);
    bodyStackView->addArrangedSubview(separator);
    bodyStackView->addArrangedSubview(scrollView);

    footerStackView = stack(Axis::vertical);
    footerSeparator = line();
    footerContentStackView = stack(Axis::horizontal);
    footerContentStackView->distribution = sdk::StackView::Distribution::fillEqually;
    footerContentStackView->isLayoutMarginsRelativeArrangement = true;
    footerContentStackView->layoutMargins = sdk::EdgeInsets{16, 16, 16, 16};
    clearAllButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::outlined, VizDS::ui::VizButton::Height::medium, theme, 0);
    clearAllButton->configure(localizedShowcase("filterClearButton"));
    clearAllButton->accessibilityIdentifier = "clearAllButton";
    clearAllButton->addAction(
        [weak](sdk::Control&) {
            if (auto view = std::static_pointer_cast<FilterView>(weak.lock())) view->clearAllButtonTap();
        },
        sdk::ControlEvent::touchUpInside);
    footerContentStackView->addArrangedSubview(clearAllButton);
    footerContentStackView->addArrangedSubview(std::make_shared<sdk::View>());
    footerStackView->addArrangedSubview(footerSeparator);
    footerStackView->addArrangedSubview(footerContentStackView);
    footerStackView->addArrangedSubview(std::make_shared<sdk::View>());

    contentStackView->addArrangedSubview(headerStackView);
    contentStackView->addArrangedSubview(bodyStackView);
    contentStackView->addArrangedSubview(footerStackView);
    // This spacer fills the strip between the footer, which ends at the safe area, and the sheet,
    // which runs to the bottom edge of the view. Without it the two bottom constraints would ask
    // the last arranged view to end in two places.
    contentStackView->addArrangedSubview(std::make_shared<sdk::View>());
    addSubview(contentStackView);

    overlayView = std::make_shared<sdk::View>();
    overlayView->setBackgroundColor(sdk::Color::white(1, 0.4));
    overlayView->translatesAutoresizingMaskIntoConstraints = false;
    overlayView->accessibilityIdentifier = "filterLoadingOverlay";
    progressIndicator = std::make_shared<VizDS::ui::VizProgressIndicatorCircular>(2, false, 16);
    progressIndicator->translatesAutoresizingMaskIntoConstraints = false;

    // The sheet would like to start at the middle of the view, but at priority 250 this gives way
    // to the required minimum height of 480. In a view 800 high the middle leaves only 400, so the
    // top moves up from 400 to 320.
    auto top = contentStackView->topAnchor().constraintEqualTo(centerYAnchor());
    top->priority = 250;
    // A weak pull towards zero height: it gives the accordions' stack no more room than its
    // contents demand, and loses to any stronger constraint.
    auto bodyHeight = bodyContentStackView->heightAnchor().constraintEqualToConstant(0);
    bodyHeight->priority = 250;
    // The accordions show whole while the sheet has room for them, and scroll when it has not.
    auto scrollHeight = scrollView->heightAnchor().constraintEqualTo(bodyContentStackView->heightAnchor());
    scrollHeight->priority = 500;
    // Both bottom constraints are kept as members because keyboardFrameChanged changes their
    // constants. The sheet reaches the view's own edge so that its background runs under the home
    // indicator, while the footer stops above it.
    sheetBottom_ = contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor());
    footerBottom_ = footerStackView->bottomAnchor().constraintEqualTo(safeAreaLayoutGuide()->bottomAnchor());
    sdk::Constraint::activate({
        contentStackView->leftAnchor().constraintEqualTo(safeAreaLayoutGuide()->leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(safeAreaLayoutGuide()->rightAnchor()),
        sheetBottom_,
        top,
        contentStackView->heightAnchor().constraintGreaterThanOrEqualToConstant(480),
        footerBottom_,
        separator->heightAnchor().constraintEqualToConstant(1),
        footerSeparator->heightAnchor().constraintEqualToConstant(1),
        bodyContentStackView->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        bodyContentStackView->leftAnchor().constraintEqualTo(scrollView->leftAnchor()),
        bodyContentStackView->rightAnchor().constraintEqualTo(scrollView->rightAnchor()),
        bodyContentStackView->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        bodyContentStackView->widthAnchor().constraintEqualTo(scrollView->widthAnchor()),
        bodyHeight,
        scrollHeight,
    });
    // The recognizer covers the whole view, sheet included, so handleTap has to sort out where a
    // tap fell.
    backgroundTap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer& g) {
        if (auto view = std::static_pointer_cast<FilterView>(weak.lock())) view->handleTap(g);
    });
    addGestureRecognizer(backgroundTap);
    // Gives the titles their first counts and, with nothing chosen yet, disables the clear button.
    updateAccordions();
}

// Ends the keyboard observation begun in make(), whose registrations live in the shared
// notification center and not in this view.
FilterView::~FilterView() {
    for (const auto& token : keyboardTokens_) sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

// Lifts the sheet by the part of the view the keyboard covers. With the view ending at 800, the
// keyboard starting at 500 and an inset of 34, covered is 300: the sheet moves by -300 and the
// footer by -266 from the safe area's 766, so both end at 500. No keyboard means covered is 0 and
// both return to their places.
void FilterView::keyboardFrameChanged(const std::optional<sdk::Rect>& keyboard) {
    if (!sheetBottom_ || !footerBottom_) return;
    double covered = 0;
    if (keyboard) {
        // The keyboard's frame is compared with the view's frame in window coordinates, since the
        // view need not start at the window's origin. Outside a window there is nothing to convert
        // to, and the plain frame serves.
        const auto onScreen = window() ? convert(bounds(), nullptr) : frame();
        covered = std::max(0.0, onScreen.maxY() - keyboard->minY());
    }
    // The footer keeps the home indicator's inset under it only while nothing stands there.
    const double inset = safeAreaInsets().bottom;
    sheetBottom_->constant = -covered;
    // Clamped at zero: when the keyboard covers less than the inset, say 20 of 34, the footer is
    // already clear of it and must not move down.
    footerBottom_->constant = -std::max(0.0, covered - inset);
    setNeedsLayout();
    layoutIfNeeded();
}

// Takes a fresh model, on appearing or after a reload, and ends the loading state. Parts the model
// leaves out keep their present state: a missing categories or lines entry changes neither the
// choice nor the rows. The points are the exception: whenever filterOptions is present they are
// replaced, even by nothing.
void FilterView::configure(const FilterViewModel& model) {
    viewModel = model;
    hideLoading();
    if (model.filterOptions) {
        if (model.filterOptions->productCategories) selectedCategories = *model.filterOptions->productCategories;
        if (model.filterOptions->productLines) selectedLines = *model.filterOptions->productLines;
        pointsData = model.filterOptions->points;
    }
    if (model.categories) categoriesBody->configure(model.categories, selectedCategories);
    if (model.lines) linesBody->configure(model.lines, selectedLines);
    // Comes last because the counts are taken from the selections set above.
    updateAccordions();
}

// Covers the whole sheet while the results reload. The superview check makes repeated calls
// harmless: a second change during a reload adds neither a second set of constraints nor another
// start of the animation.
void FilterView::showLoading() {
    if (overlayView->superview()) return;
    addSubview(overlayView);
    overlayView->addSubview(progressIndicator);
    sdk::Constraint::activate({
        overlayView->topAnchor().constraintEqualTo(topAnchor()),
        overlayView->leftAnchor().constraintEqualTo(leftAnchor()),
        overlayView->rightAnchor().constraintEqualTo(rightAnchor()),
        overlayView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        progressIndicator->centerXAnchor().constraintEqualTo(overlayView->centerXAnchor()),
        progressIndicator->centerYAnchor().constraintEqualTo(overlayView->centerYAnchor()),
    });
    progressIndicator->startAnimating();
}

// Also runs with no overlay up, as on the first configure. Taking the overlay out of the tree is
// what lets the next showLoading pass its superview check.
void FilterView::hideLoading() {
    progressIndicator->stopAnimating();
    progressIndicator->removeFromSuperview();
    overlayView->removeFromSuperview();
}

// The counts are the number of chosen ids, except for the points, where a range counts as one
// whatever its width. Two categories, one line and a range give 2, 1 and 1. The clear button is
// enabled as soon as one of them is above zero.
void FilterView::updateAccordions() {
    categoriesAccordion->amount = static_cast<std::int64_t>(selectedCategories.size());
    categoriesAccordion->updateTitle();
    linesAccordion->amount = static_cast<std::int64_t>(selectedLines.size());
    linesAccordion->updateTitle();
    pointsAccordion->amount = pointsData ? 1 : 0;
    pointsAccordion->updateTitle();
    clearAllButton->setEnabled(categoriesAccordion->amount > 0 || linesAccordion->amount > 0 || pointsAccordion->amount > 0);
}

// Sends the full state of all three filters, so the selected members must be up to date before the
// call. The overlay goes up before the delegate is asked: if the delegate answers at once through
// configure, hideLoading then has an overlay to remove, whereas showing it afterwards would leave
// it standing.
void FilterView::sendFilterOptions() {
    showLoading();
    updateAccordions();
    auto d = delegate.lock();
    // Mend: a change that starts no reload (nobody presents the sheet, or nothing was searched)
    // has nothing to wait for; the overlay goes at once instead of covering the sheet until it closes.
    if (!d || !d->didUpdate(FilterOptions{selectedCategories, selectedLines, pointsData})) hideLoading();
}

// Receives the changes of both lists. The selection is stored before sendFilterOptions, which
// reads it from the members rather than from an argument.
void FilterView::filterOptionsList(FilterOptionsList& list, const std::vector<std::string>& selection) {
    std::string title;
    if (&list == categoriesBody.get()) {
        selectedCategories = selection;
        title = localizedShowcase("filterCategoriesTitle");
    } else if (&list == linesBody.get()) {
        selectedLines = selection;
        title = localizedShowcase("filterLinesTitle");
    }
    sendFilterOptions();
    logFilterSelection(title, zv_filter_view_controller::joined(selection));
}

// Any report from the slider turns the range into a filter, even one that spans the slider from
// end to end; only clearing, or a model whose options carry no points, takes it away. A range of
// 100 to 500 is logged as "100|500".
void FilterView::rangeSliderDidChange(std::int64_t min, std::int64_t max) {
    pointsData = PointsData{min, max};
    sendFilterOptions();
    logFilterSelection(localizedShowcase("filterPointsTitle"), std::to_string(min) + "|" + std::to_string(max));
}

// Resets the choice in each place that keeps it: the members sent to the delegate, the ids held by
// the lists, the ticks in the tables and the slider's handles. The members are emptied first, so
// updateAccordions later counts zero everywhere and disables the button.
void FilterView::clearAllButtonTap() {
    selectedCategories.clear();
    selectedLines.clear();
    pointsData.reset();
    for (const auto& list : {categoriesBody, linesBody}) {
        // The list appends to its own copy of the ids, so leaving that copy filled would bring the
        // cleared ones back with the next tap.
        list->selectedOptions.clear();
        std::weak_ptr<sdk::TableView> table = list->contentTableView;
        for (const auto& path : list->contentTableView->indexPathsForSelectedRows()) {
            // The deselection is queued on the main queue and runs after this method has returned.
            // The block holds the table weakly, so it does nothing if the sheet has gone by then,
            // and it carries its own copy of the path.
            sdk::DispatchQueue::main().async([table, path] {
                if (auto t = table.lock()) {
                    t->deselectRow(path, false);
                    // The cell is unticked by hand as well, if the table has one for that path; a
                    // row without a cell has nothing to redraw.
                    if (auto cell = t->cellForRow(path)) cell->setSelected(false);
                }
            });
        }
    }
    // Each end is drawn right after it is set. Moving the handles back does not restore a range
    // filter by itself, as pointsData was already reset above.
    pointsSlider->selectedMin = pointsSlider->minValue();
    pointsSlider->updateValueFields();
    pointsSlider->selectedMax = pointsSlider->maxValue();
    pointsSlider->updateValueFields();
    for (const auto& a : {categoriesAccordion, linesAccordion, pointsAccordion}) {
        a->collapsed = true;
        a->toggle();
    }
    showLoading();
    updateAccordions();
    // No options at all is a different message from empty ones: unticking the last row sends a
    // FilterOptions with empty lists, while clearing sends nullopt.
    auto d = delegate.lock();
    // Mend: as for a change, a clearing that reloads nothing leaves no overlay over the sheet.
    if (!d || !d->didUpdate(std::nullopt)) hideLoading();
    VirazEdad::AnalyticsProvider::shared().logEvent("select_clear_filter", {{"content_type", std::string("showcase - filter - select clear filter")},
                                                                            {"category", std::string("filter")},
                                                                            {"action", std::string("select clear filter")}});
}

void FilterView::handleTap(sdk::GestureRecognizer& recognizer) {
    // Taps on the content never close the sheet.
    if (contentStackView->frame().contains(recognizer.location())) return;
    if (auto d = delegate.lock()) d->dismissFilter();
}

// The title arrives already localized and goes into both content_type and label. A title "Lines"
// with the value "a|b" gives the label "Lines - a|b".
void FilterView::logFilterSelection(const std::string& title, const std::string& value) {
    VirazEdad::AnalyticsProvider::shared().logEvent("select_content", {{"content_type", "filter - " + title + " - " + value},
                                                                       {"category", std::string("showcase")},
                                                                       {"action", std::string("filter")},
                                                                       {"label", title + " - " + value}});
}

// ---- FilterViewController ----

std::shared_ptr<FilterViewController> FilterViewController::make() {
    auto controller = std::make_shared<FilterViewController>();
    // The view is made together with the controller and not on loading, so filterView can be used
    // before the sheet is shown.
    controller->filterView = FilterView::make();
    return controller;
}

// Opens the sheet over the presenter's navigation controller and returns it, or returns nullptr
// when the presenter is gone or stands in no navigation controller. Callers must check the result
// before using the sheet.
std::shared_ptr<FilterViewController> FilterViewController::present(const std::weak_ptr<sdk::ViewController>& presenting,
                                                                    const std::optional<FilterViewModel>& viewModel,
                                                                    VizDS::AvailableTheme theme,
                                                                    const std::weak_ptr<FilterViewControllerDelegate>& delegate) {
    // Has to precede make(): FilterView::setupViews and FilterCell::build read the theme from the
    // session while they build their controls.
    UserSession::shared().filterTheme = theme;
    auto controller = presenting.lock();
    auto navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation) return nullptr;
    auto sheet = make();
    // Over full screen keeps the screen below in place, so it shows through the half-transparent
    // background around the sheet.
    sheet->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    sheet->delegate = delegate;
    // Set before presenting, because viewWillAppear reads it to fill the sheet.
    sheet->viewModel = viewModel;
    navigation->present(sheet, true);
    return sheet;
}

// Wires the view's events to this controller, which closes the sheet or passes filter changes on
// to its own delegate. Until then the view has no delegate and its changes go nowhere.
void FilterViewController::loadView() {
    setView(filterView);
    filterView->delegate = std::static_pointer_cast<FilterViewDelegate>(std::static_pointer_cast<FilterViewController>(shared_from_this()));
}

void FilterViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    if (viewModel) filterView->configure(*viewModel);
}

// The slider is configured here rather than with the lists in viewWillAppear: the view is on
// screen by now, and layoutIfNeeded() settles its size before the range and handles are set. The
// points come from the model the view last received, and without them the slider is left as it is.
void FilterViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    if (!filterView->viewModel || !filterView->viewModel->points) return;
    const auto& points = *filterView->viewModel->points;
    view()->layoutIfNeeded();
    filterView->pointsSlider->configure(points.min, points.max, points.selectedMin, points.selectedMax);
}

void FilterViewController::dismissFilter() { dismiss(true); }

// The result tells FilterView whether a reload is under way. True keeps the overlay up until a new
// model arrives through configure; false, which is also the answer when the delegate is gone,
// makes the view remove it at once.
bool FilterViewController::didUpdate(const std::optional<FilterOptions>& filterOptions) {
    auto d = delegate.lock();
    return d && d->filterViewController(*this, filterOptions);
}

}  // namespace VizShowcase
