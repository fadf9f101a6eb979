// CardSkeletonView.cpp — the card placeholder's blocks and constraints.
#include "Views/CardSkeletonView.h"

#include <VizDS/VizDS.h>
#include <sdk/ui/Constraints.h>

#include "Foundation/Shimmer.h"

namespace VizShowcase {
namespace zv_card_skeleton_view {
namespace {

std::shared_ptr<sdk::View> block() {
    auto view = std::make_shared<sdk::View>();
    view->translatesAutoresizingMaskIntoConstraints = false;
    // Grey before the shimmer covers it.
    view->setBackgroundColor(VizDS::VizColors::lowEmphasis());
    Shimmer::setShimmerPlaceholder(*view, true);
    return view;
}

}  // namespace
}  // namespace zv_card_skeleton_view

// make constructs a CardSkeletonView itself, so a subclass that overrides setupViews or
// setupConstraints needs its own factory to have the overrides run. Both steps dereference the
// members, so every part must be assigned before they are called.
std::shared_ptr<CardSkeletonView> CardSkeletonView::make(sdk::Rect frame) {
    auto view = std::make_shared<CardSkeletonView>();
    view->setFrame(frame);
    view->contentStackView = std::make_shared<sdk::StackView>();
    view->contentStackView->axis = sdk::StackView::Axis::horizontal;
    // Leading means top in a horizontal row. The text column is only 60 high (four bars of 9 and
    // three gaps of 8) and keeps that height beside the 122-high image block.
    view->contentStackView->alignment = sdk::StackView::Alignment::leading;
    view->contentStackView->spacing = 16;
    // Without this flag the stack would ignore the layoutMargins set next.
    view->contentStackView->isLayoutMarginsRelativeArrangement = true;
    view->contentStackView->layoutMargins = sdk::EdgeInsets{8, 8, 8, 8};
    view->contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    view->imageSkeletonView = zv_card_skeleton_view::block();
    view->textSkeletonStackView = std::make_shared<sdk::StackView>();
    view->textSkeletonStackView->axis = sdk::StackView::Axis::vertical;
    view->textSkeletonStackView->distribution = sdk::StackView::Distribution::fill;
    view->textSkeletonStackView->spacing = 8;
    view->textSkeletonStackView->translatesAutoresizingMaskIntoConstraints = false;
    view->titleSkeletonView = zv_card_skeleton_view::block();
    view->descriptionSkeleton1View = zv_card_skeleton_view::block();
    view->descriptionSkeleton2View = zv_card_skeleton_view::block();
    view->descriptionSkeleton3View = zv_card_skeleton_view::block();
    view->setupViews();
    view->setupConstraints();
    return view;
}

// The order of the calls is the order on screen: image before text in the row, title above the
// three description bars in the column.
void CardSkeletonView::setupViews() {
    addSubview(contentStackView);
    contentStackView->addArrangedSubview(imageSkeletonView);
    contentStackView->addArrangedSubview(textSkeletonStackView);
    textSkeletonStackView->addArrangedSubview(titleSkeletonView);
    textSkeletonStackView->addArrangedSubview(descriptionSkeleton1View);
    textSkeletonStackView->addArrangedSubview(descriptionSkeleton2View);
    textSkeletonStackView->addArrangedSubview(descriptionSkeleton3View);
}

// The row is pinned to all four edges, so the image block asks for a card height of 122 + 8 + 8 =
// 138. In a card 375 wide the text column starts at 8 + 113 + 16 = 137 and ends at 367. The first
// description bar's -8 meets that same edge and can stay required; the title's -50 would end at
// 325 and conflicts with the stretch, hence the lower priority.
void CardSkeletonView::setupConstraints() {
    // The bars stretch to the column's width: the shorter insets give way (priority below required).
    auto shorter = [](std::shared_ptr<sdk::Constraint> c) {
        // Lowered before activation, so the constraint is never active as a required one.
        c->priority = 750;
        return c;
    };
    sdk::Constraint::activate({
        contentStackView->topAnchor().constraintEqualTo(topAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(rightAnchor()),
        shorter(titleSkeletonView->rightAnchor().constraintEqualTo(contentStackView->rightAnchor(), -50)),
        titleSkeletonView->heightAnchor().constraintEqualToConstant(9),
        descriptionSkeleton1View->rightAnchor().constraintEqualTo(contentStackView->rightAnchor(), -8),
        descriptionSkeleton1View->heightAnchor().constraintEqualToConstant(9),
        shorter(descriptionSkeleton2View->rightAnchor().constraintEqualTo(contentStackView->rightAnchor(), -70)),
        descriptionSkeleton2View->heightAnchor().constraintEqualToConstant(9),
        shorter(descriptionSkeleton3View->rightAnchor().constraintEqualTo(contentStackView->rightAnchor(), -70)),
        descriptionSkeleton3View->heightAnchor().constraintEqualToConstant(9),
        imageSkeletonView->widthAnchor().constraintEqualToConstant(113),
        imageSkeletonView->heightAnchor().constraintEqualToConstant(122),
    });
}

}  // namespace VizShowcase
