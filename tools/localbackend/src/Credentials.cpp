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

bool endsWith(const std::string& name, std::string_view end) {
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// Whether a folded name (folded()) names a credential wherever it stands: a password in any of
// the languages the application speaks ("senha", "contraseña", "clave"), a passcode, a PIN, a
// one-time code, a card's security code, a token, a secret, a key of access, a signature.
bool isCredentialWord(const std::string& n) {
    if (holdsAny(n, {"password", "passwd", "passcode", "passphrase", "secret", "token", "cookie", "signature", "credential",
                     "apikey", "accesskey", "privatekey", "authorization", "authcode", "accesscode", "securitycode", "senha",
                     "contrase", "clave", "jwt"}))
        return true;
    if (isAny(n, {"auth", "session", "pwd", "pass", "sig", "otp", "pin", "cvv", "cvv2", "cvc"})) return true;
    // "new_pass", "newPwd", "X-Pin", "X-Otp": a credential's name after another word.
    return endsWith(n, "pass") || endsWith(n, "pwd") || endsWith(n, "pin") || endsWith(n, "otp");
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

std::optional<std::string> redactedText(std::string_view text);

// A JSON value with every credential in it redacted; true when one was. A text is read as text
// too, whatever it holds: a JSON document, a form's pairs or a GraphQL query inside a string give
// up their credentials as the body itself would.
template <class J>
bool redactIn(J& value, std::size_t depth) {
    if (depth > sdk::json::maxNestingDepth) return false;
    bool changed = false;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isCredentialField(it.key()) && !it.value().is_null() && it.value() != J(kRedacted)) {
                it.value() = std::string(kRedacted);
                changed = true;
            } else {
                changed = redactIn(it.value(), depth + 1) || changed;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) changed = redactIn(element, depth + 1) || changed;
    } else if (value.is_string()) {
        const auto& text = value.template get_ref<const std::string&>();
        if (isCredentialValue(text) && text != kRedacted) {
            value = std::string(kRedacted);
            changed = true;
        } else if (auto redacted = redactedText(text)) {
            value = std::move(*redacted);
            changed = true;
        }
    }
    return changed;
}

// Whether a body could hold a credential at all: a mark of a credential's name or shape somewhere
// in it, told in one scan without parsing it (a large body of plain data is kept as it came).
bool mayHoldCredential(std::string_view body) {
    std::string lower(body);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // An escape ("\u0070") or a percent-encoding may spell any name: such a body is read whole.
    for (std::string_view mark : {"pass", "pwd", "secret", "token", "cookie", "sig", "credential", "key", "auth", "session",
                                  "jwt", "otp", "bearer", "basic", "eyj", "pin", "cvv", "cvc", "senha", "contrase", "clave",
                                  "\\u", "%"})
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
        } else if (isCredentialValue(percentDecoded(pair)) && pair != kRedacted) {
            // A part that is no pair may be a token all the same.
            out += kRedacted;
            changed = true;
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

// A JSON-quoted text's escapes undone ("pass\u0077ord" is "password"), to tell the name it spells.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char e = text[++i];
        if (e == 'u' && i + 4 < text.size()) {
            const auto hex = text.substr(i + 1, 4);
            if (hex.size() == 4 && std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
                const unsigned code = static_cast<unsigned>(std::stoul(std::string(hex), nullptr, 16));
                // A name's letters are ASCII; any other character stands as a mark no name holds.
                out += code < 0x80 ? static_cast<char>(code) : '?';
                i += 4;
                continue;
            }
        }
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
    }
    return out;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end of the value that starts at `at` after a name and its ":" or "=": a quoted text (its
// quotes and escapes), a bracketed value, or a run up to the next mark that ends a value.
std::size_t valueEnd(std::string_view text, std::size_t at) {
    const char open = text[at];
    if (open == '"' || open == '\'') {
        for (std::size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == open) {
                return i + 1;
            }
        }
        return text.size();
    }
    std::size_t end = at;
    int nesting = 0;
    while (end < text.size()) {
        const char d = text[end];
        if (d == '[' || d == '{' || d == '(') ++nesting;
        if (d == ']' || d == '}' || d == ')') {
            if (nesting == 0) break;
            --nesting;
        } else if (nesting == 0 && (isSpace(d) || d == '&' || d == ',' || d == ';' || d == '<' || d == '>' || d == '"' || d == '\'')) {
            break;
        }
        ++end;
    }
    return end;
}

