// ZVOrdersViewModel.cpp — paging, searching, card actions and single-order requests of the orders list.
#include "features/orders/ZVOrdersViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/orders/ZVBusinessStatusType.h"
#include "features/orders/ZVOrderActionsRule.h"
#include "features/orders/ZVOrderTexts.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/DateHelper.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

namespace {

// Localization keys, not display text: each is passed through localized() when it is reported. The
// first two go to onDataSourceFailed for the list, and the third to onDataNotFound for
// single-order requests.
constexpr std::string_view kErrorLoad = "error_load_generic3";
constexpr std::string_view kNoOrders = "error_order.no_orders";
constexpr std::string_view kNoData = "error_order.no_data";

// Nothing when the user has no profile text. Callers choose what that means: isConsultantProfile
// takes it as a consultant, isNetworkOrders as not a network list.
std::optional<ZVProfileType> profileOf(const ZVUser& user) {
    if (!user.userProfileString) return std::nullopt;
    return profileType::fromRawValue(*user.userProfileString);
}

// Fills only the dependencies the caller left empty, so a replacement passed in is kept.
// Afterwards orders, installments, shortcutMenuItems and signedPage can be called without a check,
// while switches and sendEvent may still be empty and are tested where they are used.
ZVOrdersViewModel::Dependencies withDefaults(ZVOrdersViewModel::Dependencies d) {
    auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
    if (!d.orders) d.orders = std::make_shared<GraphQLOrderClient>(graphQL);
    if (!d.installments) d.installments = std::make_shared<GraphQLInstallmentsClient>(graphQL);
    if (!d.shortcutMenuItems) {
        d.shortcutMenuItems = [](std::function<void(std::vector<ZVShortcutMenuItem>)> done) {
            const auto& source = zvShortcutMenuItemsSource();
            // With no source set, an empty list is still delivered: editOrder waits for this
            // callback before it completes.
            if (!source) return done({});
            source(std::move(done));
        };
    }
    if (!d.signedPage) {
        d.signedPage = [](const std::optional<std::string>& url, std::function<void(std::optional<std::string>)> done) {
            // The error is dropped here. The caller learns of a failure only by receiving no
            // address.
            ZVService::shared()->openWebPage(url, [done](std::optional<sdk::URL> address, std::optional<ZVNetworkError>) {
                done(address ? std::optional<std::string>(address->absoluteString()) : std::nullopt);
            });
        };
    }
    return d;
}

}  // namespace

// Every field starts empty; configuring fills them from the order. A card whose order date does
// not read keeps them so, its id and business model included: the status rows then match no
// card of it, so it offers no edit or cancel, while its other actions go by the order it holds.
ZVOrderCellViewModel::ZVOrderCellViewModel(Order o) : order(std::move(o)) { configure(order); }

void ZVOrderCellViewModel::configure(const std::optional<Order>& o) {
    constexpr std::string_view noDate = "--/--/----";
    // Set before both early returns, so a card without an order or a readable date shows the
    // placeholder instead of an empty text.
    strDate = std::string(noDate);
    if (!o) return;
    auto date = toDate(o->orderingDate);
    if (!date) return;
    const auto country = countryType::current();
    // For Peru the moment is moved five hours back before formatting, which can change the day:
    // 02:00 on the 10th becomes 21:00 on the 9th. The calendar may give no date, hence the second
    // check of date below.
    if (country == ZVCountryType::peru) {
        sdk::DateComponents back;
        back.setValue(sdk::CalendarComponent::hour, -5);
        date = sdk::Calendar::current().date(back, *date);
    }
    strDate = date ? DateHelper::shared().commentDateFormatter().string(*date) : std::string(noDate);
    title = "#" + o->orderNumber;
    id = o->user.id;
    userName = o->user.name;
    strCycle = std::to_string(o->cycle);
    // The placeholder stays unless a delivery estimate is present and can also be read as a date.
    strDelivery = std::string(noDate);
    const auto& delivery = o->deliveryInformation;
    if (delivery.estimatedDelivery)
        if (auto estimated = toDate(*delivery.estimatedDelivery))
            strDelivery = DateHelper::shared().shortDateFormatter().string(*estimated);
    strBillNumber = delivery.billNumber ? *delivery.billNumber : "--";
    strValue = orderTexts::money(o->totalValue);
    strScore = std::to_string(o->totalPoints);
    strStatus = o->orderStatus.name ? capitalizedWords(*o->orderStatus.name) : localized("none-symbol");
    // The code is tested for presence first, so an order without a status code does not count as
    // cancelled.
    isOrderStatusCanceled = o->orderStatus.code && *o->orderStatus.code == 2;
    if (o->orderStatus.code) {
        // Every code has a business status (`undefined` outside the tables), and with it the
        // colours of the table.
        const auto colors = businessStatus::colors(businessStatus::fromCode(*o->orderStatus.code, country));
        // Set only along with the colours. Without a status code the flag keeps its initial false
        // and the colours stay clear.
        shouldShowStatusInformation = true;
        statusColor = colorFromHex(colors.text);
        statusColorView = colorFromHex(colors.box);
        statusGradientColors = {colorFromHex(colors.gradientStart), colorFromHex(colors.gradientEnd)};
    }
    businessModelCode = o->businessModelCode;
}

