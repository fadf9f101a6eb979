// ZVPersonTableViewCell.cpp — filling and laying out a group member's row.
#include "features/team/group/ZVPersonTableViewCell.h"

#include <VizDS/VizDS.h>
#include <sdk/net/URL.h>
#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/Storyboard.h>

#include "features/team/ZVTeamText.h"
#include "platform/shell/ZVConfig.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

namespace zv_person_table_view_cell {
namespace {

// Shows one person in a row whose subviews build makes once and whose content comes from a view
// model held only weakly. load writes the texts, colours and picture, then hooks the model's
// isSelectedChange so that a later tick redraws just the check mark. loadPerson makes a model of
// its own and runs it through the same path. Frames are computed by hand in layoutSubviews, where
// labelTitleHeight shifts the lines below the level.
std::shared_ptr<sdk::Label> makeLabel(const std::shared_ptr<sdk::View>& parent, double size, bool bold, sdk::Color color) {
    auto label = std::make_shared<sdk::Label>();
    label->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
    label->textColor = color;
    parent->addSubview(label);
    return label;
}

}  // namespace
}  // namespace zv_person_table_view_cell

ZVPersonTableViewCell::ZVPersonTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void ZVPersonTableViewCell::loadPerson(const ZVUser& user, bool isSelected) {
    // The cell keeps this strong reference because viewModel is weak: a model held only by a local
    // would expire on return, and updateCheckImage would then find nothing to draw.
    ownViewModel_ = std::make_shared<ZVPersonCellViewModel>(user);
    ownViewModel_->isSelected = isSelected;
    load(ownViewModel_);
}

// Only asks for a layout; the frames move when layoutSubviews runs. With 18 the code line sits at
// 56 and the origin at 74; with 0 they move up to 38 and 56 and the level is hidden.
void ZVPersonTableViewCell::setLabelTitleHeight(double height) {
    labelTitleHeight = height;
    setNeedsLayout();
}

void ZVPersonTableViewCell::registerNib() {
    sdk::Nib::registerFactory(std::string(nibName), [] {
        return std::make_shared<ZVPersonTableViewCell>(Style::defaultStyle, std::string(nibName));
    });
}

void ZVPersonTableViewCell::build() {
    // labelName stands for the whole set of subviews, so repeated calls neither rebuild nor add
    // them twice.
    if (labelName) return;
    using zv_person_table_view_cell::makeLabel;
    auto content = contentView();
    viewAvatarBackground = std::make_shared<sdk::View>();
    // Half of the 56 point side set in layoutSubviews, which makes a circle; change both together.
    // Clipping cuts the photo to the same shape.
    viewAvatarBackground->layer()->cornerRadius = 28;
    viewAvatarBackground->setClipsToBounds(true);
    content->addSubview(viewAvatarBackground);
    labelAvatar = makeLabel(viewAvatarBackground, 20, true, sdk::Color::whiteColor());
    labelAvatar->textAlignment = sdk::TextAlignment::center;
    // Added after the initials, so a loaded photo covers them and an empty image view lets them
    // show through.
    avatarImageView = std::make_shared<sdk::ImageView>();
    viewAvatarBackground->addSubview(avatarImageView);
    // A child of the content view, not of the avatar, whose clipping would cut the dot at the
    // circle's edge.
    viewStatusColor = std::make_shared<sdk::View>();
    viewStatusColor->layer()->cornerRadius = 6;
    content->addSubview(viewStatusColor);
    labelName = makeLabel(content, 16, true, sdk::Color::hex("#333333"));
    labelTitle = makeLabel(content, 13, false, sdk::Color::hex("#777777"));
    labelCode = makeLabel(content, 13, false, sdk::Color::hex("#777777"));
    labelOrigin = makeLabel(content, 13, false, sdk::Color::hex("#777777"));
    checkImageView = std::make_shared<sdk::ImageView>();
    content->addSubview(checkImageView);
}

