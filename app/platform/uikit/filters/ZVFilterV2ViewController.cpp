// ZVFilterV2ViewController.cpp — the filter list and option list screens and their cells.
#include "platform/uikit/filters/ZVFilterV2ViewController.h"

#include <algorithm>

#include <VizCommon/Reusable.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Navigation.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// MARK: Cells

ZVFilterV2TableViewCell::ZVFilterV2TableViewCell(Style, std::string reuseIdentifier)
    : sdk::TableViewCell(Style::value1, std::move(reuseIdentifier)) {
    // The Style argument is unnamed and ignored: the base is given value1, because that layout has
    // the detail label configure fills with the selection summary.
    selectionStyle = SelectionStyle::none;  // the labels start empty
}

// Blanks both labels, so that configure returning early for want of a filter leaves an empty row
// and not the text of the row shown before.
void ZVFilterV2TableViewCell::prepareForReuse() {
    selectionStyle = SelectionStyle::none;
    textLabel()->setText("");
    detailTextLabel()->setText("");
}

// Reads the viewModel field, so the caller has to assign it first, as cellForRowAt does. Both
// texts are copies made at this moment: a choice made later shows once the row is configured
// again.
void ZVFilterV2TableViewCell::configure() {
    if (!viewModel || !viewModel->filter) return;
    textLabel()->setText(viewModel->filter->name());
    detailTextLabel()->setText(viewModel->filter->selectionSummary());
}

// The switch and the title are created here but join the content view in the first configure call.
// Wiring the switch needs shared_from_this, which cannot be used inside a constructor because no
// shared_ptr owns the cell yet.
ZVFilterV2SwitchTableViewCell::ZVFilterV2SwitchTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)),
      switchFilter(std::make_shared<sdk::Switch>()),
      labelTitle(std::make_shared<sdk::Label>()) {
    selectionStyle = SelectionStyle::none;
}

void ZVFilterV2SwitchTableViewCell::prepareForReuse() {
    selectionStyle = SelectionStyle::none;
    // The switch keeps its old position here; configure sets it from the next filter.
    labelTitle->setText("");
}

void ZVFilterV2SwitchTableViewCell::configure(std::shared_ptr<ZVFilterV2CellViewModel> with) {
    // The title's superview doubles as an "already built" mark. Without this test a recycled cell
    // would add its subviews and register the switch action again each time it is configured.
    if (!labelTitle->superview()) {
        contentView()->addSubview(labelTitle);
        contentView()->addSubview(switchFilter);
        // The cell owns the switch and the switch holds the action, so a shared pointer captured
        // here would form a cycle and keep the cell alive for good.
        std::weak_ptr<sdk::View> weak = shared_from_this();
        switchFilter->addAction(
            [weak](sdk::Control&) {
                if (auto c = std::dynamic_pointer_cast<ZVFilterV2SwitchTableViewCell>(weak.lock())) c->switchChanged();
            },
            sdk::ControlEvent::valueChanged);
    }
    // The action registered above looks at viewModel when the switch flips, so replacing the field
    // is enough to point the existing action at the new row's filter.
    viewModel = std::move(with);
    if (!viewModel || !viewModel->filter) return;
    labelTitle->setText(viewModel->filter->name());
    // The position comes from the filter and not from the cell, so a switch that scrolls away and
    // returns in another cell still shows what switchChanged stored.
    switchFilter->setOn(viewModel->filter->hasSelection());
    switchFilter->onTintColor = VizDS::VizColors::primary();
}

void ZVFilterV2SwitchTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // The title on the left, the switch on the right, both centred in the row.
    const auto bounds = contentView()->bounds();
    // Keeps a 16-point margin on the right: a row 320 wide puts the switch at 320 - 16 - 51 = 253.
    // In a very narrow row it stops at 16 and does not slide off the left edge.
    const double switchX = std::max(16.0, bounds.width() - 16 - kSwitchWidth);
    switchFilter->setFrame({switchX, (bounds.height() - kSwitchHeight) / 2, kSwitchWidth, kSwitchHeight});
    // The title gets what remains after its 16-point margin and an 8-point gap: with the switch at
    // 253 that is 253 - 8 - 16 = 229. With the switch at its limit of 16 the sum is -8, hence the
    // floor at zero.
    labelTitle->setFrame({16, 0, std::max(0.0, switchX - 8 - 16), bounds.height()});
}

