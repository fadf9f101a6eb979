// ErrorData.cpp — decoding the error payload; every key is required and the action strict.
#include "Models/ErrorData.h"

#include <array>

#include <sdk/foundation/JSON.h>

namespace VizShowcase {
namespace zv_error_data {
namespace {

// Codes the error dialog's payload, with one table of action texts serving both directions. The
// table is indexed by the enumerators' values, so its order must follow ErrorDataAction. Decoding
// descends from the payload to its buttons and their actions, and an action text outside the table
// is an error, not a default.
constexpr std::array<std::string_view, 4> kRaw{"close_modal", "go_to_cart", "go_to_capta", "refresh"};

}  // namespace
}  // namespace zv_error_data

std::string_view rawValue(ErrorDataAction action) { return zv_error_data::kRaw[static_cast<std::size_t>(action)]; }

std::optional<ErrorDataAction> errorDataActionFromRawValue(std::string_view text) {
    // The position found is the enumerator's value: "refresh" sits at index 3, which is
    // ErrorDataAction::refresh.
    for (std::size_t i = 0; i < zv_error_data::kRaw.size(); ++i)
        if (zv_error_data::kRaw[i] == text) return static_cast<ErrorDataAction>(i);
    return std::nullopt;
}

void from_json(const nlohmann::json& j, ErrorDataAction& action) {
    sdk::json::detail::checkString(j);
    const auto text = j.get<std::string>();
    const auto parsed = errorDataActionFromRawValue(text);
    // Matching is exact, so "Refresh" fails here, unlike a feature switch, which falls back to
    // unknown.
    if (!parsed)
        sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {},
                                "Cannot initialize ErrorDataAction from invalid String value " + text);
    action = *parsed;
}

void to_json(nlohmann::json& j, ErrorDataAction action) { j = std::string(rawValue(action)); }

void from_json(const nlohmann::json& j, ErrorDataButton& button) {
    sdk::json::require(j, "title", button.title);
    sdk::json::require(j, "action", button.action);
}

void to_json(nlohmann::json& j, const ErrorDataButton& button) { j = {{"title", button.title}, {"action", button.action}}; }

// Fields are filled in turn, so a failure at the buttons leaves title and message already set; use
// the record only after a full decode.
void from_json(const nlohmann::json& j, ErrorData& data) {
    sdk::json::require(j, "title", data.title);
    sdk::json::require(j, "message", data.message);
    sdk::json::require(j, "buttons", data.buttons);
}

void to_json(nlohmann::json& j, const ErrorData& data) {
    j = {{"title", data.title}, {"message", data.message}, {"buttons", data.buttons}};
}

}  // namespace VizShowcase
