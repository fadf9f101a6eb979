// main.cpp — the process entry of the application: starts the run loop with the principal
// delegate, which hands every call on to the application's delegate and its launch sequence.
// The areas above the shell plug in here as they land (sign-in's session and login flow, the
// frameworks' environments, push and the selling framework's set-up).
#include <memory>

#include <sdk/journey/Journey.h>
#include <sdk/ui/Application.h>

#include "platform/authentication/login/LoginCoordinator.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/shell/AppDelegate.h"

int main(int argc, char** argv) {
    const std::string principal(Zadovov::ZVPrincipalDelegate::className);
    sdk::Application::registerDelegateClass(principal, [] {
        // The session service becomes the shell's shared service before the launch runs.
        Zadovov::ZVService::shared();
        Zadovov::ZVLaunchHooks hooks;
        hooks.loginFlowFactory = Zadovov::makeLoginFlowFactory();
        return std::make_shared<Zadovov::ZVPrincipalDelegate>(std::make_shared<Zadovov::AppDelegate>(std::move(hooks)));
    });
    return sdk::journey::ApplicationMainWithJourney(argc, argv, principal);
}
