// ZVRecyclingViewController.cpp — the recycling screen's views, texts and search button.
#include "features/calendar/recycling/ZVRecyclingViewController.h"

#include <sdk/ui/Constraints.h>

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// Builds the screen in code and passes its one action on to a view model. viewDidLoad creates the
// two labels and the button, then sets the title; a tap on the button runs didTourchSearch, which
// asks recyclingViewModel for the model and starts the search. The model is resolved on first use:
// the inherited viewModel lookup is tried first, and a new one is made when that yields nothing.
// The result stays in viewModel_, so a base view model assigned after the first call is not picked
// up.
std::shared_ptr<ZVRecyclingViewModel> ZVRecyclingViewController::recyclingViewModel() {
    if (!viewModel_) {
        viewModel_ = viewModel<ZVRecyclingViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVRecyclingViewModel>();
    }
    return viewModel_;
}

void ZVRecyclingViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    buildViews();
    setupTitle();
}

void ZVRecyclingViewController::setupTitle() { setTitle(localizedForStoredCountry("zvrecyclingview.title")); }

void ZVRecyclingViewController::didTourchSearch() { recyclingViewModel()->searchRecyclingCenters(); }

// Needs the controller to be owned by a shared_ptr, because shared_from_this is called for the
// button's action.
void ZVRecyclingViewController::buildViews() {
    auto root = view();
    // A view without a size yet falls back to 375, which gives the starting frames a width of 375
    // - 48 = 327 instead of a negative one.
    const double width = root->bounds().width() > 0 ? root->bounds().width() : 375;
    auto question = sdk::View::make<sdk::Label>();
    question->accessibilityIdentifier = std::string(questionIdentifier);
    question->setText(localizedForStoredCountry("recycling.question"));
    question->font = sdk::Font::boldSystemFont(20);
    question->numberOfLines = 0;
    question->setFrame(sdk::Rect(24, 120, width - 48, 56));
    auto answer = sdk::View::make<sdk::Label>();
    answer->accessibilityIdentifier = std::string(answerIdentifier);
    answer->setText(localizedForStoredCountry("recycling.answer"));
    answer->numberOfLines = 0;
    answer->setFrame(sdk::Rect(24, 188, width - 48, 110));
    auto button = sdk::View::make<JXButton>();
    button->accessibilityIdentifier = std::string(searchIdentifier);
    button->typeButton = TypeButton::zodod;
    // Called by hand because the button is made in code, not loaded from a nib; typeButton is
    // assigned first so that it is already in place when this runs.
    button->awakeFromNib();
    button->setTitle(localizedForStoredCountry("recycling.search"));
    button->setFrame(sdk::Rect(24, 318, width - 48, 48));
    // The root view owns the button and the button owns this closure, so a strong capture would
    // form a cycle that keeps the controller alive.
    std::weak_ptr<ZVRecyclingViewController> weak =
        std::static_pointer_cast<ZVRecyclingViewController>(shared_from_this());
    button->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->didTourchSearch();
    }, sdk::ControlEvent::touchUpInside);
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{question, answer, button}) {
        // Left on, the autoresizing mask would become constraints that compete with the ones
        // activated below. Each view must also be in the root before activation, since constraints
        // need a common ancestor.
        v->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(v);
    }
    // The vertical gaps repeat those of the starting frames: 120 + 56 + 12 = 188 for the answer
    // and 188 + 110 + 20 = 318 for the button. The labels get no height constraint, so their text
    // can decide it.
    sdk::Constraint::activate({
        // Under the bars, whether the navigation bar is translucent or the view starts below it.
        question->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(), 29),
        question->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 24),
        root->trailingAnchor().constraintEqualTo(question->trailingAnchor(), 24),
        answer->topAnchor().constraintEqualTo(question->bottomAnchor(), 12),
        answer->leadingAnchor().constraintEqualTo(question->leadingAnchor()),
        answer->trailingAnchor().constraintEqualTo(question->trailingAnchor()),
        button->topAnchor().constraintEqualTo(answer->bottomAnchor(), 20),
        button->leadingAnchor().constraintEqualTo(question->leadingAnchor()),
        button->trailingAnchor().constraintEqualTo(question->trailingAnchor()),
        button->heightAnchor().constraintEqualToConstant(48),
    });
    // These members are weak; the root view's subview list is what keeps the three views alive
    // after this method returns.
    questionLabel = question;
    answerLabel = answer;
    searchButton = button;
}

}  // namespace Zadovov
