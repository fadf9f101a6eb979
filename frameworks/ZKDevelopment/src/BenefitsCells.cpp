// BenefitsCells.cpp — benefit rows, the comparison header, the level chips and the reset row.
#include "BenefitsCells.h"

#include <sdk/ui/Gestures.h>
#include <VizDS/VizDS.h>

#include "Localized.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;
using sdk::Constraint;

// Lays one thin strip view along each requested edge of the view and returns the strips in the
// order top, bottom, left, right, whatever the order of the bits. Strips from earlier calls are
// not looked for, so a caller that draws again must keep the result and remove it first, as
// render() does.
std::vector<std::shared_ptr<sdk::View>> addBorders(sdk::View& view, unsigned edges, sdk::Color color, double inset,
                                                   double thickness) {
    std::vector<std::shared_ptr<sdk::View>> out;
    auto border = [&](BorderEdge edge) {
        // The edges argument is a bit mask, so several edges can be asked for in one call; an edge
        // whose bit is not set adds nothing to the view or to the result.
        if ((edges & static_cast<unsigned>(edge)) == 0) return;
        auto b = std::make_shared<sdk::View>();
        b->setBackgroundColor(color);
        // The strip is placed by constraints alone; with the autoresizing mask turned into
        // constraints as well, the two sets would conflict.
        b->translatesAutoresizingMaskIntoConstraints = false;
        view.addSubview(b);
        std::vector<std::shared_ptr<Constraint>> cs;
        const bool horizontal = edge == BorderEdge::top || edge == BorderEdge::bottom;
        if (horizontal) {
            cs.push_back(b->heightAnchor().constraintEqualToConstant(thickness));
            // The inset shortens the strip at both ends and does not move it away from its edge:
            // on a view 70 wide, an inset of 8 gives a top strip 54 long that still touches the
            // top.
            cs.push_back(b->leadingAnchor().constraintEqualTo(view.leadingAnchor(), inset));
            cs.push_back(b->trailingAnchor().constraintEqualTo(view.trailingAnchor(), -inset));
            cs.push_back(edge == BorderEdge::top ? b->topAnchor().constraintEqualTo(view.topAnchor())
                                                 : b->bottomAnchor().constraintEqualTo(view.bottomAnchor()));
        } else {
            cs.push_back(b->widthAnchor().constraintEqualToConstant(thickness));
            cs.push_back(b->topAnchor().constraintEqualTo(view.topAnchor(), inset));
            cs.push_back(b->bottomAnchor().constraintEqualTo(view.bottomAnchor(), -inset));
            cs.push_back(edge == BorderEdge::left ? b->leadingAnchor().constraintEqualTo(view.leadingAnchor())
                                                  : b->trailingAnchor().constraintEqualTo(view.trailingAnchor()));
        }
        // The constraints tie the strip to the view, so they can be activated only after
        // addSubview has put the two in one hierarchy. From then on the strip follows the view
        // when its size changes.
        Constraint::activate(cs);
        b->accessibilityIdentifier = horizontal ? (edge == BorderEdge::top ? "border.top" : "border.bottom")
                                                : (edge == BorderEdge::left ? "border.left" : "border.right");
        out.push_back(b);
    };
    border(BorderEdge::top);
    border(BorderEdge::bottom);
    border(BorderEdge::left);
    border(BorderEdge::right);
    return out;
}

// Works from the text the label holds at the time of the call and puts it back as attributed text,
// so it has to come after setText. The kerning belongs to that text and is not a lasting setting
// of the label.
void addCharacterSpacing(sdk::Label& label, double kernValue) {
    const std::string text = label.text();
    // Without this return, length() - 1 would be taken from a length of zero and give no usable
    // range.
    if (text.empty()) return;
    sdk::AttributedString s(text);
    sdk::TextAttributes a;
    a.kern = kernValue;
    s.addAttributes(a, sdk::Range{0, s.length() - 1});
    label.setAttributedText(s);
}

// MARK: BenefitTableViewCell