// Writes the flip into the filter object at once; the row needs no reload, since the switch
// already shows the new state.
void ZVFilterV2SwitchTableViewCell::switchChanged() {
    if (viewModel && viewModel->filter) viewModel->filter->setSelected(switchFilter->isOn());
}

ZVFilterV2SelectableTableViewCell::ZVFilterV2SelectableTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    selectionStyle = SelectionStyle::none;
}

void ZVFilterV2SelectableTableViewCell::prepareForReuse() {
    selectionStyle = SelectionStyle::none;
    textLabel()->setText("");
}

// Sets the mark for both values, so it can be called repeatedly, as configure, setSelected and
// willDisplayCell together do for one row.
void ZVFilterV2SelectableTableViewCell::showCheck(bool on) {
    // One accessory image view for the cell's life, its check shown or cleared: a view put in its
    // place would leave the one already laid out in the cell, still showing its check.
    auto image = std::dynamic_pointer_cast<sdk::ImageView>(accessoryView());
    if (!image) {
        image = std::make_shared<sdk::ImageView>();
        setAccessoryView(image);
    }
    // When checkImage is empty a chosen row shows no mark and showsCheck answers false, though the
    // option itself stays selected.
    if (on && checkImage) {
        image->setImage(*checkImage);
        image->setTintColor(VizDS::VizColors::primary());
    } else {
        image->setImage(std::nullopt);
    }
}

// Derived from the accessory image and not from a separate flag, so it cannot drift from what is
// drawn. It is false before the first showCheck call, when there is no accessory view yet.
bool ZVFilterV2SelectableTableViewCell::showsCheck() const {
    auto image = std::dynamic_pointer_cast<sdk::ImageView>(accessoryView());
    return image && image->image().has_value();
}

// The mark follows the cell's selected state, which is how willDisplayCell brings a row into line
// with its option.
void ZVFilterV2SelectableTableViewCell::setSelected(bool selected, bool animated) {
    sdk::TableViewCell::setSelected(selected, animated);
    showCheck(selected);
}

// With selectionStyle none the cell draws no highlight of its own, so this background change is
// the press feedback. The released colour is the same white that configure sets; change the two
// together.
void ZVFilterV2SelectableTableViewCell::setHighlighted(bool highlighted, bool animated) {
    sdk::TableViewCell::setHighlighted(highlighted, animated);
    setBackgroundColor(highlighted ? colorFromHex("#F8F8F8") : sdk::Color::whiteColor());
}

void ZVFilterV2SelectableTableViewCell::configure() {
    if (!viewModel || !viewModel->detailFilter) return;
    const auto& option = *viewModel->detailFilter;
    textLabel()->setText(option.name());
    // The enabled look is restored first and the disabled case below overrides it. A recycled cell
    // that last showed a disabled option would otherwise stay grey and deaf to touches.
    isUserInteractionEnabled = true;
    textLabel()->textColor = colorFromHex("#444444");
    showCheck(option.isSelected());
    setBackgroundColor(sdk::Color::whiteColor());
    // Disabled does not mean unselected: a disabled option that is selected keeps its check, and
    // the user cannot take it off.
    if (option.isDisabled()) {
        textLabel()->textColor = colorFromHex("c2c2c2");
        showCheck(option.isSelected());
        isUserInteractionEnabled = false;
    }
}

// MARK: Filter list

namespace {

// The bar's shadow shows, except where the screen is one of two or more pages under a tab strip.
void styleBar(ZVViewController& screen) {
    setNavigationBarShadowUnlessPaged(screen);
    screen.navigationItem().backButtonTitle = std::string();
}

}  // namespace

