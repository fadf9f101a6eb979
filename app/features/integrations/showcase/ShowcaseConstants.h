// ShowcaseConstants.h — the header names, keys and values that the showcase host, the
// order-system requests and the other parts of the application share, each defined once.
#pragma once

#include <string_view>

namespace Zadovov::ShowcaseConstants {

// Key of the signed-in consultant's access token in the credential store.
inline constexpr std::string_view accessToken = "accessToken";
// Key of the consultant code in the application-group preferences.
inline constexpr std::string_view zkId = "zkId";
// Operation name of the person-data request.
inline constexpr std::string_view authPersonData = "authPersonData";
inline constexpr std::string_view contentType = "Content-Type";
inline constexpr std::string_view authorization = "authorization";
// The app token on the commercial-info request, and on the showcase's own requests.
inline constexpr std::string_view xapptoken = "xapptoken";
inline constexpr std::string_view xAppToken = "x-app-token";
inline constexpr std::string_view application = "application";
inline constexpr std::string_view applicationValue = "IOS";
inline constexpr std::string_view httpUsername = "HTTP_USERNAME";
inline constexpr std::string_view acceptLanguage = "accept-language";
inline constexpr std::string_view country = "country";
// The authorisation value: "Bearer " followed by the token.
inline constexpr std::string_view bearerPrefix = "Bearer ";
// The language tag of a country outside the known list.
inline constexpr std::string_view defaultLanguageTag = "es-EC";
inline constexpr std::string_view ssoToken = "sso_token";
// Preference: the showcase is open to the consultant.
inline constexpr std::string_view showcaseEnabled = "showcaseEnabled";
// Web-storage key of the showcase cart page, with the value "true".
inline constexpr std::string_view showcaseAccess = "showcaseAccess";
// Remote-configuration key of the showcase cart page's address.
inline constexpr std::string_view cartURLKey = "klv_cart_url";
inline constexpr std::string_view jsonContentType = "application/json";

}  // namespace Zadovov::ShowcaseConstants
