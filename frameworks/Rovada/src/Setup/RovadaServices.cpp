// RovadaServices.cpp — environments' raw values and the shared settings object.
#include <Rovada/RovadaServices.h>

#include <array>
#include <utility>

namespace Rovada {
namespace {
constexpr std::array<std::pair<RovadaEnvironment, std::string_view>, 5> kEnvironments = {{
    {RovadaEnvironment::development, "dev"},
    {RovadaEnvironment::hml, "hml"},
    {RovadaEnvironment::qa, "qa"},
    {RovadaEnvironment::production, "prd"},
    {RovadaEnvironment::mock, "mock"},
}};
}  // namespace

std::string_view environment::rawValue(RovadaEnvironment environment) {
    for (const auto& [value, raw] : kEnvironments) {
        if (value == environment) return raw;
    }
    return "prd";
}

std::optional<RovadaEnvironment> environment::fromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kEnvironments) {
        if (raw == text) return value;
    }
    return std::nullopt;
}

void RovadaServices::reset() {
    environment = RovadaEnvironment::production;
    language = RovadaCore::Language::brazil;
    brand = "zodod";
    zizoBrand = RovadaCore::Brand::zodod;
    userID = "0";
    cycle = 0;
    perfil.clear();
    level.clear();
    region.clear();
    commercialStructureCode = 0;
}

RovadaSettings& RovadaSettings::shared() {
    static RovadaSettings settings;
    return settings;
}

}  // namespace Rovada
