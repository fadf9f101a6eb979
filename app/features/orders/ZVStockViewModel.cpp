// ZVStockViewModel.cpp — the stock consultation's business models and availability query.
#include "features/orders/ZVStockViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/system/Keyboard.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Holds the state of a stock consultation: the user, the business models and the selections, with
// callbacks that tell the form when they change. The factories read or take the user and then
// subscribe to the keyboard, whose notifications are passed on to the form. A consultation checks
// that the user's data can fill the query, asks the client, and brings either result through one
// closure that records the event and then completes on the main queue. The small class defined
// first turns a successful answer into the result screen's two texts.
ZVStockInformationViewModel::ZVStockInformationViewModel(const ProductAvailability& availability)
    : productName("Cosulta " + availability.name),
      message(localized(availability.isAvailable ? "stock.message_success" : "stock.message_failure")) {}

std::shared_ptr<ZVStockViewModel> ZVStockViewModel::make(Dependencies dependencies) {
    return make(loadStoredUser(), std::move(dependencies));
}

// Construction takes two steps because observeKeyboard calls shared_from_this, which throws until
// a shared_ptr owns the object, so it cannot run in the constructor. Plain new is used since
// make_shared cannot reach the private constructor.
std::shared_ptr<ZVStockViewModel> ZVStockViewModel::make(std::optional<ZVUser> user, Dependencies dependencies) {
    auto model = std::shared_ptr<ZVStockViewModel>(new ZVStockViewModel(std::move(user), std::move(dependencies)));
    model->observeKeyboard();
    return model;
}

void ZVStockViewModel::observeKeyboard() {
    auto& center = sdk::NotificationCenter::defaultCenter();
    // The notification center keeps these closures. A strong pointer in them would keep the view
    // model alive, and the destructor that removes them would never run.
    std::weak_ptr<ZVStockViewModel> weak = shared_from_this();
    keyboardObservers_.push_back(center.addObserver(std::string(sdk::Keyboard::willShowNotification), nullptr, nullptr,
                                                    [weak](const sdk::Notification& notification) {
                                                        if (auto self = weak.lock()) self->keyboardWillShow(notification);
                                                    }));
    keyboardObservers_.push_back(center.addObserver(std::string(sdk::Keyboard::willHideNotification), nullptr, nullptr,
                                                    [weak](const sdk::Notification& notification) {
                                                        if (auto self = weak.lock()) self->keyboardWillHide(notification);
                                                    }));
}

ZVStockViewModel::~ZVStockViewModel() {
    for (const auto& token : keyboardObservers_) sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

void ZVStockViewModel::keyboardWillShow(const sdk::Notification& notification) {
    const auto frame = sdk::Keyboard::beginFrame(notification);
    if (frame && onKeyboardWillShow) onKeyboardWillShow(*frame);
}

void ZVStockViewModel::keyboardWillHide(const sdk::Notification&) {
    if (onKeyboardWillHide) onKeyboardWillHide();
}

// Inside the body, user means the parameter, already moved from, and not the member; use
// this->user if the body ever needs it.
ZVStockViewModel::ZVStockViewModel(std::optional<ZVUser> user, Dependencies dependencies)
    : user(std::move(user)), deps_(std::move(dependencies)) {
    if (!deps_.availability)
        deps_.availability = std::make_shared<GraphQLProductAvailabilityClient>(VizGraphQLClient::VizGraphQLClient::shared());
}

// The picker uses the row as an index into this list, so row 0 is "1", and the strings go into the
// text field as they are.
const std::vector<std::string>& ZVStockViewModel::quantities() {
    static const std::vector<std::string> list{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return list;
}

// Tells a missing list from an empty one: no user or no list reports the error, while an empty
// list counts as loaded. In both cases the selection ends up empty. With models A and B, the
// loaded callback runs first and then the selection callback with A, so the picker has its rows
// before the field gets its text.
void ZVStockViewModel::loadBusinessModels() {
    businessModels.reset();
    if (user && user->businessModels) {
        std::vector<BusinessModel> list;
        for (const auto& model : *user->businessModels) list.push_back({model.id, model.name});
        businessModels = std::move(list);
    }
    if (!businessModels) {
        if (onBusinessModelsError) onBusinessModelsError(localized("error_load_business_models"));
    } else if (onBusinessModelsLoaded) {
        onBusinessModelsLoaded(*businessModels);
    }
    selectedBusinessModel = businessModels && !businessModels->empty() ? std::optional(businessModels->front()) : std::nullopt;
    if (onSelectedBusinessModelChanged) onSelectedBusinessModelChanged(selectedBusinessModel);
}

std::string ZVStockViewModel::eventLabel(const Outcome& outcome) {
    // A failed query and a product that is out of stock share the label "indisponível".
    return !outcome.error && outcome.availability && outcome.availability->isAvailable ? "disponível" : "indisponível";
}

void ZVStockViewModel::consultStock(const std::optional<BusinessModel>& businessModel,
                                    const std::optional<std::string>& productCode, std::function<void(Outcome)> completion) {
    auto sendEvent = deps_.sendEvent;
    // Built before the checks below, so a refused query is recorded too; without a business model
    // the category is just "Consult Stock - ".
    const std::string category = "Consult Stock - " + (businessModel ? businessModel->name : std::string());
    const std::string action = productCode.value_or("");
    std::weak_ptr<ZVStockViewModel> weak = weak_from_this();
    // Every path ends here. It moves to the main queue whatever thread the client answers on, and
    // records the event before completion runs. Holding the view model weakly means a pending
    // query does not keep it alive.
    auto finish = [weak, sendEvent, category, action, completion = std::move(completion)](Outcome outcome) {
        sdk::DispatchQueue::main().async([=] {
            // Once the form (and with it this view model) is gone nothing is recorded or shown.
            if (!weak.lock()) return;
            if (sendEvent) sendEvent(category, action, eventLabel(outcome));
            if (completion) completion(outcome);
        });
    };
    const bool hasStructure = user && user->structures && !user->structures->empty();
    // These checks are what allow the dereferences and front() further down; an empty structures
    // list must be refused as well as a missing one.
    if (!productCode || !user || !user->currentCycle || !hasStructure || !businessModel) {
        finish(Outcome{std::nullopt, localized("error_order.not_found")});
        return;
    }
    const int64_t cycle = user->currentCycle->number();
    deps_.availability->fetchProductAvailability(
        *productCode, cycle, std::to_string(user->code), std::nullopt, std::to_string(user->structures->front().code),
        businessModel->id, [finish](Result<ProductAvailability> result) {
            // The client's own failure is not passed on: each failed query gives the same "not
            // found" text as a refused one.
            if (const auto* answer = result.successValue())
                finish(Outcome{*answer, std::nullopt});
            else
                finish(Outcome{std::nullopt, localized("error_order.not_found")});
        });
}

}  // namespace Zadovov