void BenefitTableViewCell::buildViewHierarchy() {
    // Creates the views and nests them; setupConstraints() and configureViews() dereference these
    // pointers, so this must run before both.
    benefitNameView = std::make_shared<sdk::View>();
    benefitNameLabel = std::make_shared<sdk::Label>();
    firstBenefitView = std::make_shared<sdk::View>();
    secondBenefitView = std::make_shared<sdk::View>();
    firstBenefitLevelBackgroundView = std::make_shared<sdk::View>();
    secondBenefitLevelBackgroundView = std::make_shared<sdk::View>();
    firstBenefitLabel = std::make_shared<sdk::Label>();
    secondBenefitLabel = std::make_shared<sdk::Label>();
    firstCheckIcon = std::make_shared<VizDS::IconView>(VizDS::VizSizes::semi, ds::icon(2));
    secondCheckIcon = std::make_shared<VizDS::IconView>(VizDS::VizSizes::semi, ds::icon(2));
    auto content = contentView();
    content->addSubview(benefitNameView);
    benefitNameView->addSubview(benefitNameLabel);
    content->addSubview(firstBenefitView);
    content->addSubview(secondBenefitView);
    // Later subviews are drawn above earlier ones, so each column stacks check icon, level tint
    // and label from back to front. The frame strips that render() adds come on top of all three.
    firstBenefitView->addSubview(firstCheckIcon);
    firstBenefitView->addSubview(firstBenefitLevelBackgroundView);
    firstBenefitView->addSubview(firstBenefitLabel);
    secondBenefitView->addSubview(secondCheckIcon);
    secondBenefitView->addSubview(secondBenefitLevelBackgroundView);
    secondBenefitView->addSubview(secondBenefitLabel);
}

// The columns are chained from the trailing edge: the second column ends at the content's edge,
// the first ends at the second, and the name box takes what is left. Content 320 wide leaves the
// name 320 - 2 * 70 = 180, less four small gaps.
void BenefitTableViewCell::setupConstraints() {
    auto content = contentView();
    anchor(*benefitNameView, {.top = content->topAnchor(), .bottom = content->bottomAnchor(),
                              .leading = content->leadingAnchor(), .paddingLeft = S::small,
                              .trailing = firstBenefitView->leadingAnchor(), .paddingRight = S::small});
    // The name box fills the height of the row, so this is also the row's minimum. Its label has
    // no line limit, and a long name makes the row taller instead of being cut.
    activate({benefitNameView->heightAnchor().constraintGreaterThanOrEqualToConstant(70)});
    anchor(*benefitNameLabel, {.top = benefitNameView->topAnchor(), .paddingTop = S::small,
                               .bottom = benefitNameView->bottomAnchor(), .paddingBottom = S::small,
                               .leading = benefitNameView->leadingAnchor(), .paddingLeft = S::micro,
                               .trailing = benefitNameView->trailingAnchor(), .paddingRight = S::micro});
    anchor(*firstBenefitView, {.top = content->topAnchor(), .bottom = content->bottomAnchor(),
                               .trailing = secondBenefitView->leadingAnchor(), .paddingRight = S::small, .width = 70});
    anchor(*secondBenefitView, {.top = content->topAnchor(), .bottom = content->bottomAnchor(),
                                .trailing = content->trailingAnchor(), .paddingRight = S::small});
    // Only the first column has a fixed width; the second copies it, so changing the 70 above
    // resizes both.
    activate({secondBenefitView->widthAnchor().constraintEqualTo(firstBenefitView->widthAnchor())});
    // Both columns get the same inner layout from one loop, which keeps them identical. The tint
    // fills its column, the check sits in the middle, and the label keeps 2 free on each side, the
    // thickness of the frame strips that render() draws there.
    for (auto [column, check, tint, label] :
         {std::tuple{firstBenefitView, firstCheckIcon, firstBenefitLevelBackgroundView, firstBenefitLabel},
          std::tuple{secondBenefitView, secondCheckIcon, secondBenefitLevelBackgroundView, secondBenefitLabel}}) {
        anchorCenter(*check, {.centerX = column->centerXAnchor(), .centerY = column->centerYAnchor()});
        anchor(*tint, {.top = column->topAnchor(), .bottom = column->bottomAnchor(), .leading = column->leadingAnchor(),
                       .trailing = column->trailingAnchor()});
        anchor(*label, {.top = column->topAnchor(), .bottom = column->bottomAnchor(), .leading = column->leadingAnchor(),
                        .paddingLeft = 2, .trailing = column->trailingAnchor(), .paddingRight = 2});
        anchorCenter(*label, {.centerY = column->centerYAnchor()});
    }
}

