// ZVCoResponsibleViewController.cpp — choosing the co-responsible before the indicators open.
#include "features/team/coresponsible/ZVCoResponsibleViewController.h"

#include <VizDS/VizDS.h>

#include "features/team/ZVTeamText.h"

namespace Zadovov {

// Lets a leader pick one person from a drop-down and then tells the opener, through
// onCoResponsibleSelected, whether to go on. The view model loads the list each time the screen
// appears and answers through callbacks set in bindViewModel. Two or more people fill the
// drop-down, while one or none finishes at once, and a failure raises an alert. Picking a row only
// marks the person in the model; the access button stores the choice and finishes. The drop-down's
// height follows the number of rows, up to the ceiling measured on the first layout.
std::optional<std::string> ZVCoResponsibleViewController::tagType() const {
    auto m = model();
    return m ? m->tagType : std::nullopt;
}

void ZVCoResponsibleViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->setBackgroundColor(sdk::Color::whiteColor());
    view()->accessibilityIdentifier = "coresponsible.screen";
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->numberOfLines = 0;
    titleLabel->font = sdk::Font::boldSystemFont(20);
    titleLabel->setText(teamText("coresponsible.title"));
    view()->addSubview(titleLabel);
    selectedCoResponsibleLabel = std::make_shared<sdk::Label>();
    selectedCoResponsibleLabel->accessibilityIdentifier = "coresponsible.selected";
    selectedCoResponsibleLabel->setText(teamText("coresponsible.placeholder"));
    view()->addSubview(selectedCoResponsibleLabel);
    // The buttons belong to this controller and keep their actions, so a strong capture here would
    // form a cycle and the screen would never be freed.
    std::weak_ptr<ZVCoResponsibleViewController> weak =
        std::static_pointer_cast<ZVCoResponsibleViewController>(shared_from_this());
    dropDownButton = sdk::Button::make();
    dropDownButton->accessibilityIdentifier = "coresponsible.dropDown";
    dropDownButton->setTitle("▾");
    dropDownButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->toggleDropDown(); },
                              sdk::ControlEvent::touchUpInside);
    view()->addSubview(dropDownButton);
    actionButton = sdk::Button::make();
    actionButton->accessibilityIdentifier = "coresponsible.access";
    actionButton->setTitle(teamText("coresponsible.access"));
    actionButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->accessCoResponsible(); },
                            sdk::ControlEvent::touchUpInside);
    view()->addSubview(actionButton);
    backButton = sdk::Button::make();
    backButton->accessibilityIdentifier = "coresponsible.back";
    backButton->setTitle(teamText("cancel"));
    backButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->goBack(); }, sdk::ControlEvent::touchUpInside);
    view()->addSubview(backButton);
    progressView = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
    view()->addSubview(progressView);
    tableViewContainerView = std::make_shared<sdk::View>();
    tableViewContainerView->setBackgroundColor(sdk::Color::whiteColor());
    // Starts closed; toggleDropDown uses this hidden flag as its only record of whether the list
    // is open.
    tableViewContainerView->setHidden(true);
    // The container's place as the layout gives it; the list's rows decide its height later.
    tableViewContainerView->setFrame(sdk::Rect(24, 180, 327, containerDesignHeight));
    view()->addSubview(tableViewContainerView);
    tableView = std::make_shared<sdk::TableView>();
    tableView->accessibilityIdentifier = "coresponsible.list";
    auto me = std::static_pointer_cast<ZVCoResponsibleViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<sdk::TableViewDataSource>(me));
    tableView->setDelegate(std::static_pointer_cast<sdk::TableViewDelegate>(me));
    tableView->registerCell<sdk::TableViewCell>(cellIdentifier);
    tableViewContainerView->addSubview(tableView);
    // Both calls come last because they style, or capture for later use, the views created above.
    setupViews();
    bindViewModel();
}

