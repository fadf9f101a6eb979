// BenefitsCells.h — the views of the benefits comparison: the benefit row, the comparison header
// with its level columns, the level chips and the reset row.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include <VizDS/NotebookViews.h>
#include <ZKDevelopment/BenefitsService.h>

#include "GrowthViews.h"

namespace ZKDevelopment {

// Replaces the label's text by an attributed one with the kern on every character but the last.
void addCharacterSpacing(sdk::Label& label, double kernValue);

// A row with a name column and two columns of compared values; members prefixed first and second
// belong to those two columns. It holds no model until one is set.
class BenefitTableViewCell : public sdk::TableViewCell, public ViewConfiguration {
public:
    // Serves as the default reuse identifier below, so a cell built without arguments carries the
    // same text that a caller reads from this constant.
    static constexpr std::string_view identifier = "BenefitTableViewCell";
    // The constant is a string_view while the base takes an owned string, hence the explicit
    // conversion in the default argument.
    explicit BenefitTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = std::string(identifier))
        : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}
    static std::shared_ptr<BenefitTableViewCell> make() { return makeView<BenefitTableViewCell>(); }

    // Returns a reference to the cell's own storage, so its content changes with the next model;
    // copy it if it has to outlive that.
    const std::optional<BenefitCellModel>& model() const { return model_; }
    void setModel(std::optional<BenefitCellModel> model);
    void setLastPosition(bool isLast);
    void changeBackgroundColors(CellBackgroundColor colorType);

    std::shared_ptr<sdk::View> benefitNameView;
    std::shared_ptr<sdk::Label> benefitNameLabel;
    std::shared_ptr<sdk::View> firstBenefitView, secondBenefitView;
    std::shared_ptr<sdk::View> firstBenefitLevelBackgroundView, secondBenefitLevelBackgroundView;
    std::shared_ptr<sdk::Label> firstBenefitLabel, secondBenefitLabel;
    std::shared_ptr<VizDS::IconView> firstCheckIcon, secondCheckIcon;
    // The frame views of the latest rendering, per column.
    std::vector<std::shared_ptr<sdk::View>> firstBorders, secondBorders;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

private:
    void render();
    // Empty until a model arrives, unlike the header view's model, which is default-constructed
    // and so can be read without a check.
    std::optional<BenefitCellModel> model_;
};

// A stack of a top label, an icon and a bottom label. The icon size has no default, so the creator
// has to choose it, while the level chips share one fixed size.
class CircleIconLabelView : public sdk::View, public ViewConfiguration {
public:
    explicit CircleIconLabelView(double iconSize) : iconSize(iconSize) {}
    static std::shared_ptr<CircleIconLabelView> make(double iconSize) { return makeView<CircleIconLabelView>(iconSize); }
    double iconSize;
    std::shared_ptr<sdk::StackView> stackView;
    std::shared_ptr<sdk::Label> topLabel;
    std::shared_ptr<sdk::ImageView> circleIcon;
    std::shared_ptr<sdk::Label> bottomLabel;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

// The header above the rows, with a title and two level columns that mirror the first and second
// columns of the benefit row.
class BenefitTableViewHeaderFooterView : public sdk::TableViewHeaderFooterView, public ViewConfiguration {
public:
    // The identifier is fixed and cannot be passed in, so a lookup by reuse identifier has to use
    // exactly this text.
    BenefitTableViewHeaderFooterView() : sdk::TableViewHeaderFooterView("BenefitTableViewHeaderFooterView") {}
    static std::shared_ptr<BenefitTableViewHeaderFooterView> make() { return makeView<BenefitTableViewHeaderFooterView>(); }

    const BenefitSelectionModel& model() const { return model_; }
    void setModel(BenefitSelectionModel model);

    std::shared_ptr<sdk::View> compareBenefitTitleView;
    std::shared_ptr<sdk::Label> compareTitleLabel;
    std::shared_ptr<sdk::View> firstBenefitView, secondBenefitView;
    std::shared_ptr<CircleIconLabelView> firstBenefitIconView, secondBenefitIconView;
    std::shared_ptr<sdk::Label> firstBenefitLabel, secondBenefitLabel;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

private:
    // Takes the column by reference, so one method can fill either the first or the second column
    // and needs no null check for it.
    void showLevel(CircleIconLabelView& column, ConsultantLevel level, bool isConsultantLevel);
    BenefitSelectionModel model_;
};

// Declared ahead because the delegate's callback names the button while the button stores a
// delegate.
class LevelSelectionButton;
class LevelSelectionButtonDelegate {
public:
    virtual ~LevelSelectionButtonDelegate() = default;
    // Receives the button itself, so one delegate can serve several chips and tell them apart by
    // their level.
    virtual void didSelect(LevelSelectionButton& button) = 0;
};

// A tappable chip for one level. Being selected and being the consultant's actual level are
// separate flags, so a chip can be either, both or neither.
class LevelSelectionButton : public sdk::View, public ViewConfiguration {
public:
    LevelSelectionButton(ConsultantLevel level, std::weak_ptr<LevelSelectionButtonDelegate> delegate)
        : delegate(std::move(delegate)), level(level) {}
    // Without a delegate the weak pointer is empty and locks to null; the public member can be
    // assigned later.
    static std::shared_ptr<LevelSelectionButton> make(ConsultantLevel level,
                                                      std::weak_ptr<LevelSelectionButtonDelegate> delegate = {}) {
        return makeView<LevelSelectionButton>(level, std::move(delegate));
    }

    // Weak, so an owner that keeps its chips and is also their delegate does not form a reference
    // cycle.
    std::weak_ptr<LevelSelectionButtonDelegate> delegate;
    // Const: a chip stands for the same level for its whole life, and showing another level takes
    // a new chip.
    const ConsultantLevel level;
    static constexpr double iconSize = 32;
    std::shared_ptr<sdk::Label> topLabel;
    std::shared_ptr<sdk::View> borderView;
    std::shared_ptr<sdk::ImageView> circleIcon;
    std::shared_ptr<sdk::Label> bottomLabel;

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isConsultantActualLevel() const { return actual_; }
    void setConsultantActualLevel(bool actual);
    void updateLevelLabel();
    void handleTap();

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
    std::vector<std::string> describedStates() const override;

private:
    bool selected_ = false;
    bool actual_ = false;
};

class ResetSelectionCellDelegate {
public:
    virtual ~ResetSelectionCellDelegate() = default;
    // Carries no argument, so a delegate learns that a reset was requested but not from which
    // cell.
    virtual void didTapResetButton() = 0;
};

// The row that offers the reset. It holds its delegate weakly for the same reason as the level
// chips.
class ResetSelectionTableViewCell : public sdk::TableViewCell, public ViewConfiguration {
public:
    static constexpr std::string_view identifier = "ResetSelectionTableViewCell";
    explicit ResetSelectionTableViewCell(Style style = Style::defaultStyle,
                                         std::string reuseIdentifier = std::string(identifier))
        : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}
    static std::shared_ptr<ResetSelectionTableViewCell> make() { return makeView<ResetSelectionTableViewCell>(); }
    std::weak_ptr<ResetSelectionCellDelegate> delegate;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<VizDS::VizButtonView> resetButton;
    void tappedResetButton();
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

}  // namespace ZKDevelopment
