// SortOptionsViewController.cpp — the sort sheet's rows, choosing and closing.
#include "Sort/SortOptionsViewController.h"

#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/VizSessionManager.h>
#include <VizDS/VizDS.h>
#include <sdk/ui/Navigation.h>

#include "Foundation/Localization.h"

namespace VizShowcase {

// Shows a sheet of sort orders at the bottom of the screen, one radio-button row per order, and
// passes the chosen one back. The controller copies its view model into the view in viewDidLoad,
// so the model has to be set before the view loads. From there the table asks the view for rows,
// and a tap travels from table to view to controller, which tells its own delegate and then
// dismisses. Layout keeps the table exactly as tall as its rows, so the sheet grows with the
// number of orders.
SortOptionsCell::SortOptionsCell(Style style, const std::string& reuseIdentifier) : sdk::TableViewCell(style, reuseIdentifier) {}

std::shared_ptr<SortOptionsCell> SortOptionsCell::make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<SortOptionsCell>(Style::defaultStyle, reuseIdentifier);
    cell->build();
    return cell;
}

void SortOptionsCell::build() {
    // The table's own highlight is off, so the radio button is what shows that a row is selected.
    selectionStyle = SelectionStyle::none;
    contentStackView = std::make_shared<sdk::StackView>();
    contentStackView->axis = sdk::StackView::Axis::horizontal;
    contentStackView->distribution = sdk::StackView::Distribution::fill;
    contentStackView->setBackgroundColor(VizDS::VizColors::surface());
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    sortLabel = std::make_shared<sdk::Label>();
    sortLabel->font = VizDS::VizFonts::font(11, 0);
    sortLabel->textColor = VizDS::VizColors::highEmphasis();
    sortLabel->accessibilityIdentifier = "sortLabel";
    auto content = contentView();
    content->addSubview(contentStackView);
    sdk::Constraint::activate({
        contentStackView->topAnchor().constraintEqualTo(content->topAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(content->leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(content->rightAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        contentStackView->heightAnchor().constraintGreaterThanOrEqualToConstant(cellHeight),
    });
    // The label is not in the stack yet; this call adds both the button and the label.
    replaceRadioButton();
}

// The theme is handed to the button at construction, so a changed theme needs a new button; set
// the theme before calling this. The label is taken out and added again because arranged views
// line up in the order they are added, and the button has to come first.
void SortOptionsCell::replaceRadioButton() {
    if (sortRadioButton) sortRadioButton->removeFromSuperview();
    sortLabel->removeFromSuperview();
    sortRadioButton = std::make_shared<VizDS::ui::VizRadioButton>(theme);
    // With interaction off, a touch on the button counts as a touch on the row and goes through
    // the table's selection.
    sortRadioButton->isUserInteractionEnabled = false;
    // The new button starts from the cell's present state, otherwise replacing it would lose the
    // mark of a selected row.
    sortRadioButton->setSelected(isSelected());
    sortRadioButton->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({sortRadioButton->widthAnchor().constraintEqualToConstant(cellHeight)});
    contentStackView->addArrangedSubview(sortRadioButton);
    contentStackView->addArrangedSubview(sortLabel);
}

void SortOptionsCell::setSelected(bool selected, bool animated) {
    sdk::TableViewCell::setSelected(selected, animated);
    // The button is null until build has run.
    if (sortRadioButton) sortRadioButton->setSelected(selected);
}

void SortOptionsCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    replaceRadioButton();
}

// Setup is kept out of the constructor because it calls shared_from_this, which throws unless a
// shared_ptr already owns the view.
std::shared_ptr<SortOptionsView> SortOptionsView::make() {
    auto view = std::make_shared<SortOptionsView>();
    view->setupViews();
    return view;
}

void SortOptionsView::setupViews() {
    setBackgroundColor(sdk::Color::black().withAlphaComponent(0.5));
    contentStackView = std::make_shared<sdk::StackView>();
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->spacing = 16;
    contentStackView->setBackgroundColor(VizDS::VizColors::surface());
    contentStackView->accessibilityIdentifier = "sortOptionsStackView";
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    headerStackView = std::make_shared<sdk::StackView>();
    headerStackView->axis = sdk::StackView::Axis::horizontal;
    headerStackView->distribution = sdk::StackView::Distribution::fillProportionally;
    headerStackView->isLayoutMarginsRelativeArrangement = true;
    headerStackView->layoutMargins = sdk::EdgeInsets{16, 16, 0, 16};
    headerLabel = std::make_shared<sdk::Label>();
    headerLabel->setText(localizedShowcase("sortOptionsHeader"));
    headerLabel->font = VizDS::VizFonts::font(8, 1);
    headerIcon = std::make_shared<VizDS::ui::VizIconButton>(VizDS::VizIconButton::Style::standardDefault, 1);
    headerIcon->configure(VizDSIcons::getIcon(235));
    headerIcon->accessibilityIdentifier = "sortOptionsCloseButton";
    // The view owns the icon and the recognizer that hold these callbacks, so a strong pointer in
    // them would form a cycle and keep the view alive for good.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    headerIcon->configure([weak] {
        if (auto view = std::static_pointer_cast<SortOptionsView>(weak.lock()))
            if (auto d = view->delegate.lock()) d->didTapClose();
    });
    headerStackView->addArrangedSubview(headerLabel);
    headerStackView->addArrangedSubview(headerIcon);
    separator = std::make_shared<sdk::View>();
    separator->setBackgroundColor(VizDS::VizColors::mediumEmphasis());
    separator->translatesAutoresizingMaskIntoConstraints = false;
    sortOptionsTableView = std::make_shared<sdk::TableView>();
    auto self = std::static_pointer_cast<SortOptionsView>(shared_from_this());
    sortOptionsTableView->setDataSource(self);
    sortOptionsTableView->setDelegate(self);
    sortOptionsTableView->registerCell(SortOptionsCell::identifier, [](const std::string& id) { return SortOptionsCell::make(id); });
    sortOptionsTableView->bounces = false;
    sortOptionsTableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    sortOptionsTableView->rowHeight = sdk::TableView::automaticDimension;
    sortOptionsTableView->estimatedRowHeight = SortOptionsCell::cellHeight;
    sortOptionsTableView->accessibilityIdentifier = "sortOptionsTableView";
    sortOptionsTableView->translatesAutoresizingMaskIntoConstraints = false;
    // The 100 is only a starting height; layoutSubviews replaces it with the sum of the row
    // heights.
    tableHeight = sortOptionsTableView->heightAnchor().constraintEqualToConstant(100);
    sdk::Constraint::activate({tableHeight});
    footer = std::make_shared<sdk::View>();
    footer->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(contentStackView);
    contentStackView->addArrangedSubview(headerStackView);
    contentStackView->addArrangedSubview(separator);
    contentStackView->addArrangedSubview(sortOptionsTableView);
    contentStackView->addArrangedSubview(footer);
    // At priority 250 this zero height yields to the required heights inside the stack, so it
    // pulls the sheet down to its contents instead of fixing its size.
    auto contentHeight = contentStackView->heightAnchor().constraintEqualToConstant(0);
    contentHeight->priority = 250;
    // No top constraint is set: the sheet hangs from the bottom edge and grows upwards. Its sides
    // follow the safe area, but its bottom is the view's own, so the surface colour reaches the
    // edge of the screen.
    sdk::Constraint::activate({
        contentHeight,
        contentStackView->leftAnchor().constraintEqualTo(safeAreaLayoutGuide()->leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(safeAreaLayoutGuide()->rightAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        separator->heightAnchor().constraintEqualToConstant(1),
        footer->heightAnchor().constraintEqualToConstant(30),
    });
    backgroundTap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer& g) {
        if (auto view = std::static_pointer_cast<SortOptionsView>(weak.lock())) view->handleTap(g);
    });
    backgroundTap->delegate = std::static_pointer_cast<sdk::GestureRecognizerDelegate>(self);
    addGestureRecognizer(backgroundTap);
}

