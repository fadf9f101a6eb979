// ZVOrderBillInput.h — what an opener hands the bill screen of one order as its view model: the
// order's installments, in the order they were answered.
#pragma once

#include <utility>
#include <vector>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVOrderBillInput final : public ZVViewModel {
public:
    explicit ZVOrderBillInput(std::vector<Installment> installments) : installments(std::move(installments)) {}
    const std::vector<Installment> installments;
};

}  // namespace Zadovov