// Sets the looks that do not depend on a model. The dashes and hidden check icons are what the row
// shows until render() has a model to draw.
void BenefitTableViewCell::configureViews() {
    contentView()->setBackgroundColor(C::surface());
    selectionStyle = SelectionStyle::none;
    benefitNameView->setBackgroundColor(C::background());
    benefitNameView->setBorder(2, C::grayBorderColor().withAlphaComponent(0.7));
    benefitNameLabel->font = ds::font(7, 0);
    benefitNameLabel->textColor = C::highEmphasis();
    benefitNameLabel->textAlignment = sdk::TextAlignment::center;
    benefitNameLabel->numberOfLines = 0;
    for (auto* label : {firstBenefitLabel.get(), secondBenefitLabel.get()}) {
        label->font = ds::font(9, 0);
        label->textColor = C::highEmphasis();
        label->textAlignment = sdk::TextAlignment::center;
        label->numberOfLines = 3;
        // A value that does not fit in three lines shrinks down to 70 percent of its font size
        // before it is cut, because the column cannot grow wider: a font of size 10 would go down
        // to 7.
        label->adjustsFontSizeToFitWidth = true;
        label->minimumScaleFactor = 0.7;
        label->setText("-");
    }
    for (auto* icon : {firstCheckIcon.get(), secondCheckIcon.get()}) {
        icon->setTintColor(C::success());
        // Half the side length as corner radius turns the square icon into a circle, and clipping
        // is what cuts the picture to that shape.
        icon->setCornerRadius(VizDS::VizSizes::semi / 2);
        icon->setClipsToBounds(true);
        icon->setHidden(true);
    }
}

void BenefitTableViewCell::setModel(std::optional<BenefitCellModel> model) {
    model_ = std::move(model);
    render();
}

// The last-row flag is kept inside the model, so this has an effect only after setModel(), and the
// next setModel() replaces it with the flag of the new model. The row is drawn again because both
// the bottom frame and the separator depend on it.
void BenefitTableViewCell::setLastPosition(bool isLast) {
    if (!model_) return;
    model_->isLastPosition = isLast;
    render();
}

// Colours the name box and both columns alike, with the surface colour for a value that is neither
// gray nor dark. The level tints are views of their own above the columns, so they keep their
// colours, and render() does not undo the choice made here.
void BenefitTableViewCell::changeBackgroundColors(CellBackgroundColor colorType) {
    sdk::Color color = C::surface();
    if (colorType == CellBackgroundColor::gray) color = C::background();
    if (colorType == CellBackgroundColor::dark) color = C::lowEmphasis().withAlphaComponent(0.1);
    for (auto* v : {benefitNameView.get(), firstBenefitView.get(), secondBenefitView.get()}) v->setBackgroundColor(color);
}

