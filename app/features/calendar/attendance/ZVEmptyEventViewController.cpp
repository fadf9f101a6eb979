// ZVEmptyEventViewController.cpp — the empty workshop list's view.
#include "features/calendar/attendance/ZVEmptyEventViewController.h"

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// Builds what stands in for an empty workshop list. ZVEmptyEvent::make creates the view and then
// runs buildViews, which sets fixed frames and fills in the icon and the localised text. The
// controller makes that view in its constructor and only hands it over in loadView, so emptyView()
// has its contents before the screen loads.
ZVEmptyEvent::ZVEmptyEvent() = default;

std::shared_ptr<ZVEmptyEvent> ZVEmptyEvent::make() {
    auto self = sdk::View::make<ZVEmptyEvent>();
    self->buildViews();
    return self;
}

void ZVEmptyEvent::buildViews() {
    accessibilityIdentifier = "assistance.empty";
    setFrame(sdk::Rect(0, 0, 280, 180));
    auto circle = sdk::View::make<sdk::View>();
    circle->setFrame(sdk::Rect(100, 0, 80, 80));
    // Half the width makes the square a circle: 80 / 2 = 40. The frame has to be set first.
    circle->layer()->cornerRadius = circle->frame().width() / 2;
    circle->setBackgroundColor(sdk::Color::hex("fffcf8"));
    auto icon = sdk::View::make<sdk::ImageView>();
    icon->setFrame(sdk::Rect(20, 20, 40, 40));
    icon->setImageNamed(std::string(iconName));
    circle->addSubview(icon);
    auto text = sdk::View::make<sdk::Label>();
    text->accessibilityIdentifier = "assistance.empty.text";
    text->setFrame(sdk::Rect(0, 96, 280, 60));
    text->numberOfLines = 0;
    text->textAlignment = sdk::TextAlignment::center;
    text->textColor = sdk::Color::hex("#474747");
    text->setText(localizedForStoredCountry(textKey));
    addSubview(circle);
    addSubview(text);
    contentIconView = circle;
    iconImageView = icon;
    textLabel = text;
}

ZVEmptyEventViewController::ZVEmptyEventViewController() : view_(ZVEmptyEvent::make()) {}

void ZVEmptyEventViewController::loadView() { setView(view_); }

}  // namespace Zadovov
