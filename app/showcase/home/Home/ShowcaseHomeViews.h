// ShowcaseHomeViews.h — the small pieces of the showcase home: the banner view around the
// carousel, the cycle row, the search field that opens the card search, and the ready-made
// dialogs every showcase screen shows (stock unavailable, add-to-basket error, a message).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VizDS/Components.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include "Carousel/Carousel.h"
#include "Models/ErrorData.h"
#include "State/Cycle.h"

namespace VizShowcase {

class ShowcaseBannerViewDelegate {
public:
    virtual ~ShowcaseBannerViewDelegate() = default;
    virtual void showcaseBannerViewLoadImage(std::size_t index, std::function<void(std::optional<sdk::Image>)> completion) = 0;
    virtual void showcaseBannerViewDidSelectBanner(std::size_t index) = 0;
};

class ShowcaseBannerView final : public sdk::View, public CarouselDelegate {
public:
    static std::shared_ptr<ShowcaseBannerView> make();
    std::weak_ptr<ShowcaseBannerViewDelegate> delegate;
    std::shared_ptr<sdk::StackView> contentView;
    std::shared_ptr<Carousel> carousel;

    void loadImage(std::size_t index, std::function<void(std::optional<sdk::Image>)> completion) override;
    void didSelectItem(Carousel&, std::size_t index) override;
};

// The cycle as the design system's read-only select: "<number> | dd/MM a dd/MM".
class ShowcaseCycleView final : public sdk::View {
public:
    static constexpr double vMargin = 8, hMargin = 8, stackSpacing = 8;
    static constexpr VizDS::AvailableTheme theme = VizDS::AvailableTheme::onPrimary;  // ordinal 16
    static std::shared_ptr<ShowcaseCycleView> make();
    std::shared_ptr<sdk::StackView> contentView;
    std::shared_ptr<VizDS::ui::VizSelect> select;
    std::shared_ptr<VizDS::ui::VizTextField> textField;
    // Nothing changes without a cycle. Otherwise the select gets its label ("cycleLabel"), then
    // its one option (the cycle's text), then the field its text ("cycleLabel" filled with it).
    void configure(const std::optional<Cycle>& cycle);
};

class SearchViewDelegate {
public:
    virtual ~SearchViewDelegate() = default;
    virtual void searchViewDidTapSearch() = 0;
    virtual void searchViewDidTapSearchButton() = 0;
};

// The home's search field: the design system's text field with the search icon button at its
// trailing end. Touching the field (it begins editing) or the icon tells the delegate, which opens
// the card search; only the field records the search-field click.
class SearchView final : public sdk::View, public sdk::TextFieldDelegate {
public:
    static std::shared_ptr<SearchView> make();
    std::weak_ptr<SearchViewDelegate> delegate;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<VizDS::ui::VizIconButton> searchButton;
    std::shared_ptr<VizDS::ui::VizTextField> textField;
    void textFieldDidBeginEditing(sdk::TextField&) override;
};

class ShowcaseDialog {
public:
    // The continuation runs before the dialog goes.
    static std::shared_ptr<VizDS::ui::VizDialogController> showStockUnavailable(const std::shared_ptr<sdk::ViewController>& from,
                                                                                std::function<void()> continuation = nullptr);
    static std::shared_ptr<VizDS::ui::VizDialogController> showAddToBasketError(const ErrorData& error,
                                                                                const std::shared_ptr<sdk::ViewController>& from);
    static std::shared_ptr<VizDS::ui::VizDialogController> show(const std::string& title, const std::string& message,
                                                                const std::string& buttonTitle,
                                                                const std::shared_ptr<sdk::ViewController>& from);
    // The consultant's cart is not known: no basket change can be sent.
    static std::shared_ptr<VizDS::ui::VizDialogController> showBasketUnavailable(const std::shared_ptr<sdk::ViewController>& from);
    // "<br/>" becomes a line feed, "</b>" and "<b>" go.
    static std::string plainMessage(std::string message);
};

}  // namespace VizShowcase
