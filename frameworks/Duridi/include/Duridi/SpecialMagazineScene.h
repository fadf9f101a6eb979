// SpecialMagazineScene.h — the special magazine: its request to the gateway, its page in a web
// view, and the page's cart message handed to the host.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/web/WebView.h>

#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/VIPViewController.h>

#include <Duridi/DependencyContainer.h>
#include <Duridi/GatewayRequest.h>
#include <Duridi/Magazine.h>

namespace Duridi {

// What a host implements to hear of the cart the special magazine's page created.
class DuridiShoppingCartDelegate {
public:
    virtual ~DuridiShoppingCartDelegate() = default;
    // Passes the controller along with the cart's id, so a host that opened the magazine can act
    // on that very screen, for instance to close it.
    virtual void specialMagazineController(const std::shared_ptr<sdk::ViewController>& controller,
                                           const std::string& didCreateCart) = 0;
};

// The values the query needs are plain public fields, copied out when the request is built, so a
// later change to the configuration object does not alter a request already made.
class SpecialMagazineRequest final : public DuridiGraphQLRequest {
public:
    explicit SpecialMagazineRequest(const DuridiConfiguration& configuration);
    std::string userId;
    std::int64_t cycle = 0;
    std::string language;  // the country code
    // Starts at -1 rather than 0, so that a level of 0 can be told from one that was never set.
    std::int64_t segmentationLevel = -1;
    std::string brand;
    std::string query() const override;
    // Nothing (so no call is made) when the brand is not a plain name that may be written bare.
    std::optional<sdk::URLRequest> asURLRequest() const override;
};

// Sits inside the NestedDataResponse envelope of SpecialMagazineResult, so a reader unwraps the
// result, then the envelope, then this field.
struct SpecialMagazineResponse {
    Magazine specialMagazine;
};
// The JSON library finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as SpecialMagazineResponse.
void from_json(const nlohmann::json& json, SpecialMagazineResponse& out);

using SpecialMagazineResult = sdk::Result<RovadaCore::NestedDataResponse<SpecialMagazineResponse>, RovadaCore::HttpRequestError>;

struct SpecialMagazineError {
    enum class Case { magazineUnavailable, missingConfiguration, unableToDecodeMessage };
    // Has no default, unlike the code below, so name the case whenever an error is made:
    // {Case::missingConfiguration} is enough and leaves the code at 0.
    Case value;
    long code = 0;  // the failure's code, for magazineUnavailable
    std::string errorDescription() const;
};

class SpecialMagazineServicing : public RovadaCore::Service {
public:
    // The completion runs on the main queue.
    virtual void fetchSpecialMagazine(const DuridiConfiguration& configuration,
                                      std::function<void(SpecialMagazineResult)> completion) = 0;
};

class SpecialMagazineService final : public SpecialMagazineServicing {
public:
    explicit SpecialMagazineService(std::shared_ptr<const RovadaCore::HttpAdapterProtocol> adapter) : adapter(std::move(adapter)) {}
    void fetchSpecialMagazine(const DuridiConfiguration& configuration,
                              std::function<void(SpecialMagazineResult)> completion) override;
    // Both the pointer and what it points to are const: the service can neither change adapters
    // after construction nor call a non-const method of the one it shares.
    const std::shared_ptr<const RovadaCore::HttpAdapterProtocol> adapter;
};

class SpecialMagazineViewing {
public:
    virtual ~SpecialMagazineViewing() = default;
    virtual void displayError(const std::string& error) = 0;
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;
    virtual void display(const std::string& title, const sdk::URL& url) = 0;
    // Told from the overload above only by its arguments: a string alone is a cart's id, while a
    // title always comes with its address.
    virtual void display(const std::string& createdCartId) = 0;
};

class SpecialMagazinePresenter final {
public:
    void present(const Magazine& magazine);
    void present(const SpecialMagazineError& error);
    void startLoading();
    void stopLoading();
    void presentCreatedCart(const std::string& createdCartId);
    // Weak because the controller is built with the interactor, which owns this presenter; a
    // strong pointer back would close an ownership cycle. It can be set only once the controller
    // exists, and has to be locked at each use, since the screen may be gone when a fetch ends.
    std::weak_ptr<SpecialMagazineViewing> view;
};

class SpecialMagazineInteracting {
public:
    virtual ~SpecialMagazineInteracting() = default;
    virtual void fetchMagazine() = 0;
    // The message may be absent, so an implementation has to test it before trying to decode it.
    virtual void didReceive(const std::optional<std::string>& message) = 0;
};

// Sharing from this lets a fetch's completion, which arrives later, hold or watch the interactor
// instead of a bare pointer. It works only once a shared_ptr owns the object, so create it with
// make_shared and do not ask for the shared pointer in the constructor.
class SpecialMagazineInteractor final : public SpecialMagazineInteracting,
                                        public std::enable_shared_from_this<SpecialMagazineInteractor> {
public:
    SpecialMagazineInteractor(std::shared_ptr<SpecialMagazinePresenter> presenter, std::shared_ptr<SpecialMagazineServicing> service,
                              std::shared_ptr<DependencyContainer> dependencies)
        : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)), service_(std::move(service)) {}
    void fetchMagazine() override;
    void didReceive(const std::optional<std::string>& message) override;

private:
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<SpecialMagazinePresenter> presenter_;
    std::shared_ptr<SpecialMagazineServicing> service_;
};

class SpecialMagazineViewController final : public RovadaCore::VIPViewController<SpecialMagazineInteracting>,
                                            public SpecialMagazineViewing {
public:
    // A handler name has to match, letter for letter, the one the page's script posts to, so it
    // cannot be changed on this side alone.
    static constexpr std::string_view messageHandlerName = "postMessageListener";
    explicit SpecialMagazineViewController(std::shared_ptr<SpecialMagazineInteracting> interactor);

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void displayError(const std::string& error) override;
    // No count of starts is kept here, so calls do not nest: each one goes straight to the
    // indicator.
    void startLoading() override { activityIndicatorView->startAnimating(); }
    void stopLoading() override { activityIndicatorView->stopAnimating(); }
    void display(const std::string& title, const sdk::URL& url) override;
    void display(const std::string& createdCartId) override;
    // One message of the page: heard only from the main frame of the magazine page's origin.
    void userContentController(const sdk::ScriptMessage& message);

    // Const and without a default, so the constructor's initialiser list has to provide it.
    const std::shared_ptr<sdk::WebView> webView;
    const std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView =
        std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    // Weak, so the screen does not keep its host alive; once the host is gone, a created cart has
    // no one to be reported to.
    std::weak_ptr<DuridiShoppingCartDelegate> shoppingCartDelegate;

private:
    // Empty at first, so a message that came before the page's address was known would have no
    // origin to be compared with.
    std::optional<sdk::SecurityOrigin> pageOrigin_;
};

namespace SpecialMagazineFactory {
// The controller's own field for the delegate is weak, so the caller must keep a strong pointer of
// its own. A delegate made in the argument itself could expire as soon as the call ends.
std::shared_ptr<SpecialMagazineViewController> make(const std::shared_ptr<DuridiShoppingCartDelegate>& shoppingCartDelegate);
}  // namespace SpecialMagazineFactory

}  // namespace Duridi
