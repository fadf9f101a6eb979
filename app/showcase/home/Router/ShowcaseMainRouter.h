// ShowcaseMainRouter.h — opens the showcase's other screens from the home, the offers list and
// the card search: the search (presented, in its own navigation controller), the offers lists
// (pushed) and the baskets (presented in their own navigation controller); and the host's cart.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VirazEdad/Router.h>
#include <VizDS/VizDS.h>
#include <VizShowcase/ShowcaseHostManagerProtocol.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include "Models/CardViewModel.h"
#include "Models/Context.h"
#include "Router/ShowcaseScenes.h"

namespace VizShowcase {

class SortOptionsViewControllerDelegate;
class FilterViewControllerDelegate;

// What the offers list of one card is opened with.
struct OffersListRoute {
    OfferCardsModels::CardViewModel cardViewModel;
    Context context = Context::zodod;
    std::int64_t cycleNumber = 0;
    std::optional<Category> category;
    std::int64_t index = 0;
    VizDS::AvailableTheme theme = VizDS::AvailableTheme::showcase;
};

// The offers list of a promotion that a banner names.
struct RemoteOffersListRoute {
    Context context = Context::zodod;
    std::string category;
    std::int64_t code = 0;
};

// How the view controllers hold their router.
class ShowcaseMainRouterDelegate {
public:
    virtual ~ShowcaseMainRouterDelegate() = default;
    virtual void routeToCardSearch(std::optional<std::string> startSearchText, std::optional<Category> selectedCategory,
                                   UpdateCompletion updateCompletion) = 0;
    virtual void routeToOffersList(const OffersListRoute& route, UpdateCompletion updateCompletion) = 0;
    virtual void routeToOffersList(Context context, const std::string& category, std::int64_t code,
                                   UpdateCompletion updateCompletion) = 0;
    virtual void routeToBasket(UpdateCompletion updateCompletion) = 0;
    virtual void routeToUnifiedBasket(UpdateCompletion updateCompletion) = 0;
    // The host's cart through its cart router (nothing without one).
    virtual void routeToWebCart(bool shouldSync) = 0;
    virtual std::shared_ptr<VirazEdad::CartRouterDelegate> cartRouter() const = 0;
    // The sort and filter sheets, presented over full screen from the screen's navigation
    // controller; the sheet shown, or none. The filter sheet shows the home's filter state (the
    // shared user session's); `onApply` answers whether the screen started a reload, whose end
    // hides the sheet's loading overlay.
    virtual std::shared_ptr<sdk::ViewController> presentSortOptions(
        const SortOptionsModels::ViewModel& viewModel, std::function<void(const SortOptionsModels::ViewModel::SortOption&)> onSelect) = 0;
    virtual std::shared_ptr<sdk::ViewController> presentFilter(VizDS::AvailableTheme theme,
                                                               std::function<bool(std::optional<FilterOptions>)> onApply) = 0;
};

class ShowcaseMainRouter : public ShowcaseMainRouterDelegate {
public:
    // The offers-list scenes are the home's own; they register here like the others.
    using OffersListFactory = std::function<std::shared_ptr<sdk::ViewController>(
        const OffersListRoute& route, UpdateCompletion updateCompletion, std::shared_ptr<ShowcaseHostManagerProtocol> hostManager)>;
    using RemoteOffersListFactory = std::function<std::shared_ptr<sdk::ViewController>(
        const RemoteOffersListRoute& route, UpdateCompletion updateCompletion, std::shared_ptr<ShowcaseHostManagerProtocol> hostManager)>;
    static void setOffersListFactories(OffersListFactory card, RemoteOffersListFactory remote);
    static const OffersListFactory& offersListFactory();
    static const RemoteOffersListFactory& remoteOffersListFactory();

    // The cart router is resolved once, now, from the process's router registry.
    ShowcaseMainRouter(std::weak_ptr<sdk::ViewController> viewController, std::weak_ptr<ShowcaseHostManagerProtocol> hostManager);

    std::weak_ptr<sdk::ViewController> viewController;
    std::weak_ptr<ShowcaseHostManagerProtocol> hostManager;

    void routeToCardSearch(std::optional<std::string> startSearchText, std::optional<Category> selectedCategory,
                           UpdateCompletion updateCompletion) override;
    void routeToOffersList(const OffersListRoute& route, UpdateCompletion updateCompletion) override;
    void routeToOffersList(Context context, const std::string& category, std::int64_t code, UpdateCompletion updateCompletion) override;
    void routeToBasket(UpdateCompletion updateCompletion) override;
    void routeToUnifiedBasket(UpdateCompletion updateCompletion) override;
    void routeToWebCart(bool shouldSync) override;
    std::shared_ptr<VirazEdad::CartRouterDelegate> cartRouter() const override { return cartRouter_; }
    std::shared_ptr<sdk::ViewController> presentSortOptions(
        const SortOptionsModels::ViewModel& viewModel, std::function<void(const SortOptionsModels::ViewModel::SortOption&)> onSelect) override;
    std::shared_ptr<sdk::ViewController> presentFilter(VizDS::AvailableTheme theme,
                                                       std::function<bool(std::optional<FilterOptions>)> onApply) override;

    // The basket screen in its navigation controller, as the basket routes present it.
    static std::shared_ptr<sdk::NavigationController> basketNavigation(const std::shared_ptr<sdk::ViewController>& basket);
    // The card search's own navigation controller.
    static std::shared_ptr<sdk::NavigationController> cardSearchNavigation(const std::shared_ptr<sdk::ViewController>& search);

private:
    void routeToBasket(BasketKind kind, UpdateCompletion updateCompletion);
    std::shared_ptr<sdk::NavigationController> navigation() const;

    std::shared_ptr<VirazEdad::CartRouterDelegate> cartRouter_;
    // The reports of the sheet shown last, held while the router lives (the sheets hold them weakly).
    std::shared_ptr<SortOptionsViewControllerDelegate> sortSheetDelegate_;
    std::shared_ptr<FilterViewControllerDelegate> filterSheetDelegate_;
};

}  // namespace VizShowcase
