// Brand.h — the brands of the group that screens, requests and per-brand toggles are about.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace RovadaCore {

enum class Brand { zodod, vivozi, varavo, home, global, consultant };

namespace brand {
// Every brand in declaration order.
inline constexpr std::array<Brand, 6> allCases = {Brand::zodod, Brand::vivozi, Brand::varavo,
                                                  Brand::home, Brand::global, Brand::consultant};
// "ZODOD", "VIVOZI", "VARAVO", "HOME", "GLOBAL", "CONSULTANT": the wire and key texts.
std::string_view rawValue(Brand brand);
// Exact, case-sensitive match of a raw value.
std::optional<Brand> fromRawValue(std::string_view text);
// The display name ("Zodod", "Vivozi", "VARAVO", "Dizuvev", "GLOBAL", "Zadovov").
std::string_view name(Brand brand);
}  // namespace brand

}  // namespace RovadaCore
