// ZVEmptyEventViewController.h — what the attendance entry shows when the consultant has no
// workshops: an icon in a circle and a line of text.
#pragma once

#include <memory>
#include <string_view>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>

#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVEmptyEvent : public sdk::View {
public:
    static constexpr std::string_view textKey = "assistance-empty.event";
    static constexpr std::string_view iconName = "icRecomendaciones";
    ZVEmptyEvent();
    // The view with its icon and text in place.
    static std::shared_ptr<ZVEmptyEvent> make();
    std::weak_ptr<sdk::View> contentIconView;
    std::weak_ptr<sdk::ImageView> iconImageView;
    std::weak_ptr<sdk::Label> textLabel;

private:
    void buildViews();
};

class ZVEmptyEventViewController : public ZVViewController {
public:
    ZVEmptyEventViewController();
    void loadView() override;
    const std::shared_ptr<ZVEmptyEvent>& emptyView() const { return view_; }

private:
    std::shared_ptr<ZVEmptyEvent> view_;
};

}  // namespace Zadovov
