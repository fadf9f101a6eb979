// ZVOrderDetailViewModel.cpp — loading one order with its bill, its rows and its pay rule.
#include "features/orders/ZVOrderDetailViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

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

std::string billPaymentBaseAddress() { return infoString("BILL_PAYMENT_URL").value_or(""); }

namespace {

// The texts of a rich-text field (a list of blocks with "text"), one paragraph a block.
std::string richText(const nlohmann::json& field) {
    std::string out;
    if (!field.is_array()) return out;
    for (const auto& block : field) {
        if (!block.is_object() || !block.contains("text") || !block["text"].is_string()) continue;
        if (!out.empty()) out += "\n";
        out += block["text"].get<std::string>();
    }
    return out;
}

std::string contentLanguage() {
    const auto country = countryType::current();
    if (country == ZVCountryType::brazil) return "pt-br";
    const std::string code(countryType::code(country));
    if (code.empty()) return "es-ar";
    std::string lower;
    for (char c : code) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return "es-" + lower;
}

}  // namespace

std::optional<ZVOrderHelpArticle> helpArticleFromSearch(std::string_view body) {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains("results") || !json["results"].is_array() || json["results"].empty())
        return std::nullopt;
    const auto& first = json["results"][0];
    if (!first.is_object() || !first.contains("data") || !first["data"].is_object()) return std::nullopt;
    const auto& data = first["data"];
    ZVOrderHelpArticle article;
    article.title = data.contains("title") ? richText(data["title"]) : std::string();
    article.body = data.contains("body") ? richText(data["body"]) : std::string();
    if (article.title.empty() && article.body.empty()) return std::nullopt;
    return article;
}

ZVOrderDetailViewModel::HelpArticleLoader paymentMethodsArticleLoader() {
    return [](std::function<void(std::optional<ZVOrderHelpArticle>)> done) {
        auto client = ZVServiceClient::make({});
        // The search asks for the master reference itself when the filter has none.
        const ZVContentFilter filter = {{"lang", contentLanguage()}};
        client->searchContent(ZVEndpoint::paymentMethodsSearch, filter, [client, done](const ZVResponse& response) {
            std::optional<ZVOrderHelpArticle> article;
            if (!response.error && response.statusCode >= 200 && response.statusCode < 300 && response.data)
                article = helpArticleFromSearch(std::string(response.data->begin(), response.data->end()));
            sdk::DispatchQueue::main().async([done, article] { done(article); });
        });
    };
}

std::shared_ptr<ZVOrderDetailViewModel> ZVOrderDetailViewModel::make(std::string orderId,
                                                                     std::shared_ptr<GraphQLOrderClientProtocol> graphQLClient,
                                                                     ZVOrderInitMode initMode, Dependencies dependencies) {
    if (!dependencies.helpArticles) dependencies.helpArticles = paymentMethodsArticleLoader();
    if (!dependencies.installments)
        dependencies.installments = std::make_shared<GraphQLInstallmentsClient>(VizGraphQLClient::VizGraphQLClient::shared());
    return std::shared_ptr<ZVOrderDetailViewModel>(
        new ZVOrderDetailViewModel(std::move(orderId), std::move(graphQLClient), initMode, std::move(dependencies)));
}

ZVOrderDetailViewModel::ZVOrderDetailViewModel(std::string id, std::shared_ptr<GraphQLOrderClientProtocol> client,
                                               ZVOrderInitMode mode, Dependencies dependencies)
    : graphQLClient(std::move(client)), orderId(std::move(id)), orderInitMode(mode), deps_(std::move(dependencies)) {}

void ZVOrderDetailViewModel::loadOrder() {
    const auto user = loadStoredUser();
    if (!user || !graphQLClient) {
        if (onDataSourceFailed) onDataSourceFailed();
        return;
    }
    if (shouldStartLoader) shouldStartLoader(true);
    std::weak_ptr<ZVOrderDetailViewModel> weak = weak_from_this();
    const std::string userCode = std::to_string(user->code);
    graphQLClient->fetchOrder(orderId, userCode, [weak, userCode](Result<Order> result) {
        auto self = weak.lock();
        if (!self) return;
        const auto* loaded = result.successValue();
        if (!loaded) {
            if (self->shouldStartLoader) self->shouldStartLoader(false);
            if (self->onDataSourceFailed) self->onDataSourceFailed();
            return;
        }
        // The order itself carries no bill: its installment comes from the bills by its number,
        // asked with a request filter of its own.
        ZVNotificationRequestFilter bills;
        bills.customProperties[std::string(ZVRequestFilter::userCode)] = userCode;
        bills.customProperties[std::string(ZVRequestFilter::number)] = loaded->orderNumber;
        bills.customProperties[std::string(ZVRequestFilter::page)] = std::int64_t{1};
        bills.customProperties[std::string(ZVRequestFilter::pageSize)] = std::int64_t{10};
        Order order = *loaded;
        self->deps_.installments->fetchInstallments(bills, [weak, order](Result<std::vector<Installment>> answer) mutable {
            auto owner = weak.lock();
            if (!owner) return;
            // Without its bills the order still shows, only without the bill row.
            if (const auto* installments = answer.successValue(); installments && !installments->empty())
                order.installment = installments->front();
            owner->finishLoading(std::move(order));
        });
    });
}

void ZVOrderDetailViewModel::finishLoading(Order loaded) {
    order = std::move(loaded);
    if (onOrderDidLoad) onOrderDidLoad();
    if (shouldStartLoader) shouldStartLoader(false);
}

std::vector<ZVOrderDetailSections> ZVOrderDetailViewModel::sections() const {
    std::vector<ZVOrderDetailSections> out;
    if (!order) return out;
    const auto& events = order->deliveryInformation.events;
    if (events && !events->empty() && ZVTrackingOrder(*events).hasTrackingEvent()) out.push_back(ZVOrderDetailSections::tracking);
    out.push_back(ZVOrderDetailSections::deliveryAddress);
    out.push_back(ZVOrderDetailSections::info);
    if (order->installment) out.push_back(ZVOrderDetailSections::values);
    return out;
}

bool ZVOrderDetailViewModel::shouldShowPayButton() const {
    if (!order) return false;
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
    auto done = [weak](std::optional<ZVOrderHelpArticle> article) {
        auto self = weak.lock();
        if (!self) return;
        if (article) {
            if (self->onHelpArticleDidLoad) self->onHelpArticleDidLoad(*article);
        } else if (self->onHelpArticleFailed) {
            self->onHelpArticleFailed();
        }
    };
    if (!deps_.helpArticles) {
        done(std::nullopt);
        return;
    }
    deps_.helpArticles(std::move(done));
}

std::optional<std::string> ZVOrderDetailViewModel::billPaymentAddress() const {
    if (!order || !order->installment) return std::nullopt;
    const std::string base = billPaymentBaseAddress();
    if (base.empty()) return std::nullopt;
    std::string trimmed = base;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    return orderPages::secureAddress(trimmed + "/mp/index.php/pagar?factura=" + std::to_string(order->installment->number));
}

}  // namespace Zadovov
