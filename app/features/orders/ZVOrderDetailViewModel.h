// ZVOrderDetailViewModel.h — one order of the consultant by its id: loading it, the rows the
// detail shows (the bill row for an order that carries its installment), the pay rule and the
// payment-methods help.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/graphql/clients/ZVOrderDetailViewModelType.h"
#include "platform/help/ZVHelpArticle.h"
#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

enum class ZVOrderDetailSections : int { tracking = 0, info = 1, values = 2, deliveryAddress = 3 };

// The order, its closures and its loading are the shared type's, which other areas hold.
class ZVOrderDetailViewModel final : public ZVViewModel,
                                     public ZVOrderDetailViewModelType,
                                     public std::enable_shared_from_this<ZVOrderDetailViewModel> {
public:
    struct Dependencies {
        ZVHelpArticleLoader helpArticles;  // empty: the content service's
    };

    static std::shared_ptr<ZVOrderDetailViewModel> make(std::string orderId, std::shared_ptr<GraphQLOrderClientProtocol> graphQLClient,
                                                        ZVOrderInitMode initMode, Dependencies dependencies = {});

    const std::shared_ptr<GraphQLOrderClientProtocol> graphQLClient;
    const std::string orderId;
    const ZVOrderInitMode orderInitMode;
    std::string tagType = "orderDetail";

    std::function<void()> didTouchSeeItems;
    std::function<void(const ZVHelpArticle&)> onHelpArticleDidLoad;
    // The article could not be loaded (or there is none): the screen ends its loading.
    std::function<void()> onHelpArticleFailed;
    std::function<void(bool)> shouldStartLoader;
    std::function<void(const std::optional<Order>&)> didTouchTracingOrder;

    // GetOrder for the id; the order is kept as the client answers it.
    void loadOrder() override;
    std::vector<ZVOrderDetailSections> sections() const;
    bool shouldShowPayButton() const;
    void loadHelpArticle();
    // The bill-payment page of the order's installment: the configured https base, the payment
    // path and the bill number; nothing without an installment or a usable base.
    std::optional<std::string> billPaymentAddress() const;

private:
    ZVOrderDetailViewModel(std::string orderId, std::shared_ptr<GraphQLOrderClientProtocol> client, ZVOrderInitMode mode,
                           Dependencies dependencies);
    void finishLoading(Order loaded);
    Dependencies deps_;
};

// The configured base address of the bill-payment site (the bundle's "BILL_PAYMENT_URL").
std::string billPaymentBaseAddress();

}  // namespace Zadovov
