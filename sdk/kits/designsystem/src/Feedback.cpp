// Feedback.cpp — badge, counter, image, circular indicator and card.
#include <VizDS/Feedback.h>

#include <algorithm>

#include <sdk/ui/Label.h>

namespace VizDS::ui {
namespace zv_feedback {
namespace {

// The counter's value, drawn between its two buttons.
void showValue(sdk::View& counter, std::int64_t value) {
    for (const auto& sub : counter.subviews())
        if (auto label = std::dynamic_pointer_cast<sdk::Label>(sub)) label->setText(std::to_string(value));
}

}  // namespace
}  // namespace zv_feedback

VizBadge::VizBadge(Style style, int color, AvailableTheme theme) : style_(style), color_(color), theme_(theme) {
    record("init(style:" + std::to_string(static_cast<int>(style)) + ",color:" + std::to_string(color) +
           ",theme:" + std::to_string(rawValue(theme)) + ")");
    setBackgroundColor(VizColors::alert());
    layer()->cornerRadius = VizSizes::tiny / 2;
    // A number badge shows once it has something to count.
    setHidden(style == Style::number);
}

std::shared_ptr<VizBadge> VizBadge::make(Style style, int color, AvailableTheme theme) {
    auto badge = std::make_shared<VizBadge>(style, color, theme);
    badge->label_ = std::make_shared<sdk::Label>();
    badge->label_->font = VizFonts::font(VizFonts::Size::xxs, VizFonts::Weight::bold);
    badge->label_->textColor = VizColors::onAlert();
    badge->label_->textAlignment = sdk::TextAlignment::center;
    badge->addSubview(badge->label_);
    return badge;
}

void VizBadge::configure(std::int64_t value) {
    record("configure(badge:" + std::to_string(value) + ")");
    value_ = value;
    if (label_) label_->setText(style_ == Style::number ? std::to_string(value) : std::string());
    setHidden(style_ == Style::number && value <= 0);
    setNeedsLayout();
}

std::string VizBadge::describedText() const { return style_ == Style::number && value_ ? std::to_string(*value_) : std::string(); }

sdk::Size VizBadge::intrinsicContentSize() const {
    if (style_ == Style::dot) return {VizSizes::micro, VizSizes::micro};
    const double digits = value_ ? static_cast<double>(std::to_string(*value_).size()) : 1;
    return {std::max(VizSizes::small, 8 + digits * 7), VizSizes::small};
}

void VizBadge::layoutSubviews() {
    sdk::View::layoutSubviews();
    if (label_) label_->setFrame({{0, 0}, bounds().size});
    layer()->cornerRadius = bounds().size.height / 2;
}

VizCounter::VizCounter() { record("init()"); }

// The counter's two buttons, "-" at its leading end and "+" at its trailing end, each a step of one.
std::shared_ptr<VizCounter> VizCounter::make() {
    auto counter = std::make_shared<VizCounter>();
    std::weak_ptr<VizCounter> weak = counter;
    auto valueLabel = std::make_shared<sdk::Label>();
    valueLabel->textAlignment = sdk::TextAlignment::center;
    valueLabel->setText(std::to_string(counter->value()));
    valueLabel->translatesAutoresizingMaskIntoConstraints = false;
    counter->addSubview(valueLabel);
    sdk::Constraint::activate({valueLabel->centerXAnchor().constraintEqualTo(counter->centerXAnchor()),
                               valueLabel->centerYAnchor().constraintEqualTo(counter->centerYAnchor())});
    for (const bool up : {false, true}) {
        auto button = sdk::Button::make(sdk::Button::Type::custom);
        button->setTitle(std::string(up ? "+" : "-"));
        button->setTitleColor(VizColors::primary());
        button->accessibilityIdentifier = up ? "counterIncrementButton" : "counterDecrementButton";
        button->addAction([weak, up](sdk::Control&) {
            if (auto self = weak.lock()) up ? self->increment() : self->decrement();
        }, sdk::ControlEvent::touchUpInside);
        button->translatesAutoresizingMaskIntoConstraints = false;
        counter->addSubview(button);
        sdk::Constraint::activate({button->topAnchor().constraintEqualTo(counter->topAnchor()),
                                   button->bottomAnchor().constraintEqualTo(counter->bottomAnchor()),
                                   button->widthAnchor().constraintEqualToConstant(VizSizes::semi),
                                   up ? button->trailingAnchor().constraintEqualTo(counter->trailingAnchor())
                                      : button->leadingAnchor().constraintEqualTo(counter->leadingAnchor())});
    }
    return counter;
}

void VizCounter::configure(std::int64_t value) {
    record("configure(value:" + std::to_string(value) + ")");
    value_ = std::clamp(value, minimum_, maximum_);
    zv_feedback::showValue(*this, value_);
}

void VizCounter::configureBounds(std::int64_t minimum, std::int64_t maximum) {
    record("configure(minimum:" + std::to_string(minimum) + ",maximum:" + std::to_string(maximum) + ")");
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
    zv_feedback::showValue(*this, value_);
}

bool VizCounter::increment() {
    if (value_ >= maximum_) return false;
    ++value_;
    zv_feedback::showValue(*this, value_);
    if (valueChanged) valueChanged(value_);
    return true;
}

bool VizCounter::decrement() {
    if (value_ <= minimum_) return false;
    --value_;
    zv_feedback::showValue(*this, value_);
    if (valueChanged) valueChanged(value_);
    return true;
}

VizImage::VizImage() { record("init()"); }

void VizImage::configureRounded(bool rounded) {
    record(std::string("configure(rounded:") + (rounded ? "true" : "false") + ")");
    rounded_ = rounded;
}

void VizImage::configureImage(std::optional<sdk::Image> image) {
    record("configure(image:)");
    setImage(std::move(image));
}

VizCircularIndicator::VizCircularIndicator(double size) : size_(size) { record("init(size:" + std::to_string(static_cast<int>(size)) + ")"); }

void VizCircularIndicator::startAnimating() {
    record("startAnimating()");
    animating_ = true;
}

void VizCircularIndicator::stopAnimating() {
    record("stopAnimating()");
    animating_ = false;
}

std::vector<std::string> VizCircularIndicator::describedStates() const {
    auto states = sdk::View::describedStates();
    if (animating_) states.push_back("animating");
    return states;
}

VizCard::VizCard() {
    record("init()");
    setBackgroundColor(VizColors::surface());
}

void VizCard::configureElevation(int level) {
    record("configure(elevation:" + std::to_string(level) + ")");
    elevation_ = level;
}

void VizCard::configureBorderRadius(double radius) {
    record("configure(borderRadius:" + std::to_string(static_cast<int>(radius)) + ")");
    layer()->cornerRadius = radius;
}

}  // namespace VizDS::ui
