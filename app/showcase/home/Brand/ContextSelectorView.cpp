// ContextSelectorView.cpp — the brand tabs, their selection styles and the tab taps.
#include "Brand/ContextSelectorView.h"

#include <VirazEdad/VizSessionManager.h>
#include <VizDS/VizDS.h>
#include <sdk/ui/Constraints.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/HexColor.h"
#include "Foundation/Shimmer.h"
#include "Foundation/TextCase.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase {
namespace zv_context_selector_view {
namespace {

// Draws one tab per brand and switches the showcase's look when a tab is tapped. make() builds
// both tabs with shimmer placeholders; configure() then stops the shimmer, arranges the tabs asked
// for, sets their titles and selects one from the session's brand. A tap goes through tap(), which
// logs it, applies the selection and tells the delegate. Both routes end in applyZododSelection()
// or applyVivoziSelection(), which keep buttons, bars and the module theme in step.
std::shared_ptr<sdk::StackView> brandStack() {
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->distribution = sdk::StackView::Distribution::fillProportionally;
    stack->spacing = 0;
    return stack;
}

std::shared_ptr<sdk::Button> tabButton(std::string_view identifier) {
    auto button = std::make_shared<sdk::Button>(sdk::Button::Type::custom);
    button->setTintColor(sdk::Color::clear());
    button->setBackgroundColor(sdk::Color::clear());
    button->contentEdgeInsets = sdk::EdgeInsets{0, 12, 0, 12};
    button->accessibilityIdentifier = std::string(identifier);
    // Marks the button as a placeholder for the loading state, which configure() ends by calling
    // stopShimmer() on the whole view.
    Shimmer::setShimmerPlaceholder(*button, true);
    return button;
}

std::shared_ptr<sdk::View> indicator() {
    auto view = std::make_shared<sdk::View>();
    view->setBackgroundColor(sdk::Color::clear());
    Shimmer::setShimmerPlaceholder(*view, true);
    return view;
}

// The tab's label in the design system's type, in the high-emphasis colour.
sdk::AttributedString styledTabTitle(const std::string& label) {
    sdk::TextAttributes attributes;
    attributes.font = VizDS::VizFonts::font(6, 1);
    attributes.foregroundColor = VizDS::VizColors::highEmphasis();
    return sdk::AttributedString(label, attributes);
}

// The title stays in the high-emphasis colour whatever the state; the tint marks the state.
void style(sdk::Button& button, bool selected, const sdk::Color& tint) {
    // The given tint counts only for the selected tab; the other one takes onSurface.
    button.setTintColor(selected ? tint : VizDS::VizColors::onSurface());
    button.setTitleColor(VizDS::VizColors::highEmphasis());
    button.setSelected(selected);
    // The selected tab ignores touches, so tapping it again neither logs nor notifies the
    // delegate. Each selection must therefore style both buttons, or the tab being left would stay
    // untappable.
    button.isUserInteractionEnabled = !selected;
}

}  // namespace
}  // namespace zv_context_selector_view

std::shared_ptr<ContextSelectorView> ContextSelectorView::make() {
    auto view = std::make_shared<ContextSelectorView>();
    // The setup cannot move into a constructor: setupViews() calls shared_from_this(), which works
    // only once a shared_ptr owns the view.
    view->setupViews();
    view->setupConstraints();
    return view;
}

void ContextSelectorView::setupViews() {
    using namespace zv_context_selector_view;
    contentView = std::make_shared<sdk::StackView>();
    contentView->axis = sdk::StackView::Axis::vertical;
    contentView->alignment = sdk::StackView::Alignment::leading;
    contentView->spacing = stackSpacing;
    contentView->accessibilityIdentifier = "brandSelectorView";
    contentView->translatesAutoresizingMaskIntoConstraints = false;
    buttonsStack = std::make_shared<sdk::StackView>();
    buttonsStack->axis = sdk::StackView::Axis::horizontal;
    buttonsStack->distribution = sdk::StackView::Distribution::fillProportionally;
    buttonsStack->spacing = stackSpacing;
    buttonsStack->accessibilityIdentifier = std::string(AccessibilityIdentifiers::buttonsStack);
    buttonZododStack = brandStack();
    buttonVivoziStack = brandStack();
    zododButton = tabButton(AccessibilityIdentifiers::zododButton);
    vivoziButton = tabButton(AccessibilityIdentifiers::vivoziButton);
    zododIndicatorView = indicator();
    vivoziIndicatorView = indicator();
    // The view owns the buttons and they keep these handlers, so the handlers hold it weakly to
    // avoid a cycle.
    std::weak_ptr<ContextSelectorView> weak = std::static_pointer_cast<ContextSelectorView>(shared_from_this());
    zododButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->zododButtonTap(); }, sdk::ControlEvent::touchUpInside);
    vivoziButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->vivoziButtonTap(); }, sdk::ControlEvent::touchUpInside);
    addSubview(contentView);
    contentView->addArrangedSubview(buttonsStack);
    // In each brand stack the button goes in before its bar, which puts the bar underneath.
    // configure() repeats this order when it refills the stacks.
    buttonZododStack->addArrangedSubview(zododButton);
    buttonZododStack->addArrangedSubview(zododIndicatorView);
    buttonVivoziStack->addArrangedSubview(vivoziButton);
    buttonVivoziStack->addArrangedSubview(vivoziIndicatorView);
    buttonsStack->addArrangedSubview(buttonZododStack);
    buttonsStack->addArrangedSubview(buttonVivoziStack);
}

