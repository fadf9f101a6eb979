// ZVUnderMaintenance.h — the card the indicator list shows in place of the earnings calculator
// while it is under maintenance: its texts for the stored country and its cell.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Lists.h>

namespace sdk {
class Constraint;
class ImageView;
class Label;
}  // namespace sdk

namespace Zadovov {

class ZVUnderMaintenanceCellViewModel {
public:
    static constexpr std::string_view titleKey = "calculator-maintenance.title";
    static constexpr std::string_view subTitleKey = "calculator-maintenance.subTitle";
    // The texts for the stored country.
    ZVUnderMaintenanceCellViewModel();
    std::string title;
    std::string subTitle;
};

class ZVUnderMaintenanceTableViewCell : public sdk::TableViewCell {
public:
    static constexpr std::string_view identifier = "ZVUnderMaintenanceTableViewCell";
    static constexpr std::string_view imageName = "ic-under-maintenance";
    static constexpr double cardCornerRadius = 5;

    explicit ZVUnderMaintenanceTableViewCell(Style style = Style::defaultStyle,
                                             std::string reuseIdentifier = std::string(identifier));

    // Keeps the view model weakly and lays the cell out.
    void load(const std::shared_ptr<ZVUnderMaintenanceCellViewModel>& viewModel);

    // Created on first use.
    std::shared_ptr<sdk::View> containerOfViews();
    std::shared_ptr<sdk::Label> titleLabel();
    std::shared_ptr<sdk::Label> subTitleLabel();
    std::shared_ptr<sdk::ImageView> image();
    std::weak_ptr<ZVUnderMaintenanceCellViewModel> viewModel;

    virtual void addSubviews();
    virtual void setupConstraints();
    virtual void configure(const std::shared_ptr<ZVUnderMaintenanceCellViewModel>& with);

    // Whether the subviews exist yet (without creating them).
    bool hasSubviews() const { return container_ || title_ || subTitle_ || image_; }
    const std::vector<std::shared_ptr<sdk::Constraint>>& activatedConstraints() const { return activated_; }

private:
    std::shared_ptr<sdk::View> container_;
    std::shared_ptr<sdk::Label> title_, subTitle_;
    std::shared_ptr<sdk::ImageView> image_;
    std::vector<std::shared_ptr<sdk::Constraint>> activated_;
};

}  // namespace Zadovov