// Builds the view tree in code, connects the view model, starts loading and then dresses the
// button and the bar. The view model has to be in place before the view loads: without one the
// callbacks are not set, nothing is loaded and the table has no rows.
void ZVFilterV2ViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto self = std::static_pointer_cast<ZVFilterV2ViewController>(shared_from_this());
    // The callbacks below end up in the view model and in controls that this screen holds, so they
    // capture a weak pointer; a shared one would keep the screen alive after it is dismissed.
    std::weak_ptr<ZVFilterV2ViewController> weak = self;
    view()->addSubview(tableView);
    view()->addSubview(applyButton);
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    VizCommon::registerCell<ZVFilterV2TableViewCell>(*tableView);
    VizCommon::registerCell<ZVFilterV2SwitchTableViewCell>(*tableView);
    VizCommon::registerCell<ZVFilterV2SelectableTableViewCell>(*tableView);

    if (auto vm = viewModel<ZVFilterV2ViewModel>()) {
        // didSelectRowAt reaches openOptions through this callback, so a row tap does nothing
        // until it is set.
        vm->didSelectFilter = [weak](std::shared_ptr<Filter> filter) {
            if (auto s = weak.lock()) s->openOptions(filter);
        };
        vm->onProgressStart = [weak](bool on) {
            if (auto s = weak.lock()) on ? s->startLoading() : s->stopLoading();
        };
        vm->onDataSourceChanged = [weak] {
            // The table may be touched on the main queue alone, and the work runs later than the
            // call. Screen and model are therefore looked up again inside, and the block does
            // nothing if the screen has gone by then.
            sdk::DispatchQueue::main().async([weak] {
                auto s = weak.lock();
                if (!s) return;
                auto model = s->viewModel<ZVFilterV2ViewModel>();
                // A missing model and an empty list both lead to the empty state with its retry
                // button, so the user is not left with a blank table.
                if (model && !model->filters.empty()) {
                    s->tableView->reloadData();
                } else {
                    s->showEmptyState();
                }
            });
        };
        // Started after the callbacks are set: a load that finished at once would otherwise have
        // nobody to report to.
        vm->loadFilters();
    }

    setTitle(localized("filter.title"));
    applyButton->typeButton = TypeButton::ds;
    // The button is made in code and comes from no nib, so its nib hook is called by hand.
    applyButton->awakeFromNib();
    applyButton->setTitle(uppercased(localized("filter.apply")), sdk::normal);
    applyButton->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->applyFilterPressed();
        },
        sdk::ControlEvent::touchUpInside);
    cancelButton = sdk::BarButtonItem::make(localized("filter.cancel"), [weak] {
        if (auto s = weak.lock()) s->buttonCancelPressed();
    });
    cancelButton->tintColor = VizDS::VizColors::primary();
    navigationItem().setLeftBarButtonItem(cancelButton);
    styleBar(*this);
}

void ZVFilterV2ViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // The list fills the screen under the bar; the apply button stands below it.
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    // Measured up from the safe area. For example, with a height of 800 and a bottom inset of 34
    // the button starts at 800 - 34 - 16 - 48 = 702, and with a top inset of 90 the table gets 702
    // - 16 - 90 = 596 points.
    const double buttonTop = bounds.height() - insets.bottom - 16 - kApplyButtonHeight;
    applyButton->setFrame({16, buttonTop, std::max(0.0, bounds.width() - 32), kApplyButtonHeight});
    tableView->setFrame({0, insets.top, bounds.width(), std::max(0.0, buttonTop - 16 - insets.top)});
}

void ZVFilterV2ViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // Coming back from an option list does not run viewDidLoad again, so the rows are rebuilt here
    // to show the new selection summaries.
    tableView->reloadData();
    // The bar's shadow rule again: a list loaded as a page of a pager loads before the pager
    // holds it, and would keep the shadow its container left.
    setNavigationBarShadowUnlessPaged(*this);
}

// The screen is the root of the navigation controller that presentFilterScreen presents, so the
// controller as a whole is dismissed and nothing is popped. The other branch serves a screen shown
// without one.
void ZVFilterV2ViewController::buttonCancelPressed() {
    if (auto nav = navigationController()) {
        nav->dismiss(true);
    } else {
        dismiss(true);
    }
}

// The model applies the filters before the screen closes, since closing may release the screen and
// the model with it. Without a model it just closes.
void ZVFilterV2ViewController::applyFilterPressed() {
    if (auto vm = viewModel<ZVFilterV2ViewModel>()) vm->applyFilters();
    buttonCancelPressed();
}

void ZVFilterV2ViewController::showEmptyState() {
    showGeneralError(localized("tableview.no_filters"));
    std::weak_ptr<ZVFilterV2ViewController> weak = std::static_pointer_cast<ZVFilterV2ViewController>(shared_from_this());
    // Set after showGeneralError because errorView_ starts null and errorView() returns just that
    // field. The handler is weak since the screen holds the error view that stores it.
    errorView()->onTryAgainDidPressed = [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->hideGeneralError();
        // The new load waits until the error view has had time to fade, so that its progress or a
        // second error does not overlap the outgoing one. The screen may close during the wait,
        // hence the second lock.
        sdk::DispatchQueue::main().asyncAfter(kFadeDuration, [weak] {
            if (auto s2 = weak.lock()) {
                if (auto vm = s2->viewModel<ZVFilterV2ViewModel>()) vm->loadFilters();
            }
        });
    };
}

