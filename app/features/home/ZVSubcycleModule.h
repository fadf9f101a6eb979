// ZVSubcycleModule.h — the small card that names one subcycle of a commercial cycle and the dates
// it runs from and to; the host hands it the subcycle and embeds the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Label.h>

#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVSubcycleModuleViewModelType {
public:
    virtual ~ZVSubcycleModuleViewModelType() = default;
    virtual void configure() = 0;
    virtual const std::string& subcycleIDText() const = 0;
    virtual const std::string& dateText() const = 0;
};

class ZVSubcycleModuleViewModel final : public ZVViewModel, public ZVSubcycleModuleViewModelType {
public:
    static constexpr std::string_view subcycleTextKey = "subcycle.subcycle_text";
    static constexpr std::string_view throughKey = "subcycle.date.through";
    // The short date of the card: "dd/MM/yy".
    static constexpr std::string_view datePattern = "dd/MM/yy";

    std::optional<Subcycle> subcycle;
    // Builds both texts from `subcycle`; a date no parser reads leaves both as they were.
    void configure() override;
    const std::string& subcycleIDText() const override { return subcycleIDText_; }
    const std::string& dateText() const override { return dateText_; }

private:
    std::string subcycleIDText_;
    std::string dateText_;
};

class ZVSubcycleModuleView final : public sdk::View {
public:
    // The view with its card, shadow and two labels.
    static std::shared_ptr<ZVSubcycleModuleView> make();
    std::shared_ptr<sdk::View> containerView;
    std::shared_ptr<sdk::Label> subcycleLabel;
    std::shared_ptr<sdk::Label> dateLabel;

    // The card's place in the module's view, and the texts' place in the card (points).
    static constexpr double cardInsetTop = 8, cardInsetBottom = 2, cardInsetSide = 16;
    static constexpr double textInsetTop = 10, textInsetSide = 16, lineSpacing = 4;

private:
    void build();
    void layOut();
};

class ZVSubcycleModuleViewController final : public ZVViewController {
public:
    ZVSubcycleModuleViewController();
    void loadView() override;
    void viewDidLoad() override;
    void configureView();
    std::shared_ptr<ZVSubcycleModuleViewModelType> viewModel;
    const std::shared_ptr<ZVSubcycleModuleView>& moduleView() const { return view_; }

private:
    std::shared_ptr<ZVSubcycleModuleView> view_;
};

}  // namespace Zadovov
