// ZVPageViewController.cpp — the content page screen.
#include "features/content/pages/ZVPageViewController.h"

#include <sdk/net/URL.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>

#include "features/content/ZVContentEnvironment.h"
#include "platform/uikit/PageControlViewController.h"
#include "features/content/pages/ZVPageCells.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace zv_page_view_controller {
namespace {

// Drives a content page screen as a table whose rows, cells and heights all come from the view
// model. viewDidLoad builds the table, binds the model's callbacks and only then starts a load, so
// the first notices from the model already find a listener. A tapped button travels from its cell
// through touchMoreButtonPressed to the action the model chose for that block, and from there back
// here to openLink, openDocument or shareContent. The callbacks that outlive a call hold the
// screen weakly and do nothing once it is gone.
void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that itself contains the
    // pattern is not replaced again and the loop ends.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
}

}  // namespace
}  // namespace zv_page_view_controller

// The screen must be owned by a shared_ptr from the start, because viewDidLoad, the link buttons
// and the requests call shared_from_this. The model is stored under its base type and cast back by
// viewModel().
std::shared_ptr<ZVPageViewController> ZVPageViewController::make(std::shared_ptr<ZVPageViewModel> viewModel) {
    auto screen = std::make_shared<ZVPageViewController>();
    screen->baseViewModel = std::move(viewModel);
    screen->completion = nullptr;
    return screen;
}

void ZVPageViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    auto model = viewModel();
    // Without a model the screen stays bare: no table is built and nothing is bound, so no
    // callback can reach the null tableView.
    if (!model) return;
    // The page's title, or the empty text while no page is loaded yet (a later load leaves it).
    setTitle(model->page ? model->page->title.value_or("") : std::string());
    tableView = sdk::View::make<sdk::TableView>();
    tableView->accessibilityIdentifier = "page.table";
    view()->addSubview(tableView);
    fillSuperview(*tableView);
    auto self = std::static_pointer_cast<ZVPageViewController>(shared_from_this());
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    tableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    tableView->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    // Rows size themselves by default; heightForRowAt replaces this with a computed height for
    // image and embed blocks that have a width.
    tableView->rowHeight = sdk::TableView::automaticDimension;
    tableView->estimatedRowHeight = 200;
    tableView->setTableFooterView(sdk::View::make());
    // The registered names must match the strings that ZVPageViewModel::cellIdentifier returns,
    // since cellForRowAt dequeues by them. A new block type with its own cell needs a registration
    // here, a case there and a branch in cellForRowAt.
    tableView->registerCell("ZVPageTitleTableViewCell", [](const std::string& id) {
        auto cell = std::make_shared<ZVPageTitleTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->build();
        return cell;
    });
    tableView->registerCell("ZVPageTextTableViewCell", [](const std::string& id) {
        auto cell = std::make_shared<ZVPageTextTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->build();
        return cell;
    });
    tableView->registerCell("ZVPageImageTableViewCell", [](const std::string& id) {
        auto cell = std::make_shared<ZVPageImageTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->build();
        return cell;
    });
    tableView->registerCell("ZVPageImageMainTableViewCell", [](const std::string& id) {
        auto cell = std::make_shared<ZVPageImageMainTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->build();
        return cell;
    });
    tableView->registerCell("ZVPageEmbedTableViewCell", [](const std::string& id) {
        return std::make_shared<ZVPageEmbedTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
    });
    tableView->registerCell("ZVPageLocationTableViewCell", [](const std::string& id) {
        auto cell = std::make_shared<ZVPageLocationTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->build();
        return cell;
    });
    tableView->registerCell("ZVPageLinkTableViewCell", [](const std::string& id) {
        auto cell = std::make_shared<ZVPageLinkTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->build();
        return cell;
    });
    // Binding comes before loading for two reasons: loadPage calls pageLoading at once and may
    // call pageFailed before it returns, and each row's model copies its action from the page
    // model when the row is made.
    bindViewModel();
    // A model made from a ready page has no id, so nothing is fetched and the table shows that
    // page straight away.
    if (model->id) model->loadPage();
}

void ZVPageViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // The bar's shadow rule runs as the page comes on screen, not when it loads: a pager's page
    // loads before the pager holds it, and the rule would not see the pager.
    auto navigation = navigationController();
    if (!navigation) return;
    auto pager = std::dynamic_pointer_cast<ZVPageControlViewController>(parent());
    // The last argument is false only inside a pager with two or more pages; a pager with a single
    // page counts like no pager at all.
    setNavigationBarShadow(*navigation, !(pager && pager->viewControllers.size() >= 2));
}

// Connects the model's six callbacks to the screen. The screen owns the model and the model owns
// these closures, so a strong capture would make a cycle and neither would be freed.
void ZVPageViewController::bindViewModel() {
    auto model = viewModel();
    if (!model) return;
    std::weak_ptr<ZVPageViewController> weak = std::static_pointer_cast<ZVPageViewController>(shared_from_this());
    model->seeMoreAction = [weak](const std::string& address) {
        if (auto self = weak.lock()) self->openLink(address);
    };
    model->openPageAction = [weak](const std::string& id) {
        if (auto self = weak.lock()) self->openDocument(id);
    };
    model->downloadContentAction = [weak](const std::string& address) {
        if (auto self = weak.lock()) self->shareContent(address);
    };
    model->pageLoaded = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The model sets its page before it calls this, so the reload already sees the new row
        // count.
        self->tableView->reloadData();
        self->stopLoading();
    };
    model->pageLoading = [weak] {
        if (auto self = weak.lock()) self->startLoading();
    };
    model->pageFailed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The loading view is taken down before the error view goes up, as both use the screen's
        // own view as host.
        self->stopLoading();
        self->showGeneralError(localized("page.failed"));
        // The pointer is read only after showGeneralError, and checked, because it is null until
        // an error view has been set.
        if (!self->errorView_) return;
        self->errorView_->accessibilityIdentifier = "page.error";
        if (self->errorView_->tryAgainButton) self->errorView_->tryAgainButton->accessibilityIdentifier = "page.retry";
        // The error view belongs to the screen and keeps this handler, so the handler too holds
        // the screen weakly.
        self->errorView_->onTryAgainDidPressed = [weak] {
            auto again = weak.lock();
            if (!again) return;
            // The old error is hidden before the retry. loadPage can fail at once, for example
            // when there is no service, and hiding afterwards would remove the new error.
            again->hideGeneralError();
            if (auto m = again->viewModel(); m && m->id) m->loadPage();
        };
    };
}

// Gives 0 while the page is still loading, so the table stays empty until pageLoaded reloads it.
int ZVPageViewController::numberOfRowsInSection(sdk::TableView&, int) {
    auto model = viewModel();
    return model ? static_cast<int>(model->numberOfRows()) : 0;
}

// Dequeues the cell for the block's type, then finds its concrete class by casting, because each
// class takes its model in its own way. The row's model is made anew on every call, so it carries
// the actions bound at that moment.
std::shared_ptr<sdk::TableViewCell> ZVPageViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    auto model = viewModel();
    const auto row = static_cast<std::size_t>(path.row);
    const auto identifier = model ? model->cellIdentifier(row) : std::string("ZVPageTextTableViewCell");
    auto cell = table.dequeueReusableCell(identifier, path);
    if (!model) return cell;
    auto cellModel = model->cellViewModel(row);
    // Set on every pass, since a reused cell still carries the identifier of the row it showed
    // before.
    cell->accessibilityIdentifier = "page.row." + std::to_string(path.row);
    if (auto c = std::dynamic_pointer_cast<ZVPageTitleTableViewCell>(cell)) {
        c->viewModel = cellModel;
        c->configure();
    } else if (auto c = std::dynamic_pointer_cast<ZVPageTextTableViewCell>(cell)) {
        c->viewModel = cellModel;
        c->configure();
    } else if (auto c = std::dynamic_pointer_cast<ZVPageImageTableViewCell>(cell)) {
        c->configure(cellModel);
    } else if (auto c = std::dynamic_pointer_cast<ZVPageEmbedTableViewCell>(cell)) {
        c->viewModel = cellModel;
        c->configure();
    } else if (auto c = std::dynamic_pointer_cast<ZVPageLocationTableViewCell>(cell)) {
        c->viewModel = cellModel;
        c->configure();
    } else if (auto c = std::dynamic_pointer_cast<ZVPageLinkTableViewCell>(cell)) {
        std::weak_ptr<ZVPageViewController> weak = std::static_pointer_cast<ZVPageViewController>(shared_from_this());
        c->viewModel = cellModel;
        // Replaced for each row, so a reused cell reports the block it shows now. The cell hands
        // its model back as the argument, which spares the closure from keeping a row number.
        c->buttonAction = [weak](const std::shared_ptr<ZVPageCellViewModel>& selected) {
            if (auto self = weak.lock()) self->touchMoreButtonPressed(selected);
        };
        c->seeMoreButton->tag = path.row;
        c->seeMoreButton->accessibilityIdentifier = "page.button." + std::to_string(path.row);
        c->configure();
        // A reused cell keeps its button's actions. Without this check each reuse would add
        // another one, and a single tap would then run buttonTapped several times.
        if (!c->seeMoreButton->hasActions(sdk::ControlEvent::touchUpInside)) {
            // The cell owns the button and the button owns the action, so a strong capture of the
            // cell would keep it alive for good.
            std::weak_ptr<ZVPageLinkTableViewCell> weakCell = c;
            c->seeMoreButton->addAction(
                [weakCell](sdk::Control&) {
                    if (auto cell = weakCell.lock()) cell->buttonTapped();
                },
                sdk::ControlEvent::touchUpInside);
        }
    }
    return cell;
}

