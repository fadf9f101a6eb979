// ZVStockViewModel.h — the stock consultation: the consultant's business models, the quantity
// choices, and the availability query of a product in the current cycle.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Geometry.h>

#include "platform/graphql/clients/GraphQLSellingClients.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// The result screen's texts of one answer.
class ZVStockInformationViewModel final : public ZVViewModel {
public:
    explicit ZVStockInformationViewModel(const ProductAvailability& availability);
    std::optional<std::string> productName, message;
};

class ZVStockViewModel final : public std::enable_shared_from_this<ZVStockViewModel> {
public:
    struct Dependencies {
        std::shared_ptr<GraphQLProductAvailabilityClientProtocol> availability;  // empty: over the shared client
        // Records one analytics event (category, action, label); empty: nothing is recorded.
        std::function<void(const std::string&, const std::string&, const std::string&)> sendEvent;
    };
    // The outcome of one consultation: the answer, or the text of the failure to show.
    struct Outcome {
        std::optional<ProductAvailability> availability;
        std::optional<std::string> error;
    };

    // The signed-in user read from the stored record.
    static std::shared_ptr<ZVStockViewModel> make(Dependencies dependencies = {});
    static std::shared_ptr<ZVStockViewModel> make(std::optional<ZVUser> user, Dependencies dependencies);

    static const std::vector<std::string>& quantities();

    // Stops following the keyboard's notifications.
    ~ZVStockViewModel();

    std::optional<BusinessModel> selectedBusinessModel;
    std::optional<std::string> selectedProductQuantity;
    std::optional<std::vector<BusinessModel>> businessModels;
    std::optional<ZVUser> user;

    std::function<void(const std::optional<BusinessModel>&)> onSelectedBusinessModelChanged;
    std::function<void(const std::optional<std::string>&)> onSelectedProductQuantityChanged;
    std::function<void(const std::vector<BusinessModel>&)> onBusinessModelsLoaded;
    std::function<void(const std::string&)> onBusinessModelsError;
    // The keyboard is about to come up (with its begin frame) or to go away.
    std::function<void(sdk::Rect)> onKeyboardWillShow;
    std::function<void()> onKeyboardWillHide;

    // The keyboard's will-show notification: reports its begin frame; nothing without one.
    void keyboardWillShow(const sdk::Notification& notification);
    void keyboardWillHide(const sdk::Notification& notification);

    void loadBusinessModels();
    // Sends the availability query. `completion` always runs exactly once on the main queue: with
    // the answer, or with the failure when the query fails or cannot be built (no product code,
    // user, current cycle, structure or business model). Every outcome is recorded.
    void consultStock(const std::optional<BusinessModel>& businessModel, const std::optional<std::string>& productCode,
                      std::function<void(Outcome)> completion);

    // The analytics label of an outcome: "disponível" only for an available product.
    static std::string eventLabel(const Outcome& outcome);

private:
    ZVStockViewModel(std::optional<ZVUser> user, Dependencies dependencies);
    void observeKeyboard();
    Dependencies deps_;
    std::vector<sdk::NotificationCenter::ObserverToken> keyboardObservers_;
};

}  // namespace Zadovov
