// BasketInteractor.cpp — building the basket's requests, sending them and reading the answers.
#include "BasketInteractor.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>

#include <VirazEdad/CartEvents.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Cards/CardInteractor.h"
#include "Models/CardViewModel.h"

namespace VizShowcase {
namespace zv_basket_interactor {
namespace {

// Turns the basket calls into requests stamped with the cart version, hands each to its worker and
// brings the answer back to the main queue. Calls that answer with a basket draw a number before
// they leave, and their answer is dropped on return if a later one has already been taken; sending
// an order draws none. Load, removal and change share one step that sets the badge and then
// presents, while add and send have handlers of their own that sort failures from results. The
// counters behind the numbers are plain integers without a lock, so they belong to the main queue.
std::string describe(VirazEdad::NetworkError error) { return std::string(VirazEdad::errorDescription(error)); }

// An empty id counts as no cart, the same as an absent one; callers may dereference the optional
// only after this returns true.
bool hasCartId(const std::optional<std::string>& cartId) { return cartId && !cartId->empty(); }

}  // namespace
}  // namespace zv_basket_interactor

// The parameters carry the members' names and hide them inside the parentheses, so each move takes
// from the parameter. Code added to the body would see the emptied parameters too, and would need
// this-> to reach the members.
BasketInteractor::BasketInteractor(std::shared_ptr<BasketPresenterProtocol> presenter, std::shared_ptr<BasketWorkerProtocol> basketWorker,
                                   std::shared_ptr<SendBasketOrderMutationWorkerProtocol> sendWorker,
                                   std::shared_ptr<RemoveFromBasketWorkerProtocol> removeWorker,
                                   std::shared_ptr<UpdateBasketProductWorkerProtocol> updateWorker,
                                   std::shared_ptr<AddToBasketMutationWorkerProtocol> addWorker,
                                   VirazEdad::VizSessionManager& sessionManager, ConsultantSingleton& consultantSingleton)
    : presenter(std::move(presenter)),
      basketWorker(std::move(basketWorker)),
      sendBasketOrderMutationWorker(std::move(sendWorker)),
      removeFromBasketMutationWorker(std::move(removeWorker)),
      updateBasketProductsMutationWorker(std::move(updateWorker)),
      addToBasketWorker(std::move(addWorker)),
      sessionManager_(sessionManager),
      consultantSingleton_(consultantSingleton) {}

std::string BasketInteractor::version() const {
    return std::string(consultantSingleton_.isUnifiedBasketsEnabled() ? CardInteractor::unifiedVersion : CardInteractor::separateVersion);
}

// Without a current cycle the request carries 0.
std::int64_t BasketInteractor::currentCycle() const {
    const auto cycle = sessionManager_.getCurrentCycle();
    return cycle ? cycle->number : 0;
}

// Counts up before returning, so the first number is 1 and stays above the initial shown_ of 0.
std::uint64_t BasketInteractor::nextTicket() { return ++issued_; }

// With requests 1 and 2 under way, answer 2 arriving first sets shown_ to 2, and answer 1 is then
// refused because 1 < 2. In the order 1, 2 both pass. Callers ask before they look at success or
// failure, so a failed answer uses up its number as well.
bool BasketInteractor::takeAnswer(std::uint64_t ticket) {
    if (ticket < shown_) return false;
    shown_ = ticket;
    return true;
}

// The present argument picks which screen update the section goes to; score and warning follow it
// in that order. The call goes through get() because shared_ptr has no ->* operator.
void BasketInteractor::presentSection(const BasketSection& section, void (BasketPresenterProtocol::*present)(const BasketSection&)) {
    // Set ahead of the presenter check, so the badge follows the answer even when there is nobody
    // to present to. A section without a total counts as 0.
    setBasketBadgeCount(section.totalProducts.value_or(0));
    if (!presenter) return;
    (presenter.get()->*present)(section);
    presenter->presentProductiveScore(section.carts);
    if (section.warningData) presenter->presentWarning(*section.warningData);
}

void BasketInteractor::loadBasket(std::int64_t cycle, bool sync) {
    // Number and version are taken before the hop to the global queue, so numbers follow the order
    // of the calls and not the order in which the background blocks happen to run.
    const auto ticket = nextTicket();
    const std::string sentVersion = version();
    // shared_from_this needs the interactor to be owned by a shared_ptr already. The strong
    // reference keeps it alive until the answer has been handled.
    auto self = shared_from_this();
    sdk::DispatchQueue::global().async([self, ticket, cycle, sync, sentVersion] {
        if (!self->basketWorker) return;
        self->basketWorker->execute(BasketQueryRequest({cycle, sync, sentVersion}), [self, ticket](BasketWorker::Result result) {
            // Back to the main queue before takeAnswer, since the counters have no protection
            // against being used from two threads.
            sdk::DispatchQueue::main().async([self, ticket, result = std::move(result)] {
                if (!self->takeAnswer(ticket)) return;
                if (!result) {
                    if (self->presenter) self->presenter->presentBasketError(zv_basket_interactor::describe(result.error()));
                    return;
                }
                self->presentSection(result.value().data.basketSection, &BasketPresenterProtocol::presentBasket);
            });
        });
    });
}

void BasketInteractor::addProduct(std::int64_t code, std::optional<std::int64_t> quantity) {
    const auto cartId = consultantSingleton_.cartId();
    if (!zv_basket_interactor::hasCartId(cartId)) return;
    const auto ticket = nextTicket();
    AddToBasketModels::Request variables{*cartId, {{code, quantity.value_or(0)}}, std::nullopt, currentCycle(), version()};
    if (!addToBasketWorker) return;
    // Only a weak reference travels with the request: if the interactor is gone when the answer
    // comes, neither the badge nor the screen is touched.
    std::weak_ptr<BasketInteractor> weak = weak_from_this();
    addToBasketWorker->execute(AddToBasketMutation(std::move(variables)), [weak, ticket, code, quantity](AddToBasketMutationWorker::Result result) {
        sdk::DispatchQueue::main().async([weak, ticket, code, quantity, result = std::move(result)] {
            auto self = weak.lock();
            if (!self || !self->takeAnswer(ticket)) return;
            self->handleAdded(result, code, quantity);
        });
    });
}

// Checks from the outside in: a failed call shows the general failure, gateway errors show the
// first message, and an error inside the product answer shows its own message. Only an answer that
// passes all of these is logged and presented as added.
void BasketInteractor::handleAdded(const AddToBasketMutationWorker::Result& result, std::int64_t code, std::optional<std::int64_t> quantity) {
    if (!result) {
        if (presenter) presenter->presentAddProductFailure();
        return;
    }
    const auto& answer = result.value();
    const auto& products = answer.data.basketProducts;
    // Must come before the presenter calls below, which read the badge count into their view
    // models. An answer with a total of 3 sets the badge to 3, and the view model then carries 3.
    setBasketBadgeCount(products ? products->total : 0);
    if (answer.errors && !answer.errors->empty()) {
        if (presenter) presenter->presentAddProductError(answer.errors->front().message);
        return;
    }
    if (!products) return;
    if (products->errorData) {
        if (presenter) presenter->presentAddProductError(products->errorData->message);
        return;
    }
    if (!quantity) return;
    if (consultantSingleton_.isUnifiedBasketsEnabled()) {
        AnalyticsSingleton::shared().logAddToCartByCode(code, *quantity);
    } else {
        AnalyticsSingleton::shared().logAddProductsByCode(code, *quantity, Analytics::Param::AddProducts::code);
    }
    if (!presenter) return;
    presenter->presentAddedProduct(*products);
    if (products->cart && products->cart->warningData) presenter->presentWarning(*products->cart->warningData);
}

void BasketInteractor::sendOrder(const std::string& context) {
    const auto cycle = currentCycle();
    const std::string sentVersion = version();
    // Held strongly, so the order's answer is still handled, and its notification posted, after
    // the screen has let go of the interactor.
    auto self = shared_from_this();
    sdk::DispatchQueue::global().async([self, context, cycle, sentVersion] {
        if (!self->sendBasketOrderMutationWorker) return;
        self->sendBasketOrderMutationWorker->execute(SendBasketOrderRequest({context, cycle, sentVersion}),
                                                     [self](SendBasketOrderMutationWorker::Result result) {
                                                         sdk::DispatchQueue::main().async(
                                                             [self, result = std::move(result)] { self->handleSent(result); });
                                                     });
    });
}

void BasketInteractor::handleSent(const SendBasketOrderMutationWorker::Result& result) {
    if (!result) {
        if (presenter) presenter->presentSendOrderError(zv_basket_interactor::describe(result.error()));
        return;
    }
    const auto& answer = result.value();
    // An answer that carries gateway errors, or no result of the operation, placed no order.
    if ((answer.errors && !answer.errors->empty()) || !answer.data.sendBasketOrder) {
        // The call itself succeeded here, so there is no network error to describe and
        // invalidResponse stands in for one.
        if (presenter) presenter->presentSendOrderError(zv_basket_interactor::describe(VirazEdad::NetworkError::invalidResponse));
        return;
    }
    const auto& order = *answer.data.sendBasketOrder;
    // The warning is looked at first: an answer with both a warning and an error shows just the
    // warning. Either one ends the handling before the notification below.
    if (order.warningData) {
        if (presenter) presenter->presentSendOrderWarning(*order.warningData);
        return;
    }
    if (order.errorData) {
        if (presenter) presenter->presentError(*order.errorData);
        return;
    }
    // The order is placed: the application's lists of her orders read it anew, whether or not
    // the basket screen is still there to say so.
    sdk::NotificationCenter::defaultCenter().post(std::string(VirazEdad::cartOrderSentNotification));
    if (presenter) presenter->presentSentOrder(true);
}

// The cycle comes from the caller here, whereas adding and changing read the session's current
// one. The line's full quantity is sent along with its item id.
void BasketInteractor::removeProduct(const std::optional<BasketProduct>& product, const std::string& context, std::int64_t cycle) {
    const auto cartId = consultantSingleton_.cartId();
    if (!zv_basket_interactor::hasCartId(cartId) || !product) return;
    const auto ticket = nextTicket();
    RemoveFromBasketModels::Request variables{*cartId, product->itemId, product->quantity, context, cycle, version()};
    auto self = shared_from_this();
    // mutable lets the block move the request out of its capture; without it the capture is const
    // and std::move would quietly copy.
    sdk::DispatchQueue::global().async([self, ticket, variables = std::move(variables)]() mutable {
        if (!self->removeFromBasketMutationWorker) return;
        self->removeFromBasketMutationWorker->execute(RemoveFromBasketMutation(std::move(variables)), [self, ticket](RemoveFromBasketWorker::Result result) {
            sdk::DispatchQueue::main().async([self, ticket, result = std::move(result)] {
                if (!self->takeAnswer(ticket)) return;
                if (!result) {
                    if (self->presenter) self->presenter->presentRemoveError(zv_basket_interactor::describe(result.error()));
                    return;
                }
                self->presentSection(result.value().data.deleteBasketProducts, &BasketPresenterProtocol::presentRemovedProduct);
            });
        });
    });
}

void BasketInteractor::updateQuantity(const std::optional<BasketProduct>& product, std::optional<std::int64_t> quantity,
                                      const std::string& context) {
    const auto cartId = consultantSingleton_.cartId();
    // No request leaves and no number is drawn when the cart id, product or quantity is missing;
    // the screen hears of it through the same error path as a failed change.
    if (!zv_basket_interactor::hasCartId(cartId) || !product || !quantity) {
        if (presenter) presenter->presentUpdateError(zv_basket_interactor::describe(VirazEdad::NetworkError::invalidResponse));
        return;
    }
    const auto ticket = nextTicket();
    UpdateBasketProductsModels::Request variables{*cartId, {{product->itemId, *quantity}}, context, currentCycle(), version()};
    if (!updateBasketProductsMutationWorker) return;
    // As with adding, the weak reference lets the answer lapse once the interactor has gone.
    std::weak_ptr<BasketInteractor> weak = weak_from_this();
    updateBasketProductsMutationWorker->execute(UpdateBasketProducts(std::move(variables)), [weak, ticket](UpdateBasketProductWorker::Result result) {
        sdk::DispatchQueue::main().async([weak, ticket, result = std::move(result)] {
            auto self = weak.lock();
            if (!self || !self->takeAnswer(ticket)) return;
            if (!result) {
                if (self->presenter) self->presenter->presentUpdateError(zv_basket_interactor::describe(result.error()));
                return;
            }
            self->presentSection(result.value().data.updateBasketProducts, &BasketPresenterProtocol::presentUpdatedQuantity);
        });
    });
}

}  // namespace VizShowcase
