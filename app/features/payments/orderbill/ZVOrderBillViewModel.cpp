// ZVOrderBillViewModel.cpp — the order bill's lookups and its two ways to pay.
#include "features/payments/orderbill/ZVOrderBillViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/payments/ZVPaymentLinks.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::payments {

// Turns an order's bills into pages to pay on and answers the lookups behind its rows, handing
// each result to the screen through a callback. The constructor fills the empty dependencies for
// the clients, the switch and the environment, so the other methods call these untested. Requests
// hold the model weakly, and an answer that comes after the model is gone is dropped. A hosted
// checkout runs from session request through `checkoutAddress` to either the page callback or the
// error callback. An unset callback is skipped without a sign, so a screen must assign its
// callbacks before it asks for anything.
std::shared_ptr<ZVOrderBillViewModel> ZVOrderBillViewModel::make(std::vector<Installment> installments, Dependencies dependencies) {
    // `make_shared` cannot reach the private constructor. The shared owner made here is also what
    // lets `weak_from_this` work in the requests.
    return std::shared_ptr<ZVOrderBillViewModel>(new ZVOrderBillViewModel(std::move(installments), std::move(dependencies)));
}

ZVOrderBillViewModel::ZVOrderBillViewModel(std::vector<Installment> installments, Dependencies dependencies)
    : installments(std::move(installments)), deps_(std::move(dependencies)) {
    auto shared = VizGraphQLClient::VizGraphQLClient::shared();
    if (!deps_.orders) deps_.orders = std::make_shared<GraphQLOrderClient>(shared);
    if (!deps_.installments) deps_.installments = std::make_shared<GraphQLInstallmentsClient>(shared);
    if (!deps_.checkoutEnabled)
        deps_.checkoutEnabled = [] {
            // Read at each call and not once at construction, so `usesCheckout` follows the
            // configuration as it stands when asked.
            return ZVConfig::shared().configWrapper().decodableValue<bool>(std::string(checkoutSwitch), false);
        };
    if (!deps_.environment) deps_.environment = [] { return AppEnvironmentConfig::environment(); };
}

std::optional<std::string> ZVOrderBillViewModel::setting(std::string_view key) const {
    return deps_.setting ? deps_.setting(key) : paymentSettings::value(key);
}

void ZVOrderBillViewModel::getOrder(const std::string& orderId, std::function<void(Order)> completion) {
    // Without a stored user no request goes out, and `onLoadFailed` runs before this method
    // returns; with one, either outcome comes with the client's answer.
    const auto user = loadStoredUser();
    if (!user) {
        if (onLoadFailed) onLoadFailed();
        return;
    }
    std::weak_ptr<ZVOrderBillViewModel> weak = weak_from_this();
    deps_.orders->fetchOrder(orderId, std::to_string(user->code), [weak, completion](Result<Order> result) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto* order = result.successValue()) {
            if (completion) completion(*order);
        } else if (self->onLoadFailed) {
            self->onLoadFailed();
        }
    });
}

void ZVOrderBillViewModel::fetchHelpArticle() {
    std::weak_ptr<ZVOrderBillViewModel> weak = weak_from_this();
    // The second argument is ignored: a failed request and a search that found nothing both end in
    // `onHelpArticleMissing`.
    loadPaymentMethodsArticle([weak](std::optional<ZVHelpArticle> article, bool) {
        auto self = weak.lock();
        if (!self) return;
        if (article) {
            if (self->onHelpArticleDidLoad) self->onHelpArticleDidLoad(*article);
        } else if (self->onHelpArticleMissing) {
            self->onHelpArticleMissing();
        }
    });
}

void ZVOrderBillViewModel::openBillPaymentPage(std::optional<std::int64_t> installmentNumber) {
    if (!installmentNumber || !openMLCheckout) return;
    // Over https only, so a misconfigured plain address never carries the consultant's bill in the
    // clear; an address that is none opens nothing.
    const auto address = billPaymentAddress(setting(paymentSettings::billPaymentURL).value_or(""), *installmentNumber);
    // A refused address is dropped without a callback, unlike in `startSorvexCheckout`, so the
    // caller must not wait for a reply.
    if (address) openMLCheckout(*address);
}

bool ZVOrderBillViewModel::usesCheckout() const {
    // The country is tested first, so outside Argentina the switch is not even read.
    return currentCountry() == ZVCountry::argentina && deps_.checkoutEnabled();
}

std::optional<std::string> ZVOrderBillViewModel::checkoutAddress(const std::string& sessionId, const Installment& installment,
                                                                 std::int64_t userCode) const {
    // The quality key is the starting value, so every environment other than `dev` and `prd`,
    // `mocks` for one, uses that base.
    std::string_view key = paymentSettings::checkoutURLQuality;
    switch (deps_.environment()) {
        case AppEnvironment::dev: key = paymentSettings::checkoutURLDevelopment; break;
        case AppEnvironment::prd: key = paymentSettings::checkoutURLProduction; break;
        default: break;
    }
    // Trailing slashes are cut from this copy because "/?" is added below: a base with or without
    // one gives the same address.
    auto base = setting(key);
    if (!base) return std::nullopt;
    while (!base->empty() && base->back() == '/') base->pop_back();
    // Bill 3 of order 123456 for consultant 98765 gives "3:123456:98765".
    const std::string metadata = std::to_string(installment.number) + ":" + std::to_string(installment.orderingNumber) + ":" +
                                 std::to_string(userCode);
    // The page reads "session-id" and then "metadata" after a second question mark. Both values
    // are percent-encoded, so a session id from the back end can add nothing of its own to the
    // address and the Base64's "+", "/" and "=" reach the page as they were.
    return checkoutPageAddress(*base + "/?session-id=" + percentEncoded(sessionId) + "?metadata=" + percentEncoded(base64(metadata)));
}

void ZVOrderBillViewModel::startSorvexCheckout(std::optional<std::int64_t> userCode, const std::optional<Installment>& installment) {
    const std::string failure(checkoutErrorText);
    if (!userCode || !installment) {
        if (showSorvexError) showSorvexError(failure);
        return;
    }
    std::weak_ptr<ZVOrderBillViewModel> weak = weak_from_this();
    // Copied, because the answer may arrive after the caller's installment is gone.
    const auto bill = *installment;
    const auto code = *userCode;
    // The order here is consultant, order, bill, the reverse of the metadata's. All three are
    // strings, so a swap would still compile.
    deps_.orders->fetchCheckoutSession(std::to_string(code), std::to_string(bill.orderingNumber), std::to_string(bill.number),
                                       [weak, bill, code, failure](Result<CheckoutSession> result) {
                                           auto self = weak.lock();
                                           if (!self) return;
                                           const auto* session = result.successValue();
                                           // A session without an id starts no checkout: the page
                                           // could take no payment on it.
                                           auto address = session && !session->sessionId.empty()
                                                              ? self->checkoutAddress(session->sessionId, bill, code)
                                                              : std::nullopt;
                                           // A failed request, an empty session id and a refused
                                           // address all arrive here as no address and share one
                                           // fixed text; the back end's own message is not passed
                                           // on.
                                           if (address) {
                                               if (self->openSorvexCheckout) self->openSorvexCheckout(*address);
                                           } else if (self->showSorvexError) {
                                               self->showSorvexError(failure);
                                           }
                                       });
}

}  // namespace Zadovov::payments