void ZVPersonTableViewCell::load(const std::shared_ptr<ZVPersonCellViewModel>& model) {
    build();
    viewModel = model;
    auto current = viewModel.lock();
    // Without a model the labels are blanked and the rest is skipped, since it all reads from the
    // model.
    if (!current) {
        for (const auto& label : {labelName, labelTitle, labelCode, labelOrigin, labelAvatar}) label->setText("");
        return;
    }
    // Weak, because the cell may own the model through ownViewModel_ and the model owns this
    // callback: a strong capture would keep both alive for good. shared_from_this also means that
    // load needs a cell already held by a shared_ptr, so it cannot run from the constructor.
    std::weak_ptr<ZVPersonTableViewCell> weak = std::static_pointer_cast<ZVPersonTableViewCell>(shared_from_this());
    current->isSelectedChange = [weak] {
        if (auto self = weak.lock()) self->updateCheckImage();
    };
    const auto& user = current->user;
    labelName->setText(user.name ? ZVPersonCellViewModel::capitalizedWords(*user.name) : teamText("none-symbol"));
    labelTitle->setText(current->levelText());
    labelCode->setText(teamFormat("my_group.code", std::to_string(user.code)));
    labelOrigin->setText(current->originText().value_or(""));
    viewAvatarBackground->setBackgroundColor(VizDS::VizColors::primary());
    labelAvatar->setText(user.name ? nameInitials(*user.name) : std::string());
    // Both branches set the hidden flag, since a reused row may carry the state of the member
    // shown before.
    if (const auto color = current->statusColor()) {
        viewStatusColor->setHidden(false);
        viewStatusColor->setBackgroundColor(*color);
    } else {
        viewStatusColor->setHidden(true);
    }
    // Cleared before loading, so a reused row does not show the previous member's photo while the
    // new one arrives, or when the address is absent or cannot be parsed.
    avatarImageView->setImage(std::nullopt);
    if (user.mainPicture && sdk::URL::fromString(*user.mainPicture)) {
        sdk::ImageLoader::shared().setImage(avatarImageView, *user.mainPicture);
    }
    // Read at each load, with false as the default: the origin stays hidden unless the
    // configuration turns it on.
    const bool showsOrigin = ZVConfig::shared().configWrapper().decodableValue<bool>(originSwitchKey, false);
    labelOrigin->setHidden(!showsOrigin);
    accessibilityIdentifier = "group.member." + std::to_string(user.code);
    setNeedsLayout();
    layoutIfNeeded();
    updateCheckImage();
}

// Draws from the current viewModel, not from the model that called. A model shown here earlier
// still has its callback, but firing it merely redraws the present member's mark.
void ZVPersonTableViewCell::updateCheckImage() {
    build();
    auto model = viewModel.lock();
    if (!model) return;
    // Template rendering makes the image take the tint colour set below instead of its own
    // colours.
    checkImageView->setImage(model->isSelected ? std::optional<sdk::Image>(sdk::Image::named(checkImageName).withRenderingMode(
                                                            sdk::Image::RenderingMode::alwaysTemplate)) : std::nullopt);
    checkImageView->setTintColor(VizDS::VizColors::primary());
    checkImageView->setHidden(!model->isSelected);
}

void ZVPersonTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    build();
    updateCheckImage();
    // Texts and colours stay until the next load overwrites them; the photo goes at once.
    avatarImageView->setImage(std::nullopt);
}

void ZVPersonTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    build();
    // Before the cell has a width, 375 stands in, which gives texts 239 wide (375 - 88 - 48) and a
    // check mark at 335.
    const double width = bounds().width() > 0 ? bounds().width() : 375;
    viewAvatarBackground->setFrame(sdk::Rect(16, 22, 56, 56));
    labelAvatar->setFrame(sdk::Rect(0, 0, 56, 56));
    avatarImageView->setFrame(sdk::Rect(0, 0, 56, 56));
    viewStatusColor->setFrame(sdk::Rect(60, 22, 12, 12));
    // The 48 on the right holds the check mark, which starts at width - 40, and leaves a gap of 8
    // before it.
    const double left = 88, textWidth = width - left - 48;
    double y = 14;
    labelName->setFrame(sdk::Rect(left, y, textWidth, 22));
    y += 24;
    labelTitle->setFrame(sdk::Rect(left, y, textWidth, labelTitleHeight));
    labelTitle->setHidden(labelTitleHeight <= 0);
    y += labelTitleHeight;
    labelCode->setFrame(sdk::Rect(left, y, textWidth, 18));
    y += 18;
    labelOrigin->setFrame(sdk::Rect(left, y, textWidth, 18));
    checkImageView->setFrame(sdk::Rect(width - 40, 38, 24, 24));
}

}  // namespace Zadovov