// Works on UTF-8 characters, not bytes, so an accented first letter is converted whole. Only a
// blank starts a new word: "EN CAMINO" gives "En Camino", but "PRE-VENTA" gives "Pre-venta".
// Repeated blanks are kept as they are.
std::string ZVOrderCellViewModel::capitalizedWords(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    bool wordStart = true;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the character's length: 0x41 is one byte, 0xC3 (0xC3 >> 5 is 6)
        // starts two, 0xE2 starts three and 0xF0 starts four. A byte that fits none of these
        // patterns is taken as one, so the length is at least 1 and the loop moves on.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A character cut off at the end of the text is limited to the bytes that remain.
        length = std::min(length, text.size() - i);
        const std::string character = text.substr(i, length);
        if (character == " ") {
            out += character;
            wordStart = true;
        } else {
            out += wordStart ? uppercased(character) : lowercased(character);
            wordStart = false;
        }
        i += length;
    }
    return out;
}

// The rows go into the two sections before these are copied into the list of sections. Later
// changes to payReferenceSection or orderSection therefore do not reach that list. The country is
// read once, at construction.
ZVOrderTableStructure::ZVOrderTableStructure() {
    payReferenceSection.data = {payReferenceData};
    orderSection.data = {orderData};
    if (countryType::current() == ZVCountryType::mexico) sections = {payReferenceSection, orderSection};
    else sections = {orderSection};
}

std::optional<TypeOfCell> ZVOrderTableStructure::typeOf(int section) const {
    if (section < 0 || static_cast<std::size_t>(section) >= sections.size()) return std::nullopt;
    const auto& data = sections[static_cast<std::size_t>(section)].data;
    if (data.empty()) return std::nullopt;
    // The first row stands for its whole section. In Mexico section 0 gives payReference and
    // section 1 gives order; elsewhere section 0 gives order and section 1 gives nothing.
    return data.front().typeCell;
}

sdk::Image ZVOrderCardActions::seeMoreImage() const {
    auto image = sdk::Image::named(std::string(seeMoreImageName));
    return seeMoreArrowUp ? image.withOrientation(sdk::Image::Orientation::downMirrored) : image;
}

// Counts the seven action buttons only; the see-bill button has its own flag, accountHidden, and
// is not included.
std::size_t ZVOrderCardActions::visibleCount() const {
    std::size_t n = 0;
    for (bool h : hidden) n += h ? 0 : 1;
    return n;
}

ZVOrdersSwitches ZVOrdersSwitches::current() {
    const auto& config = ZVConfig::shared();
    // The values are matched to the fields of ZVOrdersSwitches by position. All four are bool, so
    // a changed order here or in the struct would still compile and swap the switches silently.
    return {config.bmListZkOrders(), config.restrictOrderEditing(), config.isEditOrderEnabled(),
            config.isDownloadInfoEnabled()};
}

