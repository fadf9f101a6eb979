// GenericEmptyView.cpp — the empty view's hierarchy and constraints.
#include "Views/GenericEmptyView.h"

#include <sdk/ui/Constraints.h>

#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/Localization.h"
#include "Foundation/ShowcaseImages.h"

namespace VizShowcase {

namespace GenericStateViews {

// Builds a centred placeholder of an optional picture, a title and a description. The free
// functions return styled stacks and labels not yet attached to anything; the factory fills them
// with content, setupViews nests them (outer stack, inner column, then the picture's wrapper and
// the label column), and pin ties the outer stack to the view. Nesting has to come before pinning,
// and showImage must be set before nesting, which reads it once.
std::shared_ptr<sdk::StackView> contentStack() {
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::horizontal;
    stack->alignment = sdk::StackView::Alignment::center;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    return stack;
}

std::shared_ptr<sdk::StackView> innerStack() {
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = 20;
    stack->alignment = sdk::StackView::Alignment::center;
    stack->distribution = sdk::StackView::Distribution::fill;
    stack->isLayoutMarginsRelativeArrangement = true;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    return stack;
}

// The insets belong to this wrapper, not to the image view, so they are there whether or not a
// picture is put inside.
std::shared_ptr<sdk::StackView> imageStack() {
    auto stack = std::make_shared<sdk::StackView>();
    stack->isLayoutMarginsRelativeArrangement = true;
    stack->layoutMargins = sdk::EdgeInsets{20, 0, 8, 0};
    return stack;
}

std::shared_ptr<sdk::StackView> labelStack() {
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = 8;
    return stack;
}

// Zero lines means no limit, so a long title wraps instead of being cut off.
std::shared_ptr<sdk::Label> titleLabel(const std::string& identifier) {
    auto label = std::make_shared<sdk::Label>();
    label->font = VizDS::VizFonts::font(8, 1);
    label->textColor = VizDS::VizColors::highEmphasis();
    label->numberOfLines = 0;
    label->textAlignment = sdk::TextAlignment::center;
    label->accessibilityIdentifier = identifier;
    return label;
}

std::shared_ptr<sdk::Label> descriptionLabel(const std::string& identifier) {
    auto label = std::make_shared<sdk::Label>();
    label->font = VizDS::VizFonts::font(9, 0);
    label->textColor = VizDS::VizColors::mediumEmphasis();
    label->numberOfLines = 0;
    label->textAlignment = sdk::TextAlignment::center;
    label->accessibilityIdentifier = identifier;
    return label;
}

// Expects content inside view and inner inside content already. The inner stack is tied at left
// and right only, which gives the centred labels the full width; its height follows its content,
// and the outer stack's centre alignment places it. Content 200 high in a view of 500 thus runs
// from 150 to 350.
void pin(sdk::View& view, const std::shared_ptr<sdk::StackView>& content, const std::shared_ptr<sdk::StackView>& inner) {
    sdk::Constraint::activate({
        content->topAnchor().constraintEqualTo(view.topAnchor()),
        content->bottomAnchor().constraintEqualTo(view.bottomAnchor()),
        content->leftAnchor().constraintEqualTo(view.leftAnchor()),
        content->rightAnchor().constraintEqualTo(view.rightAnchor()),
        inner->leftAnchor().constraintEqualTo(content->leftAnchor()),
        inner->rightAnchor().constraintEqualTo(content->rightAnchor()),
    });
}

}  // namespace GenericStateViews

// The defaults depend on the argument being absent, not on its being empty: no title gives the
// localized one, while an empty string is kept and leaves the title blank. The description has no
// default. The image is configured even when showImage is false; it is then just never attached.
std::shared_ptr<GenericEmptyView> GenericEmptyView::make(std::optional<sdk::Image> image, std::optional<std::string> title,
                                                         std::string description, bool showImage) {
    auto view = std::make_shared<GenericEmptyView>();
    // Changing showImage after make has no effect, because only setupViews looks at it.
    view->showImage = showImage;
    view->contentStackView = GenericStateViews::contentStack();
    view->emptyStackView = GenericStateViews::innerStack();
    view->emptyImageStackView = GenericStateViews::imageStack();
    view->emptyImageView = std::make_shared<VizDS::ui::VizImage>();
    view->emptyImageView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::emptyImageView);
    view->emptyImageView->configureRounded(true);
    view->emptyImageView->configureImage(image ? *image : ShowcaseImages::named(ShowcaseImages::search));
    view->emptyLabelStackView = GenericStateViews::labelStack();
    view->emptyTitleLabel = GenericStateViews::titleLabel(std::string(AccessibilityIdentifiers::emptyTitleLabel));
    view->emptyTitleLabel->setText(title ? *title : localizedShowcase("emptyTitleLabel"));
    view->emptyDescriptionLabel = GenericStateViews::descriptionLabel("emptyDescriptionLabel");
    view->emptyDescriptionLabel->setText(description);
    view->setupViews();
    view->setupConstraints();
    return view;
}

void GenericEmptyView::setupViews() {
    setBackgroundColor(sdk::Color::clear());
    addSubview(contentStackView);
    contentStackView->addArrangedSubview(emptyStackView);
    // Only the picture is left out; its wrapper is still added below, so the inner column has two
    // arranged views in either case.
    if (showImage) emptyImageStackView->addArrangedSubview(emptyImageView);
    emptyLabelStackView->addArrangedSubview(emptyTitleLabel);
    emptyLabelStackView->addArrangedSubview(emptyDescriptionLabel);
    emptyStackView->addArrangedSubview(emptyImageStackView);
    emptyStackView->addArrangedSubview(emptyLabelStackView);
    // The identifier goes on the whole view; the inner stack held in emptyStackView gets none.
    accessibilityIdentifier = std::string(AccessibilityIdentifiers::emptyStackView);
}

void GenericEmptyView::setupConstraints() { GenericStateViews::pin(*this, contentStackView, emptyStackView); }

}  // namespace VizShowcase
