// ProgressiveDiscountHelpView.cpp — the help card's parts, built on first use.
#include "Views/ProgressiveDiscountHelpView.h"

#include <sdk/ui/Constraints.h>

namespace VizShowcase {

// Builds a text card whose parts are created by their getters on first call and then reused. A
// caller can therefore fill titleLabel() and contentLabel() before setupLayout() runs, since the
// layout picks up those same objects. setupLayout() nests root stack, card, inner stack and labels
// once, guarded by laidOut_, and then has setupConstraints() tie them together.
std::shared_ptr<sdk::StackView> ProgressiveDiscountHelpView::rootStackView() {
    if (!rootStackView_) {
        rootStackView_ = std::make_shared<sdk::StackView>();
        rootStackView_->axis = sdk::StackView::Axis::vertical;
        rootStackView_->distribution = sdk::StackView::Distribution::fill;
        rootStackView_->isLayoutMarginsRelativeArrangement = true;
        // These margins set the card in from the view's edges, apart from the 16 that
        // setupConstraints() leaves inside the card. A view 360 wide gives a card of 328 and a
        // text column of 296.
        rootStackView_->layoutMargins = sdk::EdgeInsets{16, 16, 16, 16};
        // The stack is positioned by the edge constraints in setupConstraints(), so constraints
        // derived from its frame must not compete with them.
        rootStackView_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return rootStackView_;
}

std::shared_ptr<VizDS::ui::VizCard> ProgressiveDiscountHelpView::contentCard() {
    if (!contentCard_) {
        contentCard_ = std::make_shared<VizDS::ui::VizCard>();
        contentCard_->configureElevation(1);
        contentCard_->configureBorderRadius(VizDS::VizBorderRadius::medium);
    }
    return contentCard_;
}

std::shared_ptr<sdk::StackView> ProgressiveDiscountHelpView::contentStackView() {
    if (!contentStackView_) {
        contentStackView_ = std::make_shared<sdk::StackView>();
        contentStackView_->axis = sdk::StackView::Axis::vertical;
        contentStackView_->distribution = sdk::StackView::Distribution::fill;
        contentStackView_->spacing = 16;
        contentStackView_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return contentStackView_;
}

std::shared_ptr<sdk::Label> ProgressiveDiscountHelpView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<sdk::Label>();
        // Zero means no limit on lines, so a long title wraps and the card grows with it.
        titleLabel_->numberOfLines = 0;
        titleLabel_->font = VizDS::VizFonts::font(6, 2);
        titleLabel_->textColor = VizDS::VizColors::highEmphasis();
    }
    return titleLabel_;
}

std::shared_ptr<sdk::Label> ProgressiveDiscountHelpView::contentLabel() {
    if (!contentLabel_) {
        contentLabel_ = std::make_shared<sdk::Label>();
        contentLabel_->numberOfLines = 0;
        contentLabel_->font = VizDS::VizFonts::font(8, 0);
        contentLabel_->textColor = VizDS::VizColors::highEmphasis();
    }
    return contentLabel_;
}

void ProgressiveDiscountHelpView::setupLayout() {
    // Text changed since the last call sits in the same labels, so a new layout pass is enough.
    if (laidOut_) return setNeedsLayout();
    laidOut_ = true;
    addSubview(rootStackView());
    rootStackView()->addArrangedSubview(contentCard());
    // The empty view takes the height left under the card, so the card is not stretched to fill
    // the root stack. It is created inline rather than by a getter, so running this line twice
    // would add a second spacer.
    rootStackView()->addArrangedSubview(std::make_shared<sdk::View>());
    contentCard()->addSubview(contentStackView());
    contentStackView()->addArrangedSubview(titleLabel());
    contentStackView()->addArrangedSubview(contentLabel());
    // Constraints come last because they link views to their parents, and both ends must already
    // be in one hierarchy when they are activated.
    setupConstraints();
}

void ProgressiveDiscountHelpView::setupConstraints() {
    // The root stack fills the view, and the inner stack sits 16 inside the card. The right and
    // bottom constants are negative because those edges must lie before the card's own. Pinning
    // all four sides lets the height of the text determine the height of the card.
    sdk::Constraint::activate({
        rootStackView()->topAnchor().constraintEqualTo(topAnchor()),
        rootStackView()->leftAnchor().constraintEqualTo(leftAnchor()),
        rootStackView()->rightAnchor().constraintEqualTo(rightAnchor()),
        rootStackView()->bottomAnchor().constraintEqualTo(bottomAnchor()),
        contentStackView()->topAnchor().constraintEqualTo(contentCard()->topAnchor(), 16),
        contentStackView()->leftAnchor().constraintEqualTo(contentCard()->leftAnchor(), 16),
        contentStackView()->rightAnchor().constraintEqualTo(contentCard()->rightAnchor(), -16),
        contentStackView()->bottomAnchor().constraintEqualTo(contentCard()->bottomAnchor(), -16),
    });
}

}  // namespace VizShowcase
