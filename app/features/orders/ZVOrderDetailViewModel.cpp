// ZVOrderDetailViewModel.cpp — loading one order, its rows and its pay rule.
#include "features/orders/ZVOrderDetailViewModel.h"

#include "features/orders/ZVOrderDetailPaymentTableViewCell.h"
#include "features/orders/ZVOrderPages.h"
#include "features/orders/ZVTrackingOrder.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/shell/ZVCountryType.h"

#include <sdk/foundation/DispatchQueue.h>

namespace Zadovov {

// Loads one order for the stored user and works out from it which rows the detail shows, whether
// it may be paid and at which address. loadOrder asks the client, finishLoading keeps the answer
// and then reports it, and sections, shouldShowPayButton and billPaymentAddress read the kept
// order, giving nothing or false while there is none. Results reach the screen through closures
// that are tested before each call, so the closures should be set before loading starts.
std::string billPaymentBaseAddress() { return infoString("BILL_PAYMENT_URL").value_or(""); }

// The constructor is private, which rules out std::make_shared, so the object is created with new
// and wrapped at once. The shared pointer matters: loadOrder and loadHelpArticle take
// weak_from_this.
std::shared_ptr<ZVOrderDetailViewModel> ZVOrderDetailViewModel::make(std::string orderId,
                                                                     std::shared_ptr<GraphQLOrderClientProtocol> graphQLClient,
                                                                     ZVOrderInitMode initMode, Dependencies dependencies) {
    if (!dependencies.helpArticles) dependencies.helpArticles = paymentMethodsArticleLoader();
    return std::shared_ptr<ZVOrderDetailViewModel>(
        new ZVOrderDetailViewModel(std::move(orderId), std::move(graphQLClient), initMode, std::move(dependencies)));
}

ZVOrderDetailViewModel::ZVOrderDetailViewModel(std::string id, std::shared_ptr<GraphQLOrderClientProtocol> client,
                                               ZVOrderInitMode mode, Dependencies dependencies)
    : graphQLClient(std::move(client)), orderId(std::move(id)), orderInitMode(mode), deps_(std::move(dependencies)) {}

void ZVOrderDetailViewModel::loadOrder() {
    const auto user = loadStoredUser();
    // Fails at once without starting the loader, so there is no loader to stop on this path.
    if (!user || !graphQLClient) {
        if (onDataSourceFailed) onDataSourceFailed();
        return;
    }
    if (shouldStartLoader) shouldStartLoader(true);
    std::weak_ptr<ZVOrderDetailViewModel> weak = weak_from_this();
    const std::string userCode = std::to_string(user->code);
    graphQLClient->fetchOrder(orderId, userCode, [weak](Result<Order> result) {
        // An answer that comes after the view model has been released is dropped.
        auto self = weak.lock();
        if (!self) return;
        const auto* loaded = result.successValue();
        if (!loaded) {
            if (self->shouldStartLoader) self->shouldStartLoader(false);
            if (self->onDataSourceFailed) self->onDataSourceFailed();
            return;
        }
        self->finishLoading(*loaded);
    });
}

// The order is stored before the callback, because the callback reloads a table that reads it
// through sections(). The loader stops last, when the rows have been refreshed.
void ZVOrderDetailViewModel::finishLoading(Order loaded) {
    order = std::move(loaded);
    if (onOrderDidLoad) onOrderDidLoad();
    if (shouldStartLoader) shouldStartLoader(false);
}

// The order of the pushes is the order of the rows on screen. An order with tracking and a bill
// gives tracking, deliveryAddress, info, values; one with neither gives deliveryAddress, info.
std::vector<ZVOrderDetailSections> ZVOrderDetailViewModel::sections() const {
    std::vector<ZVOrderDetailSections> out;
    if (!order) return out;
    const auto& events = order->deliveryInformation.events;
    // The presence and emptiness tests come first, so the tracking order is built only from a list
    // that has events.
    if (events && !events->empty() && ZVTrackingOrder(*events).hasTrackingEvent()) out.push_back(ZVOrderDetailSections::tracking);
    out.push_back(ZVOrderDetailSections::deliveryAddress);
    out.push_back(ZVOrderDetailSections::info);
    if (order->installment) out.push_back(ZVOrderDetailSections::values);
    return out;
}

// All conditions must hold: the bill is expired or outstanding, the current country is Argentina,
// and the stored user is a collaborator or has one of the two parent codes.
bool ZVOrderDetailViewModel::shouldShowPayButton() const {
    if (!order) return false;
    // Takes the status from the bill row's own view model, so the row and the button judge the
    // bill by the same rule.
    const auto status = ZVOrderDetailPaymentCellViewModel(*order).billPaymentStatus;
    if (status != BillPaymentStatus::expired && status != BillPaymentStatus::outstanding) return false;
    if (countryType::current() != ZVCountryType::argentina) return false;
    const auto user = loadStoredUser();
    if (!user) return false;
    const auto parent = user->getCommercialCodeFromParent();
    return user->isCollaborator || parent == 300001234 || parent == 300001235;
}

void ZVOrderDetailViewModel::loadHelpArticle() {
    std::weak_ptr<ZVOrderDetailViewModel> weak = weak_from_this();
    auto done = [weak](std::optional<ZVHelpArticle> article, bool) {
        auto self = weak.lock();
        if (!self) return;
        if (article) {
            if (self->onHelpArticleDidLoad) self->onHelpArticleDidLoad(*article);
        } else if (self->onHelpArticleFailed) {
            self->onHelpArticleFailed();
        }
    };
    // With no loader the request still ends in onHelpArticleFailed, so a caller that started a
    // loader can stop it.
    if (!deps_.helpArticles) {
        done(std::nullopt, false);
        return;
    }
    deps_.helpArticles(std::move(done));
}

std::optional<std::string> ZVOrderDetailViewModel::billPaymentAddress() const {
    if (!order || !order->installment) return std::nullopt;
    const std::string base = billPaymentBaseAddress();
    if (base.empty()) return std::nullopt;
    // Trailing slashes go, so the path's own slash is the only one: a base ending in "//" loses
    // both, and bill 42 ends the address with "/pagar?factura=42".
    std::string trimmed = base;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    return orderPages::secureAddress(trimmed + "/mp/index.php/pagar?factura=" + std::to_string(order->installment->number));
}

}  // namespace Zadovov
