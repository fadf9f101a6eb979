// PersonateInteractor.h — a leader acting as one of her consultants: the code alert, the loading
// of the consultant as the current user while the leader's tokens stay, and the way back.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include "platform/authentication/session/ZVService.h"
#include "platform/graphql/clients/GraphQLUserSessionManager.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov {

// An analytics event as it is logged: the name and its text parameters.
using ZVEventLogger = std::function<void(const std::string&, const std::map<std::string, std::string>&)>;
// The application's analytics manager as an event logger (the event-analytics tracker as it is,
// for a name that is no event of the manager's or without a manager).
ZVEventLogger metrivoEventLogger(std::shared_ptr<MetrivoProtocol> manager = ZVConfig::shared().metrivoManager());

class PersonateInteractor : public std::enable_shared_from_this<PersonateInteractor> {
public:
    PersonateInteractor(std::shared_ptr<ZVService> service, std::shared_ptr<ZVRouter> router, ZVEventLogger logger,
                        std::shared_ptr<GraphQLUserSessionUpdaterProtocol> sessionUpdater);
    virtual ~PersonateInteractor() = default;

    // Loads the user of `code` as the current user; `isImpersonated` is the state set once it
    // has loaded (true to act as a consultant, false to go back to the leader). Acting as a
    // consultant needs the leader's own right; nothing of her session changes before the
    // consultant has loaded, and a failure leaves her as she was. `completion`, when given,
    // learns on the main queue whether it succeeded.
    virtual void impersonate(const std::string& code, bool isImpersonated, std::shared_ptr<sdk::ViewController> viewController,
                             std::function<void(bool succeeded)> completion = nullptr);
    // Whether the signed-in leader may act as one of her consultants now.
    bool mayImpersonate() const;
    virtual void trackResult(const std::string& label);

    std::shared_ptr<ZVService> service;
    std::shared_ptr<ZVRouter> router;

private:
    void fail(const std::shared_ptr<sdk::ViewController>& viewController, const std::function<void(bool)>& completion);

    ZVEventLogger logger_;
    std::shared_ptr<GraphQLUserSessionUpdaterProtocol> sessionUpdater_;
};

class ImpersonateActionProtocol {
public:
    virtual ~ImpersonateActionProtocol() = default;
    virtual void impersonate(const std::shared_ptr<sdk::NavigationController>& navigationController, bool isImpersonated) = 0;
};

// The menu action asking for the consultant's code.
class PersonateMenuItemAction final : public ImpersonateActionProtocol,
                                      public std::enable_shared_from_this<PersonateMenuItemAction> {
public:
    PersonateMenuItemAction(std::string id, std::shared_ptr<PersonateInteractor> interactor, ZVEventLogger logger);
    const std::string& id() const { return id_; }
    // The code alert; `isImpersonated` is whether she acts as a consultant at the tap (false from
    // the menu's entry, the session's state from the profile header's buttons).
    void impersonate(const std::shared_ptr<sdk::NavigationController>& navigationController, bool isImpersonated) override;
    void showImpersonateAlert(const std::shared_ptr<sdk::NavigationController>& navigationController, bool isImpersonated);

    std::shared_ptr<PersonateInteractor> interactor;

private:
    std::string id_;
    ZVEventLogger logger_;
};

// The menu action going back to the leader's own profile.
class LeaveImpersonationMenuItemAction final : public ImpersonateActionProtocol {
public:
    LeaveImpersonationMenuItemAction(std::string id, std::shared_ptr<PersonateInteractor> interactor);
    const std::string& id() const { return id_; }
    // The leave step: the leader's own code loaded again; the flag is not used.
    void impersonate(const std::shared_ptr<sdk::NavigationController>& navigationController, bool isImpersonated) override;

    std::shared_ptr<PersonateInteractor> interactor;

private:
    std::string id_;
};

}  // namespace Zadovov
