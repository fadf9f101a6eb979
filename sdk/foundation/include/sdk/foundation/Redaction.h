// Redaction.h — what counts as a secret, and how secrets are taken out of what is logged or recorded.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk::redaction {

// What stands in for a secret value.
inline constexpr std::string_view redacted = "<redacted>";

// A key or header name that names a secret: tokens, passwords, authorization, secrets, cookies,
// API and access keys, credentials (case, "_", "-", " " and "." ignored).
bool isSecretName(std::string_view name);
// A text that carries a credential ("Bearer …", "Basic …", "Authorization: …") becomes
// `redacted`; any other text is kept.
std::string redactText(std::string_view text);
// The value with every secret-named entry and every credential text replaced, at any depth.
nlohmann::json redact(const nlohmann::json& value);

}  // namespace sdk::redaction
