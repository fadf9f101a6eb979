// KeyboardRequest.cpp — base address and headers of the keyboard back end's requests.
#include <RovadaKeyboard/KeyboardRequest.h>

#include <sdk/foundation/Bundle.h>

#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {
namespace {

// Builds the address and the headers of the back end's requests from the main bundle's settings
// and the state held in RovadaKeyboard. The environment selects which host and token settings are
// read, and it is looked up on every call, so a change applies to the next request. A missing host
// leaves a request without a URL, while a missing token only drops one header.
std::optional<std::string> setting(std::string_view key) {
    auto value = sdk::Bundle::main().object(key);
    // An absent value, one that is not a string and an empty string all become nullopt, so callers
    // need a single test.
    if (!value || !value->string() || value->string()->empty()) return std::nullopt;
    return *value->string();
}

bool isProduction() { return RovadaKeyboard::environment == RovadaKeyboardEnvironment::production; }

}  // namespace

namespace KeyboardBackEnd {

std::optional<std::string> baseAddress() {
    auto host = setting(isProduction() ? productionHostSetting : developmentHostSetting);
    if (!host) return std::nullopt;
    // Trailing slashes are cut before the prefix is appended, so "host//" and "host" give the same
    // base.
    std::string base = *host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(pathPrefix);
}

std::optional<std::string> bearerToken() {
    return setting(isProduction() ? productionTokenSetting : developmentTokenSetting);
}

}  // namespace KeyboardBackEnd

std::string environmentString() { return std::string(environment::rawValue(RovadaKeyboard::environment)); }

std::optional<sdk::URL> KeyboardRESTRequest::url() const {
    auto base = KeyboardBackEnd::baseAddress();
    if (!base) return std::nullopt;
    // The endpoint is appended with no separator, so it has to bring its own leading slash.
    return sdk::URL::fromString(*base + endpoint());
}

RovadaCore::HTTPHeaders KeyboardRESTRequest::headers() const {
    RovadaCore::HTTPHeaders headers;
    if (auto token = KeyboardBackEnd::bearerToken()) headers["Authorization"] = "Bearer " + *token;

    auto provider = RovadaKeyboard::userDataProvider;
    auto country = provider ? provider->country() : std::nullopt;
    // The fallback here is "BR", unlike the "XX" used in the analytics dimensions.
    headers["country"] = country ? RovadaCore::language::countryCode(*country) : "BR";
    headers["Content-Type"] = "application/json";
    headers["brand"] = std::string(RovadaCore::brand::rawValue(RovadaKeyboard::brand));
    auto code = provider ? provider->consultantCode() : std::nullopt;
    headers["userId"] = code ? std::to_string(*code) : std::string();
    // The language is derived from the user's country too, through rawValue instead of
    // countryCode.
    auto language = provider ? provider->country() : std::nullopt;
    headers["language"] = std::string(language ? RovadaCore::language::rawValue(*language) : "pt-br");
    return headers;
}

}  // namespace RovadaKeyboard