// Every tap may begin; handleTap decides afterwards by where it landed.
bool SortOptionsView::gestureRecognizerShouldBegin(sdk::GestureRecognizer&) { return true; }

void SortOptionsView::handleTap(sdk::GestureRecognizer& recognizer) {
    // Taps inside the content are the rows' and the header's.
    if (contentStackView->frame().contains(recognizer.location())) return;
    if (auto d = delegate.lock()) d->didTapClose();
}

// Measures the rows after a first layout, then resizes the table and lays out again. The sizing_
// flag stops the nested layoutIfNeeded calls from starting another measurement. The constant is
// written only when it differs, because asking for a new layout each time would never settle.
// Three rows of 40 move it from 100 to 120, and the next pass finds 120 and changes nothing.
void SortOptionsView::layoutSubviews() {
    sdk::View::layoutSubviews();
    if (sizing_) return;
    sizing_ = true;
    layoutIfNeeded();
    double height = 0;
    for (int row = 0; row < sortOptionsTableView->numberOfRows(0); ++row) height += sortOptionsTableView->rectForRow({0, row}).size.height;
    if (tableHeight && tableHeight->constant != height) {
        tableHeight->constant = height;
        setNeedsLayout();
    }
    layoutIfNeeded();
    sizing_ = false;
}

