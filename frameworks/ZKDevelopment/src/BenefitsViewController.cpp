// BenefitsViewController.cpp — the benefits view model, level row, table data source, screen and
// factory.
#include "BenefitsViewController.h"

#include <iostream>

#include <VizDS/VizDS.h>

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;

// MARK: view model

void BenefitsViewModel::getConsultantActualLevel() {
    // The callback holds a strong pointer to the view model, so the model stays alive until the
    // service answers. The screen is reached through a weak pointer, so an answer that arrives
    // after the screen has gone is stored and shown nowhere.
    auto self = shared_from_this();
    growthService_->getUserGrowth([self](GrowthResult<UserGrowth> result) {
        // A failure leaves receivedResponses as it was. The count therefore can't reach the 2 that
        // reveals the table, and the error view stays up until the user retries.
        if (!result) {
            std::cout << errorDescription(result.error()) << "\n";
            if (auto screen = self->viewController.lock()) screen->displayError();
            return;
        }
        // Count and level are stored before the screen is told, because
        // displayConsultantActualLevel reads the level at once and the later reveal test reads the
        // count.
        self->receivedResponses += 1;
        self->consultantActualLevel = result.value().currentRank;
        if (auto screen = self->viewController.lock()) screen->displayConsultantActualLevel();
    });
}

// Runs second in the loading chain: the screen calls it from displayConsultantActualLevel, once
// the growth answer is in. On success the count normally goes from 1 to 2, which lets
// displayBenefitsData show the table.
void BenefitsViewModel::getBenefitsData() {
    auto self = shared_from_this();
    service_->getBenefits([self](GrowthResult<std::vector<Benefit>> result) {
        if (!result) {
            std::cout << errorDescription(result.error()) << "\n";
            if (auto screen = self->viewController.lock()) screen->displayError();
            return;
        }
        self->receivedResponses += 1;
        self->benefits = result.value();
        // The buttons offered come from the levels of the first benefit alone. The check keeps
        // front() from being called on an empty vector, which would be undefined; with an empty
        // list the earlier consultantLevels stay in place.
        if (!self->benefits.empty()) {
            self->consultantLevels.clear();
            for (const auto& l : self->benefits.front().levels) self->consultantLevels.push_back(l.level);
        }
        if (auto screen = self->viewController.lock()) {
            screen->displayBenefitsData();
            // The screen is known here only by its display interface, so the cast is needed to
            // reach the level row. Another implementation of that interface gets
            // displayBenefitsData and skips this step.
            if (auto controller = std::dynamic_pointer_cast<BenefitsViewController>(screen)) {
                controller->tableViewDataSource->benefitSelectCell->configure(self->consultantLevels,
                                                                              self->consultantActualLevel);
            }
        }
    });
}

// Fills the two comparison slots in order and refuses a third level. With gold already in the
// first slot, choosing silver fills the second and returns true; choosing seed after that returns
// false and changes nothing. The result travels back to the tapped button, which uses it as its
// selected state.
bool BenefitsViewModel::select(ConsultantLevel level) {
    // An unknown actual level makes this false for whatever level is passed, so nothing is marked
    // as the consultant's own.
    const bool own = consultantActualLevel && *consultantActualLevel == level;
    if (!firstSelectedLevel) {
        firstSelectedLevel = level;
        isFirstLevelConsultantLevel = own;
    } else if (!secondSelectedLevel) {
        secondSelectedLevel = level;
        isSecondLevelConsultantLevel = own;
    } else {
        return false;
    }
    // The slots are set before this call, because the screen rebuilds its header and rows from
    // them.
    if (auto screen = viewController.lock()) screen->displayBenefitsData();
    return true;
}

// MARK: level row

