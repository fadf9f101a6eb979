// Starter.h — the notebook's entry point: signs the consultant token for one customer's cart and
// builds the first screen.
#pragma once

#include <memory>
#include <string>

#include <sdk/foundation/Result.h>

#include <Tabulo/CartForConsultant.h>
#include <Tabulo/NotebookNavigationDelegate.h>

namespace sdk {
class ViewController;
}

namespace Tabulo {

// The signed consultant token and the authorization provider, sent with every request.
struct Authorization {
    std::string jwt;
    std::string provider;
    bool operator==(const Authorization&) const = default;
};

// Why no entry point could be made.
struct StarterError {
    enum class Kind {
        encodingFailed,                        // the token's JSON could not be written
        couldNotTransformContentToSignInData,  // the signing input has no UTF-8 form
        couldNotTransformSecretKeyInData,      // the signing key has no UTF-8 form
        missingSigningKey,                     // the deployment gives no signing key
    };
    Kind kind = Kind::encodingFailed;
    std::string description;
    bool operator==(const StarterError&) const = default;
};

class Starter {
public:
    // The main bundle's setting that holds the key the consultant token is signed with
    // (supplied at run time, e.g. through ZV_INFO_NOTEBOOK_SIGNING_KEY; never logged).
    static constexpr const char* signingKeySetting = "NOTEBOOK_SIGNING_KEY";

    // Reads the gateway host of the configured environment, signs the token and keeps the cart
    // and the (weakly held) navigation delegate.
    static sdk::Result<Starter, StarterError> make(const std::string& accessToken,
                                                   const std::string& authorizationProvider,
                                                   CartForConsultant cart,
                                                   const std::shared_ptr<NotebookNavigationDelegate>& navigationDelegate);

    // A new sale-summary screen for the cart; the application pushes it and owns it.
    std::shared_ptr<sdk::ViewController> createRootViewController() const;

    const Authorization& authorization() const { return authorization_; }
    const CartForConsultant& cart() const { return cart_; }
    const std::string& domainUrl() const { return domainUrl_; }

private:
    Starter() = default;
    Authorization authorization_;
    CartForConsultant cart_;
    std::string domainUrl_;
    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate_;
};

}  // namespace Tabulo
