// Credentials.cpp — telling credentials by their names and shapes, and a body without them.
#include "Credentials.h"

#include <nlohmann/json.hpp>
#include <sdk/foundation/JSON.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace LocalBackend {
namespace credentials {
namespace {

using Ordered = nlohmann::ordered_json;

// A name lower-cased, without the marks names join their words with ("X-Api-Key" → "xapikey").
std::string folded(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (const unsigned char c : name) {
        if (c == '-' || c == '_' || c == '.' || c == ' ') continue;
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

bool holdsAny(const std::string& name, std::initializer_list<std::string_view> marks) {
    return std::any_of(marks.begin(), marks.end(), [&](std::string_view mark) { return name.find(mark) != std::string::npos; });
}

bool isAny(const std::string& name, std::initializer_list<std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return name == n; });
}

bool startsIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool isBase64URL(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }
// The characters of an authorization's credentials (RFC 7235's token68).
bool isToken68(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~' || c == '+' || c == '/' ||
           c == '=';
}
bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// "<part>.<part>.<part>" in base64url, the first an encoded JSON object ("eyJ…").
bool isWebToken(std::string_view value) {
    if (value.size() < 16 || value.substr(0, 3) != "eyJ") return false;
    const auto first = value.find('.');
    const auto second = first == std::string_view::npos ? first : value.find('.', first + 1);
    if (second == std::string_view::npos || value.find('.', second + 1) != std::string_view::npos) return false;
    if (first < 10 || second - first < 3) return false;
    return std::all_of(value.begin(), value.end(), [](char c) { return c == '.' || isBase64URL(c); });
}

// "<kind>-<consultant>-<n>-<32 hex digits>": a token the back end issues (IssuedTokens).
bool isIssuedTokenShape(std::string_view value) {
    constexpr std::size_t kSecretDigits = 32;
    if (value.size() < kSecretDigits + 6 || value[value.size() - kSecretDigits - 1] != '-') return false;
    const auto secret = value.substr(value.size() - kSecretDigits);
    if (!std::all_of(secret.begin(), secret.end(), isHex)) return false;
    auto rest = value.substr(0, value.size() - kSecretDigits - 1);
    const auto dash = rest.rfind('-');
    if (dash == std::string_view::npos || dash + 1 == rest.size() || rest.find('-') == dash) return false;
    const auto counter = rest.substr(dash + 1);
    return std::all_of(counter.begin(), counter.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "Bearer <token68>" or "Basic <token68>", the whole value.
bool isAuthorizationValue(std::string_view value) {
    for (std::string_view scheme : {"bearer ", "basic "}) {
        if (!startsIgnoringCase(value, scheme)) continue;
        const auto credentials = value.substr(scheme.size());
        return !credentials.empty() && std::all_of(credentials.begin(), credentials.end(), isToken68);
    }
    return false;
}

// A JSON value with every credential in it redacted; true when one was.
bool redactIn(Ordered& value, std::size_t depth) {
    if (depth > sdk::json::maxNestingDepth) return false;
    bool changed = false;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isCredentialField(it.key()) && !it.value().is_null() && it.value() != Ordered(kRedacted)) {
                it.value() = std::string(kRedacted);
                changed = true;
            } else {
                changed = redactIn(it.value(), depth + 1) || changed;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) changed = redactIn(element, depth + 1) || changed;
    } else if (value.is_string() && isCredentialValue(value.get_ref<const std::string&>())) {
        value = std::string(kRedacted);
        changed = true;
    }
    return changed;
}

// Whether a body could hold a credential at all: a mark of a credential's name or shape somewhere
// in it, told in one scan without parsing it (a large body of plain data is kept as it came).
bool mayHoldCredential(std::string_view body) {
    std::string lower(body);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (std::string_view mark : {"pass", "pwd", "secret", "token", "cookie", "sig", "credential", "key", "auth", "session",
                                  "jwt", "otp", "bearer", "basic", "eyj"})
        if (lower.find(mark) != std::string::npos) return true;
    // An issued token's random part: 32 hex digits after a dash.
    std::size_t run = 0;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        run = isHex(lower[i]) ? run + 1 : 0;
        if (run == 32 && i >= 32 && lower[i - 32] == '-') return true;
    }
    return false;
}

bool opensJSON(std::string_view body) {
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    const auto first = body.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (body[first] == '{' || body[first] == '[');
}

std::string percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A form's fields ("a=1&b=2"), each value of a credential's name or shape as kRedacted.
std::optional<std::string> redactedForm(std::string_view body) {
    std::string out;
    bool changed = false;
    std::size_t start = 0;
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const auto pair = body.substr(start, end - start);
        const auto equals = pair.find('=');
        if (equals != std::string_view::npos) {
            const std::string name = percentDecoded(pair.substr(0, equals));
            const std::string value = percentDecoded(pair.substr(equals + 1));
            if ((isCredentialName(name) || isCredentialValue(value)) && value != kRedacted) {
                out += std::string(pair.substr(0, equals + 1)) + std::string(kRedacted);
                changed = true;
            } else {
                out += pair;
            }
        } else {
            out += pair;
        }
        if (end < body.size()) out += '&';
        start = end + 1;
    }
    if (!changed) return std::nullopt;
    return out;
}

