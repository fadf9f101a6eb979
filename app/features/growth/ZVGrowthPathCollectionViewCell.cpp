// ZVGrowthPathCollectionViewCell.cpp — the carousel card's views, filling and reuse.
#include "features/growth/ZVGrowthPathCollectionViewCell.h"

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Draws one card of the level carousel and refills it as cells are recycled. The owner sets
// viewModel and then calls configure, which writes the texts, padlock and gradient and leaves the
// bullets to buildBenefitsList; layoutSubviews then places everything by hand. ensureBuilt makes
// the views on first need, so configure, layoutSubviews and resetContent each call it before
// touching a view. A recycled cell passes through resetContent, which drops the old gradient and
// benefits list before the next fill.
ZVGrowthPathCollectionViewCell::ZVGrowthPathCollectionViewCell(std::string id) : sdk::CollectionViewCell(std::move(id)) {}

// The card's views are made once the cell is owned, since the content view needs its owner.
void ZVGrowthPathCollectionViewCell::ensureBuilt() {
    // The first view made doubles as the built flag, so repeated calls cannot add a second set of
    // views.
    if (contentViewShadowCell) return;
    auto content = contentView();
    contentViewShadowCell = std::make_shared<sdk::View>();
    contentViewShadowCell->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*contentViewShadowCell, 5);
    content->addSubview(contentViewShadowCell);
    contentViewCell = std::make_shared<sdk::View>();
    contentViewCell->setBackgroundColor(sdk::Color::whiteColor());
    Zadovov::setCornerRadius(*contentViewCell, 5);
    contentViewShadowCell->addSubview(contentViewCell);
    viewGradient = std::make_shared<sdk::View>();
    contentViewCell->addSubview(viewGradient);
    labelLevel = std::make_shared<sdk::Label>();
    labelLevel->font = sdk::Font::boldSystemFont(20);
    labelLevel->textColor = sdk::Color::whiteColor();
    viewGradient->addSubview(labelLevel);
    labelStatus = std::make_shared<sdk::Label>();
    labelStatus->font = sdk::Font::systemFont(13, sdk::Font::Weight::medium);
    labelStatus->textColor = sdk::Color::whiteColor();
    viewGradient->addSubview(labelStatus);
    imageViewPadLock = std::make_shared<sdk::ImageView>();
    viewGradient->addSubview(imageViewPadLock);
    contentBenefitsLabels = std::make_shared<sdk::View>();
    contentViewCell->addSubview(contentBenefitsLabels);
}

void ZVGrowthPathCollectionViewCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    resetContent();
}

void ZVGrowthPathCollectionViewCell::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    ensureBuilt();
    const auto b = contentView()->bounds();
    contentViewShadowCell->setFrame(sdk::Rect(0, 4, b.width(), std::max(0.0, b.height() - 8)));
    const auto card = contentViewShadowCell->bounds();
    contentViewCell->setFrame(card);
    viewGradient->setFrame(sdk::Rect(0, 0, card.width(), 76));
    // The labels end 44 points from the right edge and the padlock starts 38 from it, so a long
    // title stops 6 points short of the icon.
    labelLevel->setFrame(sdk::Rect(16, 14, card.width() - 60, 26));
    labelStatus->setFrame(sdk::Rect(16, 44, card.width() - 60, 18));
    imageViewPadLock->setFrame(sdk::Rect(card.width() - 38, 26, 22, 22));
    contentBenefitsLabels->setFrame(sdk::Rect(12, 88, card.width() - 24, std::max(0.0, card.height() - 96)));
    if (benefits_) {
        const auto width = contentBenefitsLabels->bounds().width();
        double y = 0;
        // Rows are placed by hand at a step of benefitHeight plus spacing: three benefits start at
        // 0, 25 and 50 and leave y at 75.
        for (const auto& view : benefits_->arrangedSubviews()) {
            view->setFrame(sdk::Rect(0, y, width, benefitHeight));
            y += benefitHeight + benefits_->spacing;
        }
        // The step after the last row is taken off again, so three rows give 75 - 5 = 70. With no
        // rows y is 0 and the clamp keeps the height from becoming -5.
        benefits_->setFrame(sdk::Rect(0, 0, width, std::max(0.0, y - benefits_->spacing)));
    }
}

void ZVGrowthPathCollectionViewCell::resetContent() {
    ensureBuilt();
    if (gradient(*viewGradient)) removeGradient(*viewGradient);
    viewGradient->setBackgroundColor(std::nullopt);
    labelLevel->setText("");
    labelStatus->setText("");
    imageViewPadLock->setImage(std::nullopt);
    // The stack sits inside this container, so removing the subviews takes the old bullets off the
    // card; resetting benefits_ then keeps layoutSubviews from placing them.
    for (const auto& view : contentBenefitsLabels->subviews()) view->removeFromSuperview();
    benefits_.reset();
}

void ZVGrowthPathCollectionViewCell::configure() {
    ensureBuilt();
    if (!viewModel) return;
    labelLevel->setText(viewModel->levelTitle());
    labelLevel->adjustsFontSizeToFitWidth = true;
    labelLevel->minimumScaleFactor = 0.8;
    labelStatus->setText(viewModel->statusText());
    imageViewPadLock->setHidden(viewModel->isCurrentLevel());
    imageViewPadLock->setImageNamed(std::string(padlockImageName));
    // The gradient covers the level's dark colour, which shows where no gradient is drawn.
    viewGradient->setBackgroundColor(levelDarkColor(viewModel->levelType()));
    setGradient(*viewGradient, levelGradient(viewModel->levelType()));
    buildBenefitsList();
    // The new labels need frames, and the container may have had no width yet when they were made;
    // the next layout pass sets both.
    setNeedsLayout();
}

// Adds a fresh stack without removing an earlier one, so a card that is filled again has to go
// through resetContent first.
void ZVGrowthPathCollectionViewCell::buildBenefitsList() {
    benefits_ = std::make_shared<sdk::StackView>();
    benefits_->axis = sdk::StackView::Axis::vertical;
    benefits_->distribution = sdk::StackView::Distribution::equalSpacing;
    benefits_->alignment = sdk::StackView::Alignment::center;
    benefits_->spacing = 5;
    contentBenefitsLabels->addSubview(benefits_);
    // Without benefits the empty stack stays in place, so benefitLabels returns an empty list.
    if (!viewModel || !viewModel->level.benefits) return;
    const auto width = contentBenefitsLabels->bounds().width();
    for (const auto& benefit : *viewModel->level.benefits) {
        auto label = std::make_shared<sdk::Label>(sdk::Rect(0, 0, width, benefitHeight));
        label->font = sdk::Font::systemFont(15);
        label->textColor = sdk::Color::hex("#333333");
        label->setText("\u2022 " + benefit);
        benefits_->addArrangedSubview(label);
    }
}

std::vector<std::shared_ptr<sdk::Label>> ZVGrowthPathCollectionViewCell::benefitLabels() const {
    std::vector<std::shared_ptr<sdk::Label>> labels;
    if (!benefits_) return labels;
    for (const auto& view : benefits_->arrangedSubviews())
        if (auto label = std::dynamic_pointer_cast<sdk::Label>(view)) labels.push_back(label);
    return labels;
}

}  // namespace Zadovov
