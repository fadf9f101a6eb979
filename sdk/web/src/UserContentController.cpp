// UserContentController.cpp — user scripts and the registry of script-message handlers.
#include <sdk/web/UserContentController.h>

#include <algorithm>

namespace sdk {

Result<Unit, Error> UserContentController::add(std::shared_ptr<ScriptMessageHandler> handler, const std::string& name,
                                               MessageFrames frames) {
    if (!handler || name.empty()) {
        return failure(Error{std::string(errorDomain), 1, "A script message handler needs a handler and a name.", {}});
    }
    if (this->handler(name)) {
        return failure(Error{std::string(errorDomain), 1,
                             "Attempt to add script message handler with name '" + name + "' when one already exists.", {}});
    }
    handlers_.push_back({name, Registration{std::move(handler), frames}});
    return Unit{};
}

void UserContentController::removeScriptMessageHandler(const std::string& name) {
    std::erase_if(handlers_, [&](const auto& entry) { return entry.first == name; });
}

void UserContentController::removeAllScriptMessageHandlers() { handlers_.clear(); }

std::optional<UserContentController::Registration> UserContentController::handler(const std::string& name) const {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& entry) { return entry.first == name; });
    if (it == handlers_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> UserContentController::handlerNames() const {
    std::vector<std::string> names;
    for (const auto& entry : handlers_) names.push_back(entry.first);
    return names;
}

void UserContentController::addUserScript(UserScript script) { scripts_.push_back(std::move(script)); }

void UserContentController::removeAllUserScripts() { scripts_.clear(); }

}  // namespace sdk
