// ZVWebViewAction.h — the marketing message's custom action that opens a web address in the
// in-app browser over the key window's root screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <sdk/foundation/PropertyValue.h>

namespace sdk {
class ViewController;
}

namespace Zadovov {

class ZVWebViewAction {
public:
    // The name the marketing-push service binds the action under.
    static constexpr std::string_view actionName = "ZVWebViewAction";
    // Where the browser is presented (defaults to the key window's root screen).
    using PresenterProvider = std::function<std::shared_ptr<sdk::ViewController>()>;

    explicit ZVWebViewAction(PresenterProvider presenter = {});
    // Opens the text under "value" when it is an https address; anything else opens nothing.
    void handleAction(const std::optional<sdk::PropertyDictionary>& action) const;
    // Binds the action with the shared marketing-push service.
    static void registerWithService();

private:
    PresenterProvider presenter_;
};

}  // namespace Zadovov