int ZVFilterV2ViewController::numberOfRowsInSection(sdk::TableView&, int) {
    auto vm = viewModel<ZVFilterV2ViewModel>();
    return vm ? static_cast<int>(vm->filters.size()) : 0;
}

std::shared_ptr<sdk::TableViewCell> ZVFilterV2ViewController::cellForRowAt(sdk::TableView& table,
                                                                          const sdk::IndexPath& path) {
    auto vm = viewModel<ZVFilterV2ViewModel>();
    // Guards the index below: with three filters, row 3 gives 3 >= 3 and gets a blank cell in
    // place of a read past the end.
    if (!vm || path.row < 0 || static_cast<std::size_t>(path.row) >= vm->filters.size()) {
        return std::make_shared<sdk::TableViewCell>();
    }
    auto filter = vm->filters[static_cast<std::size_t>(path.row)];
    // Single and multiple choice share the name-and-summary cell further down, as both are edited
    // on the option list; a switch is edited in its own row.
    if (filter->cellType() == ZVFilterCellType::switchOption) {
        auto cell = table.dequeueReusableCell<ZVFilterV2SwitchTableViewCell>(
            VizCommon::reuseIdentifier<ZVFilterV2SwitchTableViewCell>(), path);
        if (!cell) return std::make_shared<sdk::TableViewCell>();
        cell->configure(std::make_shared<ZVFilterV2CellViewModel>(filter));
        return cell;
    }
    auto cell =
        table.dequeueReusableCell<ZVFilterV2TableViewCell>(VizCommon::reuseIdentifier<ZVFilterV2TableViewCell>(), path);
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    cell->viewModel = std::make_shared<ZVFilterV2CellViewModel>(filter);
    cell->configure();
    return cell;
}

void ZVFilterV2ViewController::didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    auto vm = viewModel<ZVFilterV2ViewModel>();
    if (vm && path.row >= 0 && static_cast<std::size_t>(path.row) < vm->filters.size()) {
        auto filter = vm->filters[static_cast<std::size_t>(path.row)];
        // A switch row opens no option list; it changes through its switch.
        if (filter->cellType() != ZVFilterCellType::switchOption && vm->didSelectFilter) vm->didSelectFilter(filter);
    }
    // Runs for every tap, including on switch rows, so no row stays selected in the table when the
    // user returns.
    table.deselectRow(path, false);
}

// Pushes the option list for one filter. It passes on the shared filter pointer, so choices made
// there land in the object this list shows.
void ZVFilterV2ViewController::openOptions(const std::shared_ptr<Filter>& filter) {
    auto vm = viewModel<ZVFilterV2ViewModel>();
    const auto screen = vm && vm->requestFilter ? vm->requestFilter->filterScreen() : std::nullopt;
    // Reuses the model's reader, so a source passed to presentFilterScreen can serve the options
    // too; a new database reader is made when the model has none.
    std::shared_ptr<ZVFilterDefinitionsSource> client =
        vm && vm->documentDatabaseClient ? vm->documentDatabaseClient
                                         : std::make_shared<ZVFilterDocumentDatabaseClient>();
    auto detail = ZVViewController::instantiate<ZVFilterV2DetailViewController>();
    if (!detail) return;
    // Has to precede the push: the option list's viewDidLoad takes its callbacks, title and
    // selection mode from this model.
    detail->baseViewModel = ZVFilterV2DetailViewModel::make(filter, screen, client);
    detail->completion = nullptr;
    if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

// MARK: Option list

void ZVFilterV2DetailViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    // No button stands below this table, so it takes all the height between the insets: 800 - 90 -
    // 34 = 676, for example.
    tableView->setFrame({0, insets.top, bounds.width(), std::max(0.0, bounds.height() - insets.top - insets.bottom)});
}