// Any other text: each run of a credential's shape (a bearer or basic authorization, a web token,
// an issued token), the quoted value of each member of a credential's name ("password": "…", its
// name escaped or not), and the value after each name of a credential outside quotes, whatever
// the text is: a form's or a query's pair ("pin=1234"), a query's argument ("password: \"…\""), an
// attribute ('password="…"'), a header's line ("X-Otp: 123456"), an element ("<senha>…</senha>").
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
            while (after < text.size() && isSpace(text[after])) ++after;
            if (credentialMember) {
                out += '"' + std::string(kRedacted) + '"';
                changed = true;
                credentialMember = false;
            } else if (after < text.size() && (text[after] == ':' || text[after] == '=')) {
                credentialMember = isCredentialField(unescaped(inner));
                out += text.substr(i, end - i);
            } else if (isCredentialValue(unescaped(inner))) {
                out += '"' + std::string(kRedacted) + '"';
                changed = true;
            } else {
                out += text.substr(i, end - i);
            }
            i = end;
            continue;
        }
        if (credentialMember && c != ':' && c != '=' && !isSpace(c)) {
            // A member of a credential's name whose value is no text (a number, a list): the
            // value up to the next comma or closing bracket goes.
            const std::size_t end = valueEnd(text, i);
            out += '"' + std::string(kRedacted) + '"';
            changed = true;
            credentialMember = false;
            i = std::max(end, i + 1);
            continue;
        }
        // A name outside quotes, and what follows it.
        if (isNameChar(c) && (i == 0 || !isNameChar(text[i - 1]))) {
            std::size_t j = i;
            while (j < text.size() && isNameChar(text[j])) ++j;
            const auto name = text.substr(i, j - i);
            std::size_t k = j;
            while (k < text.size() && isBlank(text[k])) ++k;
            const bool pair = k < text.size() && (text[k] == ':' || text[k] == '=') && (k + 1 >= text.size() || text[k + 1] != text[k]);
            if (pair && isCredentialField(name)) {
                std::size_t v = k + 1;
                while (v < text.size() && isBlank(text[v])) ++v;
                const std::size_t end = v < text.size() ? valueEnd(text, v) : v;
                if (end > v) {
                    out += text.substr(i, v - i);
                    const char quote = text[v] == '"' || text[v] == '\'' ? text[v] : '\0';
                    out += quote ? quote + std::string(kRedacted) + quote : std::string(kRedacted);
                    changed = true;
                    i = end;
                    continue;
                }
            }
            // An element of a credential's name: what it holds, up to the next tag.
            if (i > 0 && text[i - 1] == '<' && j < text.size() && (text[j] == '>' || isSpace(text[j])) && isCredentialField(name)) {
                const auto close = text.find('>', j);
                if (close != std::string_view::npos) {
                    const auto next = std::min(text.find('<', close + 1), text.size());
                    if (next > close + 1) {
                        out += text.substr(i, close + 1 - i);
                        out += kRedacted;
                        changed = true;
                        i = next;
                        continue;
                    }
                }
            }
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
        if (c != ':' && c != '=' && !isSpace(c)) credentialMember = false;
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
    if (credentials::isCredentialWord(n)) return true;
    // A header's or a query's name says more: "X-Auth", "X-Session", "subscription-key", "sid".
    if (credentials::holdsAny(n, {"auth", "session"})) return true;
    if (credentials::endsWith(n, "key")) return true;
    return credentials::isAny(n, {"sid"});
}

bool isCredentialField(std::string_view name) { return credentials::isCredentialWord(credentials::folded(name)); }

bool isCredentialValue(std::string_view value) {
    return credentials::isAuthorizationValue(value) || credentials::isWebToken(value) || credentials::isIssuedTokenShape(value);
}

std::optional<std::string> redactedBody(std::string_view body) {
    if (body.empty() || !credentials::mayHoldCredential(body)) return std::nullopt;
    if (credentials::opensJSON(body) && !sdk::json::textNestedDeeperThan(body, sdk::json::maxNestingDepth)) {
        auto parsed = credentials::Ordered::parse(body.substr(body.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0), nullptr, false);
        if (!parsed.is_discarded()) {
            if (!credentials::redactIn(parsed, 0)) return std::nullopt;
            return parsed.dump(-1, ' ', false, credentials::Ordered::error_handler_t::replace);
        }
    }
    // Whatever the body says it is (its type is the client's to name): its pairs as a form's,
    // their names and values decoded, then the whole as text.
    std::string text(body);
    bool changed = false;
    if (auto form = credentials::redactedForm(text)) {
        text = std::move(*form);
        changed = true;
    }
    if (auto scanned = credentials::redactedText(text)) {
        text = std::move(*scanned);
        changed = true;
    }
    if (!changed) return std::nullopt;
    return text;
}

bool redactCredentials(nlohmann::json& value) { return credentials::redactIn(value, 0); }

bool isRecordedHeader(std::string_view name) {
    const std::string n = credentials::folded(name);
    return credentials::isAny(n, {"contenttype", "brand", "userid", "country", "language", "apptype", "os"});
}

}  // namespace LocalBackend
