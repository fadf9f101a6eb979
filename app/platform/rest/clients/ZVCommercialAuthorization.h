// ZVCommercialAuthorization.h — the commercial back end's authorisation kept in step with the
// signed-in session, for the environment whose commercial calls go through the dv client.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rest/clients/ZVRestSettings.h"

namespace Zadovov {

// The token type written before the session's access token when a road gives none.
inline constexpr std::string_view kZVDefaultTokenType = "Bearer";

// Whether the commercial calls of this build go through the dv client, which sends
// "authorizationDolm" instead of the session's headers.
bool zvCommercialCallsUseDolmAuthorization();

// After a session is stored. In the dv environment the session's access token authorises the
// commercial back end too: "authorizationDolm" = token type + " " + access token (removed when
// there is no token). With `replaceCredentials`, a sign-in's user name and password become the
// credentials the dv client signs in again with once that authorisation ends; a road without
// both (single sign-on) removes them. Outside dv nothing is written.
void zvStoreCommercialAuthorization(ZVSessionStorage& storage, const std::optional<std::string>& accessToken,
                                    const std::optional<std::string>& tokenType,
                                    const std::optional<std::string>& userName,
                                    const std::optional<std::string>& password, bool replaceCredentials);

// At the end of a session: the commercial authorisation and its end go; the dv credentials go
// too unless "saveInformation" keeps the remembered credentials.
void zvClearCommercialAuthorization(ZVSessionStorage& storage);

}  // namespace Zadovov
