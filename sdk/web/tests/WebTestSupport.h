// WebTestSupport.h — a navigation delegate that records its calls, and a message handler that keeps messages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/web/WebView.h>

namespace webtest {

// Turns each callback into a short text in the order of arrival, with the status or error code
// behind it, such as "response 200" or "failProvisional -1009", so a test can compare a whole load
// with one list. Unless told otherwise it allows everything.
class RecordingDelegate : public sdk::NavigationDelegate {
public:
    std::vector<std::string> events;
    std::vector<sdk::NavigationAction> actions;
    // Filled by both failure callbacks; the entry in events tells whether the load had been
    // committed.
    std::vector<sdk::Error> errors;
    // Left empty, every navigation is allowed.
    std::function<sdk::NavigationActionPolicy(const sdk::NavigationAction&)> actionPolicy;
    sdk::NavigationResponsePolicy responsePolicy = sdk::NavigationResponsePolicy::allow;

    void decidePolicyFor(const std::shared_ptr<sdk::WebView>&, const sdk::NavigationAction& action,
                         std::function<void(sdk::NavigationActionPolicy)> handler) override {
        // Recorded before the policy is asked, so a refused navigation is in the lists as well.
        // The handler is called once, before this method returns.
        actions.push_back(action);
        events.push_back("decide " + (action.request.url ? action.request.url->absoluteString() : std::string()));
        handler(actionPolicy ? actionPolicy(action) : sdk::NavigationActionPolicy::allow);
    }
    void decidePolicyFor(const std::shared_ptr<sdk::WebView>&, const sdk::NavigationResponse& response,
                         std::function<void(sdk::NavigationResponsePolicy)> handler) override {
        events.push_back("response " + std::to_string(response.response->statusCode()));
        handler(responsePolicy);
    }
    void didStartProvisionalNavigation(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&) override {
        events.push_back("start");
    }
    void didReceiveServerRedirectForProvisionalNavigation(const std::shared_ptr<sdk::WebView>&,
                                                          const std::shared_ptr<sdk::Navigation>&) override {
        events.push_back("redirect");
    }
    void didFailProvisionalNavigation(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&,
                                      const sdk::Error& e) override {
        events.push_back("failProvisional " + std::to_string(e.code));
        errors.push_back(e);
    }
    void didCommit(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&) override {
        events.push_back("commit");
    }
    void didFinish(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&) override {
        events.push_back("finish");
    }
    void didFail(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&, const sdk::Error& e) override {
        events.push_back("fail " + std::to_string(e.code));
        errors.push_back(e);
    }
};

class MessageKeeper : public sdk::ScriptMessageHandler {
public:
    std::vector<sdk::ScriptMessage> messages;
    // Once a message arrives off the main thread this stays false. It starts as true, so it says
    // something only if messages is not empty.
    bool onMain = true;
    void userContentController(const std::shared_ptr<sdk::UserContentController>&, const sdk::ScriptMessage& m) override {
        onMain = onMain && sdk::DispatchQueue::isMainThread();
        messages.push_back(m);
    }
};

// Takes the value without looking at the result, so callers must pass text that parses as a URL.
inline sdk::URL url(const char* text) { return sdk::URL::fromString(text).value(); }

}  // namespace webtest
