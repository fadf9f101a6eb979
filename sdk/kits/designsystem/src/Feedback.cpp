// Feedback.cpp — badge, counter, image, circular indicator and card.
#include <VizDS/Feedback.h>

#include <algorithm>

namespace VizDS::ui {

VizBadge::VizBadge(Style style, int color, AvailableTheme theme) : style_(style), color_(color), theme_(theme) {
    record("init(style:" + std::to_string(static_cast<int>(style)) + ",color:" + std::to_string(color) +
           ",theme:" + std::to_string(rawValue(theme)) + ")");
    setBackgroundColor(VizColors::alert());
    layer()->cornerRadius = VizSizes::tiny / 2;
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

std::shared_ptr<VizCounter> VizCounter::make() { return std::make_shared<VizCounter>(); }

void VizCounter::configure(std::int64_t value) {
    record("configure(value:" + std::to_string(value) + ")");
    value_ = std::clamp(value, minimum_, maximum_);
}

void VizCounter::configureBounds(std::int64_t minimum, std::int64_t maximum) {
    record("configure(minimum:" + std::to_string(minimum) + ",maximum:" + std::to_string(maximum) + ")");
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
}

bool VizCounter::increment() {
    if (value_ >= maximum_) return false;
    ++value_;
    if (valueChanged) valueChanged(value_);
    return true;
}

bool VizCounter::decrement() {
    if (value_ <= minimum_) return false;
    --value_;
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
