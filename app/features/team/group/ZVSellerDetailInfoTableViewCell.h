// ZVSellerDetailInfoTableViewCell.h — one line of a seller's details: title, subtitle and up to
// two option buttons, hidden while the table is being edited.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// Describes a detail line with its options, and the row that shows it. The view model's texts and
// actions are copied by setup into a ZVOptionModel, which the row then consults both for choosing
// its buttons and for answering presses. An action's place in the list decides which button it
// gets, and its handler is called with the action itself.
struct ZVOptionAction {
    std::optional<std::string> title;
    std::optional<sdk::Image> image;
    std::shared_ptr<sdk::AlertAction> action;
    // May be empty; pressing the button then does nothing.
    std::function<void(const ZVOptionAction&)> handler;
    // Handed to the button when it is shown, so a disabled option stays visible.
    bool isEnable = true;
};

struct ZVOptionModel {
    std::optional<sdk::Image> image;
    std::string title;
    // Nothing here shows as an empty subtitle.
    std::optional<std::string> info;
    // Order matters: index 0 goes to the first button and index 1 to the second. Further ones are
    // kept but not shown.
    std::vector<ZVOptionAction> actions;
    std::optional<ZVOptionAction> editAction;
};

class ZVSellerDetailInfoCellViewModel final : public ZVViewModel {
public:
    ZVSellerDetailInfoCellViewModel(std::optional<std::string> info, std::string title, std::vector<ZVOptionAction> actions)
        : info(std::move(info)), title(std::move(title)), actions(std::move(actions)) {}
    std::optional<std::string> info;
    std::string title;
    std::vector<ZVOptionAction> actions;
};

class ZVSellerDetailInfoTableViewCell final : public sdk::TableViewCell {
public:
    // 110 is two slots of 55, the slot width that layoutSubviews uses; the two must change
    // together.
    static constexpr double twoOptionsWidth = 110, oneOptionWidth = 60;

    using sdk::TableViewCell::TableViewCell;

    std::shared_ptr<sdk::Label> labelTitle, labelSubtitle;
    std::shared_ptr<sdk::View> viewOptionContainer, viewSecondOption, viewFirstOption;
    std::shared_ptr<sdk::Button> buttonSecondOption, buttonFirstOption;
    // Space taken from the labels at the right, 0 while no option shows. A new value takes effect
    // when layoutSubviews runs.
    double constraintWidthOptionContainer = 0;
    // Empty until setup; until then updateOptions and the press methods return without doing
    // anything.
    std::optional<ZVOptionModel> optionModel;

    // Fills the texts and the options from the view model.
    void setup(const ZVSellerDetailInfoCellViewModel& model);
    void setEditing(bool editing, bool animated);
    virtual void updateOptions(bool editing);
    virtual void showOneOption(const ZVOptionAction& action);
    virtual void showTwoOptions(const ZVOptionAction& first, const ZVOptionAction& second);
    virtual void hideOptions();
    void buttonFirstOptionPressed();
    void buttonSecondOptionPressed();
    void clearTexts();
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    // Makes the subviews on the first call only, and needs the cell to be held by a shared_ptr.
    void build();
};

}  // namespace Zadovov