void BenefitSelectTableViewCell::buildViewHierarchy() {
    card = std::make_shared<VizDS::VizCard>();
    card->configure_elevation(true);
    scrollView = std::make_shared<sdk::ScrollView>();
    levelsStackView = std::make_shared<sdk::StackView>();
    contentView()->addSubview(card);
    card->addSubview(scrollView);
    scrollView->addSubview(levelsStackView);
}

void BenefitSelectTableViewCell::setupConstraints() {
    auto content = contentView();
    anchor(*card, {.top = content->topAnchor(), .paddingTop = 1, .bottom = content->bottomAnchor(), .paddingBottom = 1,
                   .leading = content->leadingAnchor(), .paddingLeft = 1, .trailing = content->trailingAnchor(),
                   .paddingRight = 1});
    anchor(*scrollView, {.top = card->topAnchor(), .paddingTop = S::micro, .bottom = card->bottomAnchor(),
                         .paddingBottom = S::micro, .leading = card->leadingAnchor(), .trailing = card->trailingAnchor()});
    anchor(*levelsStackView, {.top = scrollView->topAnchor(), .bottom = scrollView->bottomAnchor()});
    // The side gaps are minimums, not fixed distances. The trailing constant is negative because
    // the stack's trailing edge has to end before that of the scroll view.
    activate({levelsStackView->leadingAnchor().constraintGreaterThanOrEqualTo(scrollView->leadingAnchor(), S::small),
              levelsStackView->trailingAnchor().constraintLessThanOrEqualTo(scrollView->trailingAnchor(), -S::small),
              levelsStackView->centerXAnchor().constraintGreaterThanOrEqualTo(scrollView->centerXAnchor())});
    content->translatesAutoresizingMaskIntoConstraints = false;
    // Gives the row a fixed height of 102, independent of how many buttons it holds.
    activate({content->heightAnchor().constraintEqualToConstant(102)});
}

void BenefitSelectTableViewCell::configureViews() {
    scrollView->showsHorizontalScrollIndicator = false;
    levelsStackView->axis = sdk::StackView::Axis::horizontal;
    levelsStackView->alignment = sdk::StackView::Alignment::center;
    levelsStackView->distribution = sdk::StackView::Distribution::fill;
    levelsStackView->spacing = 5;
    contentView()->setBackgroundColor(C::background());
    card->configure_borderRadius(true);
}

// Builds one button per level and wires it to this cell. The consultant's own level starts out
// selected, which matches the view model, where displayConsultantActualLevel puts that level into
// the first slot.
void BenefitSelectTableViewCell::configure(const std::vector<ConsultantLevel>& levels,
                                           std::optional<ConsultantLevel> consultantLevel) {
    // The cell must already be held by a shared_ptr here, as it is when created through make().
    // The pointer handed on is weak because the cell owns the buttons, and a strong one back would
    // form a cycle.
    std::weak_ptr<LevelSelectionButtonDelegate> self =
        std::dynamic_pointer_cast<LevelSelectionButtonDelegate>(shared_from_this());
    levelButtons.clear();
    for (const auto level : levels) levelButtons.push_back(LevelSelectionButton::make(level, self));
    for (const auto& b : levelButtons) {
        const bool own = consultantLevel && *consultantLevel == b->level;
        b->setConsultantActualLevel(own);
        b->setSelected(own);
        levelsStackView->addArrangedSubview(b);
    }
}

// Only adds the mark and never takes it off another button. Before configure has run there are no
// buttons and the call does nothing; configure then sets the mark itself from the level it is
// given.
void BenefitSelectTableViewCell::configureActualLevel(ConsultantLevel actualLevel) {
    for (const auto& b : levelButtons) {
        if (b->level == actualLevel) b->setConsultantActualLevel(true);
    }
}

// Changes the look of the button only. It doesn't tell the delegate, so the caller must have
// recorded the level in the view model already.
void BenefitSelectTableViewCell::select(ConsultantLevel level) {
    for (const auto& b : levelButtons) {
        if (b->level == level) b->setSelected(true);
    }
}