void ZVCoResponsibleViewController::setupViews() {
    selectedCoResponsibleLabel->textColor = sdk::Color::hex("#e0e0e0");
    actionButton->titleLabel()->font = VizDS::VizFonts::font(10, 0);
    actionButton->setTitleColor(VizDS::VizColors::onPrimary());
    // Stays disabled and grey until didSelectRowAt picks a person, which also gives it the primary
    // colour.
    actionButton->setEnabled(false);
    actionButton->setBackgroundColor(sdk::Color::hex("#e0e0e0"));
}

void ZVCoResponsibleViewController::bindViewModel() {
    auto m = model();
    if (!m) return;
    // The model stores these closures, and one may run when a late reply arrives, so each takes
    // the controller weakly and does nothing once it is gone.
    std::weak_ptr<ZVCoResponsibleViewController> weak =
        std::static_pointer_cast<ZVCoResponsibleViewController>(shared_from_this());
    m->onLoadingChanged = [weak](bool loading) {
        auto self = weak.lock();
        if (!self) return;
        self->progressView->setHidden(!loading);
        if (loading) self->progressView->startAnimating();
        else self->progressView->stopAnimating();
    };
    m->onCoResponsibleLoadedSuccess = [weak] {
        auto self = weak.lock();
        auto m = self ? self->model() : nullptr;
        if (!m) return;
        // A list of one or none leaves nothing to choose, so the opener is told to go on without
        // the access button. accessCoResponsible does not run on that path, so whatever choice was
        // stored before stays as it was.
        if (m->coResponsibles && m->coResponsibles->size() > 1) self->tableView->reloadData();
        else self->finish(true);
    };
    // The error itself is dropped: a missing stored user and a failed request lead to the same
    // alert.
    m->onCoResponsibleLoadedFail = [weak](std::optional<ZVNetworkError>) {
        if (auto self = weak.lock()) self->showLoadFailure();
    };
}

void ZVCoResponsibleViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    // Runs on each appearance, not just the first, so coming back to this screen asks for the list
    // again.
    if (auto m = model()) m->loadCoResponsibles();
    tableViewContainerView->setHidden(true);
    layoutDropDown();
}

void ZVCoResponsibleViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    // Falls back to 375 while the view has no width yet, which keeps the frames computed below
    // from getting negative widths.
    const double width = bounds.width() > 0 ? bounds.width() : 375;
    const double top = bounds.minY() + view()->safeAreaInsets().top;
    backButton->setFrame(sdk::Rect(8, top + 8, 100, 36));
    titleLabel->setFrame(sdk::Rect(24, top + 60, width - 48, 56));
    selectedCoResponsibleLabel->setFrame(sdk::Rect(24, top + 132, width - 96, 44));
    dropDownButton->setFrame(sdk::Rect(width - 72, top + 132, 48, 44));
    progressView->setFrame(sdk::Rect(width / 2 - 20, top + 200, 40, 40));
    actionButton->setFrame(sdk::Rect(24, bounds.maxY() - view()->safeAreaInsets().bottom - 72, width - 48, 48));
    // Only the place and width change here. The current height is carried over because the first
    // layoutDropDown call takes it as the ceiling for the list.
    const auto container = tableViewContainerView->frame();
    tableViewContainerView->setFrame(sdk::Rect(24, top + 180, width - 48, container.height()));
    layoutDropDown();
}

void ZVCoResponsibleViewController::layoutDropDown() {
    // Measured once, before the container is first fitted to its rows. Measuring again later would
    // take a shrunken height as the ceiling: after a list of two, 88 high, a longer list could no
    // longer grow past 88.
    if (!tableViewContainerY) {
        tableViewContainerY = tableViewContainerView->bounds().minY();
        tableViewContainerHeight = tableViewContainerView->frame().height();
    }
    auto m = model();
    // Until a list has loaded, the container keeps its design height; the ceiling above has been
    // recorded by then.
    if (!m || !m->coResponsibles) return;
    const auto frame = tableViewContainerView->frame();
    const double rows = ZVCoResponsibleViewModel::rowHeight * static_cast<double>(m->coResponsibles->size());
    // With a ceiling of 220 and a bounds origin of zero, three people give 3 * 44 = 132, while six
    // would need 264 and are held to 220, the rest being reached by scrolling.
    const double height = std::min(*tableViewContainerHeight + *tableViewContainerY, rows);
    tableViewContainerView->setFrame(sdk::Rect(frame.minX(), frame.minY(), frame.width(), height));
    tableView->setFrame(sdk::Rect(0, 0, frame.width(), height));
}

