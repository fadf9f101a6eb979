// UserContentController.h — what the application adds to its pages: user scripts injected at
// document start or end, and named script-message handlers that receive the pages' messages.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URLRequest.h>
#include <sdk/web/WebsiteDataStore.h>

namespace sdk {

class WebView;
class UserContentController;

enum class UserScriptInjectionTime { atDocumentStart = 0, atDocumentEnd = 1 };

struct UserScript {
    std::string source;
    UserScriptInjectionTime injectionTime = UserScriptInjectionTime::atDocumentEnd;
    bool forMainFrameOnly = true;
    bool operator==(const UserScript&) const = default;
};

// The frame a message or navigation comes from.
struct FrameInfo {
    bool isMainFrame = true;
    URLRequest request;
    SecurityOrigin securityOrigin;
    bool operator==(const FrameInfo&) const = default;
};

// A message a page posted to a handler: `body` is the value the page passed (a text, a number,
// an object, an array, a Boolean or null).
struct ScriptMessage {
    std::string name;
    nlohmann::json body;
    FrameInfo frameInfo;
    std::weak_ptr<WebView> webView;
};

class ScriptMessageHandler {
public:
    virtual ~ScriptMessageHandler() = default;
    // Called on the main queue.
    virtual void userContentController(const std::shared_ptr<UserContentController>& controller,
                                       const ScriptMessage& message) = 0;
};

class UserContentController : public std::enable_shared_from_this<UserContentController> {
public:
    // Which frames a handler hears. By default only the main frame of the page whose origin the
    // web view shows; a handler that is meant for framed pages too is added with allFrames.
    enum class MessageFrames { mainFrame, allFrames };

    struct Registration {
        std::shared_ptr<ScriptMessageHandler> handler;
        MessageFrames frames = MessageFrames::mainFrame;
    };

    static constexpr std::string_view errorDomain = "WebErrorDomain";

    // The controller keeps the handler (strongly, as the platform does) until it is removed: a
    // handler that owns the web view must be removed to be released. A name already taken is
    // refused with an error and the earlier handler stays.
    Result<Unit, Error> add(std::shared_ptr<ScriptMessageHandler> handler, const std::string& name,
                            MessageFrames frames = MessageFrames::mainFrame);
    void removeScriptMessageHandler(const std::string& name);
    void removeAllScriptMessageHandlers();
    std::optional<Registration> handler(const std::string& name) const;
    std::vector<std::string> handlerNames() const;

    void addUserScript(UserScript script);
    void removeAllUserScripts();
    const std::vector<UserScript>& userScripts() const { return scripts_; }

private:
    std::vector<std::pair<std::string, Registration>> handlers_;
    std::vector<UserScript> scripts_;
};

}  // namespace sdk
