// Accordion.cpp — the accordion's header, body and toggling.
#include "Views/Accordion.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Constraints.h>

#include "Views/Dialog.h"

namespace VizShowcase {

// Builds a section whose body hides and shows when its header is tapped. make creates the views
// and then calls setupViews, which nests them, pins them and applies the initial collapsed state.
// A tap on the button laid over the header reaches toggleButtonTap, which flips the collapsed flag
// and calls toggle to bring the icon and the body in line with it. Create instances through make,
// since a bare constructor leaves the view pointers null.
std::shared_ptr<Accordion> Accordion::make() {
    auto accordion = std::make_shared<Accordion>();
    auto stack = [](sdk::StackView::Axis axis) {
        auto s = std::make_shared<sdk::StackView>();
        s->axis = axis;
        return s;
    };
    accordion->contentStackView = stack(sdk::StackView::Axis::vertical);
    accordion->contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    accordion->headerStackView = stack(sdk::StackView::Axis::vertical);
    accordion->headerContentStackView = stack(sdk::StackView::Axis::horizontal);
    accordion->headerContentStackView->distribution = sdk::StackView::Distribution::fillProportionally;
    accordion->headerContentStackView->setBackgroundColor(VizDS::VizColors::surface());
    accordion->headerContentStackView->isLayoutMarginsRelativeArrangement = true;
    accordion->headerContentStackView->layoutMargins = sdk::EdgeInsets{12, 16, 12, 16};
    accordion->titleLabel = std::make_shared<sdk::Label>();
    accordion->titleLabel->font = VizDS::VizFonts::font(8, 0);
    accordion->titleLabel->textColor = VizDS::VizColors::highEmphasis();
    accordion->toggleButton =
        std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::text, VizDS::ui::VizButton::Height::small, Dialog::buttonTheme, 0);
    accordion->toggleButton->translatesAutoresizingMaskIntoConstraints = false;
    // The accordion owns the button and the button owns this action, so a strong capture would
    // form a cycle and neither would be freed.
    std::weak_ptr<sdk::View> weak = accordion;
    accordion->toggleButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = std::static_pointer_cast<Accordion>(weak.lock())) self->toggleButtonTap();
        },
        sdk::ControlEvent::touchUpInside);
    accordion->icon = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style{}, 0);
    accordion->icon->configure(VizDSIcons::getIcon(expandedIcon));
    // The icon only shows the state; taps are handled by toggleButton, which covers the header's
    // width.
    accordion->icon->isUserInteractionEnabled = false;
    accordion->headerSeparator = std::make_shared<sdk::View>();
    accordion->headerSeparator->setBackgroundColor(VizDS::VizColors::lowEmphasis());
    accordion->headerSeparator->translatesAutoresizingMaskIntoConstraints = false;
    accordion->bodyStackView = stack(sdk::StackView::Axis::vertical);
    // Runs last because it uses the views created above, and outside the constructor because
    // toggle needs weak_from_this, which works only once a shared_ptr owns the object.
    accordion->setupViews();
    return accordion;
}

void Accordion::setupViews() {
    addSubview(contentStackView);
    addSubview(toggleButton);
    contentStackView->addArrangedSubview(headerStackView);
    headerStackView->addArrangedSubview(headerContentStackView);
    headerStackView->addArrangedSubview(headerSeparator);
    headerContentStackView->addArrangedSubview(titleLabel);
    headerContentStackView->addArrangedSubview(icon);
    contentStackView->addArrangedSubview(bodyStackView);
    sdk::Constraint::activate({
        contentStackView->topAnchor().constraintEqualTo(topAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(rightAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        headerSeparator->heightAnchor().constraintEqualToConstant(1),
        toggleButton->leftAnchor().constraintEqualTo(headerStackView->leftAnchor()),
        toggleButton->rightAnchor().constraintEqualTo(headerStackView->rightAnchor()),
        toggleButton->centerYAnchor().constraintEqualTo(headerStackView->centerYAnchor()),
    });
    // Does not flip anything: it applies the starting value of collapsed, so a new accordion
    // begins with its body hidden.
    toggle();
}

void Accordion::updateTitle() {
    // Title "Brand" with amount 3 reads "Brand (3)"; with 0 or a negative amount it is just
    // "Brand". Changing either field shows only after this call.
    titleLabel->setText(amount < 1 ? title : title + " (" + std::to_string(amount) + ")");
}

void Accordion::setBody(std::shared_ptr<sdk::View> body) {
    // Iterates over a copy of the list, because removing a view can change the stack's own list.
    const auto arranged = bodyStackView->arrangedSubviews();
    for (const auto& view : arranged) view->removeFromSuperview();
    bodyStackView->addArrangedSubview(std::move(body));
}

// Applies the current flag without changing it. The flag is captured by value, so two quick taps
// queue two blocks that each apply their own state in order, and the last one agrees with the
// icon. The weak capture lets the accordion go away before the block runs.
void Accordion::toggle() {
    std::weak_ptr<sdk::View> weak = weak_from_this();
    const bool isCollapsed = collapsed;
    sdk::DispatchQueue::main().async([weak, isCollapsed] {
        auto self = std::static_pointer_cast<Accordion>(weak.lock());
        if (!self) return;
        sdk::View::animate(0.2, [self, isCollapsed] {
            self->bodyStackView->setHidden(isCollapsed);
            self->bodyStackView->setAlpha(isCollapsed ? 0 : 1);
        });
    });
    icon->configure(VizDSIcons::getIcon(collapsed ? collapsedIcon : expandedIcon));
}

void Accordion::toggleButtonTap() {
    collapsed = !collapsed;
    toggle();
}

}  // namespace VizShowcase
