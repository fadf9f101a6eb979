// ZVPersonTableViewCell.h — the row of one group member: name, level, code, origin, avatar with
// photo and initials, status dot and the check mark of selection mode.
#pragma once

#include <memory>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/team/group/ZVPersonCellViewModel.h"
#include "platform/uikit/SharedCells.h"

namespace Zadovov {

class ZVPersonTableViewCell final : public sdk::TableViewCell, public ZVPersonCellLoadable {
public:
    static constexpr const char* reuseIdentifier = "ZVPersonTableViewCell";
    static constexpr const char* originSwitchKey = "origin_field_migrupo_ios";
    static constexpr double rowHeight = 100;
    // The check mark of a ticked member.
    static constexpr const char* checkImageName = "check";

    ZVPersonTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});

    std::shared_ptr<sdk::Label> labelName, labelTitle, labelCode, labelOrigin, labelAvatar;
    // The level line's height; a screen that shows no level sets it to 0.
    double labelTitleHeight = 18;
    std::shared_ptr<sdk::ImageView> avatarImageView, checkImageView;
    std::shared_ptr<sdk::View> viewAvatarBackground, viewStatusColor;
    std::weak_ptr<ZVPersonCellViewModel> viewModel;

    void load(const std::shared_ptr<ZVPersonCellViewModel>& model);
    // A list of another area hands the person itself: the row keeps the view model it makes.
    void loadPerson(const ZVUser& user, bool isSelected) override;
    void setLabelTitleHeight(double height) override;
    // The row's interface file, for the lists of other areas.
    static void registerNib();
    void updateCheckImage();
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<ZVPersonCellViewModel> ownViewModel_;
    // The subviews, made on first use (the content view needs the cell to be owned).
    void build();
};

}  // namespace Zadovov
