// InputModeList.h — the system's list of keyboards, as it opens over a custom keyboard's
// input-mode (globe) key, and the system's handling of that key's events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/View.h>

namespace sdk {

class KeyboardHostContext;

// One row per keyboard of the phone, the keyboard in use ticked; picking a row hands its name on.
class InputModeListView final : public View {
public:
    static constexpr std::string_view identifier = "host.inputModeList";
    static constexpr std::string_view rowIdentifierPrefix = "host.inputMode.";
    static constexpr double width = 240;
    static constexpr double rowHeight = 44;

    static std::shared_ptr<InputModeListView> make(const std::vector<std::string>& keyboards, const std::string& current,
                                                   std::function<void(const std::string& keyboard)> picked);
    const std::vector<std::shared_ptr<Button>>& rows() const { return rows_; }

private:
    std::vector<std::shared_ptr<Button>> rows_;
};

// What the system does with an event of the keyboard's input-mode key `from`: a tap (its
// touch-up inside) opens the list of keyboards over the key, in the key's window, and a second
// tap closes it; the other events of a touch change nothing. A keyboard picked in the list is
// the host's input-mode switch, and the list closes. Returns the list that shows, if any.
std::shared_ptr<InputModeListView> handleInputModeList(KeyboardHostContext& host, const std::shared_ptr<View>& from,
                                                       ControlEvent event);

}  // namespace sdk