void ContextSelectorView::setupConstraints() {
    // The row is 56 high and each bar 4, which leaves 52 for a button as brandStack() has no
    // spacing. contentView aligns its children to the leading edge, so the row needs its own left
    // and right constraints to fill the width: 343 in a view 375 wide.
    sdk::Constraint::activate({
        contentView->topAnchor().constraintEqualTo(topAnchor()),
        contentView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        contentView->leftAnchor().constraintEqualTo(leftAnchor(), margin),
        contentView->rightAnchor().constraintEqualTo(rightAnchor(), -margin),
        zododIndicatorView->heightAnchor().constraintEqualToConstant(4),
        vivoziIndicatorView->heightAnchor().constraintEqualToConstant(4),
        buttonsStack->heightAnchor().constraintEqualToConstant(56),
        buttonsStack->leftAnchor().constraintEqualTo(contentView->leftAnchor()),
        buttonsStack->rightAnchor().constraintEqualTo(contentView->rightAnchor()),
    });
}

void ContextSelectorView::configure(const std::vector<Context>& contexts, const std::vector<ContextsInfo>& contextsInfo) {
    Shimmer::stopShimmer(*this);
    // Iterates over a copy, since removing a view changes the stack's own list. Clearing the row
    // first means a brand absent from contexts loses its tab.
    for (auto arranged : std::vector<std::shared_ptr<sdk::View>>(buttonsStack->arrangedSubviews())) arranged->removeFromSuperview();
    for (const auto context : contexts) {
        // Any context other than zodod is handled as vivozi, here and in button().
        auto stack = context == Context::zodod ? buttonZododStack : buttonVivoziStack;
        auto tabButton = button(context);
        auto tabIndicator = context == Context::zodod ? zododIndicatorView : vivoziIndicatorView;
        tabButton->removeFromSuperview();
        tabIndicator->removeFromSuperview();
        stack->addArrangedSubview(tabButton);
        stack->addArrangedSubview(tabIndicator);
        // The stack is detached and appended again, so tabs follow the order of contexts. A
        // context listed twice still yields one tab, at its last position, because there is a
        // single stack per brand.
        stack->removeFromSuperview();
        buttonsStack->addArrangedSubview(stack);
        const auto title = tabTitle(context, contextsInfo);
        // The plain title is what tap() reads back for analytics; the attributed one carries the
        // font and colour.
        tabButton->setTitle(title);
        tabButton->setAttributedTitle(zv_context_selector_view::styledTabTitle(title));
    }
    // The selection follows the session's brand, not the contexts passed in: raw value 0 selects
    // zodod and any other value vivozi. It is read afresh on each call, so a tab chosen by tap
    // stays selected after another configure() only if the session's brand matches it by then.
    // With empty contexts there are no tabs, yet the theme is still set.
    if (VirazEdad::rawValue(VirazEdad::VizSessionManager::shared().getBrand()) != 0)
        applyVivoziSelection();
    else
        applyZododSelection();
}

void ContextSelectorView::applyZododSelection() {
    using zv_context_selector_view::style;
    style(*zododButton, true, sdk::Color::hex("#333333"));
    style(*vivoziButton, false, sdk::Color::clear());
    zododIndicatorView->setBackgroundColor(sdk::Color::hex("#F4AB34"));
    vivoziIndicatorView->setBackgroundColor(sdk::Color::clear());
    // Selecting a tab also changes the module theme, so even the first configure() sets it without
    // a tap.
    setShowcaseTheme(zododTheme);
}

void ContextSelectorView::applyVivoziSelection() {
    using zv_context_selector_view::style;
    style(*vivoziButton, true, sdk::Color::hex("#FFFFFF"));
    style(*zododButton, false, sdk::Color::clear());
    vivoziIndicatorView->setBackgroundColor(sdk::Color::hex("#6221BD"));
    zododIndicatorView->setBackgroundColor(sdk::Color::clear());
    setShowcaseTheme(vivoziTheme);
}

void ContextSelectorView::zododButtonTap() { tap(Context::zodod); }
void ContextSelectorView::vivoziButtonTap() { tap(Context::vivozi); }

void ContextSelectorView::tap(Context context) {
    auto& log = analytics ? *analytics : AnalyticsSingleton::shared();
    // The title is optional; a tab tapped before configure() has given it one is logged with an
    // empty name.
    const auto title = button(context)->title();
    // The context and tab name must be in place before logSelectBrand() is called.
    log.context = context;
    log.tabSelected = title.value_or("");
    log.logSelectBrand();
    // Changed after the call above, so the selection is logged while screenName still has its
    // earlier value, and later events find the new brand's screen.
    log.screenName = "Showcase - " + capitalizedInitial(rawValue(context));
    context == Context::zodod ? applyZododSelection() : applyVivoziSelection();
    // The delegate is told last, when the tabs and the theme already show the new brand. It is
    // held weakly, so if it is gone the tap still logs and restyles.
    if (auto target = delegate.lock()) target->didSelect(context);
}

}  // namespace VizShowcase