// Drops the selected state but keeps the mark of the consultant's actual level, which a reset
// doesn't change.
void BenefitSelectTableViewCell::clearSelections() {
    for (const auto& b : levelButtons) b->setSelected(false);
}

void BenefitSelectTableViewCell::didSelect(LevelSelectionButton& button) {
    // A second tap on a selected button is ignored, so tapping can't put one level into both slots
    // or deselect it; deselecting goes through the reset row.
    if (button.isSelected()) return;
    auto d = delegate.lock();
    if (!d) return;
    // The answer comes from the view model by way of the data source and the controller. With both
    // slots full it is false, and the button stays unselected.
    button.setSelected(d->didSelect(button.level));
}

// MARK: data source

BenefitsTableViewDataSource::BenefitsTableViewDataSource()
    : benefitSelectCell(BenefitSelectTableViewCell::make()), resetSelectionCell(ResetSelectionTableViewCell::make()) {}

// Can't be done in the constructor: weak_from_this() is empty until a shared_ptr owns the object,
// and the reset row would be left without a delegate.
void BenefitsTableViewDataSource::attach() { resetSelectionCell->delegate = weak_from_this(); }

// Makes a new set of cells on each call, one per benefit in the same order, so row i in the table
// shows benefits[i]. The object itself isn't changed; the caller stores the result in cells.
std::vector<std::shared_ptr<BenefitTableViewCell>> BenefitsTableViewDataSource::createCells(
    const std::vector<Benefit>& benefits, std::optional<ConsultantLevel> first, bool isFirstOwn,
    std::optional<ConsultantLevel> second, bool isSecondOwn) const {
    std::vector<std::shared_ptr<BenefitTableViewCell>> out;
    CellBackgroundColor color = CellBackgroundColor::white;
    for (std::size_t i = 0; i < benefits.size(); ++i) {
        const auto& benefit = benefits[i];
        auto cell = BenefitTableViewCell::make();
        cell->changeBackgroundColors(color);
        BenefitCellModel m;
        m.cellPosition = static_cast<int>(i);
        m.benefitName = benefit.name;
        // A value is set only if a level is chosen and the benefit has an entry for it. Otherwise
        // the model keeps its default value, while the level and own-level flags below are still
        // passed on.
        if (first) {
            if (auto b = benefit.getBenefit(*first)) m.firstBenefit = b->benefitValue;
        }
        if (second) {
            if (auto b = benefit.getBenefit(*second)) m.secondBenefit = b->benefitValue;
        }
        m.firstBenefitLevel = first;
        m.isFirstLevelConsultantLevel = isFirstOwn;
        m.secondBenefitLevel = second;
        m.isSecondLevelConsultantLevel = isSecondOwn;
        cell->setModel(m);
        out.push_back(cell);
        // Colours repeat every three rows: rows 0, 1, 2 and 3 get white, gray, dark and white.
        color = color == CellBackgroundColor::white  ? CellBackgroundColor::gray
                : color == CellBackgroundColor::gray ? CellBackgroundColor::dark
                                                     : CellBackgroundColor::white;
    }
    return out;
}

// Without a delegate the answer is false, so a tap leaves the button unselected instead of showing
// a choice nobody recorded.
bool BenefitsTableViewDataSource::didSelect(ConsultantLevel level) {
    auto d = delegate.lock();
    return d ? d->didSelect(level) : false;
}

// A reset has two halves: the buttons are cleared here, since the controller's clearSelections
// doesn't touch them, and the controller then empties the slots, rows and header.
void BenefitsTableViewDataSource::didTapResetButton() {
    benefitSelectCell->clearSelections();
    if (auto d = delegate.lock()) d->clearSelections();
}

// Section 0 holds the level row and the reset row. Section 1 follows the size of cells, so a
// change to cells needs a reload for the table's count to match.
int BenefitsTableViewDataSource::numberOfRowsInSection(sdk::TableView&, int section) {
    if (section == 0) return 2;
    if (section == 1) return static_cast<int>(cells.size());
    return 0;
}

