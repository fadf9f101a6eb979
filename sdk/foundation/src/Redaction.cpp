// Redaction.cpp — secret names, credential texts and deep redaction of JSON values.
#include <sdk/foundation/Redaction.h>

#include <algorithm>
#include <cctype>

namespace sdk::redaction {
namespace {

// Replaces secrets in JSON with a fixed marker, judging by member names and by the text of
// strings. redact walks objects and arrays recursively, asking isSecretName about each member and
// redactText about each string. Both compare lowercased copies, so letter case does not matter.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool isSecretName(std::string_view name) {
    std::string k = lower(name);
    // Separators go first, so "Access-Key" and "access_key" both become "accesskey". The words
    // match anywhere in the name, so "tokenCount" counts as secret too.
    std::erase_if(k, [](char c) { return c == '_' || c == '-' || c == ' ' || c == '.'; });
    for (const char* word :
         {"token", "password", "passwd", "authorization", "secret", "cookie", "apikey", "accesskey", "credential"}) {
        if (k.find(word) != std::string::npos) return true;
    }
    return false;
}

std::string redactText(std::string_view text) {
    const std::string l = lower(text);
    for (const char* scheme : {"bearer ", "basic ", "authorization:", "authorization="}) {
        // One match replaces the whole text, not just the credential part.
        if (l.find(scheme) != std::string::npos) return std::string(redacted);
    }
    return std::string(text);
}

nlohmann::json redact(const nlohmann::json& value) {
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            // A secret name hides its whole value, nested objects included; null stays null,
            // showing that nothing was set.
            out[it.key()] = isSecretName(it.key()) && !it.value().is_null() ? nlohmann::json(redacted) : redact(it.value());
        }
        return out;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& e : value) out.push_back(redact(e));
        return out;
    }
    if (value.is_string()) return redactText(value.get_ref<const std::string&>());
    return value;
}

}  // namespace sdk::redaction
