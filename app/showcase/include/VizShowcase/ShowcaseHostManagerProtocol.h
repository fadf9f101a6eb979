// ShowcaseHostManagerProtocol.h — what the showcase asks of the application that hosts it: the
// session's warm-up, the headers of every showcase request, a token refresh, a session check
// and the way back to the start of the consultant's navigation.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Error.h>

namespace sdk {
class NavigationController;
}

namespace VizShowcase {

using SessionHeaders = std::map<std::string, std::string>;

class ShowcaseHostManagerProtocol {
public:
    using WarmupCompletion = std::function<void(bool ready)>;
    using HeaderCompletion = std::function<void(std::optional<SessionHeaders>, std::optional<sdk::Error>)>;
    using TokenCompletion = std::function<void(std::optional<std::string>, std::optional<sdk::Error>)>;

    virtual ~ShowcaseHostManagerProtocol() = default;
    // Every completion may be empty: the operation still runs and reports to nobody.
    virtual void warmup(WarmupCompletion completion) = 0;
    virtual void getSessionHeader(HeaderCompletion completion) = 0;
    virtual void refreshToken(TokenCompletion completion) = 0;
    virtual void validateSession() = 0;
    virtual void showHomeScreenAt(std::shared_ptr<sdk::NavigationController> navigationController) = 0;
};

}  // namespace VizShowcase