std::shared_ptr<sdk::TableViewCell> BenefitsTableViewDataSource::cellForRowAt(sdk::TableView&,
                                                                             const sdk::IndexPath& indexPath) {
    // The two fixed rows are the same objects each time, so button states and scroll position
    // aren't rebuilt when the table reloads.
    if (indexPath.section == 0 && indexPath.row == 0) {
        benefitSelectCell->selectionStyle = sdk::TableViewCell::SelectionStyle::none;
        // Linked when the row is served, at which point the data source is owned by a shared_ptr;
        // taps would otherwise stop in the cell.
        benefitSelectCell->delegate = weak_from_this();
        return benefitSelectCell;
    }
    if (indexPath.section == 0) {
        resetSelectionCell->selectionStyle = sdk::TableViewCell::SelectionStyle::none;
        return resetSelectionCell;
    }
    if (indexPath.section == 1 && indexPath.row >= 0 && indexPath.row < static_cast<int>(cells.size())) {
        auto& cell = cells[static_cast<std::size_t>(indexPath.row)];
        // Worked out when the row is served, from the current count: with 5 cells, only row 4 is
        // marked as last.
        cell->setLastPosition(indexPath.row == static_cast<int>(cells.size()) - 1);
        return cell;
    }
    // An index outside the known rows gets a blank cell, so the table never receives null and
    // cells isn't read out of range.
    return std::make_shared<sdk::TableViewCell>();
}

// MARK: screen

struct BenefitsViewController::TableDelegate final : sdk::TableViewDelegate {
    // Weak, since the controller already owns the header and this object only lends it to the
    // table.
    std::weak_ptr<BenefitTableViewHeaderFooterView> header;
    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView&, int section) override {
        // Only the benefit rows carry the comparison header; the fixed rows above have none, and
        // their header height is 0.
        return section == 1 ? header.lock() : nullptr;
    }
    double heightForHeaderInSection(sdk::TableView&, int section) override { return section == 1 ? 100 : 0; }
};

BenefitsViewController::BenefitsViewController(std::shared_ptr<BenefitsViewModelContract> vm,
                                               std::shared_ptr<BenefitsTableViewDataSource> dataSource)
    : tableViewDataSource(std::move(dataSource)), viewModel(std::move(vm)),
      tableView(std::make_shared<sdk::TableView>()),
      benefitTableViewHeaderFooterView(BenefitTableViewHeaderFooterView::make()),
      loadingView(std::make_shared<sdk::View>()), errorView(ErrorView::make()),
      tableDelegate_(std::make_shared<TableDelegate>()) {
    tableDelegate_->header = benefitTableViewHeaderFooterView;
}

// The loading state is set before the request goes out, so even an answer that comes at once finds
// it in place and can replace it.
void BenefitsViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setup();
    displayLoading();
    viewModel->getConsultantActualLevel();
}

void BenefitsViewController::buildViewHierarchy() {
    view()->addSubview(tableView);
    view()->addSubview(loadingView);
    view()->addSubview(errorView);
}

void BenefitsViewController::setupConstraints() {
    auto root = view();
    anchor(*tableView, {.top = root->topAnchor(), .bottom = root->bottomAnchor(), .leading = root->leadingAnchor(),
                        .trailing = root->trailingAnchor()});
    // Ends at the safe area, not at the edge of the view as the table does, which keeps the bottom
    // of the error view clear of system areas.
    anchor(*errorView, {.top = root->topAnchor(), .bottom = root->safeAreaLayoutGuide()->bottomAnchor(),
                        .paddingBottom = S::semi, .leading = root->leadingAnchor(), .trailing = root->trailingAnchor()});
    anchorCenter(*loadingView, {.centerX = root->centerXAnchor(), .centerY = root->centerYAnchor()});
}

