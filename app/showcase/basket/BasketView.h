// BasketView.h — the classic basket's root view: the add-by-code row, the available points and
// one block per brand inside a scroll view, with the loading overlay and the load-error view.
#pragma once

#include <memory>

#include <VizDS/Feedback.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>

#include "BasketContextView.h"
#include "BasketHelperViews.h"
#include "Views/GenericErrorView.h"

namespace VizShowcase {

class BasketViewDelegate {
public:
    virtual ~BasketViewDelegate() = default;
    virtual void didTapTryAgain() = 0;
    virtual void didExceedTryAgainLimit() = 0;
};

class BasketView : public sdk::View {
public:
    static std::shared_ptr<BasketView> make();

    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<BasketProductAddView> productAddView;  // none while adding by code is off
    std::shared_ptr<sdk::StackView> availablePointsStackView;
    std::shared_ptr<sdk::Label> availablePointsTitleLabel;
    std::shared_ptr<sdk::Label> availablePointsLabel;
    std::shared_ptr<sdk::StackView> basketsStackView;
    std::shared_ptr<BasketContextView> zododContext;
    std::shared_ptr<BasketContextView> vivoziContext;
    std::shared_ptr<GenericErrorView> errorView;
    std::shared_ptr<sdk::View> overlayView;
    std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular> progressIndicator;

    void setBasketContextDelegate(const std::shared_ptr<BasketContextViewDelegate>& delegate);
    void setBasketProductAddDelegate(const std::shared_ptr<BasketProductAddDelegate>& delegate);
    std::weak_ptr<BasketViewDelegate> delegate;

    void configure(const BasketSection& basketSection);
    void update(const BasketSection& basketSection);
    void showLoading();
    void showError();
    void hideError();
    void tryAgain();
    void giveUp();

    // The "view_cart" event of a shown basket.
    static void logViewCart(const BasketSection& basketSection);

private:
    void setupViews();
    void pinScrollView();
};

}  // namespace VizShowcase
