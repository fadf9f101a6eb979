// GraphQLSellingClients.h — whether a product is in stock for a seller, what an order of some
// points and consumer price would cost and earn, and the answer to the selling-guidelines terms.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

struct ProductAvailability {
    bool isAvailable = false;
    std::string name;
    bool operator==(const ProductAvailability&) const = default;
};

// What an order would cost the consultant and earn her.
struct ZVSimulate {
    int64_t resellerPrice = 0;
    int64_t earnings = 0;
    bool operator==(const ZVSimulate&) const = default;
};

class GraphQLProductAvailabilityClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchProductAvailability(const std::string& id, int64_t cycle, const std::string& userId,
                                          const std::optional<std::string>& function, const std::string& structure,
                                          const std::string& businessModel,
                                          std::function<void(Result<ProductAvailability>)> completion) = 0;
};

class GraphQLProductAvailabilityClient final : public GraphQLClientBase, public GraphQLProductAvailabilityClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // An answer without its availability is the generic failure, never "not available".
    void fetchProductAvailability(const std::string& id, int64_t cycle, const std::string& userId,
                                  const std::optional<std::string>& function, const std::string& structure,
                                  const std::string& businessModel,
                                  std::function<void(Result<ProductAvailability>)> completion) override;
};

class GraphQLSimulateProtocol : public virtual GraphQLProtocol {
public:
    virtual void simulateOrder(int64_t points, int64_t consumerPrice, const std::string& color, int64_t cycle,
                               std::function<void(Result<ZVSimulate>)> completion) = 0;
};

class GraphQLSimulateClient final : public GraphQLClientBase, public GraphQLSimulateProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void simulateOrder(int64_t points, int64_t consumerPrice, const std::string& color, int64_t cycle,
                       std::function<void(Result<ZVSimulate>)> completion) override;
};

class GraphQLSellingGuidelinesTermClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void sendSellingGuidelines(bool isAccepted, const std::string& date, const std::string& userId) = 0;
};

class GraphQLSellingGuidelinesTermClient final : public GraphQLClientBase, public GraphQLSellingGuidelinesTermClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // Nobody is told how it went; a failure only reaches the failure log.
    void sendSellingGuidelines(bool isAccepted, const std::string& date, const std::string& userId) override;
};

}  // namespace Zadovov
