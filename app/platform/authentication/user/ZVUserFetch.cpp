// ZVUserFetch.cpp — the user client's full record for a code, as the application's record.
#include "platform/authentication/user/ZVUserFetch.h"

#include <string>
#include <utility>

#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov {

void fetchUser(GraphQLUserClientProtocol& client, std::int64_t code, std::function<void(Result<ZVUser>)> completion) {
    client.fetchUser(std::to_string(code), std::nullopt, [completion = std::move(completion)](Result<User> result) {
        if (!completion) return;
        if (const auto* user = result.successValue()) {
            completion(Result<ZVUser>::success(makeUser(*user)));
            return;
        }
        completion(Result<ZVUser>::error(*result.errorMessage()));
    });
}

}  // namespace Zadovov