void ZVCoResponsibleViewController::toggleDropDown() {
    if (tableViewContainerView->isHidden()) {
        // Fits the frame to the current list before it is shown, since the list may have been
        // replaced since the last layout.
        layoutDropDown();
        tableViewContainerView->setHidden(false);
        tableView->reloadData();
    } else {
        tableViewContainerView->setHidden(true);
    }
}

int ZVCoResponsibleViewController::numberOfRowsInSection(sdk::TableView&, int) {
    auto m = model();
    // No model or no loaded list counts as zero rows, so the table can ask before the reply is in.
    return m && m->coResponsibles ? static_cast<int>(m->coResponsibles->size()) : 0;
}

std::shared_ptr<sdk::TableViewCell> ZVCoResponsibleViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& at) {
    auto cell = table.dequeueReusableCell(cellIdentifier, at);
    auto m = model();
    // The row is checked against the list as it is now, because a new load replaces the whole
    // list; a row outside it gets the dequeued cell without a person.
    if (m && m->coResponsibles && at.row >= 0 && at.row < static_cast<int>(m->coResponsibles->size())) {
        const auto& person = (*m->coResponsibles)[static_cast<std::size_t>(at.row)];
        cell->textLabel()->setText(person.personName);
        cell->accessibilityIdentifier = "coresponsible.person." + std::to_string(person.personCode);
    }
    return cell;
}

void ZVCoResponsibleViewController::didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& at) {
    table.deselectRow(at, true);
    auto m = model();
    if (!m || !m->coResponsibles || at.row < 0 || at.row >= static_cast<int>(m->coResponsibles->size())) return;
    const auto& person = (*m->coResponsibles)[static_cast<std::size_t>(at.row)];
    selectedCoResponsibleLabel->setText(person.personName);
    selectedCoResponsibleLabel->textColor = sdk::Color::black();
    // Kept in the model only. The application-wide choice changes when the access button is
    // pressed, so going back after picking a row leaves it untouched.
    m->selectedCoResponsible = person;
    tableViewContainerView->setHidden(true);
    actionButton->setEnabled(true);
    actionButton->setBackgroundColor(VizDS::VizColors::primary());
}

void ZVCoResponsibleViewController::accessCoResponsible() {
    auto m = model();
    if (!m || !m->selectedCoResponsible) return;
    // Stores the choice before finishing, so that the option the opener goes on to can already
    // read it.
    m->accessCoResponsible();
    finish(true);
}

void ZVCoResponsibleViewController::goBack() { finish(false); }

void ZVCoResponsibleViewController::finish(bool proceed) {
    // The screen does not close itself; leaving it is up to the opener's callback, and without one
    // nothing happens.
    if (onCoResponsibleSelected) onCoResponsibleSelected(proceed);
}

void ZVCoResponsibleViewController::showLoadFailure() {
    auto alert = sdk::AlertController::make(teamText("coresponsible.attention"), teamText("coresponsible.error"));
    std::weak_ptr<ZVCoResponsibleViewController> weak =
        std::static_pointer_cast<ZVCoResponsibleViewController>(shared_from_this());
    alert->addAction(sdk::AlertAction::make(teamText("coresponsible.try_again"), sdk::AlertAction::Style::defaultStyle,
                                            [weak](sdk::AlertAction&) {
                                                // A retry reports through the same model callbacks,
                                                // so a second failure brings up a new alert.
                                                auto self = weak.lock();
                                                if (self && self->model()) self->model()->loadCoResponsibles();
                                            }));
    alert->addAction(sdk::AlertAction::make(teamText("cancel"), sdk::AlertAction::Style::cancel, [weak](sdk::AlertAction&) {
        // Giving up counts as going back: the opener gets false, as from the back button.
        if (auto self = weak.lock()) self->finish(false);
    }));
    present(alert, true);
}

}  // namespace Zadovov
