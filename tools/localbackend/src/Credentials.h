// Credentials.h — what the back end takes for a credential in what it is sent, so that what it
// records of a request keeps none: a header, query or form value by its name or its shape, a
// JSON member by its name at any depth, and any value shaped as a bearer or web token.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace LocalBackend {

// What a recorded request shows in place of a credential.
inline constexpr std::string_view kRedacted = "<redacted>";

// Whether a header, query or form value of that name carries a credential: an authorization or
// a cookie, a session, a token, a key, a secret, a password, a passcode, a PIN or a one-time code,
// a signature ("Authorization", "X-Auth", "X-Session", "X-Api-Key", "X-Pin", "X-Otp",
// "Consultant-Token", "subscription-key", "sig", ...).
bool isCredentialName(std::string_view name);

// Whether a JSON member or a form field of that name holds a credential ("password",
// "new_pass", "senha", "contrasena", "clave", "pin", "cvv", "passcode", "authCode", "accessToken",
// "refresh_token", "apiKey", "clientSecret", "signature", "auth", "session", ...). Narrower than a
// header's name: a body's "sessionId" of the use of the app or its "key" of a text is data.
bool isCredentialField(std::string_view name);

// Whether a value is shaped as a credential whatever it is named: an authorization's
// "Bearer …" or "Basic …", a web token (three base64url parts, the first an encoded JSON
// object), or a session token of the shape this back end issues.
bool isCredentialValue(std::string_view value);

// A request body as a recorder keeps it, every credential in it as kRedacted, told by what it is
// whatever type the client declares: a JSON body's members of a credential's name at any depth
// and its values of a credential's shape, each of its texts read as text too (a JSON document, a
// form's pairs or a GraphQL query inside a string); any other body's pairs as a form's, and in
// it as text the values of a credential's shape, the quoted values of members of a credential's
// name (escaped or not), and the value after each credential's name outside quotes ("pin=…",
// "password: \"…\"", 'clave="…"', "<senha>…</senha>"). Nothing when it holds none (the body is
// kept as it was sent).
std::optional<std::string> redactedBody(std::string_view body);

// A parsed value without its credentials, as a body's are redacted; true when one was.
bool redactCredentials(nlohmann::json& value);

// The headers whose values a recorder keeps as they were sent: those the tests read that carry no
// credential. Every other header a request sends is recorded as kRedacted, so that whether it
// was sent shows, never what it held.
bool isRecordedHeader(std::string_view name);

}  // namespace LocalBackend
