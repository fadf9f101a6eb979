// ZVPushCoordinator.h — what the application does with a push: in-app messages, the order detail
// of a tapped push, the marketing service's presentation; it owns the one marketing-push
// coordinator and watches the stored received pushes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/ui/Application.h>

#include "features/integrations/push/ZVMarketingPushCoordinator.h"

namespace sdk {
class FetchedResultsController;
class ManagedObjectContext;
class ViewController;
class Window;
}  // namespace sdk

namespace Zadovov {

// Where a push's order detail comes from and is shown (the executable wires them; without a
// window or a detail factory nothing opens).
struct ZVPushEnvironment {
    // The application delegate's window.
    std::function<std::shared_ptr<sdk::Window>()> window;
    // The order detail for an order id, opened from a push (it shows its own close button).
    std::function<std::shared_ptr<sdk::ViewController>(const std::string& orderId)> makeOrderDetail;
    // The main context of the local store the received pushes are watched in.
    std::function<std::shared_ptr<sdk::ManagedObjectContext>()> storeContext;
    // Opens that store ahead, off the main queue, and calls `opened` on the main queue once it is
    // open; the received pushes are watched from then on. Without it the store opens when the
    // coordinator is made.
    std::function<void(std::function<void()> opened)> openStore;
    static ZVPushEnvironment& shared();
};

// How a push reached the coordinator.
enum class ZVPushDelivery {
    handedOver,  // the application delegate handed it over (background fetch or delivery)
    foreground,  // it arrived while the application was in front
    tapped,      // the person tapped it
};

class ZVPushStoreObserver;

class ZVPushCoordinator final : public std::enable_shared_from_this<ZVPushCoordinator> {
public:
    static constexpr std::string_view pushNotificationsChanged = "ZVPushNotificationsChanged";
    static constexpr std::string_view orderIdKey = "orderId";

    static ZVPushCoordinator& shared();
    static std::shared_ptr<ZVPushCoordinator> make(std::shared_ptr<ZVMarketingPushCoordinator> marketing);
    ~ZVPushCoordinator();

    // The application is given only when the delegate handed the push over.
    void handle(const sdk::PropertyDictionary& userInfo, const sdk::Application* application, ZVPushDelivery delivery);
    // Presents the order detail over the top-most screen of the window; an empty id opens nothing.
    void openOrderDetail(const std::string& orderId);

    // The stored received pushes changed: "ZVPushNotificationsChanged" is posted.
    void receivedPushesChanged();

    const std::shared_ptr<ZVMarketingPushCoordinator>& marketingPushCoordinator() const { return marketingPushCoordinator_; }
    const std::shared_ptr<sdk::FetchedResultsController>& fetchedResultsController() const { return fetchedResultsController_; }

private:
    explicit ZVPushCoordinator(std::shared_ptr<ZVMarketingPushCoordinator> marketing);
    void startWatching();

    std::shared_ptr<sdk::FetchedResultsController> fetchedResultsController_;
    std::shared_ptr<ZVPushStoreObserver> observer_;
    std::shared_ptr<ZVMarketingPushCoordinator> marketingPushCoordinator_;
};

}  // namespace Zadovov
