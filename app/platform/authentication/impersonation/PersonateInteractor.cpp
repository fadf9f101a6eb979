// PersonateInteractor.cpp — impersonation by a leader.
#include "platform/authentication/impersonation/PersonateInteractor.h"

#include <charconv>
#include <utility>

#include <sdk/ui/Alerts.h>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

namespace {

// Switches the session from a leader to the consultant whose code is given, and back. The two menu
// actions obtain a code, one from an alert and the other from the logged user id, and hand it to
// PersonateInteractor::impersonate. That checks the right, fetches the user, makes the fetched
// user the current one, and then updates the service's flags, the cached answers, the router and
// the session updater in that order. A refused right, a failed fetch and a failed configuration
// all end in fail, which reports false to the completion.
std::optional<std::int64_t> decimalCode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits 64 bits: "0123" gives 123, while "12a" stops at
    // the "a" and gives nothing, as do a leading space or an overflow.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::map<std::string, std::string> modalEvent(const std::string& action, const std::string& label, bool impersonated) {
    return {{"content_type", "modal"},
            {"category", "impersonation"},
            {"action", action},
            {"label", label},
            {"impersonated", impersonated ? "true" : "false"}};
}

// Makes the user the current one without the sign-in roads' hooks; false when it cannot be
// configured (a record without structures while none is stored).
bool configureQuietly(const ZVUser& user) {
    // The hooks are global, so they are taken out for the duration of this call and put back
    // afterwards. With onConfigured empty, a successful configuration does not set off the normal
    // sign-in steps.
    auto configured = std::exchange(CurrentUserConfigurator::onConfigured(), nullptr);
    auto failed = std::exchange(CurrentUserConfigurator::onConfigurationFailed(), nullptr);
    bool ok = true;
    // This hook refers to a local variable, so it must be replaced before the function returns.
    CurrentUserConfigurator::onConfigurationFailed() = [&ok](const std::string&) { ok = false; };
    CurrentUserConfigurator::configure(user);
    CurrentUserConfigurator::onConfigured() = std::move(configured);
    CurrentUserConfigurator::onConfigurationFailed() = std::move(failed);
    return ok;
}

}  // namespace

ZVEventLogger metrivoEventLogger(std::shared_ptr<MetrivoProtocol> manager) {
    return [manager](const std::string& name, const std::map<std::string, std::string>& parameters) {
        Metrivo::MetrivoParams params;
        for (const auto& [k, v] : parameters) params[k] = v;
        // Through the manager, which adds the impersonated consultant's parameters to an event
        // logged while a leader acts as her.
        if (manager) {
            // Walks the raw values from 0 until one has no event, comparing names. This relies on
            // the values having no gaps, since events after a gap would not be found and would go
            // to the tracker below.
            for (int raw = 0; auto event = Metrivo::metrivoEventsConstants::fromRawValue(raw); ++raw) {
                if (Metrivo::metrivoEventsConstants::event(*event) == name) return manager->logEvent(*event, params);
            }
        }
        if (const auto& tracker = eventAnalyticsTracker()) tracker->track(name, params);
    };
}

PersonateInteractor::PersonateInteractor(std::shared_ptr<ZVService> service_, std::shared_ptr<ZVRouter> router_,
                                         ZVEventLogger logger, std::shared_ptr<GraphQLUserSessionUpdaterProtocol> sessionUpdater)
    : service(std::move(service_)),
      router(std::move(router_)),
      logger_(logger ? std::move(logger) : metrivoEventLogger()),
      sessionUpdater_(std::move(sessionUpdater)) {}

void PersonateInteractor::trackResult(const std::string& label) {
    logger_("select_content", modalEvent("view", label, true));
}

void PersonateInteractor::fail(const std::shared_ptr<sdk::ViewController>& viewController,
                               const std::function<void(bool)>& completion) {
    // Callers that show failures themselves pass no screen; the event and the completion still
    // follow.
    if (viewController) {
        auto alert = sdk::AlertController::make("", authText("error_simulated_access.message"));
        alert->addAction(sdk::AlertAction::make(authText("accept")));
        viewController->present(alert, true);
    }
    trackResult("unsuccess");
    if (completion) completion(false);
}

bool PersonateInteractor::mayImpersonate() const {
    // Acting as a consultant is the leader's right: her own record while she is herself, the
    // right kept from it while she already acts as someone else.
    if (!service) return false;
    // While she acts as someone else the stored record is no longer hers, so the answer comes from
    // the flag set when the switch was made.
    if (service->isImpersonated()) return service->impersonatorMayImpersonate;
    const auto stored = loadStoredUser();
    return stored && stored->canImpersonate;
}