void ZVFilterV2DetailViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto self = std::static_pointer_cast<ZVFilterV2DetailViewController>(shared_from_this());
    std::weak_ptr<ZVFilterV2DetailViewController> weak = self;
    view()->addSubview(tableView);
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    VizCommon::registerCell<ZVFilterV2SelectableTableViewCell>(*tableView);

    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    if (vm) {
        // Decides whether the table itself lets several rows be selected at a time; everything but
        // single choice does.
        tableView->allowsMultipleSelection = vm->filter->cellType() != ZVFilterCellType::singleOption;
        vm->onDataSourceChanged = [weak] {
            sdk::DispatchQueue::main().async([weak] {
                auto s = weak.lock();
                if (!s) return;
                auto model = s->viewModel<ZVFilterV2DetailViewModel>();
                if (!model) return;
                // Has to come before the reload: on the orders layout the section and row counts
                // are read from these sections, and old ones would not match the options just
                // loaded.
                model->buildSections();
                if (!model->filter->options().empty()) {
                    s->tableView->reloadData();
                } else {
                    s->showEmptyState();
                }
            });
        };
        vm->onSingleOptionSelected = [weak](const sdk::IndexPath& p) {
            auto s = weak.lock();
            if (!s) return;
            for (const auto& selected : s->tableView->indexPathsForSelectedRows()) {
                if (selected.row != p.row) s->tableView->deselectRow(selected, true);
            }
        };
        vm->onProgressStart = [weak](bool on) {
            if (auto s = weak.lock()) on ? s->startLoading() : s->stopLoading();
        };
        // Unlike onDataSourceChanged this runs on the caller's queue, so the view model has to
        // call it on the main one. The same goes for onProgressStart and onInformationFailed.
        vm->reloadTable = [weak] {
            if (auto s = weak.lock()) s->tableView->reloadData();
        };
        vm->onInformationFailed = [weak] {
            if (auto s = weak.lock()) s->showEmptyState();
        };
        // Last among the model steps, so that a load finishing at once finds its callbacks set.
        vm->loadOptions();
        setTitle(vm->filter->name());
    }
    styleBar(*this);
}

void ZVFilterV2DetailViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // The bar's shadow rule again: a list loaded as a page of a pager loads before the pager
    // holds it, and would keep the shadow its container left.
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVFilterV2DetailViewController::showEmptyState() {
    showGeneralError(localized("tableview.no_filters"));
    std::weak_ptr<ZVFilterV2DetailViewController> weak =
        std::static_pointer_cast<ZVFilterV2DetailViewController>(shared_from_this());
    errorView()->onTryAgainDidPressed = [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->hideGeneralError();
        sdk::DispatchQueue::main().asyncAfter(kFadeDuration, [weak] {
            if (auto s2 = weak.lock()) {
                if (auto vm = s2->viewModel<ZVFilterV2DetailViewModel>()) vm->loadOptions();
            }
        });
    };
}

// The orders layout groups its options under titles; other screens show one flat section. The row
// count, header and footer methods test isOrders the same way and must stay in step with this one.
int ZVFilterV2DetailViewController::numberOfSections(sdk::TableView&) {
    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    if (vm && vm->isOrders()) return static_cast<int>(vm->filter->sections().size());
    return 1;
}

int ZVFilterV2DetailViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    if (!vm) return 0;
    if (vm->isOrders()) {
        auto& sections = vm->filter->sections();
        if (section < 0 || static_cast<std::size_t>(section) >= sections.size()) return 0;
        return static_cast<int>(sections[static_cast<std::size_t>(section)]->options.size());
    }
    // The flat layout counts the options themselves and ignores the section index.
    return static_cast<int>(vm->filter->options().size());
}

std::shared_ptr<sdk::TableViewCell> ZVFilterV2DetailViewController::cellForRowAt(sdk::TableView& table,
                                                                                const sdk::IndexPath& path) {
    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    auto cell = table.dequeueReusableCell<ZVFilterV2SelectableTableViewCell>(
        VizCommon::reuseIdentifier<ZVFilterV2SelectableTableViewCell>(), path);
    if (!vm || !cell) return std::make_shared<sdk::TableViewCell>();
    // The view model turns the path into an option. Display, selection and deselection go through
    // it as well, so sectioned and flat layouts are told apart in one place.
    cell->viewModel = vm->cellViewModel(path);
    cell->configure();
    return cell;
}

std::optional<std::string> ZVFilterV2DetailViewController::titleForHeaderInSection(sdk::TableView&, int section) {
    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    // No value means no header, which is what the flat layout gets.
    if (!vm || !vm->isOrders()) return std::nullopt;
    auto& sections = vm->filter->sections();
    if (section < 0 || static_cast<std::size_t>(section) >= sections.size()) return std::nullopt;
    return sections[static_cast<std::size_t>(section)]->title;
}

