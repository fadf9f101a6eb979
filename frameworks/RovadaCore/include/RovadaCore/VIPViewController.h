// VIPViewController.h — the base of every selling-framework scene's screen: it holds the scene's
// interactor and runs the code layout once, after the root view has loaded.
//
// Screens are only ever built in code, through this constructor; there is no archive or
// interface-file form.
#pragma once

#include <memory>

#include <sdk/ui/ViewController.h>

#include <RovadaCore/CodeView.h>

namespace RovadaCore {

template <class Interactor>
class VIPViewController : public sdk::ViewController, public CodeView {
public:
    // Stores the interactor, held for the controller's whole life.
    explicit VIPViewController(std::shared_ptr<Interactor> interactor)
        : sdk::ViewController(), interactor_(std::move(interactor)) {}

    const std::shared_ptr<Interactor>& interactor() const { return interactor_; }

    // The platform's loading step, then setupView(); a subclass that overrides this calls it.
    void viewDidLoad() override {
        sdk::ViewController::viewDidLoad();
        setupView();
    }

    // Nothing in the base; each scene's screen overrides them.
    void buildViewHierarchy() override {}
    void setupConstraints() override {}
    void setupAdditionalConfiguration() override {}

private:
    const std::shared_ptr<Interactor> interactor_;
};

}  // namespace RovadaCore
