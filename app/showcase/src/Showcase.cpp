// Showcase.cpp — the showcase's start: its root screen, which keeps the host, asks it for the
// session's warm-up when it loads and says whether the showcase can be used.
#include <VizShowcase/Showcase.h>

#include <VirazEdad/Logger.h>
#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Label.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/CrashlyticsLogOutput.h"
#include "Views/GenericErrorView.h"

namespace VizShowcase {
namespace {

class ShowcaseRootViewController final : public sdk::ViewController {
public:
    explicit ShowcaseRootViewController(std::shared_ptr<ShowcaseHostManagerProtocol> host) : host_(std::move(host)) {}

    void viewDidLoad() override {
        sdk::ViewController::viewDidLoad();
        setTitle(ShowcaseRoot::title);
        view()->accessibilityIdentifier = ShowcaseRoot::identifier;
        view()->setBackgroundColor(sdk::Color::systemBackground());
        const double width = view()->bounds().size.width > 0 ? view()->bounds().size.width : 375;
        status_ = std::make_shared<sdk::Label>(sdk::Rect{{16, 120}, {width - 32, 60}});
        status_->accessibilityIdentifier = ShowcaseRoot::statusIdentifier;
        status_->numberOfLines = 0;
        status_->textAlignment = sdk::TextAlignment::center;
        status_->setText(ShowcaseRoot::loadingText);
        view()->addSubview(status_);
        warmup();
    }

private:
    void warmup() {
        if (!host_) return showReady(false);
        // The host answers on the queue of its requests; the screen moves to the main queue.
        std::weak_ptr<sdk::ViewController> weak = weak_from_this();
        host_->warmup([weak](bool ready) {
            sdk::DispatchQueue::main().async([weak, ready] {
                if (auto self = std::static_pointer_cast<ShowcaseRootViewController>(weak.lock())) self->showReady(ready);
            });
        });
    }

    // The error state: the error view under the status, whose try-again asks the host again.
    void showError() {
        status_->setText(ShowcaseRoot::unavailableText);
        AnalyticsSingleton::shared().logGeneralErrorView();
        if (errorView_) return errorView_->setHidden(false);
        std::weak_ptr<sdk::ViewController> weak = weak_from_this();
        errorView_ = GenericErrorView::make(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, [weak] {
            if (auto self = std::static_pointer_cast<ShowcaseRootViewController>(weak.lock())) {
                self->status_->setText(ShowcaseRoot::loadingText);
                self->errorView_->setHidden(true);
                self->warmup();
            }
        });
        errorView_->accessibilityIdentifier = ShowcaseRoot::errorIdentifier;
        const double width = view()->bounds().size.width > 0 ? view()->bounds().size.width : 375;
        errorView_->setFrame(sdk::Rect{{16, 190}, {width - 32, 360}});
        view()->addSubview(errorView_);
    }

    void showReady(bool ready) {
        if (!ready) return showError();
        // The cycle the host's warm-up left in the session.
        const auto cycle = VirazEdad::VizSessionManager::shared().getCurrentCycle();
        status_->setText(cycle && !cycle->label.empty() ? std::string(ShowcaseRoot::readyText) + "\n" + ShowcaseRoot::cyclePrefix + cycle->label
                                                        : std::string(ShowcaseRoot::readyText));
    }

    std::shared_ptr<ShowcaseHostManagerProtocol> host_;
    std::shared_ptr<sdk::Label> status_;
    std::shared_ptr<GenericErrorView> errorView_;
};

}  // namespace

std::shared_ptr<sdk::ViewController> Showcase::start(std::shared_ptr<ShowcaseHostManagerProtocol> hostManager) {
    // From now on every error the core logger records reaches the crash-reporting service with
    // the gateway's correlation identifier.
    VirazEdad::Logger::setOutput(std::make_shared<CrashlyticsLogOutput>());
    return std::make_shared<ShowcaseRootViewController>(std::move(hostManager));
}

}  // namespace VizShowcase
