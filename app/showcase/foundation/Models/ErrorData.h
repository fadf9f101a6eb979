// ErrorData.h — the error payload a showcase answer may carry for the consultant: a title, a
// message and the dialog's buttons with the action each one takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace VizShowcase {

enum class ErrorDataAction { closeModal, goToCart, goToCapta, refresh };

// "close_modal", "go_to_cart", "go_to_capta", "refresh".
std::string_view rawValue(ErrorDataAction action);
std::optional<ErrorDataAction> errorDataActionFromRawValue(std::string_view text);

struct ErrorDataButton {
    std::string title;
    ErrorDataAction action = ErrorDataAction::closeModal;
    bool operator==(const ErrorDataButton&) const = default;
};

struct ErrorData {
    std::string title;
    std::string message;
    // The first is the primary button, the second the secondary; others are not shown.
    std::vector<ErrorDataButton> buttons;
    bool operator==(const ErrorData&) const = default;
};

void from_json(const nlohmann::json& j, ErrorDataAction& action);
void to_json(nlohmann::json& j, ErrorDataAction action);
void from_json(const nlohmann::json& j, ErrorDataButton& button);
void to_json(nlohmann::json& j, const ErrorDataButton& button);
void from_json(const nlohmann::json& j, ErrorData& data);
void to_json(nlohmann::json& j, const ErrorData& data);

}  // namespace VizShowcase