// Brings the row in line with the stored model and can be called repeatedly: both setModel() and
// setLastPosition() end here. The two columns go through the same steps by way of a small table of
// references.
void BenefitTableViewCell::render() {
    if (!model_) return;
    const auto& m = *model_;
    benefitNameLabel->setText(m.benefitName);
    // The members are references into the model and the cell, so nothing is copied and the strips
    // assigned to borders land in firstBorders or secondBorders. The table must not outlive this
    // call or a change of model_.
    struct Column {
        const std::optional<std::string>& value;
        const std::optional<ConsultantLevel>& level;
        bool isConsultantLevel;
        sdk::View& view;
        sdk::Label& label;
        sdk::View& check;
        sdk::View& tint;
        std::vector<std::shared_ptr<sdk::View>>& borders;
    };
    Column columns[] = {
        {m.firstBenefit, m.firstBenefitLevel, m.isFirstLevelConsultantLevel, *firstBenefitView, *firstBenefitLabel,
         *firstCheckIcon, *firstBenefitLevelBackgroundView, firstBorders},
        {m.secondBenefit, m.secondBenefitLevel, m.isSecondLevelConsultantLevel, *secondBenefitView, *secondBenefitLabel,
         *secondCheckIcon, *secondBenefitLevelBackgroundView, secondBorders},
    };
    for (auto& c : columns) {
        // A benefit value has three forms: a missing one shows a dash, the exact text "true" shows
        // the check icon, and other text such as "10%" is shown as it stands. Each branch sets
        // both label and icon, since a reused row may still show another form.
        if (!c.value) {
            c.label.setText("-");
            c.check.setHidden(true);
        } else if (*c.value == "true") {
            c.label.setText("");
            c.check.setHidden(false);
        } else {
            c.label.setText(*c.value);
            c.check.setHidden(true);
        }
        if (c.value && c.isConsultantLevel) {
            c.tint.setBackgroundColor(c.level ? std::optional(consultantLevel::lightColor(*c.level).withAlphaComponent(0.05))
                                              : std::nullopt);
        }
        // The frame of this rendering replaces the one of the last.
        for (const auto& b : c.borders) {
            Constraint::deactivate(b->constraints());
            b->removeFromSuperview();
        }
        // The strips have left the view, so the list is emptied along with them; it holds just
        // what is on screen now.
        c.borders.clear();
        // The frame takes the dark colour of the level compared in this column, or a neutral one
        // while no level is given.
        const sdk::Color frame = c.level ? consultantLevel::darkColor(*c.level) : C::lowEmphasis();
        // Each row draws only its share of a frame that runs around the whole column. With three
        // rows, row 0 has left, right and top, row 1 just the sides, and row 2 left, right and
        // bottom, so together they look like one box.
        unsigned edges = static_cast<unsigned>(BorderEdge::left) | static_cast<unsigned>(BorderEdge::right);
        if (m.cellPosition == 0) edges |= static_cast<unsigned>(BorderEdge::top);
        if (m.isLastPosition) edges |= static_cast<unsigned>(BorderEdge::bottom);
        c.borders = addBorders(c.view, edges, frame, 0, 2);
        // Rows before the last get a pale line as separator where the last row has the closing
        // edge of the frame. It joins the same list, so the next rendering removes it together
        // with the frame.
        if (!m.isLastPosition) {
            for (auto& b : addBorders(c.view, static_cast<unsigned>(BorderEdge::bottom),
                                      C::grayBorderColor().withAlphaComponent(0.5), 0, 2)) {
                c.borders.push_back(b);
            }
        }
    }
}

// MARK: CircleIconLabelView

void CircleIconLabelView::buildViewHierarchy() {
    stackView = std::make_shared<sdk::StackView>();
    topLabel = std::make_shared<sdk::Label>();
    // The picture is a placeholder: showLevel() puts in the icon of the level before it makes the
    // view visible in the comparison header.
    circleIcon = std::make_shared<sdk::ImageView>(asset("icon-prata"));
    bottomLabel = std::make_shared<sdk::Label>();
    addSubview(stackView);
    stackView->addArrangedSubview(topLabel);
    stackView->addArrangedSubview(circleIcon);
    stackView->addArrangedSubview(bottomLabel);
}

void CircleIconLabelView::setupConstraints() {
    anchor(*stackView, {.top = topAnchor(), .paddingTop = S::micro, .bottom = bottomAnchor(), .paddingBottom = S::micro,
                        .leading = leadingAnchor(), .paddingLeft = 1, .trailing = trailingAnchor(), .paddingRight = 1});
    // Equal width and height are needed for the round shape, as configureViews() uses half of
    // iconSize for the corner radius.
    anchor(*circleIcon, {.width = iconSize, .height = iconSize});
}

