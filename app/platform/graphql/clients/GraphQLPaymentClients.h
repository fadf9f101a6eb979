// GraphQLPaymentClients.h — a page of bill installments and one installment's ticket link, the
// consultant's payment reference, the payment-reference providers' images and links, and the
// loader of the operation texts kept in the application bundle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/catalogue/GraphQLEnumerations.h"
#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

class GraphQLInstallmentsClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchInstallments(const ZVNotificationRequestFilter& requestFilter,
                                   std::function<void(Result<std::vector<Installment>>)> completion) = 0;
    virtual void fetchInstallmentDownload(const std::string& installmentId,
                                          std::function<void(Result<std::string>)> completion) = 0;
};

class GraphQLInstallmentsClient final : public GraphQLClientBase, public GraphQLInstallmentsClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // Always asks the gateway (no cached answer). Sends "userCode", "number", "page" and
    // "pageSize" of the filter and the code of the first chosen option of its first filter.
    void fetchInstallments(const ZVNotificationRequestFilter& requestFilter,
                           std::function<void(Result<std::vector<Installment>>)> completion) override;
    // Without a link the answer is the "error_load_empty" text.
    void fetchInstallmentDownload(const std::string& installmentId, std::function<void(Result<std::string>)> completion) override;
};

class GraphQLPayReferenceProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchPayReference(const std::string& userId,
                                   std::function<void(Result<std::optional<std::string>>)> completion) = 0;
};

class GraphQLPayReferenceClient final : public GraphQLClientBase, public GraphQLPayReferenceProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void fetchPayReference(const std::string& userId, std::function<void(Result<std::optional<std::string>>)> completion) override;
};

// One provider of the payment reference: its text and its link.
struct RppLink {
    std::optional<std::string> text, url;
    bool operator==(const RppLink&) const = default;
};

class GraphQLRppProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchRppImages(RPPImageResolutionType resolution, std::function<void(Result<std::vector<RppLink>>)> completion) = 0;
};

class GraphQLRppClient final : public GraphQLClientBase, public GraphQLRppProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void fetchRppImages(RPPImageResolutionType resolution, std::function<void(Result<std::vector<RppLink>>)> completion) override;
};

// The operation texts of the order system's gateway, kept as bundle resources.
class GraphQLLoader {
public:
    enum class Kind { query, mutation };
    static constexpr std::string_view missingMessage = "Invalid bundle. Is the query file defined?";
    // The text of the resource `named` of type "query" or "mutation" in the main bundle. A
    // missing resource is a packaging fault: the program stops with `missingMessage`.
    static std::string loadOperation(const std::string& named, Kind kind);
};

}  // namespace Zadovov
