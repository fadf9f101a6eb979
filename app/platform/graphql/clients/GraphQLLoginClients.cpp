// GraphQLLoginClients.cpp — the login, token, logout and password mutations and their answers.
#include "platform/graphql/clients/GraphQLLoginClients.h"

#include "platform/graphql/catalogue/LoginLogoutOperations.h"
#include "platform/graphql/catalogue/TokenRefreshPasswordOperations.h"

namespace Zadovov {

using Json = nlohmann::json;

// Sends the sign-in, token renewal, logout and password mutations and turns each answer into a
// small model. Every method performs its mutation through client() with an answerHandler made of
// the completion, a failure record, a reader for the data and a last argument that supplies the
// result when there is no data. An answer lacking the operation's object therefore still succeeds,
// and callers must look at the model's fields to learn the outcome. login chooses between two
// mutations by the text this function returns; the other methods record failures under the stored
// user code.
std::string_view grantType(AuthType type) {
    switch (type) {
        case AuthType::code: return "authorization_code";
        case AuthType::password: return "password";
        case AuthType::refreshToken: return "refresh_token";
    }
    return "password";
}

// Read while the request is being built, so a failure names the user stored at sending, even if
// the stored code has changed by the time the answer comes.
Json storedUserCodeValue() {
    auto code = storedUserCode();
    return code ? Json(*code) : Json("");
}

namespace {

// Only an absent value becomes an explicit null; a present but empty text is still sent as a
// value.
GraphQLNullable<std::string> orNull(const std::optional<std::string>& value) {
    if (value) return GraphQLNullable<std::string>(*value);
    return GraphQLNullable<std::string>::null();
}

// An answer without data, or without the operation's object, is a success whose model has every
// field absent (false for the flags); only a failure of the shared client is an error.
template <class T>
Result<T> emptyAnswer() {
    return Result<T>::success(T{});
}

// The result always holds a UserLogin: with no "login" object it is one whose fields are all
// absent, the same outcome as emptyAnswer gives for missing data.
std::optional<UserLogin> readLogin(const Json& data, bool withUserId) {
    UserLogin out;
    const auto* login = answer::object(data, "login");
    if (!login) return out;
    out.accessToken = answer::text(*login, "accessToken");
    out.refreshToken = answer::text(*login, "refreshToken");
    out.tokenType = answer::text(*login, "tokenType");
    out.expiresIn = answer::integer(*login, "expiresIn");
    // Without the flag userId stays absent, even if the answer happens to carry one.
    if (withUserId) out.userId = answer::text(*login, "userId");
    return out;
}

}  // namespace

void GraphQLLoginClient::login(const std::optional<ZVModelTokenRequest>& request,
                               std::function<void(Result<UserLogin>)> completion) {
    // Nothing is sent without a request. The completion, if there is one, is called before login
    // returns, so a caller must be ready for its answer at once.
    if (!request) {
        if (completion) completion(genericFailure<UserLogin>());
        return;
    }
    const std::string grant(grantType(request->authType));
    // A missing user name goes out as an empty text, the other missing fields as null. A request
    // with code "abc" and nothing else sends code "abc", username "", password null and redirect
    // null.
    LoginInput input(orNull(request->code), GraphQLNullable<std::string>(request->username.value_or("")),
                     orNull(request->password), grant, orNull(request->redirectUri));
    // Sign-in failures are not logged: the request carries the credentials.
    GraphQLFailure noLog;
    // Compares the text from grantType, so both places must keep the same spelling; otherwise a
    // code sign-in would take the other branch and lose its userId. Password and refresh token
    // requests both go to the else branch.
    if (grant == "authorization_code") {
        client()->perform(UserLoginSsoMutation(input),
                          answerHandler<UserLoginSsoMutation::Data, UserLogin>(
                              std::move(completion), noLog, [](const Json& data) { return readLogin(data, true); },
                              &emptyAnswer<UserLogin>));
    } else {
        // The handler is written out again because its Data type belongs to the mutation, so the
        // two branches cannot share one.
        client()->perform(UserLoginMutation(input),
                          answerHandler<UserLoginMutation::Data, UserLogin>(
                              std::move(completion), noLog, [](const Json& data) { return readLogin(data, false); },
                              &emptyAnswer<UserLogin>));
    }
}

void GraphQLRefreshToken::refresh(const std::string& grant, const std::string& refreshToken,
                                  std::function<void(Result<RefreshToken>)> completion) {
    // The first two inputs carry no value: a renewal is identified by its grant and refresh token
    // alone.
    RefreshTokenInput input(GraphQLNullable<std::string>(), GraphQLNullable<std::string>(), grant,
                            GraphQLNullable<std::string>(refreshToken));
    // The failure record holds the user code only, neither the grant nor the token.
    client()->perform(RefreshTokenMutation(input),
                      answerHandler<RefreshTokenMutation::Data, RefreshToken>(
                          std::move(completion), {"GraphQL-RefreshToken", {{"userId", storedUserCodeValue()}}},
                          [](const Json& data) -> std::optional<RefreshToken> {
                              RefreshToken out;
                              const auto* token = answer::object(data, "refreshToken");
                              if (!token) return out;
                              out.accessToken = answer::text(*token, "accessToken");
                              out.tokenType = answer::text(*token, "tokenType");
                              // Read as a whole number here; the global renewal below reads the
                              // same key as a double.
                              out.expiresIn = answer::integer(*token, "expiresIn");
                              out.refreshToken = answer::text(*token, "refreshToken");
                              return out;
                          },
                          &emptyAnswer<RefreshToken>));
}

void GraphQLGlobalAuthRefreshToken::refresh(const std::string& refreshToken,
                                            std::function<void(Result<GlobalAuthRefreshToken>)> completion) {
    client()->perform(RefreshTokenCognitoMutation(GlobalAuthRefreshTokenInput(refreshToken)),
                      answerHandler<RefreshTokenCognitoMutation::Data, GlobalAuthRefreshToken>(
                          std::move(completion), {"GraphQL-GlobalAuthRefreshToken", {{"userId", storedUserCodeValue()}}},
                          [](const Json& data) -> std::optional<GlobalAuthRefreshToken> {
                              GlobalAuthRefreshToken out;
                              // The answer sits under "globalAuthRefreshToken", not under the name
                              // of the mutation class. With another key here every renewal would
                              // look like an empty success.
                              const auto* token = answer::object(data, "globalAuthRefreshToken");
                              if (!token) return out;
                              out.accessToken = answer::text(*token, "accessToken");
                              out.tokenType = answer::text(*token, "tokenType");
                              out.expiresIn = answer::number(*token, "expiresIn");
                              out.refreshToken = answer::text(*token, "refreshToken");
                              return out;
                          },
                          &emptyAnswer<GlobalAuthRefreshToken>));
}

void GraphQLLogout::logout(const std::string& refreshToken, std::function<void(Result<LogoutModel>)> completion) {
    client()->perform(LogoutMutation(refreshToken),
                      answerHandler<LogoutMutation::Data, LogoutModel>(
                          std::move(completion), {"GraphQL-Logout", {{"userId", storedUserCodeValue()}}},
                          [](const Json& data) -> std::optional<LogoutModel> {
                              const auto* logout = answer::object(data, "logout");
                              // With no "logout" object the flag is absent rather than false,
                              // unlike the Cognito logout below.
                              if (!logout) return LogoutModel{};
                              return LogoutModel{answer::flag(*logout, "successful"), answer::text(*logout, "message")};
                          },
                          &emptyAnswer<LogoutModel>));
}

void GraphQLLogoutCognito::logout(const std::string& ssoToken, std::function<void(Result<LogoutCognitoModel>)> completion) {
    // The last argument is written by hand because emptyAnswer would leave successful absent,
    // while this model reports false whenever success is not confirmed.
    client()->perform(LogoutCognitoMutation(GlobalAuthLogoutInput(ssoToken)),
                      answerHandler<LogoutCognitoMutation::Data, LogoutCognitoModel>(
                          std::move(completion), {"GraphQL-LogoutCognito", {{"userId", storedUserCodeValue()}}},
                          [](const Json& data) -> std::optional<LogoutCognitoModel> {
                              const auto* logout = answer::object(data, "globalAuthLogout");
                              if (!logout) return LogoutCognitoModel{false};
                              const auto status = answer::text(*logout, "status");
                              // Only the exact text "SUCCESS" counts: "success", any other status
                              // and a missing status all give false.
                              return LogoutCognitoModel{status && *status == "SUCCESS"};
                          },
                          [] { return Result<LogoutCognitoModel>::success(LogoutCognitoModel{false}); }));
}

void GraphQLPasswordClient::changePassword(const ZVUpdatePasswordRequest& request,
                                           std::function<void(Result<bool>)> completion) {
    // Her code, not the stored record: the record carries her name, birthday, phones, emails and address,
    // which a failure report sent off the device must not hold.
    GraphQLFailure failure{"GraphQL-ChangePassword", {{"userId", storedUserCodeValue()}}, "menssage"};
    // The new password goes into the mutation and is kept out of the failure record.
    client()->perform(PasswordMutation(request.newPassword),
                      answerHandler<PasswordMutation::Data, bool>(
                          std::move(completion), std::move(failure),
                          [](const Json& data) -> std::optional<bool> {
                              // Here "password" is itself the flag, at the top of the data, not an
                              // object to look into. A missing flag reads as false, so the caller
                              // gets a success holding false and must check the value as well as
                              // the absence of an error.
                              return answer::flag(data, "password").value_or(false);
                          },
                          [] { return Result<bool>::success(false); }));
}

}  // namespace Zadovov
