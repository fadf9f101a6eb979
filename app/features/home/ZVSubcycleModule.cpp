// ZVSubcycleModule.cpp — the subcycle card: its texts, its view and its screen.
#include "features/home/ZVSubcycleModule.h"

#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Constraints.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

// Gives nothing when `toDate` can't read the text, which is how `configure` learns to stop. A text
// read as 5 March 2024 comes out as "05/03/24".
std::optional<std::string> shortDate(const std::string& text) {
    const auto date = toDate(text);
    if (!date) return std::nullopt;
    sdk::DateFormatter formatter = DateHelper::shared().shortDateFormatter();
    formatter.setDateFormat(std::string(ZVSubcycleModuleViewModel::datePattern));
    return formatter.string(*date);
}

// The stored country; an absent or unknown one counts as the first case.
ZVCountryType storedCountry() {
    auto stored = sdk::UserDefaults::standard().string("country");
    if (stored) {
        // The cast to unsigned char matters because `toupper` is undefined for negative values,
        // which a plain char can hold. Upper-casing first makes "ar" and "AR" look up the same
        // country.
        for (auto& c : *stored) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (auto country = countryType::fromRawValue(*stored)) return *country;
    }
    return countryType::allCases.front();
}

}  // namespace

// Both dates are parsed before either text is assigned, so the two texts change together or not at
// all. Setting `subcycle` alone changes no text: this has to run before `configureView` copies
// them into the labels.
void ZVSubcycleModuleViewModel::configure() {
    if (!subcycle) return;
    const auto start = shortDate(subcycle->dateStart);
    if (!start) return;
    const auto end = shortDate(subcycle->dateEnd);
    if (!end) return;
    const auto country = storedCountry();
    // The pieces are joined with no separator, here and in the dates, so any spacing has to come
    // from the localized strings.
    subcycleIDText_ = localized(subcycleTextKey, country) + subcycle->subcycleId;
    dateText_ = *start + localized(throughKey, country) + *end;
}

// The parts are built only once a shared pointer holds the view. A view constructed without this
// step has null labels, which `configureView` would dereference.
std::shared_ptr<ZVSubcycleModuleView> ZVSubcycleModuleView::make() {
    auto view = std::make_shared<ZVSubcycleModuleView>();
    view->build();
    return view;
}

void ZVSubcycleModuleView::build() {
    accessibilityIdentifier = "subcycleModule";
    containerView = std::make_shared<sdk::View>();
    addShadow(*containerView, 5);
    addSubview(containerView);
    auto label = [](std::string_view identifier) {
        auto l = std::make_shared<sdk::Label>();
        l->accessibilityIdentifier = std::string(identifier);
        l->font = sdk::Font::namedOrSystem("Roboto-Regular", 16);
        l->adjustsFontSizeToFitWidth = true;
        return l;
    };
    subcycleLabel = label("subcycle.id");
    dateLabel = label("subcycle.dates");
    containerView->addSubview(subcycleLabel);
    containerView->addSubview(dateLabel);
    // Comes last because constraints need their views in one hierarchy before they are activated.
    layOut();
}

void ZVSubcycleModuleView::layOut() {
    // A white card inset as the host's other cards are, with the id over the dates; it fills
    // whatever the host embeds it in, the host choosing the height.
    containerView->setBackgroundColor(sdk::Color::white(1));
    containerView->accessibilityIdentifier = "subcycle.card";
    for (const auto& v : {containerView, std::static_pointer_cast<sdk::View>(subcycleLabel),
                          std::static_pointer_cast<sdk::View>(dateLabel)})
        v->translatesAutoresizingMaskIntoConstraints = false;
    const auto text = sdk::Color::hex("#333333");
    subcycleLabel->textColor = text;
    dateLabel->textColor = text;
    // Offsets grow rightwards and downwards, so trailing and bottom insets are negated. In a host
    // 100 points high the card is 100 - 8 - 2 = 90. Nothing ties the date label to the card's
    // bottom, so the texts don't influence the card's height.
    sdk::Constraint::activate({
        containerView->topAnchor().constraintEqualTo(topAnchor(), cardInsetTop),
        containerView->leadingAnchor().constraintEqualTo(leadingAnchor(), cardInsetSide),
        containerView->trailingAnchor().constraintEqualTo(trailingAnchor(), -cardInsetSide),
        containerView->bottomAnchor().constraintEqualTo(bottomAnchor(), -cardInsetBottom),
        subcycleLabel->topAnchor().constraintEqualTo(containerView->topAnchor(), textInsetTop),
        subcycleLabel->leadingAnchor().constraintEqualTo(containerView->leadingAnchor(), textInsetSide),
        subcycleLabel->trailingAnchor().constraintEqualTo(containerView->trailingAnchor(), -textInsetSide),
        dateLabel->topAnchor().constraintEqualTo(subcycleLabel->bottomAnchor(), lineSpacing),
        dateLabel->leadingAnchor().constraintEqualTo(subcycleLabel->leadingAnchor()),
        dateLabel->trailingAnchor().constraintEqualTo(subcycleLabel->trailingAnchor()),
    });
}

// The view exists from construction on, so `configureView` can fill the labels before the screen
// loads; `loadView` then installs that same view.
ZVSubcycleModuleViewController::ZVSubcycleModuleViewController() : view_(ZVSubcycleModuleView::make()) {}

void ZVSubcycleModuleViewController::loadView() { setView(view_); }

// Only the module's own set-up, not the base screen's.
void ZVSubcycleModuleViewController::viewDidLoad() { configureView(); }

// Copies the texts once and observes nothing, so a later `configure` shows only after another
// call. Without a view model the labels keep their texts.
void ZVSubcycleModuleViewController::configureView() {
    if (!viewModel) return;
    view_->subcycleLabel->setText(viewModel->subcycleIDText());
    view_->dateLabel->setText(viewModel->dateText());
}

}  // namespace Zadovov