void BenefitsViewController::configureViews() {
    view()->setBackgroundColor(C::surface());
    tableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    tableView->setBackgroundColor(C::surface());
    tableView->contentInset.bottom = 50;
    tableView->registerCell<BenefitTableViewCell>(std::string(BenefitTableViewCell::identifier));
    tableView->registerCell<ResetSelectionTableViewCell>(std::string(ResetSelectionTableViewCell::identifier));
    tableView->registerCell<BenefitSelectTableViewCell>(std::string(BenefitSelectTableViewCell::identifier));
    tableView->registerHeaderFooter("BenefitTableViewHeaderFooterView", [](const std::string&) {
        return BenefitTableViewHeaderFooterView::make();
    });
    tableView->setDelegate(tableDelegate_);
    tableView->setDataSource(tableViewDataSource);
    // The closure is stored in errorView, which this controller owns. Capturing a strong pointer
    // would make the controller keep itself alive.
    std::weak_ptr<sdk::ViewController> weak = weak_from_this();
    errorView->didTapTryAgainButton = [weak] {
        auto self = std::static_pointer_cast<BenefitsViewController>(weak.lock());
        if (!self) return;
        self->displayLoading();
        // The reveal test is an exact == 2. If growth succeeded and benefits failed, the count is
        // 1; without this reset a retry would count to 3 and the table would stay hidden. The
        // whole chain starts again with the growth request.
        self->viewModel->receivedResponses = 0;
        self->viewModel->getConsultantActualLevel();
    };
}

// This and displayError each set all three views, so the table, the loading view and the error
// view aren't shown together.
void BenefitsViewController::displayLoading() {
    Loading::showLoading(loadingView);
    tableView->setHidden(true);
    errorView->setHidden(true);
    loadingView->setHidden(false);
}

void BenefitsViewController::displayError() {
    Loading::stopLoading();
    loadingView->setHidden(true);
    errorView->setHidden(false);
    tableView->setHidden(true);
}

// Handles the growth answer: it sends the benefits request first, so that goes out even when the
// consultant's level is unknown, and then preselects the level if the first slot is free. Normally
// the table is still hidden here, because only one answer has been counted.
void BenefitsViewController::displayConsultantActualLevel() {
    viewModel->getBenefitsData();
    if (!viewModel->consultantActualLevel) return;
    const auto level = *viewModel->consultantActualLevel;
    auto header = benefitTableViewHeaderFooterView->model();
    if (!viewModel->firstSelectedLevel) {
        selectLevel(level);
        // Read again because selectLevel has changed the header's model, and the copy taken above
        // predates that.
        header = benefitTableViewHeaderFooterView->model();
        header.firstSelectedLevel = level;
        header.isFirstLevelConsultantLevel = true;
        benefitTableViewHeaderFooterView->setModel(header);
        tableViewDataSource->benefitSelectCell->configureActualLevel(level);
    } else {
        tableViewDataSource->benefitSelectCell->configureActualLevel(level);
        header.firstSelectedLevel = level;
        header.isFirstLevelConsultantLevel = true;
        benefitTableViewHeaderFooterView->setModel(header);
    }
    setupCells();
}

// Runs when the benefits arrive and also after each accepted selection. It writes only the header
// fields whose slot is filled, so it can't be used to empty the header; clearSelections sets a
// blank model for that.
void BenefitsViewController::displayBenefitsData() {
    auto header = benefitTableViewHeaderFooterView->model();
    if (viewModel->firstSelectedLevel) {
        header.firstSelectedLevel = viewModel->firstSelectedLevel;
        header.isFirstLevelConsultantLevel = viewModel->isFirstLevelConsultantLevel;
    }
    if (viewModel->secondSelectedLevel) {
        header.secondSelectedLevel = viewModel->secondSelectedLevel;
        header.isSecondLevelConsultantLevel = viewModel->isSecondLevelConsultantLevel;
    }
    benefitTableViewHeaderFooterView->setModel(header);
    setupCells();
    // Both answers must be in before the table is shown. Later selections pass here with the count
    // still at 2, and the repeated calls leave the table visible.
    if (viewModel->receivedResponses == 2) {
        Loading::stopLoading();
        loadingView->setHidden(true);
        tableView->setHidden(false);
    }
}

