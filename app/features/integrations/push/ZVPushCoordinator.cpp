// ZVPushCoordinator.cpp — a push's in-app messages, its order detail and its presentation.
#include "features/integrations/push/ZVPushCoordinator.h"

#include <sdk/data/FetchRequest.h>
#include <sdk/data/FetchedResultsController.h>
#include <sdk/data/ManagedObjectContext.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

#include "features/integrations/push/ZVPushNotification.h"

namespace Zadovov {

// Watches the received-push entity for the coordinator.
class ZVPushStoreObserver final : public sdk::FetchedResultsControllerDelegate {
public:
    explicit ZVPushStoreObserver(std::weak_ptr<ZVPushCoordinator> owner) : owner_(std::move(owner)) {}
    void controllerDidChangeContent(sdk::FetchedResultsController&) override {
        if (auto owner = owner_.lock()) owner->receivedPushesChanged();
    }

private:
    std::weak_ptr<ZVPushCoordinator> owner_;
};

ZVPushEnvironment& ZVPushEnvironment::shared() {
    static ZVPushEnvironment environment;
    return environment;
}

ZVPushCoordinator& ZVPushCoordinator::shared() {
    static const std::shared_ptr<ZVPushCoordinator> coordinator = make(std::make_shared<ZVMarketingPushCoordinator>());
    return *coordinator;
}

std::shared_ptr<ZVPushCoordinator> ZVPushCoordinator::make(std::shared_ptr<ZVMarketingPushCoordinator> marketing) {
    std::shared_ptr<ZVPushCoordinator> coordinator(new ZVPushCoordinator(std::move(marketing)));
    if (const auto& open = ZVPushEnvironment::shared().openStore) {
        std::weak_ptr<ZVPushCoordinator> weak = coordinator;
        open([weak] {
            if (auto self = weak.lock(); self && !self->fetchedResultsController_) self->startWatching();
        });
        return coordinator;
    }
    coordinator->startWatching();
    return coordinator;
}

ZVPushCoordinator::ZVPushCoordinator(std::shared_ptr<ZVMarketingPushCoordinator> marketing)
    : marketingPushCoordinator_(std::move(marketing)) {}

ZVPushCoordinator::~ZVPushCoordinator() {
    if (fetchedResultsController_) fetchedResultsController_->delegate.reset();
}

void ZVPushCoordinator::startWatching() {
    const auto& provide = ZVPushEnvironment::shared().storeContext;
    auto context = provide ? provide() : nullptr;
    if (!context) return;
    fetchedResultsController_ =
        sdk::FetchedResultsController::make(sdk::FetchRequest(std::string(CDPush::entityName)), context);
    observer_ = std::make_shared<ZVPushStoreObserver>(weak_from_this());
    fetchedResultsController_->delegate = observer_;
    // A failed fetch is dropped: pushes are still handled.
    (void)fetchedResultsController_->performFetch();
}

void ZVPushCoordinator::receivedPushesChanged() {
    sdk::NotificationCenter::defaultCenter().post(std::string(pushNotificationsChanged), nullptr);
}

void ZVPushCoordinator::handle(const sdk::PropertyDictionary& userInfo, const sdk::Application* application,
                               ZVPushDelivery delivery) {
    auto& service = marketingPushCoordinator_->marketingSDK();
    service.processPushForInAppMessages(userInfo);
    std::string orderId;
    if (auto found = userInfo.find(std::string(orderIdKey)); found != userInfo.end() && found->second.string())
        orderId = *found->second.string();
    // Every push asks for its order's detail, however it arrived; one that names no order opens
    // none (see openOrderDetail).
    (void)delivery;
    openOrderDetail(orderId);
    if (application && application->applicationState() != sdk::Application::State::inactive)
        service.presentOrPerformNotification(userInfo);
}

void ZVPushCoordinator::openOrderDetail(const std::string& orderId) {
    // A push without an order id as text (a campaign's, a reminder's) names no order: an order
    // screen for the empty id could only fail to load and would cover what she was doing.
    if (orderId.empty()) return;
    const auto& environment = ZVPushEnvironment::shared();
    auto window = environment.window ? environment.window() : nullptr;
    if (!window || !window->rootViewController() || !environment.makeOrderDetail) return;
    auto detail = environment.makeOrderDetail(orderId);
    if (!detail) return;
    auto navigation = std::make_shared<sdk::NavigationController>(detail);
    auto top = window->rootViewController();
    while (auto presented = top->presentedViewController()) top = presented;
    top->present(navigation, false);
}

}  // namespace Zadovov
