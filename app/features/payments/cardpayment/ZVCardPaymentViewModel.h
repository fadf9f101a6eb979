// ZVCardPaymentViewModel.h — what the card payment needs of the back end (the consultant's pay
// reference, her open debt and her main e-mail) and the card payment page's address for the
// total or a partial amount, kept in cents.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphql/clients/GraphQLPaymentClients.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::payments {

class ZVCardPaymentViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVCardPaymentViewModel> {
public:
    struct Dependencies {
        std::shared_ptr<GraphQLInstallmentsClientProtocol> installments;  // empty: over the shared client
        std::shared_ptr<GraphQLPayReferenceProtocol> payReference;        // empty: over the shared client
        std::shared_ptr<GraphQLUserClientProtocol> users;                 // empty: over the shared client
        // The page's address format with four "%@" (reference, amount, code, e-mail); empty: the
        // setting "CARD_PAYMENT_URL".
        std::function<std::optional<std::string>()> paymentFormat;
    };

    static std::shared_ptr<ZVCardPaymentViewModel> make(Dependencies dependencies = {});
    static std::shared_ptr<ZVCardPaymentViewModel> make(std::optional<ZVUser> user, Dependencies dependencies);

    // The pay reference, every bill and the profile, asked at once of the gateway (never kept
    // answers). `onPayReferenceInfoLoaded` once all three values are known; `onPayReferenceInfoFailed`
    // for a failed request, a reference without an id or a profile without an e-mail. Without a
    // stored consultant nothing is asked and neither is called.
    void loadPayReferenceInfo();

    // A partial amount the consultant may pay: not more than her debt, a plain decimal with at
    // most two fraction digits.
    bool isValidPartialAmount(const std::string& text) const;
    // The card payment page for the partial amount, or for the total debt when the text is
    // empty; nothing when no https address can be formed (no setting, a value missing, an amount
    // that is not valid). Every value is percent-encoded into the format.
    std::optional<std::string> paymentURL(const std::string& partialAmount) const;
    // The debt as its default decimal text ("1500.0"); "0.0" while unknown.
    std::string totalDebtText() const;

    std::optional<ZVUser> user;
    std::optional<std::int64_t> totalDebtCents;
    std::optional<std::string> referenceCode;
    std::optional<std::string> mainEmail;

    std::function<void()> onPayReferenceInfoLoaded;
    std::function<void()> onPayReferenceInfoFailed;

private:
    ZVCardPaymentViewModel(std::optional<ZVUser> user, Dependencies dependencies);
    void fail();
    void checkLoaded();
    Dependencies deps_;
    bool failed_ = false;
};

}  // namespace Zadovov::payments
