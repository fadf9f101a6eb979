// ZVUserFetch.h — a consultant's application record read from the gateway by her code.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

// The user client's "GetUser" for the code in decimal, without a structure code, its user turned
// into the application's record; a failure is passed on as it came.
void fetchUser(GraphQLUserClientProtocol& client, std::int64_t code, std::function<void(Result<ZVUser>)> completion);

}  // namespace Zadovov
