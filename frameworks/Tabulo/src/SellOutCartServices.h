// SellOutCartServices.h — the three requests of the notebook back end: associating the customer's
// cart with the consultant, reading her open carts and sending the cart's products to her cart.
//
// The cart's uuid comes from a customer's link, so every path segment is checked before a
// request is built (a uuid of the 8-4-4-4-12 hexadecimal form, a country code the application
// serves, a consultant code of at least 1) and percent-encoded as one segment; a cart that fails
// the check is never sent and completes at once with NetworkServiceError::invalidUrl.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "HttpClient.h"
#include "Results.h"
#include <Tabulo/Starter.h>

namespace Tabulo {

inline constexpr const char* kSellOutCartsPath = "/notebook-bff/sell-out-carts/";
inline constexpr const char* kConsultantsPath = "/notebook-bff/consultants/";

// The checks of the cart's path segments.
bool isCartUUID(const std::string& text);
bool isKnownCountryCode(const std::string& text);
std::string pathSegment(const std::string& text);

// The collaborators every service is built from.
struct ServiceParts {
    std::shared_ptr<const URLSessionDataTaskCreating> session;
    std::shared_ptr<const URLRequestCreating> urlRequestFactory;
    std::shared_ptr<const HttpErrorThrowable> httpErrorFactory;
    std::shared_ptr<const UrlCreating> urlCreator;

    // A new session with the default configuration and the standard pieces.
    static ServiceParts standard();
};

class SellOutCartServiceRequestable {
public:
    virtual ~SellOutCartServiceRequestable() = default;
    virtual void associateConsultantToCart(const std::string& cartUUID, std::uint64_t consultantId,
                                           std::function<void(OrderResult)> completion) const = 0;
};

struct SellOutCartService final : SellOutCartServiceRequestable {
    ServiceParts parts;
    std::string domainUrl;
    Authorization authorization;

    SellOutCartService(ServiceParts parts, std::string domainUrl, Authorization authorization)
        : parts(std::move(parts)), domainUrl(std::move(domainUrl)), authorization(std::move(authorization)) {}
    void associateConsultantToCart(const std::string& cartUUID, std::uint64_t consultantId,
                                   std::function<void(OrderResult)> completion) const override;
};

struct SellOutCartsStatusOpenServiceParameters {
    std::string country;
    std::uint64_t consultantId = 0;
};

class SellOutCartsStatusOpenServiceRequestable {
public:
    virtual ~SellOutCartsStatusOpenServiceRequestable() = default;
    virtual void getOpenOrders(std::function<void(OpenOrdersResult)> completion) const = 0;
};

struct SellOutCartsStatusOpenService final : SellOutCartsStatusOpenServiceRequestable {
    std::string domainUrl;
    SellOutCartsStatusOpenServiceParameters urlParameters;
    std::string jwtAuthorization;
    ServiceParts parts;

    SellOutCartsStatusOpenService(std::string domainUrl, SellOutCartsStatusOpenServiceParameters urlParameters,
                                  std::string jwtAuthorization, ServiceParts parts)
        : domainUrl(std::move(domainUrl)), urlParameters(std::move(urlParameters)),
          jwtAuthorization(std::move(jwtAuthorization)), parts(std::move(parts)) {}
    void getOpenOrders(std::function<void(OpenOrdersResult)> completion) const override;
};

class SellOutCartCheckoutServiceRequestable {
public:
    virtual ~SellOutCartCheckoutServiceRequestable() = default;
    virtual void checkout(std::function<void(CheckoutResult)> completion) const = 0;
};

struct SellOutCartCheckoutService final : SellOutCartCheckoutServiceRequestable {
    Authorization authorization;
    std::string country;
    std::uint64_t consultantId = 0;
    std::string domainUrl;
    ServiceParts parts;

    SellOutCartCheckoutService(Authorization authorization, std::string country, std::uint64_t consultantId,
                               std::string domainUrl, ServiceParts parts)
        : authorization(std::move(authorization)), country(std::move(country)), consultantId(consultantId),
          domainUrl(std::move(domainUrl)), parts(std::move(parts)) {}
    void checkout(std::function<void(CheckoutResult)> completion) const override;
};

}  // namespace Tabulo
