// ZVTermsBaseViewController.cpp — the legal text screen's views, constraints and fades.
#include "features/profile/terms/ZVTermsBaseViewController.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Constraints.h>

#include "features/profile/ZVProfileText.h"
#include "platform/uikit/ColorExtensions.h"

namespace Zadovov::profile {
namespace zv_terms_base_view_controller {
namespace {

// Builds the legal text screen and keeps its two edge fades in step with scrolling. Views and
// layers are created on first use by their accessors, so viewDidLoad can add, constrain and wire
// them in turn; the gradient layers get their size later, in the layout pass. Scroll callbacks
// then show or hide the fade views through the main queue. The screen ends its loading state in
// showDocument, or leaves through closeWithoutAcceptance.
std::shared_ptr<sdk::GradientLayer> fade(sdk::Point start, sdk::Point end, double from) {
    auto layer = sdk::GradientLayer::make();
    layer->colors = {sdk::Color{1, 1, 1, 0}, sdk::Color{1, 1, 1, 1}};
    layer->startPoint = start;
    layer->endPoint = end;
    layer->locations = {from, 1.0};
    return layer;
}

}  // namespace
}  // namespace zv_terms_base_view_controller

// The loading view is made here and not on first use, because loadingView() is const and just
// hands out the member.
ZVTermsBaseViewController::ZVTermsBaseViewController() : loadingView_(LoadingView::make()) {}

const std::shared_ptr<sdk::GradientLayer>& ZVTermsBaseViewController::topGradientLayer() {
    // Runs from the bottom edge up to the top one and stays clear for the first 0.9 of the way. On
    // a text 500 points high, only the top 50 points turn from clear to white.
    if (!topGradientLayer_) topGradientLayer_ = zv_terms_base_view_controller::fade({0, 1}, {0, 0}, 0.9);
    return topGradientLayer_;
}

const std::shared_ptr<sdk::GradientLayer>& ZVTermsBaseViewController::bottomGradientLayer() {
    // Runs downwards and stays clear for 0.8 of the height: on a text 500 points high the white
    // grows from 400 to 500.
    if (!bottomGradientLayer_) bottomGradientLayer_ = zv_terms_base_view_controller::fade({0, 0}, {0, 1}, 0.8);
    return bottomGradientLayer_;
}

const std::shared_ptr<sdk::Label>& ZVTermsBaseViewController::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = sdk::View::make<sdk::Label>();
        // Without this, constraints derived from the view's initial frame would conflict with
        // those of setupConstraints. The other views made here need it too.
        titleLabel_->translatesAutoresizingMaskIntoConstraints = false;
        titleLabel_->accessibilityIdentifier = std::string(titleIdentifier);
        titleLabel_->textAlignment = sdk::TextAlignment::center;
        // Zero lifts the line limit, so a long title wraps and pushes the text view down.
        titleLabel_->numberOfLines = 0;
        titleLabel_->lineBreakMode = sdk::LineBreakMode::byTruncatingTail;
        titleLabel_->font = sdk::Font::namedOrSystem(titleFontName, 20, sdk::Font::Weight::bold);
        titleLabel_->textColor = colorFromHex("#333333");
    }
    return titleLabel_;
}

const std::shared_ptr<sdk::TextView>& ZVTermsBaseViewController::textView() {
    if (!textView_) {
        textView_ = sdk::View::make<sdk::TextView>();
        textView_->translatesAutoresizingMaskIntoConstraints = false;
        textView_->accessibilityIdentifier = std::string(textIdentifier);
        textView_->font = sdk::Font::namedOrSystem(textFontName, 14);
        textView_->textColor = colorFromHex("#333333");
        textView_->textAlignment = sdk::TextAlignment::left;
        textView_->isEditable = false;
    }
    return textView_;
}

const std::shared_ptr<JXButton>& ZVTermsBaseViewController::acceptButton() {
    if (!acceptButton_) {
        acceptButton_ = sdk::View::make<JXButton>();
        acceptButton_->translatesAutoresizingMaskIntoConstraints = false;
        acceptButton_->typeButton = TypeButton::zodod;
        // This button is built in code, and the framework calls awakeFromNib only on objects
        // loaded from a nib, so it is called by hand. The type is set before it; the title and
        // font come after, so they have the last word.
        acceptButton_->awakeFromNib();
        acceptButton_->accessibilityIdentifier = std::string(acceptButtonIdentifier);
        acceptButton_->setTitle(profileText("terms.accept"));
        acceptButton_->titleLabel()->font = sdk::Font::systemFont(18);
    }
    return acceptButton_;
}

const std::shared_ptr<sdk::View>& ZVTermsBaseViewController::topGradientView() {
    if (!topGradientView_) {
        topGradientView_ = sdk::View::make<sdk::View>();
        topGradientView_->translatesAutoresizingMaskIntoConstraints = false;
        // The fade covers the whole text view and lies above it; if it took touches, the text
        // beneath could not be scrolled.
        topGradientView_->isUserInteractionEnabled = false;
        topGradientView_->setClipsToBounds(true);
        topGradientView_->layer()->addSublayer(topGradientLayer());
        // The text opens at its top with nothing above it, so this fade starts hidden while the
        // lower one starts visible.
        topGradientView_->setHidden(true);
    }
    return topGradientView_;
}

const std::shared_ptr<sdk::View>& ZVTermsBaseViewController::bottomGradientView() {
    if (!bottomGradientView_) {
        bottomGradientView_ = sdk::View::make<sdk::View>();
        bottomGradientView_->translatesAutoresizingMaskIntoConstraints = false;
        bottomGradientView_->isUserInteractionEnabled = false;
        bottomGradientView_->setClipsToBounds(true);
        bottomGradientView_->layer()->addSublayer(bottomGradientLayer());
    }
    return bottomGradientView_;
}

