// StockStatus.h — the stock state of a product; read case-insensitively, an unknown or missing
// value decodes as `unknown`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VizShowcase {

enum class StockStatus { available, unavailable, low, unknown };

// "disponível", "indisponível", "baixo estoque", "unknown".
std::string_view rawValue(StockStatus status);
std::optional<StockStatus> stockStatusFromRawValue(std::string_view text);
// The raw value with only its first character capitalised ("Baixo estoque").
std::string displayText(StockStatus status);

void from_json(const nlohmann::json& j, StockStatus& status);
void to_json(nlohmann::json& j, StockStatus status);

}  // namespace VizShowcase
