// ViewKit.cpp — the try-again view, the scroll wrapper and the push wrapper.
#include "ViewKit.h"

#include <sdk/ui/Navigation.h>

#include "Dialog.h"

namespace Tabulo {

// Only stores its collaborators; the subviews are made on demand and placed when the view enters a
// superview. The factory, colors, spacing and sizing are dereferenced then and must not be null,
// while didTapButton may be empty.
TryAgainView::TryAgainView(std::shared_ptr<const ButtonCreating> buttonFactory, std::shared_ptr<const Coloring> colors,
                           std::shared_ptr<const Spacing> spacing, std::shared_ptr<const Sizing> sizing,
                           TryAgainPresenter presenter, std::function<void()> didTapButton)
    : sdk::View(sdk::Rect{}), buttonFactory_(std::move(buttonFactory)), colors_(std::move(colors)),
      spacing_(std::move(spacing)), sizing_(std::move(sizing)), presenter_(std::move(presenter)),
      didTapButton_(std::move(didTapButton)) {}

// Made on first use and then kept. The icon's name doubles as its accessibility identifier, so
// renaming the image also changes what a UI test would look up.
const std::shared_ptr<sdk::ImageView>& TryAgainView::iconView() {
    if (!iconView_) {
        iconView_ = std::make_shared<sdk::ImageView>(bundleImage(presenter_.iconName));
        iconView_->accessibilityIdentifier = presenter_.iconName;
    }
    return iconView_;
}

const std::shared_ptr<sdk::Label>& TryAgainView::label() {
    if (!label_) {
        label_ = std::make_shared<sdk::Label>();
        label_->numberOfLines = 0;
        label_->setText(presenter_.messageText);
        label_->textAlignment = sdk::TextAlignment::center;
        label_->font = VizDS::VizFonts::font(4, 0);
        label_->textColor = colors_->highEmphasis();
    }
    return label_;
}

// The action is attached inside the creation branch, so repeated calls return the same button and
// one tap runs the callback once.
const std::shared_ptr<VizDS::VizButtonView>& TryAgainView::submitButton() {
    if (!submitButton_) {
        submitButton_ = buttonFactory_->createButton(presenter_.buttonText, presenter_.buttonAccessibilityText);
        // The view owns the button and the button keeps the action, so a strong capture would form
        // a cycle and neither would be freed. shared_from_this also requires the view to be held
        // by a shared_ptr already.
        std::weak_ptr<TryAgainView> weak = std::static_pointer_cast<TryAgainView>(shared_from_this());
        submitButton_->addAction([weak](sdk::Control&) {
            // Locking keeps the view alive while the callback runs, even if the callback drops the
            // last other reference. The second test matters because calling an empty std::function
            // throws.
            if (auto self = weak.lock(); self && self->didTapButton_) self->didTapButton_();
        }, sdk::ControlEvent::touchUpInside);
    }
    return submitButton_;
}

void TryAgainView::didMoveToSuperview() {
    sdk::View::didMoveToSuperview();
    // This hook also runs on removal, when there is no superview. The flag keeps a view that is
    // removed and added again from repeating its constraints.
    if (!superview() || laidOut_) return;
    laidOut_ = true;
    setBackgroundColor(colors_->background());
    // The icon must come before the label, which reads the iconView_ field directly.
    addIconView();
    addLabel();
    addSubmitButton();
}

// Sets no vertical position; the label's top constraint supplies it.
void TryAgainView::addIconView() {
    auto icon = iconView();
    addSubview(icon);
    icon->translatesAutoresizingMaskIntoConstraints = false;
    activate({icon->centerXAnchor().constraintEqualTo(centerXAnchor()),
              icon->widthAnchor().constraintEqualToConstant(sizing_->large()),
              icon->heightAnchor().constraintEqualToConstant(sizing_->large())});
}

void TryAgainView::addLabel() {
    auto l = label();
    addSubview(l);
    l->translatesAutoresizingMaskIntoConstraints = false;
    // The message is centred vertically and the icon rides just above it, so a longer message
    // pushes the icon up.
    activate({l->centerYAnchor().constraintEqualTo(centerYAnchor()),
              l->topAnchor().constraintEqualTo(iconView_->bottomAnchor(), spacing_->tiny()),
              l->leadingAnchor().constraintEqualTo(leadingAnchor(), spacing_->semi()),
              l->trailingAnchor().constraintEqualTo(trailingAnchor(), -spacing_->semi())});
}

void TryAgainView::addSubmitButton() {
    auto b = submitButton();
    addSubview(b);
    b->translatesAutoresizingMaskIntoConstraints = false;
    activate({b->leadingAnchor().constraintEqualTo(leadingAnchor(), spacing_->small()),
              b->trailingAnchor().constraintEqualTo(trailingAnchor(), -spacing_->small()),
              b->heightAnchor().constraintEqualToConstant(sizing_->semiX()),
              b->bottomAnchor().constraintEqualTo(bottomAnchor(), -spacing_->standard())});
}

std::shared_ptr<TryAgainView> TryAgainFactory::make(TryAgainPresenter presenter, std::function<void()> didTapButton) const {
    return std::make_shared<TryAgainView>(std::make_shared<ButtonFactory>(), std::make_shared<Colors>(),
                                          std::make_shared<Spacer>(), std::make_shared<Sizer>(), std::move(presenter),
                                          std::move(didTapButton));
}

// The scroll view must be in place first, because the content's width is tied to the outer view
// and the two need a common ancestor.
std::shared_ptr<ScrollableView> ScrollableView::make(const std::shared_ptr<sdk::View>& contentView) {
    auto view = std::make_shared<ScrollableView>();
    view->addScrollView();
    view->setContentView(contentView);
    return view;
}

const std::shared_ptr<sdk::ScrollView>& ScrollableView::scrollView() {
    if (!scrollView_) scrollView_ = std::make_shared<sdk::ScrollView>(sdk::Rect{});
    return scrollView_;
}

void ScrollableView::addScrollView() {
    auto scroll = scrollView();
    addSubview(scroll);
    scroll->translatesAutoresizingMaskIntoConstraints = false;
    auto margins = layoutMarginsGuide();
    // Top and bottom follow the layout margins while the sides run to the full width.
    activate({scroll->leadingAnchor().constraintEqualTo(leadingAnchor()),
              scroll->topAnchor().constraintEqualTo(margins->topAnchor()),
              scroll->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
              scroll->widthAnchor().constraintEqualTo(widthAnchor())});
}

void ScrollableView::setContentView(const std::shared_ptr<sdk::View>& contentView) {
    // Taking the content's background keeps the margins above and below the scroll view in the
    // same color.
    setBackgroundColor(contentView->backgroundColor());
    auto scroll = scrollView();
    scroll->addSubview(contentView);
    contentView->translatesAutoresizingMaskIntoConstraints = false;
    // Equal widths rule out sideways scrolling. The minimum height stretches short content: in a
    // scroll view 600 high, content of 400 becomes 600, while content of 900 keeps its height and
    // scrolls.
    activate({contentView->widthAnchor().constraintEqualTo(widthAnchor()),
              contentView->topAnchor().constraintEqualTo(scroll->topAnchor()),
              contentView->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
              contentView->bottomAnchor().constraintEqualTo(scroll->bottomAnchor()),
              contentView->heightAnchor().constraintGreaterThanOrEqualTo(scroll->heightAnchor())});
}

// Does nothing when the origin is gone or has no navigation controller; the caller gets no signal.
void ViewControllerWrapper::push(const std::shared_ptr<sdk::ViewController>& viewController) const {
    auto origin = originViewController.lock();
    if (!origin) return;
    if (auto navigation = origin->navigationController()) navigation->pushViewController(viewController, true);
}

// Compares the origins by identity. Two expired wrappers are equal, and an expired one never
// equals a live one.
bool ViewControllerWrapper::operator==(const ViewControllerWrapper& other) const {
    auto a = originViewController.lock();
    auto b = other.originViewController.lock();
    if (!a && !b) return true;
    return a && b && a == b;
}

}  // namespace Tabulo
