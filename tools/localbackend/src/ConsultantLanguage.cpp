// ConsultantLanguage.cpp — the consultant's language from a request, and its fixtures.
#include "ConsultantLanguage.h"

#include <httplib.h>

#include <array>
#include <utility>

#include "Personas.h"

namespace LocalBackend {
namespace zv_consultant_language {
namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "en-MY", "en_my" or "en" as "en"; nothing for what is no such tag.
std::optional<std::string> primaryLanguage(std::string_view tag) {
    const bool primaryOnly = tag.size() == 2;
    const bool withRegion = tag.size() == 5 && (tag[2] == '-' || tag[2] == '_') && isLetter(tag[3]) && isLetter(tag[4]);
    if ((!primaryOnly && !withRegion) || !isLetter(tag[0]) || !isLetter(tag[1])) return std::nullopt;
    return std::string{lower(tag[0]), lower(tag[1])};
}

}  // namespace
}  // namespace zv_consultant_language

std::optional<std::string_view> languageOfCountry(std::string_view country) {
    using namespace zv_consultant_language;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kCountries = {{
        {"AR", "es"},
        {"CL", "es"},
        {"CO", "es"},
        {"EC", "es"},
        {"MX", "es"},
        {"PE", "es"},
        {"MY", "en"},
        {"BR", "pt"},
    }};
    if (country.size() != 2) return std::nullopt;
    const std::string region = {upper(country[0]), upper(country[1])};
    for (const auto& [code, language] : kCountries)
        if (code == region) return language;
    return std::nullopt;
}

std::optional<std::string> consultantLanguage(std::string_view country, std::string_view personaLanguage) {
    if (auto spoken = languageOfCountry(country)) return std::string(*spoken);
    return zv_consultant_language::primaryLanguage(personaLanguage);
}

namespace zv_consultant_language {
namespace {

// The persona a request's headers name ("userId", else "consultantid"), else that of its token.
std::optional<Persona> personaOfHeaders(const LocalBackendConfig& config, const httplib::Request& req) {
    for (const char* key : {"userId", "consultantid"}) {
        const std::string code = req.get_header_value(key);
        if (code.empty() || !isSafeFixtureName(code)) continue;
        if (auto persona = loadPersona(config, code)) return persona;
    }
    return personaOfRequest(config, req);
}

}  // namespace
}  // namespace zv_consultant_language

std::optional<std::string> consultantLanguageOfRequest(const LocalBackendConfig& config, const httplib::Request& req,
                                                       std::string_view country) {
    const std::string header = req.get_header_value("country");
    if (auto spoken = languageOfCountry(country.empty() ? std::string_view(header) : country)) return std::string(*spoken);
    const auto persona = zv_consultant_language::personaOfHeaders(config, req);
    if (!persona) return std::nullopt;
    return consultantLanguage({}, persona->facts.value("language", std::string()));
}

std::optional<std::string> consultantCountryOfRequest(const LocalBackendConfig& config, const httplib::Request& req) {
    const std::string header = req.get_header_value("country");
    if (languageOfCountry(header)) return std::string{zv_consultant_language::upper(header[0]), zv_consultant_language::upper(header[1])};
    const auto persona = zv_consultant_language::personaOfHeaders(config, req);
    const std::string country = persona ? persona->facts.value("country", std::string()) : std::string();
    if (country.empty()) return std::nullopt;
    return country;
}

std::vector<std::string> fixturesInLanguage(std::string_view fixture, std::string_view fixtureLanguage,
                                            const std::optional<std::string>& language) {
    std::vector<std::string> candidates;
    if (language && *language != fixtureLanguage) {
        const auto slash = fixture.rfind('/');
        const std::string folder = slash == std::string_view::npos ? std::string() : std::string(fixture.substr(0, slash + 1));
        const std::string file(slash == std::string_view::npos ? fixture : fixture.substr(slash + 1));
        candidates.push_back(folder + *language + "/" + file);
    }
    candidates.emplace_back(fixture);
    return candidates;
}

}  // namespace LocalBackend
