// Personas.h — who a request speaks for: the consultant known from its bearer token (or, for a
// leader acting as one of her consultants, the consultant it names), and the fixtures that are
// hers under fixtures/personas/<code>/ before the shared ones.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "LocalBackend.h"

namespace httplib {
struct Request;
}

namespace LocalBackend {

// Under the fixtures root: personas/<code>/persona.json and the persona's own fixtures beside it.
inline constexpr std::string_view kPersonasFolder = "personas";
// personas/common/: fixtures of every persona, read after her own and before the shared root.
inline constexpr std::string_view kCommonPersonaFolder = "common";

struct Persona {
    std::string code;             // the consultant's code ("1001")
    nlohmann::json facts;         // persona.json: name, country, currency, group, canImpersonate, ...
    bool canImpersonate() const { return facts.value("canImpersonate", false); }
    // Whether `consultant` is one of this leader's group.
    bool leads(std::string_view consultant) const;
};

// The persona with that code, when fixtures/personas/<code>/persona.json exists.
std::optional<Persona> loadPersona(const LocalBackendConfig& config, std::string_view code);

// The code a session token speaks for: an access token the back end issued to that persona (see
// IssuedTokens); nothing for an anonymous, unknown or made-up token, whatever its text.
std::optional<std::string> personaCodeOfToken(const LocalBackendConfig& config, std::string_view token);

// The token of a request: "access_token", else the "Authorization" value after its type, if any.
std::string bearerToken(const httplib::Request& req);

// The persona of a request as its token tells.
std::optional<Persona> personaOfRequest(const LocalBackendConfig& config, const httplib::Request& req);

// Whose records a page opened in the in-app browser shows (a bill's payment pages, its ticket):
// the session the request carries, else the session the phone signed in with last (the browser
// sends no session of its own); while that session is a leader's acting for one of her group,
// that consultant. Nothing when no one is signed in.
std::optional<Persona> pageConsultant(const LocalBackendConfig& config, const httplib::Request& req);

// Whether `code` is one of the co-responsibles `leader` may choose before her indicators (her own
// co-responsibles' answer lists that person), other than herself.
bool isCoResponsibleOf(const LocalBackendConfig& config, const Persona& leader, std::string_view code);

// The operations of the indicator screens, which ask for the co-responsible a leader chose in
// place of herself: her indicators, her earnings and her calculator's goals.
bool asksForIndicators(std::string_view operation);

// Who a GraphQL request speaks for: the token's persona, or, when that persona may impersonate
// and the variables name ("userId", "userCode", "code", "consultantCode" or "personCode") one of
// her group, that consultant; for an operation of the indicator screens (`indicators`), also a
// co-responsible of hers. `forbidden` is set when they name another persona she may not act for.
// Variables that name nobody (a menu by its profile, an order by its number) speak for `actingAs`,
// the consultant of her group the leader's session acts as, when there is one.
std::optional<Persona> personaOfOperation(const LocalBackendConfig& config, const std::optional<Persona>& caller,
                                          const nlohmann::json& variables, bool& forbidden,
                                          const std::optional<std::string>& actingAs = std::nullopt,
                                          bool indicators = false);

// The persona the fixtures of the request being handled on this thread are read for (empty: none).
// Set by the server for each request; readFixture looks under personas/<code>/ first.
class CurrentPersona {
public:
    static const std::string& code();
    static void set(std::string code);
};

}  // namespace LocalBackend
