// ZVCardPaymentViewModel.cpp — the three requests of the card payment and its page's address.
#include "features/payments/cardpayment/ZVCardPaymentViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/payments/ZVPaymentLinks.h"
#include "features/payments/ZVPaymentsEnvironment.h"
#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov::payments {

std::shared_ptr<ZVCardPaymentViewModel> ZVCardPaymentViewModel::make(Dependencies dependencies) {
    return make(loadStoredUser(), std::move(dependencies));
}

std::shared_ptr<ZVCardPaymentViewModel> ZVCardPaymentViewModel::make(std::optional<ZVUser> user, Dependencies dependencies) {
    return std::shared_ptr<ZVCardPaymentViewModel>(new ZVCardPaymentViewModel(std::move(user), std::move(dependencies)));
}

ZVCardPaymentViewModel::ZVCardPaymentViewModel(std::optional<ZVUser> user, Dependencies dependencies)
    : user(std::move(user)), deps_(std::move(dependencies)) {
    auto shared = VizGraphQLClient::VizGraphQLClient::shared();
    if (!deps_.installments) deps_.installments = std::make_shared<GraphQLInstallmentsClient>(shared);
    if (!deps_.payReference) deps_.payReference = std::make_shared<GraphQLPayReferenceClient>(shared);
    if (!deps_.users) deps_.users = std::make_shared<GraphQLUserClient>(shared);
    if (!deps_.paymentFormat) deps_.paymentFormat = [] { return paymentSettings::value(paymentSettings::cardPaymentURL); };
}

void ZVCardPaymentViewModel::fail() {
    failed_ = true;
    if (onPayReferenceInfoFailed) onPayReferenceInfoFailed();
}

void ZVCardPaymentViewModel::checkLoaded() {
    if (!failed_ && totalDebtCents && referenceCode && mainEmail && onPayReferenceInfoLoaded) onPayReferenceInfoLoaded();
}

void ZVCardPaymentViewModel::loadPayReferenceInfo() {
    // Without a stored consultant there is nothing to ask for: the screen stays as it is.
    if (!user) return;
    failed_ = false;
    const std::string code = std::to_string(user->code);
    std::weak_ptr<ZVCardPaymentViewModel> weak = weak_from_this();
    deps_.payReference->fetchPayReference(code, [weak](Result<std::optional<std::string>> result) {
        auto self = weak.lock();
        if (!self) return;
        const auto* reference = result.successValue();
        if (!reference || !*reference || (*reference)->empty()) return self->fail();
        self->referenceCode = **reference;
        self->checkLoaded();
    });
    // Every bill of hers at once: no page.
    ZVNotificationRequestFilter all;
    all.customProperties["userCode"] = code;
    deps_.installments->fetchInstallments(all, [weak](Result<std::vector<Installment>> result) {
        auto self = weak.lock();
        if (!self) return;
        const auto* bills = result.successValue();
        if (!bills) return self->fail();
        std::int64_t cents = 0;
        for (const auto& bill : *bills)
            if (bill.isOpen) cents += centsOf(bill.currentOpenBalance.value_or(0));
        self->totalDebtCents = cents;
        self->checkLoaded();
    });
    deps_.users->fetchUserProfile(code, [weak](Result<UserForProfile> result) {
        auto self = weak.lock();
        if (!self) return;
        const auto* profile = result.successValue();
        if (!profile || !profile->mainEmail || profile->mainEmail->empty()) return self->fail();
        self->mainEmail = *profile->mainEmail;
        self->checkLoaded();
    });
}

// Read as plain digits with at most two decimals, so the page is never handed an amount no card
// can be charged (a sign, an exponent, NaN or infinity, a fraction of a cent).
bool ZVCardPaymentViewModel::isValidPartialAmount(const std::string& text) const {
    const auto cents = centsFromAmountText(text);
    return cents && *cents <= totalDebtCents.value_or(0);
}

std::optional<std::string> ZVCardPaymentViewModel::paymentURL(const std::string& partialAmount) const {
    if (!referenceCode || !mainEmail || !user || !totalDebtCents) return std::nullopt;
    std::int64_t cents = *totalDebtCents;
    if (!partialAmount.empty()) {
        if (!isValidPartialAmount(partialAmount)) return std::nullopt;
        cents = *centsFromAmountText(partialAmount);
    }
    const auto format = deps_.paymentFormat();
    if (!format) return std::nullopt;
    return fillAddressFormat(*format, {*referenceCode, decimalTextOfCents(cents), std::to_string(user->code), *mainEmail});
}

std::string ZVCardPaymentViewModel::totalDebtText() const { return decimalTextOfCents(totalDebtCents.value_or(0)); }

}  // namespace Zadovov::payments
