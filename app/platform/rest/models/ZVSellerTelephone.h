// ZVSellerTelephone.h — one telephone of a consultant as the commercial back end writes it.
#pragma once

#include <optional>
#include <string>

#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVModelBase.h"

namespace Zadovov {

struct ZVDolmModelTelephone : ZVModelBase {
    std::optional<ZVNumber> type;  // 1 home, 2 mobile
    std::optional<std::string> telephone;

    ZVDolmModelTelephone() = default;
    static ZVDolmModelTelephone withTelephone(const Telephone& telephone);
    static const ZVFieldTable<ZVDolmModelTelephone>& fieldTable();
};

}  // namespace Zadovov
