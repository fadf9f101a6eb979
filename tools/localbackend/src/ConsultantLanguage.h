// ConsultantLanguage.h — the language a consultant reads her content in, told from what a
// request carries, and the fixture that answers her in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LocalBackend.h"

namespace httplib {
struct Request;
}

namespace LocalBackend {

// The language of a country's consultants ("es", "en" or "pt") by its region code ("AR", "my");
// nothing for a code of no country served here, or for what is no such code.
std::optional<std::string_view> languageOfCountry(std::string_view country);

// The consultant's language: that of `country` when it is a country served here, else the
// primary language of `personaLanguage` ("en-MY" gives "en"); nothing when neither tells.
std::optional<std::string> consultantLanguage(std::string_view country, std::string_view personaLanguage);

// The consultant a request speaks for, as far as its language goes: the country it names (the
// `country` given, else its "country" header), else the persona that its "userId" or
// "consultantid" header names, else that of its token.
std::optional<std::string> consultantLanguageOfRequest(const LocalBackendConfig& config, const httplib::Request& req,
                                                       std::string_view country = {});

// The country a request's consultant sells in, as a region code ("AR"): the country its "country"
// header names when it is one served here, else that of the persona its "userId" or
// "consultantid" header names, else that of its token; nothing when none tells.
std::optional<std::string> consultantCountryOfRequest(const LocalBackendConfig& config, const httplib::Request& req);

// The fixtures to look for, in order, to answer with `fixture` ("rovada/home_content.json",
// written in `fixtureLanguage`) in `language`: its translation beside it
// ("rovada/en/home_content.json") when the two languages differ, then `fixture` itself.
std::vector<std::string> fixturesInLanguage(std::string_view fixture, std::string_view fixtureLanguage,
                                            const std::optional<std::string>& language);

}  // namespace LocalBackend