void CircleIconLabelView::configureViews() {
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->spacing = S::tiny;
    stackView->alignment = sdk::StackView::Alignment::center;
    for (auto* l : {topLabel.get(), bottomLabel.get()}) {
        l->textAlignment = sdk::TextAlignment::center;
        l->font = ds::font(11, 2);
    }
    circleIcon->setCornerRadius(iconSize / 2);
    circleIcon->setClipsToBounds(true);
}

// MARK: BenefitTableViewHeaderFooterView

void BenefitTableViewHeaderFooterView::buildViewHierarchy() {
    compareBenefitTitleView = std::make_shared<sdk::View>();
    compareTitleLabel = std::make_shared<sdk::Label>();
    firstBenefitView = std::make_shared<sdk::View>();
    secondBenefitView = std::make_shared<sdk::View>();
    firstBenefitIconView = CircleIconLabelView::make(VizDS::VizSizes::semi);
    secondBenefitIconView = CircleIconLabelView::make(VizDS::VizSizes::semi);
    firstBenefitLabel = std::make_shared<sdk::Label>();
    secondBenefitLabel = std::make_shared<sdk::Label>();
    auto content = contentView();
    content->addSubview(compareBenefitTitleView);
    compareBenefitTitleView->addSubview(compareTitleLabel);
    content->addSubview(firstBenefitView);
    content->addSubview(secondBenefitView);
    firstBenefitView->addSubview(firstBenefitIconView);
    secondBenefitView->addSubview(secondBenefitIconView);
    // This prompt is a child of the content and not of the first column, because it stretches
    // across both columns. Being added after them, it is also drawn above them.
    content->addSubview(firstBenefitLabel);
    secondBenefitView->addSubview(secondBenefitLabel);
}

void BenefitTableViewHeaderFooterView::setupConstraints() {
    auto content = contentView();
    std::vector<std::shared_ptr<Constraint>> all;
    // Collects the constraints of all the anchor calls so that their priority can be set in one
    // place at the end.
    auto add = [&](std::vector<std::shared_ptr<Constraint>> cs) { all.insert(all.end(), cs.begin(), cs.end()); };
    add(anchor(*compareBenefitTitleView, {.top = content->topAnchor(), .paddingTop = S::micro,
                                          .bottom = content->bottomAnchor(), .paddingBottom = S::small,
                                          .leading = content->leadingAnchor(), .paddingLeft = S::small,
                                          .trailing = firstBenefitView->leadingAnchor(), .paddingRight = S::small}));
    add(anchor(*compareTitleLabel, {.top = compareBenefitTitleView->topAnchor(), .paddingTop = S::micro,
                                    .bottom = compareBenefitTitleView->bottomAnchor(), .paddingBottom = S::micro,
                                    .leading = compareBenefitTitleView->leadingAnchor(), .paddingLeft = S::micro,
                                    .trailing = compareBenefitTitleView->trailingAnchor(), .paddingRight = S::micro}));
    add(anchor(*firstBenefitView, {.top = content->topAnchor(), .paddingTop = S::micro, .bottom = content->bottomAnchor(),
                                   .paddingBottom = S::small, .trailing = secondBenefitView->leadingAnchor(),
                                   .paddingRight = S::small, .width = 70}));
    add(anchor(*secondBenefitView, {.top = content->topAnchor(), .paddingTop = S::micro,
                                    .bottom = content->bottomAnchor(), .paddingBottom = S::small,
                                    .trailing = content->trailingAnchor(), .paddingRight = S::small, .width = 70}));
    add(anchorCenter(*firstBenefitIconView, {.centerX = firstBenefitView->centerXAnchor(),
                                             .centerY = firstBenefitView->centerYAnchor()}));
    add(anchorCenter(*secondBenefitIconView, {.centerX = secondBenefitView->centerXAnchor(),
                                              .centerY = secondBenefitView->centerYAnchor()}));
    // The prompt runs from the start of the first column to the end of the second: 70 + 70 plus
    // the small gap between them. The second prompt is centred in its own column only.
    add(anchor(*firstBenefitLabel, {.leading = firstBenefitView->leadingAnchor(),
                                    .trailing = secondBenefitView->trailingAnchor()}));
    add(anchorCenter(*firstBenefitLabel, {.centerY = firstBenefitView->centerYAnchor()}));
    add(anchorCenter(*secondBenefitLabel, {.centerX = secondBenefitView->centerXAnchor(),
                                           .centerY = secondBenefitView->centerYAnchor()}));
    // One step below required lets the layout give way when a required constraint from outside,
    // such as a size set on the header by its table, cannot be met together with these paddings
    // and widths.
    for (const auto& c : all) c->priority = sdk::LayoutPriority::required - 1;
}

