// Credentials.h — what the back end takes for a credential in what it is sent, so that what it
// records of a request keeps none: a header, query or form value by its name or its shape, a
// JSON member by its name at any depth, and any value shaped as a bearer or web token.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace LocalBackend {

// What a recorded request shows in place of a credential.
inline constexpr std::string_view kRedacted = "<redacted>";

// Whether a header, query or form value of that name carries a credential: an authorization or
// a cookie, a session, a token, a key, a secret, a password or a signature ("Authorization",
// "X-Auth", "X-Session", "X-Api-Key", "Consultant-Token", "subscription-key", "sig", ...).
bool isCredentialName(std::string_view name);

// Whether a JSON member or a form field of that name holds a credential ("password",
// "accessToken", "refresh_token", "apiKey", "clientSecret", "signature", "auth", "session", ...).
// Narrower than a header's name: a body's "sessionId" of the use of the app or its "key" of a
// text is data.
bool isCredentialField(std::string_view name);

// Whether a value is shaped as a credential whatever it is named: an authorization's
// "Bearer …" or "Basic …", a web token (three base64url parts, the first an encoded JSON
// object), or a session token of the shape this back end issues.
bool isCredentialValue(std::string_view value);

// A request body as a recorder keeps it, every credential in it as kRedacted: a JSON body's
// members of a credential's name at any depth and its values of a credential's shape, a form's
// fields of either kind, and in any other text the values of a credential's shape and the
// quoted values of members of a credential's name. Nothing when it holds none (the body is kept
// as it was sent).
std::optional<std::string> redactedBody(std::string_view body, std::string_view contentType);

}  // namespace LocalBackend
