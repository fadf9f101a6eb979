// ShowcaseView.h — the showcase home's root view (search field, brand tabs, cycle, banners,
// categories and the offer cards in one scroll view, and the error view laid over them), and
// its app bar (back and title on the left, the basket with its badge and help on the right).
#pragma once

#include <functional>
#include <memory>

#include <VizDS/Components.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include "Brand/ContextSelectorView.h"
#include "Category/CategoryView.h"
#include "Home/ShowcaseHomeViews.h"
#include "Offers/OffersView.h"
#include "State/BannersSection.h"
#include "State/LinkSingleton.h"
#include "Views/GenericErrorView.h"

namespace VizShowcase {

class ShowcaseViewDelegate {
public:
    virtual ~ShowcaseViewDelegate() = default;
    virtual void showcaseViewDidTapTryAgain() = 0;
    virtual void showcaseViewDidTapTryAgainForContext() = 0;
    virtual void showcaseViewDidExceedRetries() = 0;
};

class ShowcaseView final : public sdk::View {
public:
    static std::shared_ptr<ShowcaseView> make();

    std::weak_ptr<ShowcaseViewDelegate> delegate;
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::StackView> contentView;
    std::shared_ptr<SearchView> searchView;
    std::shared_ptr<ContextSelectorView> brandSelectorView;
    std::shared_ptr<ShowcaseCycleView> showcaseCycleView;
    std::shared_ptr<ShowcaseBannerView> bannerView;
    std::shared_ptr<CategoryView> categoryView;
    std::shared_ptr<OffersView> offersView;
    std::shared_ptr<GenericErrorView> genericErrorView;
    std::shared_ptr<sdk::StackView> reloadableContent;

    void setupHierarchy();
    void setupConstraints();
    void showBanners(const BannersSection& section);
    void hideBanners();
    void showError(std::function<void()> retry);
    bool isShowingError() const { return genericErrorView->superview() && !errorCovered_; }
    void configureOffers(const OfferCardsModels::ViewModel& viewModel, bool hasSelectedBrand);
    void resetForContextChange();
    // A pending link of a kind: select its category when its brand is on show, else switch brand.
    void openPendingCategory(LinkSingleton::Kind kind, LinkSingleton& links);

private:
    std::vector<std::shared_ptr<sdk::Constraint>> errorConstraints_;
    bool errorCovered_ = true;
};

class ShowcaseNavigation {
public:
    std::shared_ptr<VizDS::ui::VizIconButton> backButton;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<VizDS::ui::VizIconButton> basketButton;
    std::shared_ptr<VizDS::ui::VizIconButton> helpButton;
    std::shared_ptr<sdk::StackView> navigationView;

    void configure(sdk::ViewController& controller, std::function<void()> backAction, std::function<void()> basketAction,
                   std::function<void()> helpAction);
    void setBasketEnabled(bool enabled);
    void setBadge(std::int64_t count);
};

}  // namespace VizShowcase
