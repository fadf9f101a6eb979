// ZVErrorMessageViewController.h — the generic error screen: what a menu option without a screen
// of its own opens (the error panel's icon and the page-could-not-open text), a scene of "Common".
#pragma once

#include <memory>
#include <string_view>

#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVErrorMessageViewController final : public ZVViewController, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "Common";
    static constexpr std::string_view screenIdentifier = "errorMessage.screen";
    static constexpr std::string_view errorIdentifier = "errorMessage.error";
    // The text the panel shows, for the stored country.
    static constexpr std::string_view kMessageKey = "error_config";
    // The screen's background, the panel's own.
    static constexpr std::string_view kBackgroundHex = "#F8F8F8";

    // The scene from "Common"; a screen made here while nobody registered it.
    static std::shared_ptr<ZVErrorMessageViewController> make();

    void viewDidLoad() override;

    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