std::shared_ptr<sdk::View> ZVFilterV2DetailViewController::lateOrderFooter() {
    const double width = tableView->bounds().width();
    // The label below takes the top 30 of the 70 points, leaving 40 free beneath the text.
    auto footer = std::make_shared<sdk::View>(sdk::Rect{0, 0, width, kFooterHeight});
    auto label = std::make_shared<sdk::Label>(sdk::Rect{15, 0, width, 30});
    label->setText(localized("filter.footer-lateOrder"));
    label->font = sdk::Font::systemFont(12);
    label->textColor = colorFromHex("#777777");
    footer->addSubview(label);
    return footer;
}

std::shared_ptr<sdk::View> ZVFilterV2DetailViewController::viewForFooterInSection(sdk::TableView&, int section) {
    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    // Just the second section of the orders layout, index 1, has a footer.
    // heightForFooterInSection repeats this condition, so change both together.
    if (!vm || !vm->isOrders() || section != 1) return nullptr;
    footer_ = lateOrderFooter();
    tableView->setTableFooterView(footer_);
    return footer_;
}

double ZVFilterV2DetailViewController::heightForFooterInSection(sdk::TableView&, int section) {
    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    return vm && vm->isOrders() && section == 1 ? kFooterHeight : -1;
}

// Copies the option's state to the cell and to the table just before display, because a reload
// makes the table forget its selected rows. The cell's state draws the check, while the table's
// decides whether the next tap arrives as a selection or a deselection.
void ZVFilterV2DetailViewController::willDisplayCell(sdk::TableView& table, const std::shared_ptr<sdk::TableViewCell>& cell,
                                                     const sdk::IndexPath& path) {
    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    if (!vm) return;
    auto cellVm = vm->cellViewModel(path);
    if (!cellVm) return;
    if (cellVm->detailFilter->isSelected()) {
        cell->setSelected(true, false);
        table.selectRow(path, false);
    } else {
        cell->setSelected(false, false);
        table.deselectRow(path, false);
    }
}

std::optional<sdk::IndexPath> ZVFilterV2DetailViewController::willSelectRowAt(sdk::TableView&,
                                                                             const sdk::IndexPath& path) {
    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    auto cellVm = vm ? vm->cellViewModel(path) : nullptr;
    // Backs up the cell's own disabled touch handling: returning no path makes the table refuse
    // the selection. A path without an option passes through unchanged.
    if (cellVm && cellVm->detailFilter->isDisabled()) return std::nullopt;
    return path;
}

void ZVFilterV2DetailViewController::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& path) {
    if (auto vm = viewModel<ZVFilterV2DetailViewModel>()) vm->selectOption(path);
}

void ZVFilterV2DetailViewController::didDeselectRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    auto vm = viewModel<ZVFilterV2DetailViewModel>();
    if (!vm) return;
    // Selecting and deselecting make the same call, which carries the path and not the new state,
    // so the view model has to work out which of the two it was.
    vm->selectOption(path);
    if (vm->filter->cellType() == ZVFilterCellType::singleOption) table.selectRow(path, false);
}

// MARK: Opening

void registerFilterScenes() {
    // Both scenes are needed: without the first presentFilterScreen returns nothing, and without
    // the second a tap on a filter opens no option list.
    ZVViewController::registerScene<ZVFilterV2ViewController>();
    ZVViewController::registerScene<ZVFilterV2DetailViewController>();
}

std::shared_ptr<sdk::NavigationController> presentFilterScreen(
    ZVViewController& from, std::shared_ptr<ZVRequestFilterType> requestFilter, std::shared_ptr<ZVFilterUserType> user,
    std::weak_ptr<ZVFilterV2ViewModelDelegate> delegate, std::shared_ptr<ZVFilterDefinitionsSource> definitions,
    std::shared_ptr<ZVStructureFiltersSource> structures) {
    // Filled in here, before the model is made, so the model gets a reader in either case;
    // structures is passed on as it is, null included.
    if (!definitions) definitions = std::make_shared<ZVFilterDocumentDatabaseClient>();
    auto vm = ZVFilterV2ViewModel::make(std::move(requestFilter), std::move(definitions), std::move(user),
                                        std::move(structures));
    vm->delegate = std::move(delegate);
    auto screen = ZVViewController::instantiate<ZVFilterV2ViewController>();
    if (!screen) return nullptr;
    // Assigned before the screen is presented, since viewDidLoad connects the model's callbacks
    // and starts the load from it.
    screen->baseViewModel = vm;
    screen->completion = from.completion;
    auto nav = std::make_shared<sdk::NavigationController>(screen);
    from.present(nav, true);
    return nav;
}

}  // namespace Zadovov