// Passes on the model's height for the full screen width. A result of -1 means the row sizes
// itself; 0 is returned only when there is no model.
double ZVPageViewController::heightForRowAt(sdk::TableView&, const sdk::IndexPath& path) {
    auto model = viewModel();
    if (!model) return 0;
    return model->rowHeight(static_cast<std::size_t>(path.row), sdk::Screen::main().bounds().width());
}

// Picks the one text to hand to the row's action. Blocks of a type without an action, and a null
// model, are ignored silently; a block that has an action but nothing to open gets an alert
// instead.
void ZVPageViewController::touchMoreButtonPressed(const std::shared_ptr<ZVPageCellViewModel>& selected) {
    if (!selected || !selected->seeMoreAction || !selected->pageBody) return;
    const auto& block = *selected->pageBody;
    std::string argument;
    // The first non-empty value wins, in the order url, documentId, linkURL. With an empty url and
    // a documentId of "abc", the action receives "abc". The dereference is sound because a
    // non-empty value_or result means the optional holds a value.
    if (!block.url.value_or("").empty()) argument = *block.url;
    else if (!block.documentId.value_or("").empty()) argument = *block.documentId;
    else argument = block.linkURL.value_or("");
    if (!argument.empty()) return selected->seeMoreAction(argument);
    showAlert(localized("page.link_alert-title"), localized("page.link_alert-description"), localized("accept"));
}

// Fills in every [userID] mark: "u=[userID]" becomes "u=42" for code 42 and "u=0" when no code is
// known. An address without the mark comes back unchanged.
std::string ZVPageViewController::linkWithConsultant(std::string address, std::optional<std::int64_t> code) {
    zv_page_view_controller::replaceAll(address, "[userID]", code ? std::to_string(*code) : std::string("0"));
    return address;
}