bool isConsultantProfile(const std::optional<ZVUser>& user) {
    // No user at all gives false, unlike a user without a profile, who counts as a consultant
    // below.
    if (!user) return false;
    const auto profile = profileOf(*user);
    return !profile || *profile == ZVProfileType::ZK;
}

std::shared_ptr<ZVOrdersViewModel> ZVOrdersViewModel::make(Dependencies dependencies) {
    auto stored = loadStoredUser();
    // Must be worked out before the next statement, which moves the stored user into the model.
    const bool only = isConsultantProfile(stored);
    // The constructor is protected, so std::make_shared cannot call it. The shared_ptr must own
    // the model before a request is made, because the requests use shared_from_this or
    // weak_from_this.
    std::shared_ptr<ZVOrdersViewModel> model(new ZVOrdersViewModel(std::move(stored), only, true, std::move(dependencies)));
    model->tagType = std::string(ordersTag);
    return model;
}

std::shared_ptr<ZVOrdersViewModel> ZVOrdersViewModel::make(std::optional<ZVUser> user, Dependencies dependencies) {
    // The list of a given consultant is limited to that user, but the flag is kept only in the
    // model and not written among the filter's properties, unlike in the other two factories.
    std::shared_ptr<ZVOrdersViewModel> model(new ZVOrdersViewModel(std::move(user), true, false, std::move(dependencies)));
    model->tagType = std::string(sellerDetailOrdersTag);
    return model;
}

std::shared_ptr<ZVNetworkOrdersViewModel> ZVNetworkOrdersViewModel::make(Dependencies dependencies) {
    auto stored = loadStoredUser();
    const bool only = isConsultantProfile(stored);
    // The concrete type makes the difference: its isNetworkOrders is true whatever the profile,
    // country or switch, so fetchOrders sends the user's code as the leader's.
    std::shared_ptr<ZVNetworkOrdersViewModel> model(
        new ZVNetworkOrdersViewModel(std::move(stored), only, true, std::move(dependencies)));
    model->tagType = std::string(ordersTag);
    return model;
}

ZVOrdersViewModel::ZVOrdersViewModel(std::optional<ZVUser> user, bool shouldOnlyFilterUser, bool writeFilterFlag,
                                     Dependencies dependencies)
    : requestFilter(nullptr),
      user(std::move(user)),
      strategy_(std::make_shared<ZVOrdersRequestStrategy>()),
      shouldOnlyFilterUser_(shouldOnlyFilterUser),
      deps_(withDefaults(std::move(dependencies))) {
    requestFilter.requestStrategy = strategy_;
    // Has to come before the first setProperty, which dereferences customProperties to store its
    // value.
    requestFilter.customProperties = ZVParameters::object();
    if (writeFilterFlag) setProperty(ZVOrdersRequestStrategy::shouldOnlyFilterUserKey, shouldOnlyFilterUser_);
    // The member is meant, not the parameter of the same name, which has already been moved from.
    if (this->user) setProperty(ZVRequestFilter::userCode, this->user->code);
    updatePagingParameters();
}

// True only if the switch is on, the stored profile is BM and the country is Malaysia. It looks at
// the stored user, not at this list's user, so opening another consultant's list does not change
// the answer.
bool ZVOrdersViewModel::isNetworkOrders() const {
    if (!switches().bmListZkOrders) return false;
    const auto stored = loadStoredUser();
    if (!stored) return false;
    const auto profile = profileOf(*stored);
    if (!profile || *profile != ZVProfileType::BM) return false;
    return countryType::current() == ZVCountryType::malaysia;
}

ZVOrdersSwitches ZVOrdersViewModel::switches() const {
    // Asked anew at each call, so a changed switch takes effect the next time a card is
    // configured.
    return deps_.switches ? deps_.switches() : ZVOrdersSwitches::current();
}