// The end of a JSON-quoted text that opens at `at` (just past its closing quote), or the text's
// end when it is not closed (a body cut short).
std::size_t quotedEnd(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// Any other text: each run of a credential's shape (a bearer or basic authorization, a web token,
// an issued token) and the quoted value of each member of a credential's name ("password": "…").
std::optional<std::string> redactedText(std::string_view text) {
    std::string out;
    bool changed = false;
    std::size_t i = 0;
    // Whether the last quoted text taken was a member name of a credential, and where the next
    // value may begin.
    bool credentialMember = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = quotedEnd(text, i);
            const auto inner = text.substr(i + 1, (end == text.size() && text.back() != '"' ? end : end - 1) - (i + 1));
            std::size_t after = end;
            while (after < text.size() && (text[after] == ' ' || text[after] == '\t' || text[after] == '\r' || text[after] == '\n'))
                ++after;
            if (credentialMember) {
                out += '"' + std::string(kRedacted) + '"';
                changed = true;
                credentialMember = false;
            } else if (after < text.size() && text[after] == ':') {
                credentialMember = isCredentialField(inner);
                out += text.substr(i, end - i);
            } else if (isCredentialValue(inner)) {
                out += '"' + std::string(kRedacted) + '"';
                changed = true;
            } else {
                out += text.substr(i, end - i);
            }
            i = end;
            continue;
        }
        if (credentialMember && c != ':' && c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            // A member of a credential's name whose value is no text (a number, a list): the
            // value up to the next comma or closing bracket goes.
            std::size_t end = i;
            int nesting = 0;
            while (end < text.size()) {
                const char d = text[end];
                if (d == '"') {
                    end = quotedEnd(text, end);
                    continue;
                }
                if (d == '[' || d == '{') ++nesting;
                if ((d == ']' || d == '}') && nesting-- == 0) break;
                if (d == ',' && nesting == 0) break;
                ++end;
            }
            out += '"' + std::string(kRedacted) + '"';
            changed = true;
            credentialMember = false;
            i = end;
            continue;
        }
        // A run of a credential's shape outside quotes: an authorization's scheme and credentials,
        // or a token standing alone.
        if (i == 0 || !isToken68(text[i - 1])) {
            std::size_t end = i;
            for (std::string_view scheme : {"bearer ", "basic "}) {
                if (!startsIgnoringCase(text.substr(i), scheme)) continue;
                std::size_t run = i + scheme.size();
                while (run < text.size() && isToken68(text[run])) ++run;
                // "Bearer of bad news" is a sentence: credentials are a long run.
                if (run - (i + scheme.size()) >= 16) end = run;
            }
            if (end == i) {
                std::size_t run = i;
                while (run < text.size() && (isToken68(text[run]) && text[run] != '=' && text[run] != '+' && text[run] != '/')) ++run;
                const auto word = text.substr(i, run - i);
                if (isWebToken(word) || isIssuedTokenShape(word)) end = run;
            }
            if (end > i) {
                out += kRedacted;
                changed = true;
                i = end;
                continue;
            }
        }
        if (c != ':' && c != ' ' && c != '\t' && c != '\r' && c != '\n') credentialMember = false;
        out += c;
        ++i;
    }
    if (!changed) return std::nullopt;
    return out;
}

}  // namespace
}  // namespace credentials

bool isCredentialName(std::string_view name) {
    const std::string n = credentials::folded(name);
    if (credentials::holdsAny(n, {"auth", "cookie", "token", "secret", "password", "passwd", "session", "signature",
                                  "credential", "apikey"}))
        return true;
    // "x-api-key", "apikey", "subscription-key", "key"...
    if (n.size() >= 3 && n.compare(n.size() - 3, 3, "key") == 0) return true;
    return credentials::isAny(n, {"sig", "pwd", "pass", "jwt", "sid", "otp"});
}

bool isCredentialField(std::string_view name) {
    const std::string n = credentials::folded(name);
    if (credentials::holdsAny(n, {"password", "passwd", "secret", "token", "cookie", "signature", "credential", "apikey",
                                  "accesskey", "privatekey", "authorization"}))
        return true;
    return credentials::isAny(n, {"auth", "session", "pwd", "pass", "sig", "jwt", "otp"});
}

bool isCredentialValue(std::string_view value) {
    return credentials::isAuthorizationValue(value) || credentials::isWebToken(value) || credentials::isIssuedTokenShape(value);
}

std::optional<std::string> redactedBody(std::string_view body, std::string_view contentType) {
    if (body.empty() || !credentials::mayHoldCredential(body)) return std::nullopt;
    if (credentials::opensJSON(body) && !sdk::json::textNestedDeeperThan(body, sdk::json::maxNestingDepth)) {
        auto parsed = credentials::Ordered::parse(body.substr(body.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0), nullptr, false);
        if (!parsed.is_discarded()) {
            if (!credentials::redactIn(parsed, 0)) return std::nullopt;
            return parsed.dump(-1, ' ', false, credentials::Ordered::error_handler_t::replace);
        }
    }
    if (contentType.find("application/x-www-form-urlencoded") != std::string_view::npos) return credentials::redactedForm(body);
    return credentials::redactedText(body);
}

}  // namespace LocalBackend
