// Starter.cpp — the notebook's entry point.
#include <Tabulo/Starter.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/ui/ViewController.h>

#include <Tabulo/NotebookConfiguration.h>

#include "ConsultantToken.h"
#include "SaleSummaryScene.h"

namespace Tabulo {

namespace {

// A setting that is absent, is not a string or is empty gives the same empty result, so make() has
// one case to test. The text pointer looks into the local value, hence the copy on return.
std::optional<std::string> signingKey() {
    auto value = sdk::Bundle::main().object(Starter::signingKeySetting);
    if (!value) return std::nullopt;
    const auto* text = value->string();
    if (!text || text->empty()) return std::nullopt;
    return *text;
}

StarterError starterError(const TokenError& error) {
    if (const auto* encoding = std::get_if<JSONEncodingError>(&error)) {
        return StarterError{StarterError::Kind::encodingFailed, encoding->description};
    }
    // With the JSON error handled above, std::get expects the signing error. A further alternative
    // in TokenError would need its own branch before this line, or std::get would throw.
    switch (std::get<HmacSha256Error>(error)) {
        case HmacSha256Error::couldNotTransformContentToSignInData:
            return StarterError{StarterError::Kind::couldNotTransformContentToSignInData,
                                "The token's signing input has no UTF-8 form."};
        case HmacSha256Error::couldNotTransformSecretKeyInData:
            return StarterError{StarterError::Kind::couldNotTransformSecretKeyInData,
                                "The signing key has no UTF-8 form."};
        // Other signing errors share the encodingFailed kind with JSON errors and differ from them
        // in the description alone.
        default:
            return StarterError{StarterError::Kind::encodingFailed, "The token could not be signed."};
    }
}

}  // namespace

sdk::Result<Starter, StarterError> Starter::make(const std::string& accessToken,
                                                 const std::string& authorizationProvider, CartForConsultant cart,
                                                 const std::shared_ptr<NotebookNavigationDelegate>& navigationDelegate) {
    Starter starter;
    starter.domainUrl_ = NotebookConfiguration::shared().domainUrl();
    // Without the deployment's signing key no token could be signed that the back end takes:
    // the entry point is refused rather than sending every request with a token signed by nothing.
    auto key = signingKey();
    // Tested before the creator is built, because the key is dereferenced there.
    if (!key) {
        return sdk::failure(StarterError{StarterError::Kind::missingSigningKey,
                                         "No notebook signing key is configured."});
    }
    JWTCreator creator{Header{"HS256", "JWT"}, Payload{accessToken}.json(), *key,
                       std::make_shared<HmacSha256Scrivener>()};
    auto token = creator.createJSONWebToken();
    if (!token) return sdk::failure(starterError(token.error()));
    // The provider is not put into the token's payload; it is kept beside the token for the
    // requests to send as a header. The starter is filled from here on, once nothing can fail any
    // more, so a caller gets either a complete starter or an error.
    starter.authorization_ = Authorization{token.value(), authorizationProvider};
    starter.cart_ = std::move(cart);
    starter.navigationDelegate_ = navigationDelegate;
    return starter;
}

std::shared_ptr<sdk::ViewController> Starter::createRootViewController() const {
    // Works from the stored members without changing them, with a new factory and configurator on
    // each call.
    SaleSummaryFactory factory(cart_, authorization_, domainUrl_, std::make_shared<SaleSummaryConfigurator>(),
                               navigationDelegate_);
    return factory.createViewController();
}

}  // namespace Tabulo