void BenefitTableViewHeaderFooterView::configureViews() {
    contentView()->setBackgroundColor(C::surface());
    compareTitleLabel->setText(localized("benefits.compareTable.title", "COMPARE\n BENEFICIOS"));
    compareTitleLabel->textAlignment = sdk::TextAlignment::center;
    compareTitleLabel->font = ds::font(11, 1);
    compareTitleLabel->textColor = C::highEmphasis();
    compareTitleLabel->numberOfLines = 2;
    // The spacing is applied last because it is built from the text set above.
    addCharacterSpacing(*compareTitleLabel, 1.9);
    for (auto* l : {firstBenefitLabel.get(), secondBenefitLabel.get()}) {
        l->setText(localized("benefits.compareTable.selectTitle", "SELECCIONE\n EL NIVEL"));
        l->font = ds::font(11, 0);
        l->textColor = C::mediumEmphasis();
        l->textAlignment = sdk::TextAlignment::center;
        l->numberOfLines = 2;
    }
    addCharacterSpacing(*firstBenefitLabel, 1.9);
    // The starting state is that of no level chosen: the wide prompt is visible, while the second
    // prompt and both level icons wait for setModel().
    secondBenefitLabel->setHidden(true);
    firstBenefitIconView->setHidden(true);
    secondBenefitIconView->setHidden(true);
}

// Fills one column with the icon, name and colours of a level and makes it visible. Hiding the
// prompt that shares the place is left to setModel().
void BenefitTableViewHeaderFooterView::showLevel(CircleIconLabelView& column, ConsultantLevel level,
                                                 bool isConsultantLevel) {
    column.setHidden(false);
    column.circleIcon->setTintColor(C::surface());
    column.circleIcon->setBackgroundColor(consultantLevel::darkColor(level));
    column.circleIcon->setImage(asset(std::string(consultantLevel::getLevelIcon(level))));
    column.bottomLabel->setText(consultantLevel::getLevelName(level));
    column.bottomLabel->textColor = consultantLevel::darkColor(level);
    column.topLabel->textColor = C::highEmphasis();
    // A space instead of an empty text keeps the height of the line, so the icons of both columns
    // stay level when only one of them carries the caption.
    column.topLabel->setText(isConsultantLevel ? localized("benefits.selectionCell.yourLevel", "Tu nível") : " ");
}

// Chooses between prompts and level icons. With no level chosen, the wide prompt stands alone;
// with the first one chosen, its icon appears and the narrow prompt asks for the second; with both
// chosen, two icons show and both prompts are hidden.
void BenefitTableViewHeaderFooterView::setModel(BenefitSelectionModel model) {
    model_ = std::move(model);
    if (!model_.secondSelectedLevel) {
        secondBenefitIconView->setHidden(true);
        secondBenefitLabel->setHidden(true);
    } else {
        showLevel(*secondBenefitIconView, *model_.secondSelectedLevel, model_.isSecondLevelConsultantLevel);
        secondBenefitLabel->setHidden(true);
    }
    if (!model_.firstSelectedLevel) {
        firstBenefitLabel->setHidden(false);
        secondBenefitLabel->setHidden(true);
        firstBenefitIconView->setHidden(true);
        // Without a first level the wide prompt takes the place of the narrow one, so the steps
        // below, which read the first level, must not run.
        return;
    }
    showLevel(*firstBenefitIconView, *model_.firstSelectedLevel, model_.isFirstLevelConsultantLevel);
    firstBenefitLabel->setHidden(true);
    // This undoes the hiding done at the top of the method, which could not yet know whether a
    // first level was there.
    if (!model_.secondSelectedLevel) secondBenefitLabel->setHidden(false);
}