void PersonateInteractor::impersonate(const std::string& codeText, bool isImpersonated,
                                      std::shared_ptr<sdk::ViewController> viewController,
                                      std::function<void(bool succeeded)> completion) {
    // Read before the fetch and carried into the callback, because by then the stored user has
    // been replaced and asking again would give the consultant's right.
    const bool allowed = mayImpersonate();
    // Acting needs the leader's right: without it any signed-in consultant could become another.
    if (isImpersonated && !allowed) {
        fail(viewController, completion);
        return;
    }
    std::weak_ptr<PersonateInteractor> weak = weak_from_this();
    // Text that is no whole number is passed on as an absent code. The callbacks hold the
    // interactor weakly, so its owner must keep it alive until the answer comes for the completion
    // to run.
    service->fetchUserLogin(
        decimalCode(codeText), false,
        [weak, isImpersonated, viewController, allowed, completion](std::optional<ZVUser> user) {
            auto self = weak.lock();
            if (!self) return;
            if (!user) return self->fail(viewController, completion);
            // Only now that the user has loaded does the stored profile change: cleared before,
            // a failed look-up would leave the leader with no credentials at all.
            ZVPersistencyCoordinator::clearCredentials();
            if (!configureQuietly(*user)) return self->fail(viewController, completion);
            self->service->refreshUserColor(*user);
            // Going from one consultant straight to another keeps the right, as allowed was itself
            // read from this flag. Going back stores false, and mayImpersonate then reads the
            // leader's own record again. It is set before setImpersonated, so the right is in
            // place once the session counts as impersonated.
            self->service->impersonatorMayImpersonate = isImpersonated && allowed;
            self->service->setImpersonated(isImpersonated);
            // The answers kept so far are of the consultant the session was for: none of them may
            // stand for the one it is for now (a workshop's attendants, asked by the workshop alone).
            if (auto client = VizGraphQLClient::VizGraphQLClient::shared()) client->dropCachedAnswers();
            // Comes after the flags and the dropped answers, so that what home loads belongs to
            // the new user.
            if (self->router) self->router->setState(ZVAppState::home);
            self->trackResult("success");
            if (self->sessionUpdater_) self->sessionUpdater_->update(isImpersonated);
            if (completion) completion(true);
        },
        [weak, viewController, completion](std::optional<ZVNetworkError>) {
            if (auto self = weak.lock()) self->fail(viewController, completion);
        });
}

PersonateMenuItemAction::PersonateMenuItemAction(std::string id, std::shared_ptr<PersonateInteractor> interactor_,
                                                 ZVEventLogger logger)
    : interactor(std::move(interactor_)), id_(std::move(id)), logger_(logger ? std::move(logger) : metrivoEventLogger()) {}

void PersonateMenuItemAction::impersonate(const std::shared_ptr<sdk::NavigationController>& navigationController,
                                          bool isImpersonated) {
    showImpersonateAlert(navigationController, isImpersonated);
}

void PersonateMenuItemAction::showImpersonateAlert(const std::shared_ptr<sdk::NavigationController>& navigationController,
                                                   bool isImpersonated) {
    if (!navigationController) return;
    auto top = navigationController->topViewController();
    if (!top) return;
    auto alert = sdk::AlertController::make(authText("impersonate.title"),
                                            authText("impersonate.message"));
    const std::string placeholder = authText("impersonate.placeholder");
    alert->addTextField([placeholder](sdk::TextField& field) {
        field.placeholder = placeholder;
        field.keyboardType = sdk::KeyboardType::numberPad;
    });
    std::weak_ptr<PersonateMenuItemAction> weak = weak_from_this();
    // The alert owns its action, so a strong capture here would keep both alive for good.
    std::weak_ptr<sdk::AlertController> weakAlert = alert;
    std::weak_ptr<sdk::ViewController> weakTop = top;
    alert->addAction(sdk::AlertAction::make(
        authText("accept"), sdk::AlertAction::Style::defaultStyle,
        [weak, weakAlert, weakTop, isImpersonated](sdk::AlertAction&) {
            auto self = weak.lock();
            if (!self) return;
            auto shown = weakAlert.lock();
            // With the alert gone or no text field the code is empty, which decimalCode turns into
            // no code.
            const std::string code = shown && !shown->textFields().empty() ? shown->textFields().front()->text() : "";
            // The typed code is loaded to act as a consultant whatever the parameter says, hence
            // the fixed true; isImpersonated here describes the state at the tap and goes into the
            // logged events alone. If the screen has gone meanwhile, the interactor gets null and
            // shows no alert.
            if (self->interactor) self->interactor->impersonate(code, true, weakTop.lock());
            self->logger_("select_content", modalEvent("click", code, isImpersonated));
        }));
    alert->addAction(sdk::AlertAction::make(authText("cancel"), sdk::AlertAction::Style::cancel));
    top->present(alert, true);
    logger_("view_content", modalEvent("view", "null", isImpersonated));
}

LeaveImpersonationMenuItemAction::LeaveImpersonationMenuItemAction(std::string id, std::shared_ptr<PersonateInteractor> interactor_)
    : interactor(std::move(interactor_)), id_(std::move(id)) {}

void LeaveImpersonationMenuItemAction::impersonate(const std::shared_ptr<sdk::NavigationController>& navigationController, bool) {
    if (!navigationController || !interactor) return;
    auto top = navigationController->topViewController();
    if (!top) return;
    // The logged user id still names the leader while she acts as a consultant, so it serves as
    // the code to load. An id of 123 becomes "123" and is parsed back by decimalCode; no id
    // becomes an empty text. Passing false skips the check of the right, which going back does not
    // need.
    const auto leader = interactor->service->config().userIdLogged();
    interactor->impersonate(leader ? std::to_string(*leader) : std::string(), false, top);
}

}  // namespace Zadovov