// Turns a block's address into the one the browser gets. The consultant's code goes in first, so
// the company check sees it. An address with a [token] mark then takes the access key path and
// returns; others may gain the sign-on token before they open.
void ZVPageViewController::openLink(std::string address) {
    auto& environment = ZVContentEnvironment::shared();
    address = linkWithConsultant(std::move(address), environment.consultantCode ? environment.consultantCode() : std::nullopt);
    const auto hosts = environment.allowedCompanyHosts();
    // Decided on the address as it will be sent, whatever stands in for the key meanwhile.
    std::string probe = address;
    // Only the copy loses its mark. The address itself keeps it, because the test below looks for
    // it and the key must later replace it.
    zv_page_view_controller::replaceAll(probe, "[token]", "token");
    const bool company = zvIsCompanyAddress(probe, hosts);
    if (address.find("[token]") != std::string::npos) {
        // An access key goes only to the company's own pages.
        if (!company) return showAlert("", localized("error_generic"), "Ok");
        auto client = environment.accessKeyClient ? environment.accessKeyClient() : nullptr;
        if (!client) return showAlert("", localized("error_generic"), "Ok");
        std::weak_ptr<ZVPageViewController> weak = std::static_pointer_cast<ZVPageViewController>(shared_from_this());
        // The closure keeps its own copy of the address, and is mutable so that the key can be
        // written into it. Holding the client as well keeps the client alive for as long as the
        // closure exists.
        client->fetchAccessKey([weak, address, client](Result<AccessKey> result) mutable {
            auto self = weak.lock();
            if (!self) return;
            // An error ends the attempt with its own message, so successValue is read only when no
            // error was reported.
            if (const auto* message = result.errorMessage()) return self->showAlert("", *message, "Ok");
            zv_page_view_controller::replaceAll(address, "[token]", result.successValue()->key);
            // The address is parsed again because the key has just changed it; one that no longer
            // parses gives an alert, where presentBrowser would simply return.
            if (!sdk::URL::fromString(address)) return self->showAlert("", localized("error_generic"), "Ok");
            self->presentBrowser(address);
        });
        return;
    }
    // The sign-on token, too, goes only to the company's own pages, encoded so that it cannot
    // change the address's query.
    if ((address.find("externalLoginSsoCo") != std::string::npos || address.find("externalLoginSsoPe") != std::string::npos) &&
        company) {
        const auto token = environment.refreshToken ? environment.refreshToken() : std::string();
        // The characters that have a meaning in a query are taken out of the allowed set, so they
        // are escaped: "a+b=" is sent as "a%2Bb%3D". An empty token adds nothing and the address
        // opens as it is.
        if (!token.empty()) address += "?sso_token=" + sdk::addingPercentEncoding(token, sdk::CharacterSet::urlQueryAllowed().removing("&=+#?"));
    }
    presentBrowser(address);
}

void ZVPageViewController::presentBrowser(const std::string& address) {
    // An address that does not parse opens nothing and shows no message.
    if (!sdk::URL::fromString(address)) return;
    auto browser = std::make_shared<sdk::SafariViewController>(address);
    browser->view()->accessibilityIdentifier = "page.browser";
    present(browser, true);
}

// Opens another page on top of this one. The new model has only an id, so the new screen loads
// itself in its own viewDidLoad. Outside a navigation controller nothing is shown.
void ZVPageViewController::openDocument(const std::string& id) {
    auto screen = make(ZVPageViewModel::make(id));
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

void ZVPageViewController::shareContent(const std::string& address) {
    auto& environment = ZVContentEnvironment::shared();
    // Checked before startLoading, because after an early return no callback would come to take
    // the loading view down.
    if (!sdk::URL::fromString(address) || !environment.downloadFile) return;
    startLoading();
    std::weak_ptr<ZVPageViewController> weak = std::static_pointer_cast<ZVPageViewController>(shared_from_this());
    environment.downloadFile(address, [weak](std::optional<sdk::Data> data) {
        auto self = weak.lock();
        if (!self) return;
        // Stopped before the outcome is looked at, so both the failure alert and the share sheet
        // appear without the loading view.
        self->stopLoading();
        // A file that could not be fetched is said to be so: nothing is shared.
        if (!data) return self->showAlert("Zodod", localized("error_generic"), "Ok");
        sdk::ActivityItem item;
        item.kind = sdk::ActivityItem::Kind::data;
        item.data = std::move(*data);
        auto sheet = std::make_shared<sdk::ActivityViewController>(std::vector<sdk::ActivityItem>{item});
        sheet->view()->accessibilityIdentifier = "page.share";
        sheet->completionWithItemsHandler = [weak](std::optional<std::string> activity, bool completed, std::optional<sdk::Error> error) {
            auto self = weak.lock();
            // A sheet closed without completing an activity passes without any message.
            if (!self || !completed) return;
            if (error) return self->showAlert("Zodod", error->localizedDescription, "Ok");
            // Only saving to the camera roll is confirmed with an alert; other completed
            // activities end silently.
            if (activity == sdk::ActivityType::saveToCameraRoll) self->showAlert("Zodod", localized("shareable.saveToCameraRoll"), "Ok");
        };
        self->present(sheet, true);
    });
}

// Shows an alert with a single button and no handler, so tapping it has no further effect on the
// page.
void ZVPageViewController::showAlert(const std::string& title, const std::string& message, const std::string& button) {
    auto alert = sdk::AlertController::make(title, message);
    alert->addAction(std::make_shared<sdk::AlertAction>(button, sdk::AlertAction::Style::defaultStyle, nullptr));
    present(alert, true);
}

}  // namespace Zadovov
