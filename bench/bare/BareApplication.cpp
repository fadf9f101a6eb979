// BareApplication.cpp — the baseline of the splash benchmark: the sdk application with nothing
// of its own, whose launch shows one window with an empty screen that a journey describes.
#include <memory>

#include <sdk/foundation/Signpost.h>
#include <sdk/journey/Journey.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace {

class BareDelegate final : public sdk::ApplicationDelegate {
public:
    bool didFinishLaunching(sdk::Application&, const sdk::LaunchOptions&) override {
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(std::make_shared<sdk::ViewController>());
        window->makeKeyAndVisible();
        sdk::signpost::mark("splash hold begins");
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    sdk::Application::registerDelegateClass("BareDelegate", [] { return std::make_shared<BareDelegate>(); });
    return sdk::journey::ApplicationMainWithJourney(argc, argv, "BareDelegate");
}