// MARK: LevelSelectionButton

void LevelSelectionButton::buildViewHierarchy() {
    topLabel = std::make_shared<sdk::Label>();
    borderView = std::make_shared<sdk::View>();
    circleIcon = std::make_shared<sdk::ImageView>(asset("icon-prata"));
    bottomLabel = std::make_shared<sdk::Label>();
    addSubview(topLabel);
    addSubview(borderView);
    borderView->addSubview(circleIcon);
    borderView->addSubview(bottomLabel);
}

void LevelSelectionButton::setupConstraints() {
    anchor(*topLabel, {.top = topAnchor(), .bottom = borderView->topAnchor(), .paddingBottom = 2,
                       .leading = leadingAnchor(), .trailing = trailingAnchor()});
    // The box hangs from the bottom edge at a fixed height, and the caption fills the space above
    // it. An empty caption therefore does not move the box, and chips with and without one line
    // up.
    anchor(*borderView, {.bottom = bottomAnchor(), .leading = leadingAnchor(), .trailing = trailingAnchor(),
                         .height = 68});
    // At least a small gap stays free above the box for the caption, which makes the chip no lower
    // than 68 plus that gap. The minimum width keeps chips with short level names from becoming
    // too narrow.
    activate({borderView->topAnchor().constraintGreaterThanOrEqualTo(topAnchor(), S::small),
              borderView->widthAnchor().constraintGreaterThanOrEqualToConstant(52)});
    anchor(*circleIcon, {.top = borderView->topAnchor(), .paddingTop = S::tiny, .width = iconSize, .height = iconSize});
    anchorCenter(*circleIcon, {.centerX = borderView->centerXAnchor()});
    activate({circleIcon->leadingAnchor().constraintGreaterThanOrEqualTo(borderView->leadingAnchor()),
              circleIcon->trailingAnchor().constraintLessThanOrEqualTo(borderView->trailingAnchor())});
    anchor(*bottomLabel, {.top = circleIcon->bottomAnchor(), .paddingTop = 2, .bottom = borderView->bottomAnchor(),
                          .paddingBottom = 2, .leading = borderView->leadingAnchor(), .paddingLeft = S::micro,
                          .trailing = borderView->trailingAnchor(), .paddingRight = S::micro});
}

// Takes icon, name and colours from level, which has to be set before this runs; a level changed
// later would not reach the icon or the name.
void LevelSelectionButton::configureViews() {
    for (auto* l : {topLabel.get(), bottomLabel.get()}) {
        l->textAlignment = sdk::TextAlignment::center;
        l->font = ds::font(11, 2);
    }
    topLabel->textColor = C::highEmphasis();
    circleIcon->setTintColor(C::background());
    const auto dark = consultantLevel::darkColor(level);
    circleIcon->setCornerRadius(iconSize / 2);
    circleIcon->setImage(asset(std::string(consultantLevel::getLevelIcon(level))));
    circleIcon->setClipsToBounds(true);
    circleIcon->setBackgroundColor(dark);
    borderView->setBorder(2, dark);
    borderView->setCornerRadius(4);
    borderView->setClipsToBounds(true);
    bottomLabel->setText(consultantLevel::getLevelName(level));
    bottomLabel->textColor = dark;
    // The view owns the recognizer and the recognizer owns the callback, so a shared pointer here
    // would keep the chip alive for good. weak_from_this() needs an existing shared owner, so this
    // cannot run from the constructor.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = std::static_pointer_cast<LevelSelectionButton>(weak.lock())) self->handleTap();
    }));
    // Brings the chip to its unselected look, without a border, and then draws the caption from
    // the present value of actual_.
    setSelected(false);
    updateLevelLabel();
}

