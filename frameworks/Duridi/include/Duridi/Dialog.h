// Dialog.h — the framework's dialog in the design system's standard style: a title, a body, a
// primary button and an optional secondary one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/ViewController.h>

namespace Duridi {

class DialogController final : public sdk::ViewController {
public:
    struct Button {
        std::string title;
        std::function<void(DialogController&)> action;
    };
    DialogController(std::string title, std::string body, Button primary, std::optional<Button> secondary = std::nullopt);

    const std::string& dialogTitle() const { return title_; }
    const std::string& body() const { return body_; }
    const Button& primary() const { return primary_; }
    const std::optional<Button>& secondary() const { return secondary_; }
    // A user's tap on a button.
    void tapPrimary();
    void tapSecondary();
    void loadView() override;

private:
    std::string title_;
    std::string body_;
    Button primary_;
    std::optional<Button> secondary_;
};

}  // namespace Duridi
