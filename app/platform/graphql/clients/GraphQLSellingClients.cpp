// GraphQLSellingClients.cpp — "GetProductAvailability", "GetSimulateOrder" and "SellingGuidelines".
#include "platform/graphql/clients/GraphQLSellingClients.h"

#include "platform/graphql/catalogue/SellingGuidelinesSignatureRppOperations.h"
#include "platform/graphql/catalogue/StructureSimulationAvailabilityOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

// Sends three operations through the shared client: the stock question, the order simulation and
// the answer to the selling guidelines. Each one gathers its inputs into a failure context and
// passes the request on with an answerHandler, which logs transport errors and maps the answer's
// data. For the two queries a missing nested object fails the whole answer, while a missing field
// inside it falls back to a default. The guidelines mutation has no caller waiting, so it accepts
// an answer with or without data.
void GraphQLProductAvailabilityClient::fetchProductAvailability(const std::string& id, int64_t cycle,
                                                                const std::string& userId,
                                                                const std::optional<std::string>& function,
                                                                const std::string& structure,
                                                                const std::string& businessModel,
                                                                std::function<void(Result<ProductAvailability>)> completion) {
    // An absent function is logged as null, so the key is present in the context either way. The
    // message key keeps its default, so the transport error is added under "message".
    GraphQLFailure failure{"GraphQL-Stock",
                           {{"userId", userId}, {"productId", id}, {"cycle", cycle},
                            {"function", function ? Json(*function) : Json(nullptr)}, {"structure", structure},
                            {"businessModel", businessModel}}};
    // An answer that tells nothing of the product (no data, or GraphQL errors alone) ends in the
    // generic failure text, not in a product out of stock: the screen would tell her the product
    // is unavailable when the back end only failed to answer.
    client()->fetch(GetProductAvailabilityQuery(id, cycle, userId, function, structure, businessModel),
                    answerHandler<GetProductAvailabilityQuery::Data, ProductAvailability>(
                        std::move(completion), std::move(failure),
                        [](const Json& data) -> std::optional<ProductAvailability> {
                            const auto* availability = object(data, "productAvailability");
                            if (!availability) return std::nullopt;
                            // Once the object is there, its fields are read leniently:
                            // {"productName": "X"} alone gives the name X with isAvailable false.
                            return ProductAvailability{flag(*availability, "productAvailability").value_or(false),
                                                       text(*availability, "productName").value_or("")};
                        }));
}

void GraphQLSimulateClient::simulateOrder(int64_t points, int64_t consumerPrice, const std::string& color, int64_t cycle,
                                          std::function<void(Result<ZVSimulate>)> completion) {
    // The empty last member is the message key: the error is not copied into the context, which
    // then holds just the four inputs. logError still gets the error itself for the log line and
    // the report code.
    GraphQLFailure failure{"GraphQL-Simulate",
                           {{"points", points}, {"consumerPrice", consumerPrice}, {"color", color}, {"cycle", cycle}},
                           ""};
    client()->fetch(GetSimulateOrderQuery(points, consumerPrice, color, cycle),
                    answerHandler<GetSimulateOrderQuery::Data, ZVSimulate>(
                        std::move(completion), std::move(failure), [](const Json& data) -> std::optional<ZVSimulate> {
                            const auto* simulation = object(data, "simulateOrder");
                            if (!simulation) return std::nullopt;
                            // The two amounts fall back to 0 separately: an answer with
                            // resellerPrice 120 and no earnings gives {120, 0}. A number sent as
                            // text also reads as 0.
                            return ZVSimulate{integer(*simulation, "resellerPrice").value_or(0),
                                              integer(*simulation, "earnings").value_or(0)};
                        }));
}

void GraphQLSellingGuidelinesTermClient::sendSellingGuidelines(bool isAccepted, const std::string& date,
                                                               const std::string& userId) {
    // The do-nothing completion below must not be replaced by an empty function: answerHandler
    // returns at once when it has no completion, before it logs, and the failure would leave no
    // trace. The mapping and the no-data function both give success, so only a transport error is
    // logged, with the user id but neither the date nor the choice.
    client()->perform(SellingGuidelinesMutation(userId, SellingGuidelinesInputType(isAccepted, date)),
                      answerHandler<SellingGuidelinesMutation::Data, Nothing>(
                          [](const Result<Nothing>&) {}, {"GraphQL-SellingGuidelinesTerm", {{"userId", userId}}, ""},
                          [](const Json&) -> std::optional<Nothing> { return Nothing{}; },
                          [] { return Result<Nothing>::success(Nothing{}); }));
}

}  // namespace Zadovov
