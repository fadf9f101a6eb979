// QueryWorker.cpp — the authorisation value of a refreshed token.
#include "Network/QueryWorker.h"

namespace VizShowcase {

std::string bearerAuthorization(const std::string& token) {
    if (token.compare(0, bearerScheme.size(), bearerScheme) == 0) return token;
    return std::string(bearerScheme) + token;
}

}  // namespace VizShowcase
