// ZVServiceSubClients.cpp — the commercial, content, training and chat sub-clients.
#include "platform/rest/clients/ZVServiceSubClients.h"

#include <sdk/foundation/AsciiCase.h>

#include <algorithm>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/NotificationCenter.h>

#include "platform/rest/clients/ZVCommercialAuthorization.h"
#include "platform/rest/clients/ZVServiceClient.h"

namespace Zadovov {

namespace K = ZVSessionKey;

// Sends the REST calls of several back ends through one shared ZVServiceClient, which the
// request-sending sub-clients hold weakly and lock when they need it. They read addresses from the
// stored country's entry, or for the Malaysian training from a secret, and hand requests to the
// owner's execute(). The two commercial clients also sign in through the owner's gateway and write
// tokens and expiry times to the shared session storage, from which later headers are built;
// ZVServiceClientDolm does so before a call when its authorisation has expired. A server address
// that does not parse becomes an empty file URL here.
sdk::URL ZVHttpClientServerUrl::serverURL() const {
    if (auto url = sdk::URL::fromString(serverURLString())) return *url;
    return sdk::URL::fileURLWithPath("");
}

// Stands for a call that was not sent because no encoding is set. The status must be set, since a
// ZVResponse starts at 500; with neither data nor error, the handlers report no result and no
// error.
ZVResponse zvEmptyResponse() {
    ZVResponse response;
    response.statusCode = 200;
    return response;
}

namespace {

// Fractions are cut off: 1000.9 becomes 1000. Expiry times are written and compared in these whole
// seconds.
std::int64_t nowSeconds() { return static_cast<std::int64_t>(sdk::Clock::shared().now().timeIntervalSince1970); }

void saveOrRemove(ZVSessionStorage& storage, std::string_view key, const std::optional<std::string>& value) {
    // An absent value is passed on as std::nullopt instead of skipping the call. An empty text
    // counts as present and is passed on as a value.
    storage.save(value ? std::optional<sdk::PropertyValue>(*value) : std::nullopt, key);
}

// Clears the session through the service client and posts the failed-refresh notification.
void clearSessionAndNotify(const std::shared_ptr<ZVServiceClient>& service, std::function<void()> then = nullptr) {
    // Without a service client there is no session to clear, so nothing is posted, but the
    // continuation still runs.
    if (!service) {
        if (then) then();
        return;
    }
    // The notification waits for clearSession() to report back and is posted whatever the outcome,
    // so its observers run after the clearing has been attempted. The continuation comes last.
    service->clearSession([then](bool, const std::optional<ZVNetworkError>&) {
        sdk::NotificationCenter::defaultCenter().post(std::string(kZVFailedRefreshTokenNotification));
        if (then) then();
    });
}

ZVNetworkError notAuthorized() { return ZVNetworkError(ZVError::missingAuthorization()); }

}  // namespace

// ZVServiceClientServer

ZVServiceClientServer::ZVServiceClientServer(std::weak_ptr<ZVServiceClient> owner, std::shared_ptr<ZVParameterEncoding> encoding)
    : service(std::move(owner)), defaultEncoding(std::move(encoding)) {}

std::string ZVServiceClientServer::serverURLString() const {
    // The country pointer leads into the configuration owned by the service client. The locked
    // pointer must therefore stay in scope until the address has been copied into the result.
    auto s = owner();
    const auto* country = s ? s->currentCountry() : nullptr;
    return country ? country->urlApi : std::string();
}

std::optional<std::string> ZVServiceClientServer::userName() const {
    auto s = owner();
    return s ? s->storage().string(K::userName) : std::nullopt;
}

std::optional<std::string> ZVServiceClientServer::password() const {
    auto s = owner();
    return s ? s->storage().string(K::password) : std::nullopt;
}

ZVHeaders ZVServiceClientServer::defaultHeaders() const {
    ZVHeaders headers;
    auto s = owner();
    if (!s) return headers;
    auto& storage = s->storage();
    std::optional<std::string> token;
    // For Mexico a stored, non-empty system token takes the place of the access token. If it is
    // missing or empty, the ordinary access token is used as in other countries.
    if (s->storedCountry() == ZVCountryType::mexico) {
        auto system = storage.string(K::systemTokenDolm);
        if (system && !system->empty()) token = system;
    }
    if (!token) token = storage.string(K::accessToken);
    if (token) headers["access_token"] = *token;
    const auto* country = s->currentCountry();
    // This header is sent even when the country has no client id, then with an empty value; the
    // token, authorisation and country headers are left out when they have no value.
    headers["client_id"] = country && country->clientId ? *country->clientId : std::string();
    headers["Content-Type"] = "application/json";
    if (auto authorization = storage.string(K::authorizationToken)) headers["Authorization"] = *authorization;
    if (country && country->sensediaCountryCode) {
        // The country goes out as decimal digits here, unlike the lower-cased ISO code that
        // ZVServiceClientAPITraining puts under the same header name.
        headers["country"] = std::to_string(static_cast<std::int64_t>(*country->sensediaCountryCode));
    }
    return headers;
}

void ZVServiceClientServer::executeRaw(const std::string& url, ZVHTTPMethod method,
                                       const std::optional<ZVParameters>& parameters,
                                       const std::optional<ZVHeaders>& headers, ZVRawCompletion completion) {
    if (!defaultEncoding) {
        if (completion) completion(zvEmptyResponse());
        return;
    }
    auto s = owner();
    if (!s) return;
    // Headers given by the caller replace the default ones entirely and are not merged with them.
    // A caller that passes its own set must include the token and authorisation headers it needs.
    s->execute(url, method, parameters, *defaultEncoding, headers ? headers : std::optional<ZVHeaders>(defaultHeaders()),
               std::move(completion));
}

std::optional<ZVModelTokenRequest> ZVServiceClientServer::makeTokenRequest() const {
    auto user = userName();
    auto pass = password();
    // Both values must be stored, otherwise there is no request. Stored but empty texts pass this
    // check.
    if (!user || !pass) return std::nullopt;
    ZVModelTokenRequest request;
    request.username = user;
    request.password = pass;
    request.authType = defaultGrantType;
    return request;
}

// Writes the outcome of a sign-in or refresh as one set. Absent arguments are handed to the
// storage as well, so a caller that wants to keep stored credentials has to pass them in again, as
// refresh() does.
void ZVServiceClientServer::saveSession(const std::optional<std::string>& user, const std::optional<std::string>& pass,
                                        const std::optional<std::string>& accessToken,
                                        const std::optional<std::string>& refreshToken,
                                        const std::optional<std::int64_t>& expiresIn, bool signedInWithCredentials) {
    auto s = owner();
    if (!s) return;
    auto& storage = s->storage();
    saveOrRemove(storage, K::accessToken, accessToken);
    // A point in time, reckoned from now with the fixed lifetime and not with expiresIn.
    // ZVServiceClientDolm::isExpired() compares this key with the current second.
    storage.save(sdk::PropertyValue(nowSeconds() + kZVCommercialAuthorizationLifetime), K::accessExpireTimestampDolm);
    // Stored as the number the answer gave, not added to the current time: 3600 stays 3600. The
    // moment of saving is kept beside it under currentDate.
    storage.save(expiresIn ? std::optional<sdk::PropertyValue>(*expiresIn) : std::nullopt, K::accessExpireTimestamp);
    storage.save(sdk::PropertyValue(sdk::Clock::shared().now()), K::currentDate);
    saveOrRemove(storage, K::userName, user);
    saveOrRemove(storage, K::password, pass);
    saveOrRemove(storage, K::refreshToken, refreshToken);
    // A refreshed or renewed session authorises the commercial calls with its new token. Mend:
    // the code and password of a sign-in also become the commercial calls' own, or in the dv
    // environment every commercial call of a consultant signed in with them is refused.
    zvStoreCommercialAuthorization(storage, accessToken, std::nullopt, user, pass, signedInWithCredentials);
}

// Removes the access token, its expiry and the authorisation, but leaves the refresh token and the
// values of the other commercial client in place. Whether the credentials go too is decided by
// zvForgetCredentialsUnlessRemembered().
void ZVServiceClientServer::clearTokens() {
    auto s = owner();
    if (!s) return;
    auto& storage = s->storage();
    storage.remove(K::accessToken);
    storage.remove(K::accessExpireTimestamp);
    storage.remove(K::authorizationToken);
    zvForgetCredentialsUnlessRemembered(storage);
}

namespace {
std::string twoLetterCode(ZVCountryType country) { return std::string(countryType::code(country)); }
}  // namespace

// Trades the refresh token for a new session by one of two gateway calls, chosen per country, and
// handles both answers with the same callback. Without an owner or gateway it fails with the
// missing-authorisation error and leaves the session untouched.
void ZVServiceClientServer::refresh(const std::optional<ZVModelTokenRequest>& request, ZVTokenCompletion completion) {
    auto s = owner();
    if (!s || !s->gateway()) {
        if (completion) completion(std::nullopt, notAuthorized());
        return;
    }
    bool cognito = false;
    // The switch text is expected to be a JSON object from country code to boolean. Text that does
    // not parse, a missing country or a value such as 1 or "true" leaves the switch off.
    auto switches = sdk::json::parse(s->cognitoSwitch());
    if (switches && switches.value().is_object()) {
        auto it = switches.value().find(twoLetterCode(s->storedCountry()));
        cognito = it != switches.value().end() && it->is_boolean() && it->get<bool>();
    }
    // A request without a refresh token, or no request, sends an empty text; the gateway's answer
    // then decides the outcome.
    const std::string refreshToken = request && request->refreshToken ? *request->refreshToken : std::string();
    // The callback holds the owner weakly, so a pending refresh does not keep the service client
    // alive. The "remember" choice is read now, so a change while the call runs does not affect
    // this refresh.
    std::weak_ptr<ZVServiceClient> weak = s;
    const bool remembered = s->storage().boolean(K::saveInformation);
    auto handle = [weak, completion, remembered](const ZVLoginResult& result) {
        // The client is reached again through the service, and either may be gone by now. A good
        // answer is then still passed to the caller, but nothing is saved.
        auto service = weak.lock();
        auto self = service ? service->endpointZodod : nullptr;
        if (!result) {
            // The tokens go first, then the whole session is cleared. The completion below does
            // not wait for that clearing, so its caller cannot rely on the notification having
            // been posted yet.
            if (self) self->clearTokens();
            clearSessionAndNotify(service);
            if (completion) completion(std::nullopt, ZVNetworkError::fromCode(result.error()));
            return;
        }
        const auto& answer = result.value();
        // An answer without a token or a lifetime counts as a failed refresh and ends the session
        // too. This check also makes the dereference of expiresIn further down valid.
        if (!answer.accessToken || !answer.expiresIn) {
            clearSessionAndNotify(service);
            if (completion) completion(std::nullopt, notAuthorized());
            return;
        }
        if (self) {
            // A consultant who asked to be remembered ("saveInformation") keeps her remembered
            // credentials: the refresh would otherwise wipe them and lose her "remember me".
            std::optional<std::string> keepUser = remembered ? self->userName() : std::nullopt;
            std::optional<std::string> keepPassword = remembered ? self->password() : std::nullopt;
            self->saveSession(keepUser, keepPassword, answer.accessToken, answer.refreshToken, answer.expiresIn);
        }
        ZVDolmModelToken token;
        token.accessToken = answer.accessToken;
        token.tokenType = answer.tokenType;
        token.expiresIn = *answer.expiresIn;
        // The refresh token is put into both fields of the record, so a reader of either one finds
        // it.
        token.refresh_token = answer.refreshToken;
        token.refreshToken = answer.refreshToken;
        if (completion) completion(token, std::nullopt);
    };
    if (cognito) {
        s->gateway()->refreshTokenCognito(refreshToken, handle);
    } else {
        // Without a request the grant is that of a refresh; a given request decides it with its
        // own authType. The Cognito call above takes no grant.
        const auto grant = grantType(request ? request->authType : AuthType::refreshToken);
        s->gateway()->refreshToken(std::string(grant), refreshToken, handle);
    }
}

// Passes the request to the gateway and leaves the answer to receiveLogin(), which is looked up
// through the owner when the answer arrives.
void ZVServiceClientServer::login(const std::optional<ZVModelTokenRequest>& request, ZVTokenCompletion completion) {
    auto s = owner();
    if (!s || !s->gateway()) {
        if (completion) completion(std::nullopt, notAuthorized());
        return;
    }
    std::weak_ptr<ZVServiceClient> weak = s;
    s->gateway()->login(request, [weak, request, completion](const ZVLoginResult& result) {
        auto service = weak.lock();
        if (service && service->endpointZodod) return service->endpointZodod->receiveLogin(request, result, completion);
        if (!completion) return;
        // Reached when the service or its client is gone. With nowhere to save the session, even a
        // successful answer is reported as missing authorisation.
        if (!result) return completion(std::nullopt, ZVNetworkError::fromCode(result.error()));
        completion(std::nullopt, notAuthorized());
    });
}

void ZVServiceClientServer::receiveLogin(const std::optional<ZVModelTokenRequest>& request, const ZVLoginResult& result,
                                         ZVTokenCompletion completion) {
    auto service = owner();
    if (!result) {
        // Checking the current password before setting a new one uses the same sign-in. A mistyped
        // password there must not end the running session, so that case is told apart.
        const bool validation = request && request->isValidationForNewPassword;
        // The session is cleared when an access token is stored, that is, when the failed sign-in
        // happened on top of an existing session. A failed first sign-in just returns its error.
        if (service && service->storage().string(K::accessToken) && !validation) clearSessionAndNotify(service);
        if (completion) completion(std::nullopt, ZVNetworkError::fromCode(result.error()));
        return;
    }
    const auto& answer = result.value();
    // Unlike in refresh(), an incomplete answer leaves the stored session as it is and gives the
    // caller an error.
    if (!answer.accessToken || !answer.expiresIn) {
        if (completion) completion(std::nullopt, notAuthorized());
        return;
    }
    // Mend: the refresh token the answer brings is kept, not removed: without it the per-country
    // refresh of a consultant who signed in with her code and password fails at the token's
    // first expiry (and signs her out), and the sign-out's "Logout" names no session to end.
    // Her code and password also authorise the commercial calls, as every sign-in's do.
    saveSession(request ? request->username : std::nullopt, request ? request->password : std::nullopt, answer.accessToken,
                answer.refreshToken, answer.expiresIn, true);
    // Built after the session has been saved, so the completion can start calls that read the new
    // token. The refresh token is not part of this record; it is found in the storage.
    ZVDolmModelToken token;
    token.accessToken = answer.accessToken;
    token.tokenType = answer.tokenType;
    token.expiresIn = *answer.expiresIn;
    if (completion) completion(token, std::nullopt);
}

// ZVServiceClientDolm

ZVServiceClientDolm::ZVServiceClientDolm(std::weak_ptr<ZVServiceClient> owner, std::shared_ptr<ZVParameterEncoding> encoding)
    : service(std::move(owner)),
      defaultEncoding(std::move(encoding)),
      synchronizedArray(std::make_shared<PWXSynchronizedArray<AuthenticationCompletion>>()) {}

std::string ZVServiceClientDolm::serverURLString() const {
    auto s = owner();
    const auto* country = s ? s->currentCountry() : nullptr;
    return country ? country->urlApi : std::string();
}

// This client has its own pair of credential keys, apart from those of ZVServiceClientServer, so
// the two can hold different sign-ins.
std::optional<std::string> ZVServiceClientDolm::userName() const {
    auto s = owner();
    return s ? s->storage().string(K::userNameDolm) : std::nullopt;
}

std::optional<std::string> ZVServiceClientDolm::password() const {
    auto s = owner();
    return s ? s->storage().string(K::passwordDolm) : std::nullopt;
}

ZVHeaders ZVServiceClientDolm::defaultHeaders() const {
    ZVHeaders headers;
    auto s = owner();
    if (!s) return headers;
    // Holds the finished header value that authenticate() stored. Before the first sign-in there
    // is none and the set is empty.
    if (auto authorization = s->storage().string(K::authorizationDolm)) headers["Authorization"] = *authorization;
    return headers;
}

bool ZVServiceClientDolm::isExpired() const {
    auto s = owner();
    if (!s) return true;
    // A missing time counts as 0 and so as expired. The comparison is strict: a stored 1000 is
    // still valid during second 1000 and expired from 1001 on. Without an owner the answer is
    // "expired".
    return s->storage().integer(K::accessExpireTimestampDolm).value_or(0) < nowSeconds();
}

bool ZVServiceClientDolm::isAuthenticating() const {
    // The flag is written under this mutex in ensureAuthenticated() and finishAuthentication(), so
    // it is read under it too.
    std::lock_guard lock(authenticationMutex_);
    return isAuthenticating_;
}

std::optional<ZVModelTokenRequest> ZVServiceClientDolm::makeTokenRequest() const {
    auto user = userName();
    auto pass = password();
    if (!user || !pass) return std::nullopt;
    ZVModelTokenRequest request;
    request.username = user;
    request.password = pass;
    request.authType = defaultGrantType;
    return request;
}

// Lets a call proceed once there is a valid authorisation and keeps parallel calls down to one
// sign-in. If three calls arrive with an expired authorisation, the first starts the sign-in, the
// other two just queue, and the three get the same outcome from finishAuthentication().
void ZVServiceClientDolm::ensureAuthenticated(AuthenticationCompletion completion) {
    bool start = false;
    {
        // The check, the queueing and the flag belong under one lock. Otherwise a caller could see
        // a sign-in running, queue after finishAuthentication() had emptied the list, and be left
        // waiting.
        std::lock_guard lock(authenticationMutex_);
        // A running sign-in makes callers wait even when the stored time is still valid, since the
        // authorisation is about to be replaced.
        if (!isAuthenticating_ && !isExpired()) {
            // Not expired and no sign-in running: go ahead.
        } else {
            synchronizedArray->append(std::move(completion));
            if (!isAuthenticating_) {
                isAuthenticating_ = true;
                start = true;
            }
            // A moved-from std::function has an unspecified state. Setting it to null makes the
            // test below tell a queued caller from one that may go ahead.
            completion = nullptr;
        }
    }
    if (completion) {
        // Called after the lock is released, because the completion sends a request and may come
        // back into this client.
        completion(std::nullopt);
        return;
    }
    if (!start) return;
    // Held weakly so that a pending sign-in does not keep this client alive. weak_from_this()
    // works as intended only if the object is owned by a std::shared_ptr.
    std::weak_ptr<ZVServiceClientDolm> weak = weak_from_this();
    authenticate(std::nullopt, [weak](std::optional<ZVDolmModelToken>, std::optional<ZVNetworkError> error) {
        if (auto self = weak.lock()) self->finishAuthentication(error);
    });
}

void ZVServiceClientDolm::finishAuthentication(const std::optional<ZVNetworkError>& error) {
    std::vector<AuthenticationCompletion> waiting;
    {
        // Clearing the flag and taking the list happen in one step: a caller arriving later either
        // goes ahead or starts a new sign-in, and is not added to the list being served.
        std::lock_guard lock(authenticationMutex_);
        isAuthenticating_ = false;
        waiting = synchronizedArray->takeAll();
    }
    // Run outside the lock, as a completion may call ensureAuthenticated() again. A null error
    // tells the waiting calls to go ahead; otherwise they receive the same error.
    for (auto& completion : waiting) {
        if (completion) completion(error);
    }
}

void ZVServiceClientDolm::authenticate(const std::optional<ZVModelTokenRequest>& given, ZVTokenCompletion completion) {
    auto s = owner();
    // A given request has priority over the stored credentials. ensureAuthenticated() passes none
    // and so signs in with what is stored.
    auto request = given ? given : makeTokenRequest();
    // Without credentials to sign in with, the session is cleared (also for a session that
    // was signed on without a password).
    if (!request || !s || !s->gateway()) {
        if (!s) {
            if (completion) completion(std::nullopt, notAuthorized());
            return;
        }
        // The caller hears of the missing authorisation after the clearing has reported back,
        // whatever its result.
        s->clearSession([completion](bool, const std::optional<ZVNetworkError>&) {
            if (completion) completion(std::nullopt, notAuthorized());
        });
        return;
    }
    std::weak_ptr<ZVServiceClient> weak = s;
    s->gateway()->loginReportingNetworkErrors(request, [weak, request, completion](const ZVLoginResult& result) {
        std::optional<ZVNetworkError> error;
        std::optional<ZVDolmModelToken> token;
        if (!result) {
            error = ZVNetworkError::fromCode(result.error());
        } else if (!result.value().accessToken || !result.value().expiresIn) {
            error = notAuthorized();
        } else {
            const auto& answer = result.value();
            // The storing happens before the completion below, because the queued calls build
            // their headers from these values as soon as they are released.
            if (auto service = weak.lock()) {
                auto& storage = service->storage();
                // Type and token are joined into the full header value: "Bearer" and "abc" are
                // stored as "Bearer abc", which defaultHeaders() sends unchanged.
                storage.save(sdk::PropertyValue(answer.tokenType.value_or("") + " " + answer.accessToken.value_or("")),
                             K::authorizationDolm);
                // The next sign-in is timed by the fixed lifetime; the expiresIn of the answer
                // goes only into the token record.
                storage.save(sdk::PropertyValue(nowSeconds() + kZVCommercialAuthorizationLifetime),
                             K::accessExpireTimestampDolm);
                // The credentials that worked are kept, since makeTokenRequest() needs them to
                // renew the authorisation later without asking the user.
                saveOrRemove(storage, K::userNameDolm, request->username);
                saveOrRemove(storage, K::passwordDolm, request->password);
            }
            token.emplace();
            token->accessToken = answer.accessToken;
            token->tokenType = answer.tokenType;
            token->expiresIn = *answer.expiresIn;
        }
        // The caller, and with it the queued calls, learns the result before a failed sign-in
        // clears the session.
        if (completion) completion(token, error);
        if (error) {
            auto service = weak.lock();
            // The session is ended if an authorisation was already stored and the sign-in was not
            // just a password check for a new password. A failed first sign-in therefore clears
            // nothing here.
            if (service && service->storage().string(K::authorizationDolm) && !request->isValidationForNewPassword) {
                clearSessionAndNotify(service);
            }
        }
    });
}

// Sends the call after ensureAuthenticated() has let it through, at once or after a sign-in.
// Headers given by the caller are ignored; this client's own are used.
void ZVServiceClientDolm::executeRaw(const std::string& url, ZVHTTPMethod method,
                                     const std::optional<ZVParameters>& parameters, const std::optional<ZVHeaders>&,
                                     ZVRawCompletion completion) {
    std::weak_ptr<ZVServiceClientDolm> weak = weak_from_this();
    ensureAuthenticated([weak, url, method, parameters, completion](const std::optional<ZVNetworkError>& error) {
        auto self = weak.lock();
        if (!self) return;
        if (error) {
            ZVResponse failed;
            // A failed sign-in is passed on as the answer of the call itself, with the error's
            // status or 500 when it has none, so callers have one form of failure to handle.
            failed.statusCode = error->statusCode.value_or(500);
            failed.error = error;
            if (completion) completion(failed);
            return;
        }
        auto s = self->owner();
        if (!self->defaultEncoding || !s) {
            if (completion) completion(zvEmptyResponse());
            return;
        }
        // The headers are built at this point and not when the call was queued, so they carry the
        // authorisation a sign-in has just stored.
        s->execute(url, method, parameters, *self->defaultEncoding, self->defaultHeaders(), completion);
    });
}

// Content, training and chat.

ZVServiceClientPrismic::ZVServiceClientPrismic(std::weak_ptr<ZVServiceClient> owner, std::shared_ptr<ZVParameterEncoding> e)
    : service(std::move(owner)), defaultEncoding(std::move(e)) {}

// Uses the content address of the stored country. Without an owner or a country entry the result
// is an empty text.
std::string ZVServiceClientPrismic::serverURLString() const {
    auto s = service.lock();
    const auto* country = s ? s->currentCountry() : nullptr;
    return country ? country->urlPrismic : std::string();
}

void ZVServiceClientPrismic::executeRaw(const std::string& url, ZVHTTPMethod method,
                                        const std::optional<ZVParameters>& parameters, const std::optional<ZVHeaders>&,
                                        ZVRawCompletion completion) {
    if (!defaultEncoding) {
        if (completion) completion(zvEmptyResponse());
        return;
    }
    // No headers go along: those of the caller are ignored and this client sets none of its own.
    if (auto s = service.lock()) s->execute(url, method, parameters, *defaultEncoding, std::nullopt, std::move(completion));
}

ZVServiceClientAPITraining::ZVServiceClientAPITraining(std::weak_ptr<ZVServiceClient> owner,
                                                       std::shared_ptr<ZVParameterEncoding> e)
    : service(std::move(owner)), defaultEncoding(std::move(e)) {}

// The training address also depends on the stored country, so it changes with it and is empty
// while there is no entry.
std::string ZVServiceClientAPITraining::serverURLString() const {
    auto s = service.lock();
    const auto* country = s ? s->currentCountry() : nullptr;
    return country ? country->urlAPITraining : std::string();
}

ZVHeaders ZVServiceClientAPITraining::defaultHeaders() const {
    auto s = service.lock();
    const auto* country = s ? s->currentCountry() : nullptr;
    // The header is present even without a country or ISO code, then with an empty value; a code
    // such as "BR" becomes "br".
    return {{"country", sdk::ascii::lowercased(country && country->countryCodeISO ? *country->countryCodeISO : std::string())}};
}

void ZVServiceClientAPITraining::executeRaw(const std::string& url, ZVHTTPMethod method,
                                            const std::optional<ZVParameters>& parameters, const std::optional<ZVHeaders>&,
                                            ZVRawCompletion completion) {
    // The encoding is checked before it is dereferenced below; without one the call is answered
    // with the empty 200 response and nothing is sent.
    if (!defaultEncoding) {
        if (completion) completion(zvEmptyResponse());
        return;
    }
    if (auto s = service.lock()) s->execute(url, method, parameters, *defaultEncoding, std::nullopt, std::move(completion));
}

ZVServiceClientMalaysiaTraining::ZVServiceClientMalaysiaTraining(std::weak_ptr<ZVServiceClient> owner,
                                                                 std::shared_ptr<ZVParameterEncoding> e)
    : service(std::move(owner)), defaultEncoding(std::move(e)) {}

// The address comes from a stored secret and not from the country entry. "PRD" and "STG" select
// the production one, and other values or none the debug one, whereas
// ZVServiceConfig::environmentType() treats an unknown value as pd.
std::string ZVServiceClientMalaysiaTraining::serverURLString() const {
    const auto environment = ZVRestSettings::infoString("ENVIRONMENT");
    const bool production = environment == "PRD" || environment == "STG";
    std::lock_guard lock(addressMutex_);
    auto& kept = production ? productionURL_ : debugURL_;
    // Each of the two addresses is looked up once and then kept. A missing secret is kept as an
    // empty text, so it is not looked up again during the life of this object. The lock covers the
    // check, the filling and the copy returned.
    if (!kept) kept = ZVRestSettings::secret(production ? productionURLKey : debugURLKey).value_or("");
    return *kept;
}

void ZVServiceClientMalaysiaTraining::executeRaw(const std::string& url, ZVHTTPMethod method,
                                                 const std::optional<ZVParameters>& parameters,
                                                 const std::optional<ZVHeaders>&, ZVRawCompletion completion) {
    if (!defaultEncoding) {
        if (completion) completion(zvEmptyResponse());
        return;
    }
    if (auto s = service.lock()) s->execute(url, method, parameters, *defaultEncoding, std::nullopt, std::move(completion));
}

// Unlike executeRaw(), this call uses the caller's encoding and headers, reports the request
// before sending it and maps the answer into a record.
void ZVServiceClientMalaysiaTraining::executeReported(
    const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
    const ZVParameterEncoding& encoding, const std::optional<ZVHeaders>& headers,
    ZVServiceHttp::ObjectCompletion<ZVModelMalaysiaTrainingResponse> completion) {
    // The copy is captured by the callback below, so request and answer go to the same reporter
    // even if monitoringEvent is replaced in between.
    auto reporter = monitoringEvent;
    if (reporter) {
        reporter->report("Request endpoint: " + url);
        reporter->report("Request method: " + std::string(httpMethod::rawValue(method)));
        // The headers are turned into a JSON object so that the redaction can go by their names.
        // Absent headers or parameters are reported as "[]".
        ZVJson headerValues = ZVJson::object();
        if (headers) {
            for (const auto& [name, value] : *headers) headerValues[name] = value;
        }
        reporter->report("Request headers: " + (headers ? zvRedactedForReport(headerValues) : std::string("[]")));
        reporter->report("Request body: " + (parameters ? zvRedactedForReport(*parameters) : std::string("[]")));
    }
    auto s = service.lock();
    if (!s) return;
    s->execute(url, method, parameters, encoding, headers, [reporter, completion](const ZVResponse& response) {
        // handleObjectResponse() reports the error or the redacted body to the same reporter
        // before calling the completion.
        ZVServiceHttp::handleObjectResponse<ZVModelMalaysiaTrainingResponse>(response, reporter, completion);
    });
}

void ZVServiceClientMessages::connect(ZVMessagesService::Completion completion) {
    // Without a messagesService the call does nothing and the completion is not called;
    // disconnect() and deauthenticate() behave alike.
    if (messagesService) messagesService->connect(std::move(completion));
}
void ZVServiceClientMessages::disconnect(ZVMessagesService::Completion completion) {
    if (messagesService) messagesService->disconnect(std::move(completion));
}
void ZVServiceClientMessages::deauthenticate(ZVMessagesService::Completion completion) {
    if (messagesService) messagesService->deauthenticate(std::move(completion));
}

}  // namespace Zadovov
