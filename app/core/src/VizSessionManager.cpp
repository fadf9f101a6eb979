// VizSessionManager.cpp — the session singleton and its few operations with behaviour.
#include <VirazEdad/VizSessionManager.h>

#include <array>
#include <iostream>

#include <VirazEdad/Logger.h>

namespace VirazEdad {
namespace {

// Holds the session singleton and converts environments and brands to and from raw values. The
// position in this table is the Environment's number, so the order must match the enumerators.
constexpr std::array<std::string_view, 4> kEnvironments = {"dev", "hml", "qxx", "prd"};

void printLoginPlaceholder() { std::cout << "# TODO LOGIN" << std::endl; }

}  // namespace

std::string_view rawValue(Environment environment) { return kEnvironments[static_cast<std::size_t>(environment)]; }

std::optional<Environment> environmentFromRawValue(std::string_view text) {
    for (std::size_t i = 0; i < kEnvironments.size(); ++i) {
        if (kEnvironments[i] == text) return static_cast<Environment>(i);
    }
    return std::nullopt;
}

int rawValue(VizBrand brand) { return static_cast<int>(brand); }

std::optional<VizBrand> vizBrandFromRawValue(int raw) {
    // Checked before the cast, so no other number becomes a VizBrand.
    if (raw == 0 || raw == 1) return static_cast<VizBrand>(raw);
    return std::nullopt;
}

VizSessionManager& VizSessionManager::shared() {
    static VizSessionManager instance;
    return instance;
}

// Keeps what follows the last splitter: with "=" as splitter, "a=b=tok" stores "tok". Without a
// match the whole value is stored.
void VizSessionManager::setOamSessionToken(const std::string& value) {
    // An empty splitter would match at the very end of the value and leave an empty token.
    if (oamSessionCookieSplitter.empty()) {
        oamSessionToken = value;
        return;
    }
    auto at = value.rfind(oamSessionCookieSplitter);
    oamSessionToken = at == std::string::npos ? value : value.substr(at + oamSessionCookieSplitter.size());
}

// An empty result means that no code is set, so callers must check for it.
std::string VizSessionManager::getZKCode() const {
    if (!zkCode.empty()) return zkCode;
    printLoginPlaceholder();
    Logger::warning("ZKCode nil");
    return {};
}

void VizSessionManager::redirectToLogin() const { printLoginPlaceholder(); }

}  // namespace VirazEdad