// Taps take this path. The view model refreshes the screen by itself and the cell sets the button
// from the result, so selectLevel, which marks the button too, isn't needed.
bool BenefitsViewController::didSelect(ConsultantLevel level) { return viewModel->select(level); }

// Selects a level from code instead of a tap, and so has to mark the button itself at the end. It
// stops early if both slots are taken.
void BenefitsViewController::selectLevel(ConsultantLevel level) {
    if (!viewModel->select(level)) return;
    auto header = benefitTableViewHeaderFooterView->model();
    // The slots fill in order, so an empty second slot means the level just accepted went into the
    // first.
    if (!viewModel->secondSelectedLevel) {
        header.firstSelectedLevel = viewModel->firstSelectedLevel;
        header.isFirstLevelConsultantLevel = viewModel->isFirstLevelConsultantLevel;
    } else {
        header.secondSelectedLevel = viewModel->secondSelectedLevel;
        header.isSecondLevelConsultantLevel = viewModel->isSecondLevelConsultantLevel;
    }
    benefitTableViewHeaderFooterView->setModel(header);
    setupCells();
    tableViewDataSource->benefitSelectCell->select(level);
}

// Writes the slots directly, which triggers no refresh, so rows and header are updated here. The
// actual level is kept but not selected again: the next tap fills the first slot.
void BenefitsViewController::clearSelections() {
    viewModel->firstSelectedLevel.reset();
    viewModel->secondSelectedLevel.reset();
    viewModel->isFirstLevelConsultantLevel = false;
    viewModel->isSecondLevelConsultantLevel = false;
    setupCells();
    benefitTableViewHeaderFooterView->setModel(BenefitSelectionModel{});
}

// Turns the view model's state into rows. The cells are replaced before the reload, because the
// table asks for counts and cells from the new list. With no benefits, section 1 is simply empty.
void BenefitsViewController::setupCells() {
    tableViewDataSource->cells = tableViewDataSource->createCells(
        viewModel->benefits, viewModel->firstSelectedLevel, viewModel->isFirstLevelConsultantLevel,
        viewModel->secondSelectedLevel, viewModel->isSecondLevelConsultantLevel);
    tableView->reloadData();
}

// MARK: factory

std::shared_ptr<sdk::ViewController> BenefitsFactory::make(std::shared_ptr<BenefitsServiceContract> benefitsService,
                                                           std::shared_ptr<UserGrowthServiceContract> growthService) {
    // The controller owns the view model and the data source; the links back to the controller and
    // from the data source to the view model are weak. Nothing forms a cycle, and the returned
    // controller keeps the whole screen alive.
    auto viewModel = std::make_shared<BenefitsViewModel>(std::move(benefitsService), std::move(growthService));
    auto dataSource = std::make_shared<BenefitsTableViewDataSource>();
    // Must come after make_shared, because it takes a weak pointer to the data source itself.
    dataSource->attach();
    dataSource->viewModel = viewModel;
    auto controller = std::make_shared<BenefitsViewController>(viewModel, dataSource);
    dataSource->delegate = controller;
    // Has to be set before the screen loads; with an empty pointer the view model would receive
    // its answers and display none of them.
    viewModel->viewController = controller;
    return controller;
}

std::shared_ptr<sdk::ViewController> BenefitsFactory::make() {
    return make(std::make_shared<BenefitsService>(), std::make_shared<UserGrowthService>(ZKGraphQLClient::shared()));
}

}  // namespace ZKDevelopment
