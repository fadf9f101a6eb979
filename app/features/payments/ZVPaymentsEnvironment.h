// ZVPaymentsEnvironment.h — what the payment screens open of other areas (the order detail and
// its items), where their payment-methods article comes from, and the settings of their web
// pages, as the application wires them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/ViewController.h>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/help/ZVHelpArticle.h"

namespace Zadovov::payments {

struct ZVPaymentsEnvironment {
    static ZVPaymentsEnvironment& shared();

    // The order's detail screen for an order id; nothing while no area offers one.
    std::function<std::shared_ptr<sdk::ViewController>(const std::string& orderId)> makeOrderDetail;
    // Pushes the order's items from a screen, with the amount still to pay on its bill.
    std::function<void(sdk::ViewController& from, const Order& order, std::optional<double> balance)> openOrderItems;
    // Looks up the payment-methods article: (article, false); (nothing, false) when the answer
    // holds none; (nothing, true) when a request failed. Empty: the content service is asked.
    ZVHelpArticleLoader helpArticles;
};

// The build settings of the payment pages (the bundle's property list, "ZV_INFO_<KEY>" at run time).
namespace paymentSettings {
inline constexpr std::string_view billPaymentURL = "BILL_PAYMENT_URL";
inline constexpr std::string_view cardPaymentURL = "CARD_PAYMENT_URL";
inline constexpr std::string_view checkoutURLDevelopment = "CHECKOUT_URL_DEV";
inline constexpr std::string_view checkoutURLQuality = "CHECKOUT_URL_QA";
inline constexpr std::string_view checkoutURLProduction = "CHECKOUT_URL_PRD";
std::optional<std::string> value(std::string_view key);
}  // namespace paymentSettings

// Looks up the payment-methods article: the environment's loader, else the content service.
void loadPaymentMethodsArticle(ZVHelpArticleCompletion done);

}  // namespace Zadovov::payments