void ZVOrdersViewModel::setProperty(std::string_view key, ZVParameters value) {
    (*requestFilter.customProperties)[std::string(key)] = std::move(value);
}
void ZVOrdersViewModel::removeProperty(std::string_view key) { requestFilter.customProperties->erase(std::string(key)); }
std::optional<std::string> ZVOrdersViewModel::textProperty(std::string_view key) const {
    const auto& props = *requestFilter.customProperties;
    auto it = props.find(std::string(key));
    // A value that is not text counts as absent. Without the type check, get would throw on it.
    if (it == props.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Copies the paging state into the filter. fetchOrders takes page and size straight from the
// handler, not from these two properties.
void ZVOrdersViewModel::updatePagingParameters() {
    setProperty(ZVRequestFilter::page, paginatedTableHandler.currentPage);
    setProperty(ZVRequestFilter::pageSize, paginatedTableHandler.pageSize);
}

// Sends two independent requests whose answers may come in either order, so the completion runs
// twice in all, also when a request fails.
void ZVOrdersViewModel::fetchOrders(bool isNextPage, std::function<void()> completion) {
    std::optional<std::string> code;
    if (user) code = std::to_string(user->code);
    const bool network = isNetworkOrders();
    // At most one of the two ids is sent. For user code 123 the ordinary list sends user "123" and
    // no leader, and the network list sends leader "123" and no user. Without a user both are
    // empty.
    const auto userId = network ? std::nullopt : code;
    const auto leaderId = network ? code : std::nullopt;
    auto state = requestFilter.businessStatusCodes();
    // An empty selection means no status filter, so it is sent as absent and not as an empty list.
    if (state && state->empty()) state.reset();
    const auto orderId = textProperty(ZVRequestFilter::number);
    const std::int64_t page = paginatedTableHandler.currentPage;
    const std::int64_t size = paginatedTableHandler.pageSize;
    // A strong reference: the model lives until both answers have arrived. The single-order
    // requests below hold it weakly instead.
    auto self = shared_from_this();
    // Both callbacks need the completion, so it is moved once into a shared holder.
    auto done = std::make_shared<std::function<void()>>(std::move(completion));
    // The cards of the list being replaced stay until the first page comes: shown to their end
    // meanwhile, they would ask for page 2 of the new list before its page 1, which then replaces
    // them and leaves the orders of page 2 out of the list.
    if (!isNextPage) paginatedTableHandler.firstPageWillLoad();

    deps_.orders->fetchOrdersStatus(userId, leaderId, page, size, state, orderId,
                                    [self, done](Result<std::vector<OrdersStatus>> result) {
        if (const auto* rows = result.successValue()) {
            if (!self->ordersStatusButtons) self->ordersStatusButtons.emplace();
            // Rows are added for every page, and a new first page does not clear the earlier ones.
            // For repeated ids configureActionButtons goes by the last match, so the newest row
            // decides.
            self->ordersStatusButtons->insert(self->ordersStatusButtons->end(), rows->begin(), rows->end());
        } else if (self->onDataSourceFailed) {
            self->onDataSourceFailed(localized(kErrorLoad));
        }
        if (*done) (*done)();
    });
    deps_.orders->fetchOrders(userId, leaderId, page, size, state, orderId,
                              [self, done, isNextPage](Result<std::vector<Order>> result) {
        auto& paging = self->paginatedTableHandler;
        if (const auto* orders = result.successValue()) {
            // A page that is not full is the last one: with a size of 15, 14 orders end the
            // paging. Exactly 15 leave it open, and the next page may then be empty, which is
            // handled below.
            if (orders->size() < static_cast<std::size_t>(paging.pageSize)) paging.finish();
            paging.pageDidLoad();
            if (orders->empty()) {
                // A further page that comes back empty only ends the paging: reporting it would
                // cover the orders already shown with the message that she has none.
                if (!isNextPage && self->onDataSourceFailed) self->onDataSourceFailed(localized(kNoOrders));
            } else {
                std::vector<std::shared_ptr<ZVOrderCellViewModel>> cards;
                cards.reserve(orders->size());
                for (const auto& order : *orders) cards.push_back(std::make_shared<ZVOrderCellViewModel>(order));
                // A further page is appended. A first page, or a further one when no list is held
                // yet, becomes the whole list.
                if (isNextPage && self->orderCellViewModels) {
                    self->orderCellViewModels->insert(self->orderCellViewModels->end(), cards.begin(), cards.end());
                } else {
                    self->orderCellViewModels = std::move(cards);
                }
                // Called after the cards are in place, because the listener may read them at once.
                if (self->onDataSourceChanged) self->onDataSourceChanged();
            }
        } else {
            // A failure ends the paging as well. It is reported only for a first page; on a
            // further page the orders already shown stay uncovered.
            paging.finish();
            if (!isNextPage && self->onDataSourceFailed) self->onDataSourceFailed(localized(kErrorLoad));
        }
        if (*done) (*done)();
    });
}

void ZVOrdersViewModel::search(std::optional<std::string> orderNumber) {
    // The property must be stored or removed before fetchOrders runs, which reads the order number
    // back from the filter. Searching with no number therefore returns to the unsearched list.
    if (orderNumber) setProperty(ZVRequestFilter::number, *orderNumber);
    else removeProperty(ZVRequestFilter::number);
    if (onProgressStart) onProgressStart();
    fetchOrders(false);
}

void ZVOrdersViewModel::trackSearch(const std::string& text) const {
    if (deps_.sendEvent) deps_.sendEvent("Pedidos", "Search", text);
}

void ZVOrdersViewModel::fetchOrder(const std::string& orderId, std::function<void(Order)> completion) {
    // Without a user nothing is asked, and it is said: the screen's loader, shown for the
    // lookup, would otherwise stay over the list.
    if (!user) {
        if (onDataNotFound) onDataNotFound(localized(kNoData));
        return;
    }
    // Held weakly, so a pending lookup does not keep the list alive. A found order still reaches
    // the completion after the list is gone; a failure is then dropped, since there is no
    // onDataNotFound left to call.
    std::weak_ptr<ZVOrdersViewModel> weak = weak_from_this();
    deps_.orders->fetchOrder(orderId, std::to_string(user->code), [weak, completion](Result<Order> result) {
        if (const auto* order = result.successValue()) {
            if (completion) completion(*order);
        } else if (auto self = weak.lock(); self && self->onDataNotFound) {
            self->onDataNotFound(localized(kNoData));
        }
    });
}

// The completion runs only on success. A failure goes to onDataNotFound, so a caller that waits
// must listen to both.
void ZVOrdersViewModel::fetchInvoiceURL(const std::string& orderId, std::function<void(std::optional<std::string>)> completion) {
    // As for the order: the loader shown for the download would otherwise stay over the list.
    if (!user) {
        if (onDataNotFound) onDataNotFound(localized(kNoData));
        return;
    }
    std::weak_ptr<ZVOrdersViewModel> weak = weak_from_this();
    deps_.orders->fetchOrderInvoice(orderId, std::to_string(user->code), [weak, completion](Result<OrderInvoice> result) {
        if (const auto* invoice = result.successValue()) {
            if (completion) completion(invoice->invoiceUrl);
        } else if (auto self = weak.lock(); self && self->onDataNotFound) {
            self->onDataNotFound(localized(kNoData));
        }
    });
}

// Needs no user check, unlike the invoice: the report is requested by order id alone.
void ZVOrdersViewModel::fetchReportURL(const std::string& orderId, std::function<void(std::optional<std::string>)> completion) {
    std::weak_ptr<ZVOrdersViewModel> weak = weak_from_this();
    deps_.orders->fetchOrderReport(orderId, [weak, completion](Result<OrderReport> result) {
        if (const auto* report = result.successValue()) {
            if (completion) completion(report->reportUrl);
        } else if (auto self = weak.lock(); self && self->onDataNotFound) {
            self->onDataNotFound(localized(kNoData));
        }
    });
}

void ZVOrdersViewModel::fetchBills(const std::string& orderNumber, std::function<void(std::vector<Installment>)> completion) {
    // A request filter of its own, with the user code as the text the installments request
    // reads: on the list's filter the lookup would clear her search, which would then stop
    // applying to the list still showing it, the list's status filter would narrow the bills,
    // and the bills of a consultant a leader opened would be sought among the leader's own.
    ZVNotificationRequestFilter bills;
    if (user) bills.customProperties[std::string(ZVRequestFilter::userCode)] = std::to_string(user->code);
    bills.customProperties[std::string(ZVRequestFilter::number)] = orderNumber;
    bills.customProperties[std::string(ZVRequestFilter::page)] = std::int64_t{paginatedTableHandler.currentPage};
    bills.customProperties[std::string(ZVRequestFilter::pageSize)] = std::int64_t{paginatedTableHandler.pageSize};
    std::weak_ptr<ZVOrdersViewModel> weak = weak_from_this();
    deps_.installments->fetchInstallments(bills, [weak, completion](Result<std::vector<Installment>> result) {
        if (const auto* installments = result.successValue()) {
            if (completion) completion(*installments);
        } else if (auto self = weak.lock(); self && self->onDataNotFound) {
            self->onDataNotFound(localized(kNoData));
        }
    });
}

// Runs in two steps: the edit itself, then the shortcut menu, from which the new-order entry is
// kept for newOrderPage. The completion is never called with false; a failed edit shows up only
// through showAlertError.
void ZVOrdersViewModel::editOrder(const std::string& orderId, std::function<void(bool)> completion) {
    std::weak_ptr<ZVOrdersViewModel> weak = weak_from_this();
    auto shortcuts = deps_.shortcutMenuItems;
    deps_.orders->editOrder(orderId, [weak, shortcuts, completion](Result<bool> result) {
        auto self = weak.lock();
        if (!self) return;
        const auto* edited = result.successValue();
        // An error and an answer of false are treated alike: neither loads the shortcuts.
        if (!edited || !*edited) {
            if (self->showAlertError) self->showAlertError();
            return;
        }
        shortcuts([weak, completion](std::vector<ZVShortcutMenuItem> items) {
            if (auto owner = weak.lock()) {
                // Cleared first, so that an entry from an earlier edit does not survive when the
                // new menu has none.
                owner->shortCutOrderData.reset();
                for (const auto& item : items) {
                    if (item.id == newOrderShortcut) {
                        owner->shortCutOrderData = item;
                        break;
                    }
                }
            }
            // Outside the check on the owner: the edit has succeeded, so it completes even if the
            // list was released while the menu loaded, or if no new-order entry was found.
            if (completion) completion(true);
        });
    });
}

void ZVOrdersViewModel::newOrderPage(std::function<void(std::optional<std::string>)> completion) const {
    // Before a successful edit has found the entry there is no address template, so the answer is
    // nothing, given at once and without a call to signedPage.
    if (!shortCutOrderData) return completion(std::nullopt);
    deps_.signedPage(shortCutOrderData->url, std::move(completion));
}

void ZVOrdersViewModel::cancelOrder(const std::string& orderId, std::function<void(bool)> completion) {
    std::weak_ptr<ZVOrdersViewModel> weak = weak_from_this();
    // A cancel that fails (an error answer, a lost connection) completes as one the gateway
    // refused: the screen says the order could not be cancelled and keeps her list, where the
    // not-found message would say the order has no data and, in Mexico, take the cards away.
    deps_.orders->cancelOrder(orderId, [weak, completion](Result<bool> result) {
        const auto* cancelled = result.successValue();
        // Once the list is gone a failure is not reported; an answer still completes.
        if (!cancelled && !weak.lock()) return;
        // True only when the request succeeded and its answer was true; a refusal and an error
        // both give false.
        if (completion) completion(cancelled && *cancelled);
    });
}

void ZVOrdersViewModel::toggleSeeMore(ZVOrderCardActions& card) {
    const bool expanded = card.viewModel && card.viewModel->isSeeMoreExpandex;
    card.seeMoreArrowUp = expanded;
    card.seeMoreTitle = localized(expanded ? "order.seeLess" : "order.seeAll");
    // On expanding, this flip is what reveals tracing, items and detail, since
    // configureActionButtons has no line that shows them. It relies on the card starting
    // collapsed, with all flags true. On collapsing, the fill below overrides its result.
    for (auto& h : card.hidden) h = !h;
    if (expanded) configureActionButtons(card);
    else card.hidden.fill(true);
}

// One match is enough: holds({"1", "14"}) is true for a user with either model. A user without
// business models holds none.
bool ZVOrdersViewModel::holds(std::initializer_list<std::string_view> ids) const {
    if (!user || !user->businessModels) return false;
    for (const auto& model : *user->businessModels)
        for (auto id : ids)
            if (model.id == id) return true;
    return false;
}

// The country's rules come first; the network, status and remote steps after them can only hide,
// so none of them brings back a button the country withheld. Expects the flags as toggleSeeMore
// leaves them after its flip.
void ZVOrdersViewModel::configureActionButtons(ZVOrderCardActions& card) {
    using B = ZVOrderCardActions;
    auto& h = card.hidden;
    // Both downloads start hidden, and only the Argentina branch shows them again.
    h[B::invoiceDownload] = true;
    h[B::infoDownload] = true;
    // Stays false when no status rows have arrived or none matches the card, so edit and cancel
    // are not offered until the rows are there.
    bool allowed = false;
    if (ordersStatusButtons && card.viewModel) {
        for (const auto& row : *ordersStatusButtons) {
            if (row.id != card.viewModel->id) continue;
            // Assigned for every matching row without leaving the loop, so the last one counts.
            // Fiscal status "1" with code 4 or 8 allows the actions; "1" with code 2, or with no
            // code, does not.
            allowed = row.fiscalStatus == "1" && row.status.code &&
                      (*row.status.code == 4 || *row.status.code == 8);
        }
    }
    switch (countryType::current()) {
        case ZVCountryType::argentina: {
            h[B::invoiceDownload] = false;
            h[B::infoDownload] = false;
            const bool may = holds({"1", "14"}) && allowed;
            h[B::edit] = !may;
            h[B::cancel] = !may;
            break;
        }
        case ZVCountryType::chile:
        case ZVCountryType::colombia:
        case ZVCountryType::ecuador: {
            const bool may = holds({"1"}) && allowed;
            h[B::edit] = !may;
            h[B::cancel] = !may;
            // Of these three countries only Ecuador keeps the see-bill button hidden. No other
            // branch writes this flag, so elsewhere it keeps its value, initially hidden.
            card.accountHidden = countryType::current() == ZVCountryType::ecuador;
            break;
        }
        case ZVCountryType::peru:
            // In Peru an order may be cancelled under the usual conditions, but editing is not
            // offered even then.
            h[B::edit] = true;
            h[B::cancel] = !(holds({"1"}) && allowed);
            break;
        case ZVCountryType::malaysia:
            // With the downloads already hidden, an expanded card is left with items alone, so
            // buttonCount becomes 1.
            h[B::tracing] = h[B::detail] = h[B::edit] = h[B::cancel] = true;
            break;
        default:
            // An expanded card keeps tracing, items and detail here, three buttons, unless the
            // status check below hides tracing.
            h[B::edit] = h[B::cancel] = true;
            break;
    }
    if (isNetworkOrders()) h[B::edit] = h[B::cancel] = true;
    if (card.statusText == "ANULADO") h[B::tracing] = h[B::invoiceDownload] = h[B::infoDownload] = true;
    applyRemoteConfigRules(card);
    // Counted last, once all the rules have been applied. The field belongs to the list, so it
    // holds the count of the card configured most recently.
    buttonCount = card.visibleCount();
}

void ZVOrdersViewModel::applyRemoteConfigRules(ZVOrderCardActions& card) {
    using B = ZVOrderCardActions;
    const auto s = switches();
    // A card without a view model is judged as business model 0.
    const std::int64_t model = card.viewModel ? card.viewModel->businessModelCode : 0;
    // Hides edit alone and leaves cancel as it was, whereas the edit switch below takes both away.
    if (shouldHideOrderActions(model, countryType::current(), s.restrictOrderEditing, {ZVCountryType::argentina}))
        card.hidden[B::edit] = true;
    if (!s.isEditOrderEnabled) card.hidden[B::edit] = card.hidden[B::cancel] = true;
    // The information download thus needs two things: the Argentina branch that shows it and this
    // switch being on. The switch alone does not reveal it elsewhere.
    if (!s.isDownloadInfoEnabled) card.hidden[B::infoDownload] = true;
}

}  // namespace Zadovov
