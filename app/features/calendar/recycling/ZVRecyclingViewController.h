// ZVRecyclingViewController.h — the recycling information screen: a question, its answer and a
// button that searches for recycling centres in the maps application.
#pragma once

#include <memory>
#include <string_view>

#include <sdk/ui/Label.h>

#include "features/calendar/recycling/ZVRecyclingViewModel.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVRecyclingViewController : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "Recycling";
    static constexpr std::string_view questionIdentifier = "recycling.question";
    static constexpr std::string_view answerIdentifier = "recycling.answer";
    static constexpr std::string_view searchIdentifier = "recycling.search";

    std::weak_ptr<sdk::Label> answerLabel;
    std::weak_ptr<sdk::Label> questionLabel;
    std::weak_ptr<JXButton> searchButton;

    // The menu's view model when it is a recycling one, else one of its own (made once).
    std::shared_ptr<ZVRecyclingViewModel> recyclingViewModel();
    void viewDidLoad() override;
    virtual void setupTitle();
    void didTourchSearch();

private:
    void buildViews();
    std::shared_ptr<sdk::View> keptViews_;
    std::shared_ptr<ZVRecyclingViewModel> viewModel_;
};

}  // namespace Zadovov
