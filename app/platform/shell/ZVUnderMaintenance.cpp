// ZVUnderMaintenance.cpp — the maintenance card's texts, subviews, constraints and look.
#include "platform/shell/ZVUnderMaintenance.h"

#include <VizDS/VizDS.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// Builds the maintenance card from a view model that holds two localized texts and a cell that
// lays them out beside a picture. The subview getters create each view on first call and hand back
// the same one afterwards, so layout and configuration always work on the same objects. load()
// drives the cell: it keeps the model weakly, adds the subviews, sets the constraints, then fills
// in look and texts. That order matters, because the constraints tie together views that must
// already share a hierarchy.
ZVUnderMaintenanceCellViewModel::ZVUnderMaintenanceCellViewModel()
    : title(localizedForStoredCountry(titleKey)), subTitle(localizedForStoredCountry(subTitleKey)) {}

ZVUnderMaintenanceTableViewCell::ZVUnderMaintenanceTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

// Turning off the autoresizing translation, here and in the other getters, keeps automatic
// constraints from competing with those of setupConstraints().
std::shared_ptr<sdk::View> ZVUnderMaintenanceTableViewCell::containerOfViews() {
    if (!container_) {
        container_ = std::make_shared<sdk::View>();
        container_->translatesAutoresizingMaskIntoConstraints = false;
        container_->accessibilityIdentifier = "underMaintenanceCard";
    }
    return container_;
}

std::shared_ptr<sdk::Label> ZVUnderMaintenanceTableViewCell::titleLabel() {
    if (!title_) {
        title_ = std::make_shared<sdk::Label>();
        title_->translatesAutoresizingMaskIntoConstraints = false;
        title_->textAlignment = sdk::TextAlignment::left;
        title_->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::m, VizDS::VizFonts::Weight::semibold);
        title_->numberOfLines = 3;
        title_->textColor = VizDS::VizColors::mediumEmphasis();
    }
    return title_;
}

std::shared_ptr<sdk::Label> ZVUnderMaintenanceTableViewCell::subTitleLabel() {
    if (!subTitle_) {
        subTitle_ = std::make_shared<sdk::Label>();
        subTitle_->translatesAutoresizingMaskIntoConstraints = false;
        subTitle_->textAlignment = sdk::TextAlignment::left;
        subTitle_->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::s);
        subTitle_->numberOfLines = 2;
    }
    return subTitle_;
}

std::shared_ptr<sdk::ImageView> ZVUnderMaintenanceTableViewCell::image() {
    if (!image_) {
        image_ = std::make_shared<sdk::ImageView>();
        image_->translatesAutoresizingMaskIntoConstraints = false;
        image_->setImageNamed(std::string(imageName));
        // As a template the picture gives only its shape; the tint set below supplies the colour,
        // matching the title.
        image_->rendersAsTemplate = true;
        image_->contentMode = sdk::ContentMode::scaleAspectFit;
        image_->setTintColor(VizDS::VizColors::mediumEmphasis());
    }
    return image_;
}

// Can run again on the same cell: the getters return the existing views and setupConstraints()
// drops its earlier set first. The caller's pointer keeps the model alive during the call;
// afterwards the labels keep their texts even if the model is gone.
void ZVUnderMaintenanceTableViewCell::load(const std::shared_ptr<ZVUnderMaintenanceCellViewModel>& model) {
    viewModel = model;
    selectionStyle = SelectionStyle::none;
    // This grey shows in the margins around the white card.
    contentView()->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    addSubviews();
    setupConstraints();
    configure(viewModel.lock());
}

void ZVUnderMaintenanceTableViewCell::addSubviews() {
    contentView()->addSubview(containerOfViews());
    // container_ is used directly from here on, which relies on the containerOfViews() call above
    // having created it.
    container_->addSubview(image());
    container_->addSubview(titleLabel());
    container_->addSubview(subTitleLabel());
}

void ZVUnderMaintenanceTableViewCell::setupConstraints() {
    using namespace VizDS::VizSpacing;
    auto content = contentView();
    auto card = containerOfViews();
    auto picture = image();
    auto title = titleLabel();
    auto subtitle = subTitleLabel();
    // Without this, a repeated load would leave the previous constraints active beside the new
    // ones. On the first pass the list is empty and there is nothing to release.
    if (!activated_.empty()) sdk::Constraint::deactivate(activated_);
    // The card's height follows from its content: the title is centred on the picture, the
    // subtitle hangs below the title, and the card ends a large gap below the subtitle. With the
    // picture 88 high, a title 60 high ends 30 below the shared centre, 14 above the picture's
    // bottom edge.
    activated_ = {
        card->topAnchor().constraintEqualTo(content->topAnchor(), micro),
        card->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -standard),
        card->leadingAnchor().constraintEqualTo(content->leadingAnchor(), tiny),
        card->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -tiny),
        picture->heightAnchor().constraintEqualToConstant(88),
        picture->widthAnchor().constraintEqualToConstant(100),
        picture->leadingAnchor().constraintEqualTo(card->leadingAnchor(), standard),
        picture->topAnchor().constraintEqualTo(card->topAnchor(), large),
        title->widthAnchor().constraintEqualToConstant(168),
        title->centerYAnchor().constraintEqualTo(picture->centerYAnchor()),
        title->leadingAnchor().constraintEqualTo(picture->trailingAnchor(), standard),
        subtitle->leadingAnchor().constraintEqualTo(card->leadingAnchor(), standard),
        subtitle->topAnchor().constraintEqualTo(title->bottomAnchor(), standard),
        subtitle->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -small),
        card->bottomAnchor().constraintEqualTo(subtitle->bottomAnchor(), large),
    };
    sdk::Constraint::activate(activated_);
}

void ZVUnderMaintenanceTableViewCell::configure(const std::shared_ptr<ZVUnderMaintenanceCellViewModel>& with) {
    auto card = containerOfViews();
    auto layer = card->layer();
    layer->cornerRadius = cardCornerRadius;
    // The colour already carries the transparency, so with an opacity of 1 the shadow ends up at
    // 0.2 * 1 = 20% black.
    layer->shadowColor = sdk::Color::rgba(0, 0, 0, 0.2);
    layer->shadowOffset = sdk::Size{1, 1};
    layer->shadowRadius = 4;
    layer->shadowOpacity = 1;
    // Clipping to the bounds would cut off the shadow, which is drawn outside them.
    layer->masksToBounds = false;
    card->setBackgroundColor(sdk::Color::white(1));
    // A null model clears both texts, so nothing from an earlier load stays visible.
    titleLabel()->setText(with ? with->title : std::string());
    subTitleLabel()->setText(with ? with->subTitle : std::string());
}

}  // namespace Zadovov
