// main.cpp — the process entry of the application: registers the start-up delegate and runs the host.
#include <memory>

#include <sdk/journey/Journey.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace {

// Stands in for the application shell until it exists: one screen with the product's name.
class ZVHostStubViewController final : public sdk::ViewController {
public:
    void viewDidLoad() override {
        auto label = std::make_shared<sdk::Label>();
        label->setText("Zadovov");
        label->textAlignment = sdk::TextAlignment::center;
        label->accessibilityIdentifier = "appName";
        label->setFrame(view()->bounds());
        view()->addSubview(label);
    }
};

class ZVHostStubDelegate final : public sdk::ApplicationDelegate {
public:
    bool didFinishLaunching(sdk::Application&, const sdk::LaunchOptions&) override {
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(std::make_shared<ZVHostStubViewController>());
        window->makeKeyAndVisible();
        return true;
    }
};

constexpr const char* kDelegateClassName = "ZVHostStubDelegate";

}  // namespace

int main(int argc, char** argv) {
    sdk::Application::registerDelegateClass(kDelegateClassName, [] { return std::make_shared<ZVHostStubDelegate>(); });
    return sdk::journey::ApplicationMainWithJourney(argc, argv, kDelegateClassName);
}