// Changes only the stored flag and the border width, 2 when selected and 0 when not. The delegate
// is not told, so it can call this from its own didSelect without causing another call.
void LevelSelectionButton::setSelected(bool selected) {
    selected_ = selected;
    borderView->setBorder(selected ? 2 : 0, consultantLevel::darkColor(level));
}

// Being the consultant's own level is separate from being selected: it controls the caption and
// the faint background, while the border belongs to setSelected().
void LevelSelectionButton::setConsultantActualLevel(bool actual) {
    actual_ = actual;
    updateLevelLabel();
}

void LevelSelectionButton::updateLevelLabel() {
    if (actual_) {
        topLabel->setText(localized("benefits.selectionCell.yourLevel", "Tu nível"));
        borderView->setBackgroundColor(consultantLevel::darkColor(level).withAlphaComponent(0.05));
    } else {
        topLabel->setText("");
        borderView->setBackgroundColor(sdk::Color::clear());
    }
}

// A tap does not select the chip by itself; it is reported, and the look changes only when
// setSelected() is called. The delegate is held weakly, and once it is gone a tap has no effect.
void LevelSelectionButton::handleTap() {
    if (auto d = delegate.lock()) d->didSelect(*this);
}

// Reports the selection in words, as "selected" or an empty list; the consultant's own level is
// not part of it.
std::vector<std::string> LevelSelectionButton::describedStates() const {
    return selected_ ? std::vector<std::string>{"selected"} : std::vector<std::string>{};
}

// MARK: ResetSelectionTableViewCell

void ResetSelectionTableViewCell::buildViewHierarchy() {
    titleLabel = std::make_shared<sdk::Label>();
    resetButton = std::make_shared<VizDS::VizButtonView>(VizDS::VizButtonView::Style::outlined, 1, ds::kTheme, 0);
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(resetButton);
}

void ResetSelectionTableViewCell::setupConstraints() {
    auto content = contentView();
    // The content gets its height from the constraint below; constraints made from the
    // autoresizing mask would compete with the 85.
    content->translatesAutoresizingMaskIntoConstraints = false;
    activate({content->heightAnchor().constraintEqualToConstant(85)});
    // The button has a fixed width at the trailing edge and the title takes the rest of the row.
    // The title is centred on the button, so moving the button vertically moves both.
    anchor(*resetButton, {.trailing = content->trailingAnchor(), .paddingRight = S::standard, .width = 100});
    anchorCenter(*resetButton, {.centerY = content->centerYAnchor()});
    anchor(*titleLabel, {.leading = content->leadingAnchor(), .paddingLeft = S::small,
                         .trailing = resetButton->leadingAnchor(), .paddingRight = S::small});
    anchorCenter(*titleLabel, {.centerY = resetButton->centerYAnchor()});
}

void ResetSelectionTableViewCell::configureViews() {
    contentView()->setBackgroundColor(C::background());
    titleLabel->setText(localized("benefits.eliminationCell.title", "Selecciona para comparar"));
    titleLabel->font = ds::font(8, 1);
    titleLabel->textColor = C::highEmphasis();
    titleLabel->textAlignment = sdk::TextAlignment::center;
    titleLabel->numberOfLines = 2;
    resetButton->configure_title(localized("benefits.eliminationCell.button", "ELIMINAR"));
    // The button is held by this row and keeps the action, so the action refers to the row weakly
    // to avoid a cycle of owners. The cast back is sound because the pointer was taken from this
    // very object.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    resetButton->addAction([weak](sdk::Control&) {
        if (auto self = std::static_pointer_cast<ResetSelectionTableViewCell>(weak.lock())) self->tappedResetButton();
    }, sdk::ControlEvent::touchUpInside);
}

// The row holds no selection and clears nothing itself; it passes the tap on, and does nothing
// when the delegate no longer exists.
void ResetSelectionTableViewCell::tappedResetButton() {
    if (auto d = delegate.lock()) d->didTapResetButton();
}

}  // namespace ZKDevelopment