// Without a view model the table is simply empty.
int SortOptionsView::numberOfRowsInSection(sdk::TableView&, int) { return viewModel ? static_cast<int>(viewModel->sortOptions.size()) : 0; }

std::shared_ptr<sdk::TableViewCell> SortOptionsView::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(SortOptionsCell::identifier, indexPath);
    auto row = std::dynamic_pointer_cast<SortOptionsCell>(cell);
    if (!row || !viewModel || indexPath.row >= static_cast<int>(viewModel->sortOptions.size())) return cell;
    const auto& option = viewModel->sortOptions[static_cast<std::size_t>(indexPath.row)];
    // The theme has to be in place before replaceRadioButton below, which builds the button from
    // it.
    row->theme = viewModel->theme;
    row->sortOption = option;
    row->sortLabel->setText(option.label.text.value_or(""));
    row->sortLabel->setHidden(option.label.isHidden);
    row->replaceRadioButton();
    // The table is told so that its own selection matches the model, and the row is marked
    // directly as well, since it has not been returned to the table yet.
    if (option.selected) {
        table.selectRow(indexPath, false);
        row->setSelected(true);
    }
    return cell;
}

// Rows are first reckoned at the estimated height, so the table is measured again once a real cell
// is about to appear.
void SortOptionsView::willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) { setNeedsLayout(); }

void SortOptionsView::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    if (!viewModel || indexPath.row >= static_cast<int>(viewModel->sortOptions.size())) return;
    // A copy, not a reference: the delegate call below runs other code and starts the dismissal,
    // and the label is still read from the option afterwards.
    const auto option = viewModel->sortOptions[static_cast<std::size_t>(indexPath.row)];
    if (auto d = delegate.lock()) d->didSelect(option);
    const std::string label = option.label.text.value_or("");
    VirazEdad::AnalyticsProvider::shared().logEvent("select_content", {{"content_type", "showcase ordernation - " + label},
                                                                       {"category", std::string("showcase")},
                                                                       {"action", std::string("order")},
                                                                       {"label", label}});
}

std::shared_ptr<SortOptionsViewController> SortOptionsViewController::make() { return std::make_shared<SortOptionsViewController>(); }

std::shared_ptr<SortOptionsViewController> SortOptionsViewController::present(
    const std::weak_ptr<sdk::ViewController>& presenting, const std::vector<SortOptionsModels::ViewModel::SortOption>& options,
    VizDS::AvailableTheme theme, const std::weak_ptr<SortOptionsViewControllerDelegate>& delegate) {
    auto controller = presenting.lock();
    if (!controller) return nullptr;
    auto navigation = controller->navigationController();
    if (!navigation) return nullptr;
    auto sheet = make();
    sheet->delegate = delegate;
    // Set before presenting, because viewDidLoad reads the model when the view loads.
    sheet->viewModel = SortOptionsModels::ViewModel{options, theme};
    // This style leaves the presenting screen in place underneath, so it shows through the view's
    // half-transparent black.
    sheet->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    navigation->present(sheet, true);
    return sheet;
}

void SortOptionsViewController::loadView() {
    sortOptionsView = SortOptionsView::make();
    setView(sortOptionsView);
}

void SortOptionsViewController::viewDidLoad() {
    if (viewModel) sortOptionsView->viewModel = viewModel;
    // The reload comes after the model is handed over, so that the row count and the cells are
    // taken from it.
    sortOptionsView->sortOptionsTableView->reloadData();
    sortOptionsView->delegate = std::static_pointer_cast<SortOptionsViewDelegate>(
        std::static_pointer_cast<SortOptionsViewController>(shared_from_this()));
}

// The choice is reported before the sheet starts to close, and without comparing it with the order
// already in force. If the delegate is gone, the sheet still closes.
void SortOptionsViewController::didSelect(const SortOptionsModels::ViewModel::SortOption& option) {
    if (auto d = delegate.lock()) d->sortOptionsViewController(*this, option);
    dismiss(true);
}

// Closing this way reports no order, so the presenting screen keeps the one it has.
void SortOptionsViewController::didTapClose() { dismiss(true); }

}  // namespace VizShowcase