// The subviews go in before the constraints, since constraints between views can be activated only
// once they share an ancestor.
void ZVTermsBaseViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->setBackgroundColor(sdk::Color::whiteColor());
    std::weak_ptr<ZVTermsBaseViewController> weak = std::static_pointer_cast<ZVTermsBaseViewController>(shared_from_this());
    textView()->delegate = weak;
    addSubviews();
    setupConstraints();
    // The button belongs to the controller, so its action holds the controller weakly to avoid a
    // cycle. didTapButton is virtual, and the tap reaches the derived screen's version.
    acceptButton()->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->didTapButton();
        },
        sdk::ControlEvent::touchUpInside);
}

void ZVTermsBaseViewController::addSubviews() {
    auto root = view();
    root->addSubview(titleLabel());
    root->addSubview(textView());
    root->addSubview(acceptButton());
    // The fades are added after the text view so that they are drawn over it.
    root->addSubview(bottomGradientView());
    root->addSubview(topGradientView());
}

// Title, text and button form one vertical chain, and the text view takes the height left over.
// With a safe area of 700 points and a title of 24, that is 700 - (20 + 24 + 20) - (10 + 50 + 20)
// = 556.
void ZVTermsBaseViewController::setupConstraints() {
    auto root = view();
    auto safe = root->safeAreaLayoutGuide();
    auto text = textView();
    std::vector<std::shared_ptr<sdk::Constraint>> constraints = {
        titleLabel()->topAnchor().constraintEqualTo(safe->topAnchor(), 20),
        titleLabel()->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
        titleLabel()->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -20),
        text->topAnchor().constraintEqualTo(titleLabel()->bottomAnchor(), 20),
        text->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 5),
        text->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -5),
        text->bottomAnchor().constraintEqualTo(acceptButton()->topAnchor(), -10),
        acceptButton()->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
        acceptButton()->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
        acceptButton()->bottomAnchor().constraintEqualTo(safe->bottomAnchor(), -20),
        acceptButton()->heightAnchor().constraintEqualToConstant(50),
    };
    for (const auto& fadeView : {topGradientView(), bottomGradientView()}) {
        constraints.push_back(fadeView->topAnchor().constraintEqualTo(text->topAnchor()));
        constraints.push_back(fadeView->leadingAnchor().constraintEqualTo(text->leadingAnchor()));
        constraints.push_back(fadeView->trailingAnchor().constraintEqualTo(text->trailingAnchor()));
        constraints.push_back(fadeView->bottomAnchor().constraintEqualTo(text->bottomAnchor()));
    }
    sdk::Constraint::activate(constraints);
}

void ZVTermsBaseViewController::viewWillLayoutSubviews() {
    ZVViewController::viewWillLayoutSubviews();
    const auto zero = sdk::Rect();
    // Constraints size the fade views but not the layers added inside them, so the layers take the
    // text view's bounds here. While those bounds are still zero the frames stay zero, and the
    // next layout pass tries again.
    if (bottomGradientLayer()->frame() == zero && topGradientLayer()->frame() == zero) {
        const auto bounds = textView()->bounds();
        bottomGradientLayer()->setFrame(bounds);
        topGradientLayer()->setFrame(bounds);
    }
}

void ZVTermsBaseViewController::scrollViewDidScroll(sdk::ScrollView& scrollView) {
    const sdk::Point offset = scrollView.contentOffset();
    // Only vertical movement counts; a callback that repeats the same y leaves the fades as they
    // are.
    if (offset.y != lastContentOffset.y) {
        std::weak_ptr<ZVTermsBaseViewController> weak =
            std::static_pointer_cast<ZVTermsBaseViewController>(shared_from_this());
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) {
                self->topGradientView()->setHidden(false);
                self->bottomGradientView()->setHidden(false);
            }
        });
    }
    lastContentOffset = offset;
}

void ZVTermsBaseViewController::scrollViewDidEndDecelerating(sdk::ScrollView& scrollView) {
    const double offsetY = scrollView.contentOffset().y;
    const double frameHeight = textView()->frame().height();
    std::weak_ptr<ZVTermsBaseViewController> weak = std::static_pointer_cast<ZVTermsBaseViewController>(shared_from_this());
    // With content 1500 points high in a frame of 500, resting at 1000 hides the lower fade and
    // resting at 0 the upper one. Hiding goes through the main queue like showing does, so it runs
    // after the show blocks queued by earlier scroll callbacks and is not undone by them.
    if (offsetY == scrollView.contentSize().height - frameHeight) {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->bottomGradientView()->setHidden(true);
        });
    } else if (offsetY == 0) {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->topGradientView()->setHidden(true);
        });
    }
}

void ZVTermsBaseViewController::showDocument(const std::optional<std::string>& title, const std::optional<std::string>& body) {
    titleLabel()->setText(title.value_or(""));
    textView()->setText(body.value_or(""));
    // Comes last, so the text is in place before the loading view goes. A missing title or body is
    // shown as empty text.
    hideLoading();
}

void ZVTermsBaseViewController::closeWithoutAcceptance() {
    // Taken out of the member so that a second call finds nothing to run. The explicit reset is
    // needed because a moved-from std::function is not guaranteed to be empty.
    auto closed = std::move(onClosedWithoutAcceptance);
    onClosedWithoutAcceptance = nullptr;
    dismiss(true, [closed] {
        if (closed) closed();
    });
}

}  // namespace Zadovov::profile
