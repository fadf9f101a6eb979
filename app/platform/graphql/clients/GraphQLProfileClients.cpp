// GraphQLProfileClients.cpp — "AccessKey", "GetDigitalSignature" and "EditContactInfo".
#include "platform/graphql/clients/GraphQLProfileClients.h"

#include "platform/graphql/catalogue/AccessKeyCycleCalendarOperations.h"
#include "platform/graphql/catalogue/EarningsGoalsContactOperations.h"
#include "platform/graphql/catalogue/SellingGuidelinesSignatureRppOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

void GraphQLAccessKeyClient::fetchAccessKey(std::function<void(Result<AccessKey>)> completion) {
    const auto user = storedUserCode();
    GraphQLFailure failure{"GraphQL-AccessKey", {{"userId", user ? Json(*user) : Json(nullptr)}}, ""};
    // The context's "message" is the error's description alone.
    auto handler = answerHandler<AccessKeyMutation::Data, AccessKey>(
        std::move(completion), {}, [](const Json& data) -> std::optional<AccessKey> {
            const auto* key = object(data, "accessKey");
            if (!key) return std::nullopt;
            return AccessKey{text(*key, "accessKey").value_or(""), text(*key, "expiresIn").value_or("")};
        });
    client()->perform(AccessKeyMutation(), [handler = std::move(handler), context = failure.context](auto result) {
        if (const auto* error = result.errorValue()) {
            auto info = context;
            info["message"] = error->localizedDescription;
            GraphQLProtocol::logError("GraphQL-AccessKey", *error, info);
        }
        handler(std::move(result));
    });
}

void GraphQLDigitalSignatureClient::fetchDigitalSignature(const std::string& userId,
                                                          std::function<void(Result<DigitalSignature>)> completion) {
    // An answer without the prompt is the generic failure, not an empty prompt: read as one, she
    // would be stopped at sign-in by a signing prompt without texts whose button opens no page.
    client()->fetch(GetDigitalSignatureQuery(userId),
                    answerHandler<GetDigitalSignatureQuery::Data, DigitalSignature>(
                        std::move(completion), {}, [](const Json& data) -> std::optional<DigitalSignature> {
                            const auto* signature = object(data, "digitalSignature");
                            if (!signature) return std::nullopt;
                            return DigitalSignature{text(*signature, "title").value_or(""),
                                                    text(*signature, "description").value_or(""),
                                                    text(*signature, "panel").value_or(""),
                                                    text(*signature, "button").value_or(""),
                                                    flag(*signature, "hasDigitalSignature").value_or(false),
                                                    text(*signature, "url").value_or("")};
                        }));
}

void GraphQLEditContactInfoClient::editContactInfo(const ZVContactInformation& data,
                                                   std::function<void(Result<bool>)> completion) {
    // The log holds how many e-mails and telephones were sent, not the addresses and numbers
    // themselves (personal data in the failure log).
    GraphQLFailure failure{"GraphQL-editContactInfo",
                           {{"userId", data.userId}, {"emails", data.emails.size()}, {"telephones", data.telephones.size()}},
                           "menssage"};
    client()->perform(EditContactInfoMutation(ContactInformation(data.userId, data.emails, data.telephones)),
                      answerHandler<EditContactInfoMutation::Data, bool>(
                          std::move(completion), std::move(failure),
                          [](const Json& answer) { return flag(answer, "editContactInfo").value_or(false); },
                          [] { return Result<bool>::success(false); }));
}

}  // namespace Zadovov
