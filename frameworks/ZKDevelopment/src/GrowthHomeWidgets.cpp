// GrowthHomeWidgets.cpp — headers, tag, labelled rows, sales boxes, status boxes and thermometer.
#include "GrowthHomeWidgets.h"

#include <sdk/foundation/AsciiCase.h>

#include <algorithm>
#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <VizDS/VizDS.h>

#include <ZKDevelopment/ViewExtensions.h>

#include "Localized.h"
#include "PointsBoxes.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;
namespace Z = VizDS::VizSizes;

namespace {
// Each attribute is optional. Passing nullopt leaves that field unset, which lets a caller restyle
// the font of a range without naming a colour for it.
sdk::TextAttributes attrs(std::optional<sdk::Font> font, std::optional<sdk::Color> color) {
    sdk::TextAttributes a;
    a.font = std::move(font);
    a.foregroundColor = color;
    return a;
}
// The range of the first occurrence of `part` in `text`, in UTF-16 units.
std::optional<sdk::Range> firstRange(const std::string& text, const std::string& part, std::size_t from = 0) {
    // std::string::find reports an empty part as found right at `from`. This test turns that into
    // "no match", so callers don't style a range of length zero.
    if (part.empty()) return std::nullopt;
    const auto at = text.find(part, from);
    if (at == std::string::npos) return std::nullopt;
    // find works in bytes while the attributed string counts UTF-16 units, so both the offset and
    // the length are converted. In "Nível atual: " followed by the level name, the í takes two
    // bytes but one unit, so the name starts at byte 14 and at unit 13. Using the byte offset
    // would shift the styling one character to the right.
    return sdk::Range{sdk::text::utf16Length(std::string_view(text).substr(0, at)), sdk::text::utf16Length(part)};
}
}  // namespace

// The view points at a string literal, so it stays valid for the whole run. A brand other than
// zodod reads as "Vivozi".
std::string_view brandDisplayName(Brand brand) { return brand == Brand::zodod ? "Zodod" : "Vivozi"; }

// MARK: headers

sdk::AttributedString levelSentence(const std::string& text, ConsultantLevel level) {
    sdk::AttributedString out(text);
    // The first place where the level name occurs gets the level's colour and its own font. If a
    // translation leaves the name out or spells it differently, no range is found and the sentence
    // comes back unstyled.
    if (auto r = firstRange(text, consultantLevel::getLevelName(level))) {
        out.addAttributes(attrs(ds::font(5, 2), consultantLevel::textColor(level)), *r);
    }
    return out;
}

// The medal starts with a fixed image, so the view has something to show before configure puts in
// the image of the real level.
void ConsultantHeaderView::buildViewHierarchy() {
    medalIcon = std::make_shared<sdk::ImageView>(asset("icon-prata"));
    consultantLevelLabel = std::make_shared<sdk::Label>();
    addSubview(medalIcon);
    addSubview(consultantLevelLabel);
}

void ConsultantHeaderView::setupConstraints() {
    // The medal is given equal width and height here, and configureViews depends on that when it
    // rounds the corners.
    anchor(*medalIcon, {.leading = leadingAnchor(), .paddingLeft = S::standard, .width = Z::semiX, .height = Z::semiX});
    anchorCenter(*medalIcon, {.centerY = centerYAnchor()});
    anchor(*consultantLevelLabel, {.leading = medalIcon->trailingAnchor(), .paddingLeft = S::tiny,
                                   .trailing = trailingAnchor(), .paddingRight = S::tiny});
    anchorCenter(*consultantLevelLabel, {.centerY = centerYAnchor()});
    // The children are centred vertically and don't push the header open, so its height has to be
    // stated.
    anchor(*this, {.height = 75});
}

void ConsultantHeaderView::configureViews() {
    medalIcon->setTintColor(C::surface());
    medalIcon->setClipsToBounds(true);
    // Half the side of the square icon turns it into a circle. Change this together with the width
    // and height in setupConstraints, or the medal becomes a rounded square.
    medalIcon->setCornerRadius(Z::semiX / 2);
    consultantLevelLabel->font = ds::font(5);
    consultantLevelLabel->textColor = C::highEmphasis();
    setBackgroundColor(C::background());
}

void ConsultantHeaderView::configure(ConsultantLevel level) {
    // The same name goes into the format string and into levelSentence, which looks for it again
    // in the finished text. A name altered in between, for example in its case, would no longer be
    // found and would lose its colour.
    const auto name = consultantLevel::getLevelName(level);
    consultantLevelLabel->setAttributedText(
        levelSentence(localizedFormat("growthPath.header.title", "Consultor(a) %@", {name}), level));
    medalIcon->setBackgroundColor(consultantLevel::textColor(level));
    medalIcon->setImage(asset(std::string(consultantLevel::getLevelIcon(level))));
}

// Styling happens here too, right after the views exist, so this header doesn't depend on a
// separate configureViews step as ConsultantHeaderView does.
void CustomConsultantHeaderView::buildViewHierarchy() {
    medalIcon = std::make_shared<sdk::ImageView>(asset("icon-prata"));
    consultantLevelLabel = std::make_shared<sdk::Label>();
    addSubview(medalIcon);
    addSubview(consultantLevelLabel);
    medalIcon->setTintColor(C::surface());
    medalIcon->setClipsToBounds(true);
    medalIcon->setCornerRadius(Z::standard / 2);
    consultantLevelLabel->font = ds::font(5);
    consultantLevelLabel->textColor = C::highEmphasis();
}

void CustomConsultantHeaderView::setupConstraints() {
    // Pinned to the top and bottom with a fixed height, the medal sets the height of the whole
    // header to Z::standard. No height constraint on the header itself is needed, and a second one
    // with another value would conflict.
    anchor(*medalIcon, {.top = topAnchor(), .bottom = bottomAnchor(), .leading = leadingAnchor(), .width = Z::standard,
                        .height = Z::standard});
    anchor(*consultantLevelLabel, {.leading = medalIcon->trailingAnchor(), .paddingLeft = S::tiny,
                                   .trailing = trailingAnchor()});
    anchorCenter(*consultantLevelLabel, {.centerY = centerYAnchor()});
}

void CustomConsultantHeaderView::configure(ConsultantLevel level, bool isNewLevel) {
    const auto name = consultantLevel::getLevelName(level);
    // Only the wording depends on isNewLevel. The colour and the image come from the level in both
    // cases, and levelSentence colours the name in either sentence.
    const auto text = isNewLevel ? localizedFormat("growthPath.home.header.title.new", "Novo nível: %@", {name})
                                 : localizedFormat("growthPath.home.header.title.actual", "Nível atual: %@", {name});
    consultantLevelLabel->setAttributedText(levelSentence(text, level));
    medalIcon->setBackgroundColor(consultantLevel::textColor(level));
    medalIcon->setImage(asset(std::string(consultantLevel::getLevelIcon(level))));
}

// MARK: tag

sdk::Color Tag::Color::fill() const {
    // Each kind pairs a fill here with the matching "on" colour in content(), so a new kind needs
    // a case in both switches. With no default label, a compiler can warn about a forgotten case.
    // The return after the switch covers a value outside the enum.
    switch (kind) {
        // backgroundColor is read for the custom kind alone. The other kinds take their colour
        // from the palette and ignore it.
        case Kind::custom: return backgroundColor;
        case Kind::primary: return C::primary();
        case Kind::secondary: return C::secondary();
        case Kind::success: return C::success();
        case Kind::alert: return C::alert();
        case Kind::warning: return C::warning();
        case Kind::link: return C::link();
    }
    return C::primary();
}

sdk::Color Tag::Color::content() const {
    switch (kind) {
        // labelColor colours both the text and the icon of a custom tag, because applyStyle uses
        // content() for the two of them.
        case Kind::custom: return labelColor;
        case Kind::primary: return C::onPrimary();
        case Kind::secondary: return C::onSecondary();
        case Kind::success: return C::onSuccess();
        case Kind::alert: return C::onAlert();
        case Kind::warning: return C::onWarning();
        case Kind::link: return C::onLink();
    }
    return C::onPrimary();
}

// Two heights exist. The same value drives the height constraint, the icon's square and the size
// of its glyph, so those three agree when the tag is set up.
double Tag::height(Size s) { return s == Size::standard ? Z::standard : Z::small; }

void Tag::buildViewHierarchy() {
    // The icon view is created even for a tag without an icon. applyStyle and configureViews write
    // to it without a null test, so it must exist in both cases.
    iconView = std::make_shared<VizDS::IconView>();
    iconView->translatesAutoresizingMaskIntoConstraints = false;
    label = std::make_shared<sdk::Label>();
    label->font = sdk::Font::systemFont(12);
    label->textAlignment = sdk::TextAlignment::center;
    // One step above defaultHigh, so the label's text holds its size against anything that is set
    // at defaultHigh itself.
    label->compressionResistancePriority[0] = sdk::LayoutPriority::defaultHigh + 1;
    // applyStyle touches both the label and the icon view, so it can run only after the two have
    // been created.
    applyStyle();
    setBackgroundColor(sdk::Color::clear());
    // Without an icon the view stays outside the tree. setupConstraints makes the same test and
    // leaves the icon view out of its constraints, so the two conditions must stay alike.
    if (icon_) addSubview(iconView);
    addSubview(label);
}

void Tag::setupConstraints() {
    translatesAutoresizingMaskIntoConstraints = false;
    label->translatesAutoresizingMaskIntoConstraints = false;
    const double h = height(size);
    std::vector<std::shared_ptr<sdk::Constraint>> cs;
    // With an icon, the row runs from the tag's leading edge through the icon to the label, and
    // both are centred vertically. Without one, the label fills the tag's height and keeps Z::tiny
    // of room on each side. The choice is made once, at setup.
    if (icon_) {
        cs = {iconView->leadingAnchor().constraintEqualTo(leadingAnchor(), S::tiny),
              iconView->heightAnchor().constraintEqualToConstant(h), iconView->widthAnchor().constraintEqualToConstant(h),
              iconView->centerYAnchor().constraintEqualTo(centerYAnchor()),
              label->leadingAnchor().constraintEqualTo(iconView->trailingAnchor(), S::micro),
              label->trailingAnchor().constraintEqualTo(trailingAnchor(), -S::tiny),
              label->centerYAnchor().constraintEqualTo(centerYAnchor())};
    } else {
        cs = {label->trailingAnchor().constraintEqualTo(trailingAnchor(), -Z::tiny),
              label->topAnchor().constraintEqualTo(topAnchor()), label->bottomAnchor().constraintEqualTo(bottomAnchor()),
              label->leadingAnchor().constraintEqualTo(leadingAnchor(), Z::tiny)};
    }
    // Kept as a member because configureSize changes its constant later. Until setupConstraints
    // has run, the pointer is null and configureSize must not be called.
    heightConstraint = heightAnchor().constraintEqualToConstant(h);
    cs.push_back(heightConstraint);
    activate(cs);
}

void Tag::configureViews() {
    updateText();
    iconView->icon = icon_.value_or("");
    // The glyph is drawn three points smaller than the tag is high, which leaves a little room
    // around it.
    iconView->fontSize = height(size) - 3;
}

void Tag::applyStyle() {
    label->textColor = color_.content();
    iconView->setTintColor(color_.content());
}

// The text and icon change colour at once through applyStyle, but the fill is painted in
// layoutSubviews. Without the layout request the tag would keep its old background until something
// else caused a layout.
void Tag::setColor(Color color) {
    color_ = color;
    applyStyle();
    setNeedsDisplay();
    setNeedsLayout();
}

void Tag::setText(std::optional<std::string> text) {
    text_ = std::move(text);
    updateText();
}

void Tag::updateText() {
    // No text at all leaves the label and the visibility as they are, while an empty string hides
    // the tag. Non-empty text shows the tag again, even if a caller had hidden it, so a caller
    // that wants it hidden has to do so after setting the text.
    if (!text_) return;
    label->setAttributedText(attributedStringWith(*text_, 1.25, 0.16, sdk::TextAttributes{}));
    label->textAlignment = sdk::TextAlignment::center;
    setHidden(text_->empty());
}

void Tag::configureSize(Size s) {
    // Changes the existing constraint instead of adding another, so two heights never compete. The
    // layout request matters for the fill as well, because its corner radius is derived from the
    // height the tag then has.
    heightConstraint->constant = height(s);
    setNeedsDisplay();
    setNeedsLayout();
}

sdk::BezierPath Tag::drawPath() const {
    const auto b = bounds();
    const sdk::Rect rect{0, 0, b.size.width, b.size.height};
    // All four corners are rounded unless the tag sits at an edge. At the left, the right-hand
    // (maxX) corners are rounded and the left ones stay square. At the right it is the other way
    // round.
    unsigned corners = sdk::Layer::allCorners;
    if (style.position == Position::left) corners = sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY;
    if (style.position == Position::right) corners = sdk::Layer::minXMinY | sdk::Layer::minXMaxY;
    // Half the height as radius gives full half-circle ends: a tag 24 high gets a radius of 12.
    return sdk::BezierPath::roundedRect(rect, corners, b.size.height / 2);
}

// The shape is filled again for every size and colour, under the icon and the text.
void Tag::layoutSubviews() {
    sdk::View::layoutSubviews();
    // The shape layer is made on the first layout and reused afterwards, so repeated layouts don't
    // stack up layers. Index 0 puts it beneath the layers already there.
    if (!shape_) {
        shape_ = sdk::ShapeLayer::make();
        layer()->insertSublayer(shape_, 0);
    }
    // The frame uses the tag's own coordinates, starting at zero, because the shape is a sublayer
    // of the tag. Frame and path are both taken from the current bounds, so they follow a change
    // of size.
    shape_->setFrame({{0, 0}, bounds().size});
    shape_->path = drawPath();
    shape_->fillColor = color_.fill();
    shape_->strokeColor = std::nullopt;
}

// MARK: labelled rows

void IconLabelWithDescription::buildViewHierarchy() {
    iconView = std::make_shared<VizDS::IconView>(Z::small);
    keyLabel = std::make_shared<sdk::Label>();
    descriptionLabel = std::make_shared<sdk::Label>();
    addSubview(iconView);
    addSubview(keyLabel);
    addSubview(descriptionLabel);
}

void IconLabelWithDescription::setupConstraints() {
    // The key hugs its text one step harder than the description does, so when the row has room to
    // spare it is the description that stretches and the key stays next to its icon.
    descriptionLabel->contentHuggingPriority[0] = 251;
    keyLabel->contentHuggingPriority[0] = 252;
    anchor(*iconView, {.leading = leadingAnchor(), .width = Z::semi, .height = Z::small});
    anchorCenter(*iconView, {.centerY = centerYAnchor()});
    anchor(*keyLabel, {.leading = iconView->trailingAnchor()});
    anchorCenter(*keyLabel, {.centerY = centerYAnchor()});
    anchor(*descriptionLabel, {.leading = keyLabel->trailingAnchor(), .paddingLeft = S::micro});
    anchorCenter(*descriptionLabel, {.centerY = centerYAnchor()});
    // The row's height is fixed to that of its icon, as the centred children wouldn't give it one.
    activate({descriptionLabel->trailingAnchor().constraintGreaterThanOrEqualTo(trailingAnchor(), -S::micro),
              heightAnchor().constraintEqualToConstant(Z::small)});
}

void IconLabelWithDescription::configureViews() {
    iconView->setTintColor(C::highEmphasis());
    descriptionLabel->textAlignment = sdk::TextAlignment::left;
    descriptionLabel->textColor = C::highEmphasis();
}

// Fonts and colours for the key come from the model, while the description's colour and the icon's
// tint are set once in configureViews. A model therefore can't change those two except through
// attributes in its description text.
void IconLabelWithDescription::configure(const IconLabelModel& m) {
    keyLabel->setText(m.keyText);
    keyLabel->font = m.keyFont;
    keyLabel->textColor = m.keyColor;
    descriptionLabel->setAttributedText(m.descriptionText);
    descriptionLabel->font = m.descriptionFont;
    iconView->icon = m.iconGlyph;
}

void PointDescriptionView::buildViewHierarchy() {
    // The glyph given here is a starting value. configureViews replaces it with the one chosen by
    // isOnline.
    icon = std::make_shared<VizDS::IconView>(ds::fontPointSize(4), ds::icon("filled-action-add"));
    pointsLabel = std::make_shared<sdk::Label>();
    pointsNameLabel = std::make_shared<sdk::Label>();
    descriptionLabel = std::make_shared<sdk::Label>();
    formatLabel = std::make_shared<sdk::Label>();
    // The list type is spelled out because the elements are shared pointers to different view
    // classes, and no single type could be deduced from a plain braced list.
    for (auto v : std::initializer_list<std::shared_ptr<sdk::View>>{icon, pointsLabel, pointsNameLabel, descriptionLabel,
                                                                    formatLabel}) {
        addSubview(v);
    }
}

void PointDescriptionView::setupConstraints() {
    anchor(*icon, {.top = topAnchor(), .paddingTop = 2, .leading = leadingAnchor(), .width = 30});
    // The number lines up with the bottom of the icon, the unit's name with the bottom of the
    // number, and the description and format line hang below. Moving the icon therefore moves the
    // whole block.
    anchor(*pointsLabel, {.bottom = icon->bottomAnchor(), .leading = icon->trailingAnchor(), .paddingLeft = S::micro});
    anchor(*pointsNameLabel, {.bottom = pointsLabel->bottomAnchor(), .paddingBottom = 2,
                              .leading = pointsLabel->trailingAnchor(), .paddingLeft = S::micro,
                              .trailing = trailingAnchor()});
    anchor(*descriptionLabel, {.top = pointsLabel->bottomAnchor(), .paddingTop = S::tiny,
                               .leading = pointsLabel->leadingAnchor(), .trailing = trailingAnchor()});
    anchor(*formatLabel, {.top = descriptionLabel->bottomAnchor(), .paddingTop = S::micro,
                          .leading = descriptionLabel->leadingAnchor(), .trailing = trailingAnchor()});
}

void PointDescriptionView::configureViews() {
    icon->setTintColor(C::highEmphasis());
    pointsLabel->font = ds::font(4);
    pointsLabel->textColor = C::highlight();
    // The highest hugging priority used in this view keeps the number exactly as wide as its
    // digits. The unit's name, pinned to the trailing edge, takes up the rest of the row.
    pointsLabel->contentHuggingPriority[0] = 1000;
    pointsNameLabel->font = ds::font(9);
    pointsNameLabel->textColor = C::highEmphasis();
    descriptionLabel->font = ds::font(11);
    descriptionLabel->textColor = C::highEmphasis();
    formatLabel->font = ds::font(11);
    formatLabel->textColor = C::highEmphasis();
    const std::string name(brandDisplayName(brand));
    const auto text = localizedFormat("growthPath.brandSalexBox.brandSales", "%@ vendas", {name});
    sdk::AttributedString s(text);
    // The brand name is looked up in the finished sentence, so its place may differ between
    // translations. Passing nullopt for the colour leaves the label's text colour in charge and
    // changes the font alone.
    if (auto r = firstRange(text, name)) s.addAttributes(attrs(ds::font(11, 2), std::nullopt), *r);
    descriptionLabel->setAttributedText(s);
    icon->icon = ds::icon(isOnline ? 233 : 191);
    formatLabel->setText(isOnline ? localized("growthPath.brandSalexBox.online", "Online")
                                  : localized("growthPath.brandSalexBox.offline", "Presenciais"));
}

void PointDescriptionView::configure(std::int64_t points) {
    // Just the number and its unit change here. The brand sentence, the glyph and the format line
    // depend on brand and isOnline, which are read in configureViews, so changing those fields
    // later wouldn't reach the labels.
    pointsLabel->setText(std::to_string(points));
    // The singular is used for exactly 1. Zero takes the plural, so 0 reads "0 puntos" and 1 reads
    // "1 punto".
    pointsNameLabel->setText(points == 1 ? localized("growthPath.points.singular", "punto")
                                         : localized("growthPath.points.plural", "puntos"));
}

// MARK: sales boxes

void BrandEmptySalesView::buildViewHierarchy() {
    iconBackground = std::make_shared<sdk::View>();
    iconView = std::make_shared<VizDS::IconView>(25, ds::icon(191));
    titleLabel = std::make_shared<sdk::Label>();
    descriptionLabel = std::make_shared<sdk::Label>();
    addSubview(iconBackground);
    iconBackground->addSubview(iconView);
    addSubview(titleLabel);
    addSubview(descriptionLabel);
}

void BrandEmptySalesView::setupConstraints() {
    // The 40 by 40 square belongs with the corner radius of 20 in configureViews, which makes it a
    // circle. Change the two together.
    anchor(*iconBackground, {.top = topAnchor(), .leading = leadingAnchor(), .width = 40, .height = 40});
    // The glyph view fills the whole circle, so its placing follows the background and needs no
    // size of its own.
    anchor(*iconView, {.top = iconBackground->topAnchor(), .bottom = iconBackground->bottomAnchor(),
                       .leading = iconBackground->leadingAnchor(), .trailing = iconBackground->trailingAnchor()});
    anchor(*titleLabel, {.top = iconBackground->topAnchor(), .leading = iconBackground->trailingAnchor(),
                         .paddingLeft = S::small, .trailing = trailingAnchor()});
    anchor(*descriptionLabel, {.top = titleLabel->bottomAnchor(), .paddingTop = S::tiny,
                               .leading = titleLabel->leadingAnchor(), .trailing = trailingAnchor()});
}

void BrandEmptySalesView::configureViews() {
    iconBackground->setCornerRadius(20);
    iconBackground->setClipsToBounds(true);
    iconBackground->setBackgroundColor(sdk::Color::rgb255(234, 234, 234));
    iconView->setTintColor(C::mediumEmphasis());
    titleLabel->font = ds::font(6);
    titleLabel->textColor = C::highEmphasis();
    titleLabel->setText(localized("growthPath.brandSalexBox.withoutPoints.title", "Sin puntos…"));
    descriptionLabel->font = ds::font(11);
    descriptionLabel->textColor = C::mediumEmphasis();
    descriptionLabel->numberOfLines = 3;
    descriptionLabel->contentHuggingPriority[1] = 750;
    // The text depends on the brand because vivozi has no online sales in this box: its
    // description speaks of in-person orders alone.
    descriptionLabel->setText(
        brand == Brand::zodod
            ? localized("growthPath.brandSalexBox.withoutPoints.description.zodod",
                        "Realiza tu pedido de Venta Online y Presencial, para ver estos puntos.")
            : localized("growthPath.brandSalexBox.withoutPoints.description.vivozi",
                        "Realiza tu pedido de venta  presencial, para ver estos puntos."));
}

// Builds both faces of the box, the points columns and the empty notice, into the same content
// stack. configure later decides which of them shows, so no views need to be created when data
// arrives.
void BrandSalexBoxView::buildViewHierarchy() {
    headerView = std::make_shared<sdk::View>();
    brandImageView = std::make_shared<sdk::ImageView>(asset(brand == Brand::zodod ? "logo-zodod" : "logo-vivozi"));
    headerTitle = std::make_shared<sdk::Label>();
    contentView = std::make_shared<sdk::StackView>();
    descriptionLabel = std::make_shared<sdk::Label>();
    separatorView = std::make_shared<sdk::View>();
    pointsStackView = std::make_shared<sdk::StackView>();
    // The brand and the online flag are handed over when these children are made, so the box's own
    // brand has to be set before its hierarchy is built.
    onlinePointsDescription = PointDescriptionView::make(true, brand);
    offlinePointsDescription = PointDescriptionView::make(false, brand);
    brandEmptySalesView = BrandEmptySalesView::make(brand);
    addSubview(headerView);
    headerView->addSubview(brandImageView);
    headerView->addSubview(headerTitle);
    addSubview(contentView);
    contentView->addArrangedSubview(descriptionLabel);
    contentView->addArrangedSubview(separatorView);
    contentView->addArrangedSubview(pointsStackView);
    contentView->addArrangedSubview(brandEmptySalesView);
    pointsStackView->addArrangedSubview(onlinePointsDescription);
    pointsStackView->addArrangedSubview(offlinePointsDescription);
}

void BrandSalexBoxView::setupConstraints() {
    anchor(*headerView, {.top = topAnchor(), .leading = leadingAnchor(), .trailing = trailingAnchor(), .height = 77});
    anchor(*brandImageView, {.leading = headerView->leadingAnchor(), .paddingLeft = S::small, .width = 24, .height = 24});
    anchorCenter(*brandImageView, {.centerY = headerView->centerYAnchor()});
    anchor(*headerTitle, {.top = headerView->topAnchor(), .bottom = headerView->bottomAnchor(),
                          .leading = brandImageView->trailingAnchor(), .paddingLeft = S::small,
                          .trailing = headerView->trailingAnchor(), .paddingRight = S::small});
    // The header's 77 and the content's 200 are stacked from the top edge to the bottom edge, so
    // the box is 277 high. A height constraint on the box from outside would have to match that.
    anchor(*contentView, {.top = headerView->bottomAnchor(), .bottom = bottomAnchor(), .leading = leadingAnchor(),
                          .trailing = trailingAnchor(), .height = 200});
    anchor(*separatorView, {.height = 1});
}

void BrandSalexBoxView::configureViews() {
    brandImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    headerTitle->setText(localized("growthPath.brandSalexBox.title", "Detalles de vendas del periodo actual"));
    headerTitle->font = ds::font(6);
    headerTitle->textColor = C::highEmphasis();
    headerTitle->numberOfLines = 2;
    headerTitle->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
    contentView->axis = sdk::StackView::Axis::vertical;
    contentView->distribution = sdk::StackView::Distribution::fill;
    contentView->spacing = S::small;
    contentView->isLayoutMarginsRelativeArrangement = true;
    contentView->directionalLayoutMargins = sdk::EdgeInsets{S::small, S::small, S::small, S::small};
    contentView->setBackgroundColor(C::surface());
    contentView->setCornerRadius(4);
    // Rounds the two bottom corners only, because the header joins the content along its top edge.
    contentView->layer()->maskedCorners = sdk::Layer::minXMaxY | sdk::Layer::maxXMaxY;
    descriptionLabel->font = ds::font(11);
    descriptionLabel->textColor = C::highEmphasis();
    descriptionLabel->numberOfLines = 3;
    descriptionLabel->contentHuggingPriority[1] = 750;
    descriptionLabel->setText(
        brand == Brand::zodod
            ? localized("growthPath.brandSalexBox.description.zodod",
                        "Los pedidos de Zodod son facturados a lo largo del Ciclo, por lo tanto la puntuación se "
                        "actualiza durante dicho ciclo.")
            : localized("growthPath.brandSalexBox.description.vivozi",
                        "Los pedidos de Vivozi son facturados en el final del ciclo, por lo tanto la puntuación se "
                        "podrá visualizar en el final de dicho ciclo."));
    separatorView->setBackgroundColor(C::lowEmphasis());
    pointsStackView->axis = sdk::StackView::Axis::horizontal;
    pointsStackView->distribution = sdk::StackView::Distribution::fillEqually;
    // The box starts on its points face. configure swaps the two views when there is nothing to
    // count.
    brandEmptySalesView->setHidden(true);
    brandEmptySalesView->contentHuggingPriority[1] = 750;
    // Vivozi shows the offline column alone, in line with configure, which ignores online points
    // when it decides whether this brand has any.
    if (brand == Brand::vivozi) onlinePointsDescription->setHidden(true);
    ds::applyElevation(*this, 1);
}

// Fills the two columns and returns as soon as the brand has points. Falling through to the end,
// either because there are no details or because the counts are zero, shows the empty notice
// instead.
void BrandSalexBoxView::configure(const CurrentLevelInfoPresentation& p) {
    headerView->setBackgroundColor(consultantLevel::textColor(p.currentLevel).withAlphaComponent(0.1));
    if (p.levelPointsDetails) {
        const auto& d = brand == Brand::zodod ? p.levelPointsDetails->zodod : p.levelPointsDetails->vivozi;
        // online is optional, and a missing value leaves the column's text untouched rather than
        // writing a zero.
        if (d.online) onlinePointsDescription->configure(*d.online);
        offlinePointsDescription->configure(d.offline);
        // For zodod one non-zero count is enough: online 0 with offline 3 counts as having points,
        // and a missing online with offline 0 doesn't. For vivozi offline alone decides. The test
        // on d.online comes first because reading an empty optional is undefined.
        const bool hasPoints = brand == Brand::zodod ? ((d.online && *d.online != 0) || d.offline != 0) : d.offline != 0;
        if (hasPoints) return;
    }
    pointsStackView->setHidden(true);
    brandEmptySalesView->setHidden(false);
}

void EmptySalesBoxView::buildViewHierarchy() {
    cardView = std::make_shared<VizDS::VizCard>();
    headerImageView = std::make_shared<sdk::ImageView>(asset("without-sales-details"));
    labelsStackView = std::make_shared<sdk::StackView>();
    titleLabel = std::make_shared<sdk::Label>();
    descriptionLabel = std::make_shared<sdk::Label>();
    addSubview(cardView);
    cardView->addSubview(headerImageView);
    cardView->addSubview(labelsStackView);
    labelsStackView->addArrangedSubview(titleLabel);
    labelsStackView->addArrangedSubview(descriptionLabel);
}

void EmptySalesBoxView::setupConstraints() {
    // The box is 280 high and its card 270, which leaves 10 points free beneath the card, inside
    // the box. The same pair of sizes recurs in the other boxes shown in its place.
    anchor(*this, {.height = 280});
    anchor(*cardView, {.top = topAnchor(), .leading = leadingAnchor(), .trailing = trailingAnchor(), .height = 270});
    anchor(*headerImageView, {.top = cardView->topAnchor(), .paddingTop = S::semi, .height = 60});
    anchorCenter(*headerImageView, {.centerX = cardView->centerXAnchor()});
    anchor(*labelsStackView, {.top = headerImageView->bottomAnchor(), .paddingTop = S::standard,
                              .leading = cardView->leadingAnchor(), .paddingLeft = S::semi,
                              .trailing = cardView->trailingAnchor(), .paddingRight = S::semi});
    // An upper limit rather than a fixed bottom: short texts leave free space in the card, and
    // long ones may not run closer than S::standard to its lower edge.
    activate({labelsStackView->bottomAnchor().constraintLessThanOrEqualTo(cardView->bottomAnchor(), -S::standard)});
}

void EmptySalesBoxView::configureViews() {
    cardView->configure_borderRadius(true);
    cardView->configure_elevation(true);
    headerImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    labelsStackView->axis = sdk::StackView::Axis::vertical;
    labelsStackView->spacing = S::small;
    titleLabel->font = ds::font(6);
    titleLabel->textColor = C::highEmphasis();
    titleLabel->textAlignment = sdk::TextAlignment::center;
    descriptionLabel->font = ds::font(11);
    descriptionLabel->textColor = C::mediumEmphasis();
    descriptionLabel->textAlignment = sdk::TextAlignment::center;
    descriptionLabel->numberOfLines = 2;
}

// The two sales icons are children of the card, not of the stacks beside them, so the stacks hold
// just the number and its caption.
void SalesBoxView::buildViewHierarchy() {
    cardView = std::make_shared<VizDS::VizCard>();
    headerView = std::make_shared<sdk::View>();
    indicatorIcon = CircleIconView::make();
    salesTitleLabel = std::make_shared<sdk::Label>();
    onlineSalesStackView = std::make_shared<sdk::StackView>();
    onlineSalesIcon = std::make_shared<VizDS::IconView>(Z::standard, ds::icon("outlined-media-monitor"));
    onlineSalesLabel = std::make_shared<sdk::Label>();
    onlineSalesDescriptionLabel = std::make_shared<sdk::Label>();
    offlineSalesStackView = std::make_shared<sdk::StackView>();
    offlineSalesIcon = std::make_shared<VizDS::IconView>(Z::standard, ds::icon("outlined-content-store"));
    offlineSalesLabel = std::make_shared<sdk::Label>();
    offlineSalesDescriptionLabel = std::make_shared<sdk::Label>();
    addSubview(cardView);
    cardView->addSubview(headerView);
    headerView->addSubview(indicatorIcon);
    headerView->addSubview(salesTitleLabel);
    cardView->addSubview(onlineSalesIcon);
    cardView->addSubview(onlineSalesStackView);
    onlineSalesStackView->addArrangedSubview(onlineSalesLabel);
    onlineSalesStackView->addArrangedSubview(onlineSalesDescriptionLabel);
    cardView->addSubview(offlineSalesStackView);
    cardView->addSubview(offlineSalesIcon);
    offlineSalesStackView->addArrangedSubview(offlineSalesLabel);
    offlineSalesStackView->addArrangedSubview(offlineSalesDescriptionLabel);
}

void SalesBoxView::setupConstraints() {
    anchor(*this, {.height = 280});
    anchor(*cardView, {.top = topAnchor(), .leading = leadingAnchor(), .trailing = trailingAnchor(), .height = 270});
    anchor(*headerView, {.top = cardView->topAnchor(), .leading = leadingAnchor(), .trailing = cardView->trailingAnchor(),
                         .height = 77});
    anchor(*indicatorIcon, {.leading = headerView->leadingAnchor(), .paddingLeft = S::standard, .width = Z::semi,
                            .height = Z::semi});
    anchorCenter(*indicatorIcon, {.centerY = headerView->centerYAnchor()});
    anchor(*salesTitleLabel, {.leading = indicatorIcon->trailingAnchor(), .paddingLeft = S::small, .width = 200});
    anchorCenter(*salesTitleLabel, {.centerY = headerView->centerYAnchor()});
    // Icon and text depend on each other in different directions: the icon takes its top from the
    // label, and the stack takes its leading edge from the icon. Adding a vertical link from the
    // stack back to the icon would make a loop.
    anchor(*onlineSalesIcon, {.top = onlineSalesLabel->topAnchor(), .paddingTop = 2,
                              .leading = headerView->leadingAnchor(), .paddingLeft = S::standard,
                              .width = Z::standard, .height = Z::standard});
    anchor(*onlineSalesStackView, {.top = headerView->bottomAnchor(), .paddingTop = S::small,
                                   .leading = onlineSalesIcon->trailingAnchor(), .paddingLeft = S::small,
                                   .trailing = cardView->trailingAnchor(), .paddingRight = S::standard});
    anchor(*offlineSalesIcon, {.top = offlineSalesLabel->topAnchor(), .leading = headerView->leadingAnchor(),
                               .paddingLeft = S::standard, .width = Z::standard, .height = Z::standard});
    // The offline block hangs from the bottom of the online stack, so a taller online caption
    // pushes it down.
    anchor(*offlineSalesStackView, {.top = onlineSalesStackView->bottomAnchor(), .paddingTop = S::small,
                                    .leading = offlineSalesIcon->trailingAnchor(), .paddingLeft = S::small,
                                    .trailing = cardView->trailingAnchor(), .paddingRight = S::standard});
}

void SalesBoxView::configureViews() {
    translatesAutoresizingMaskIntoConstraints = false;
    cardView->configure_borderRadius(true);
    cardView->configure_elevation(true);
    // CircleIconView carries both a plain image view and a glyph view. This box uses the image, so
    // the glyph view is hidden to keep it from showing on top or beneath.
    indicatorIcon->iconView->setImage(asset("sales-details-icon"));
    indicatorIcon->dsIconView->setHidden(true);
    // Transparent until configure gives it the tint of the level.
    indicatorIcon->setBackgroundColor(sdk::Color::clear());
    indicatorIcon->setTint(C::highEmphasis());
    indicatorIcon->setCornerRadius(Z::semi * 0.5);
    indicatorIcon->setClipsToBounds(true);
    indicatorIcon->setIconSize(Z::standard);
    salesTitleLabel->font = ds::font(6);
    salesTitleLabel->textColor = C::highEmphasis();
    salesTitleLabel->numberOfLines = 2;
    for (auto* s : {onlineSalesStackView.get(), offlineSalesStackView.get()}) {
        s->axis = sdk::StackView::Axis::vertical;
        s->spacing = S::micro;
    }
    onlineSalesIcon->setTintColor(C::highEmphasis());
    offlineSalesIcon->setTintColor(C::highEmphasis());
    onlineSalesLabel->textColor = C::highEmphasis();
    offlineSalesLabel->textColor = C::highEmphasis();
    for (auto* l : {onlineSalesDescriptionLabel.get(), offlineSalesDescriptionLabel.get()}) {
        l->textColor = C::mediumEmphasis();
        l->font = ds::font(11);
    }
}

// The header's colour and title are set first, from the level alone, so they are right even when
// there is no thermometer data to fill the rows.
void SalesBoxView::configure(const CurrentLevelInfoPresentation& p) {
    const auto color = consultantLevel::textColor(p.currentLevel);
    salesTitleLabel->setAttributedText(generateHeaderAttributedString(
        color, localized("growthPath.salesDetailsCard.title", "Detalles de ventas del periodo actual"),
        localized("growthPath.salesDetailsCard.titleColoredWord", "ventas")));
    // The same level colour is used at two strengths, 25% behind the icon and 10% behind the
    // header, so the icon stands out against its background.
    indicatorIcon->setBackgroundColor(color.withAlphaComponent(0.25));
    headerView->setBackgroundColor(color.withAlphaComponent(0.1));
    // Without thermometer data the numbers and captions are left as they were, because there is no
    // value to show for them.
    if (!p.thermometerPresentation) return;
    const auto& t = *p.thermometerPresentation;
    // The cast drops a fraction instead of rounding it: a value of 12.9 would show as 12.
    onlineSalesLabel->setAttributedText(
        generatePointsLabelAttributedString(std::to_string(static_cast<long long>(t.currentOnlineValue)), 4));
    onlineSalesDescriptionLabel->setText(
        localized("growthPath.salesDetailsCard.onlineSalesDescription", "Por ventas online"));
    offlineSalesLabel->setAttributedText(
        generatePointsLabelAttributedString(std::to_string(static_cast<long long>(t.currentOfflineValue)), 5));
    offlineSalesDescriptionLabel->setText(
        localized("growthPath.salesDetailsCard.offlineSalesDescription", "Por ventas presenciales"));
}

// MARK: level status boxes

void CongratsBoxBase::buildParts(const std::string& iconName) {
    // Creates, styles and nests the parts that the congratulation boxes share. A subclass calls it
    // first in its buildViewHierarchy, because extra views, such as a footer, are added to the
    // cardView made here.
    cardView = std::make_shared<VizDS::VizCard>();
    cardView->configure_borderRadius(true);
    cardView->configure_elevation(true);
    confettiImageView = std::make_shared<sdk::ImageView>(asset("confetti"));
    confettiImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    circleIcon = std::make_shared<VizDS::IconView>(Z::semiX, ds::icon(std::string_view(iconName)));
    circleIcon->setTintColor(C::highEmphasis());
    // Relies on constrainParts giving the icon a width and height of Z::large. Half of that makes
    // the background a circle, while the glyph itself is drawn smaller, at Z::semiX.
    circleIcon->setCornerRadius(Z::large / 2);
    circleIcon->setClipsToBounds(true);
    checkIcon = std::make_shared<VizDS::IconView>(Z::semi, ds::icon("filled-action-check"));
    checkIcon->setTintColor(C::success());
    labelsStackView = std::make_shared<sdk::StackView>();
    labelsStackView->axis = sdk::StackView::Axis::vertical;
    labelsStackView->spacing = S::small;
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->textColor = C::highEmphasis();
    titleLabel->font = ds::font(6);
    // The titles set by the subclasses contain a line break, so the title can't be limited to one
    // line.
    titleLabel->numberOfLines = 0;
    titleLabel->textAlignment = sdk::TextAlignment::center;
    descriptionLabel = std::make_shared<sdk::Label>();
    descriptionLabel->textColor = C::mediumEmphasis();
    descriptionLabel->font = ds::font(11);
    descriptionLabel->numberOfLines = 2;
    descriptionLabel->textAlignment = sdk::TextAlignment::center;
    addSubview(cardView);
    cardView->addSubview(circleIcon);
    cardView->addSubview(checkIcon);
    cardView->addSubview(confettiImageView);
    cardView->addSubview(labelsStackView);
    labelsStackView->addArrangedSubview(titleLabel);
    labelsStackView->addArrangedSubview(descriptionLabel);
}

// Places the parts that sit alike in each box. It leaves open the horizontal place of the check
// mark and the top and bottom of the label stack, so a subclass has to add those constraints or
// the layout is incomplete.
void CongratsBoxBase::constrainParts(double boxHeight, double cardHeight) {
    anchor(*this, {.height = boxHeight});
    anchor(*cardView, {.top = topAnchor(), .leading = leadingAnchor(), .trailing = trailingAnchor(), .height = cardHeight});
    anchor(*circleIcon, {.top = cardView->topAnchor(), .paddingTop = S::large, .width = Z::large, .height = Z::large});
    anchorCenter(*circleIcon, {.centerX = cardView->centerXAnchor()});
    anchorCenter(*checkIcon, {.centerY = circleIcon->centerYAnchor()});
    // The negative top padding lets the confetti start above the circle it decorates, ending at
    // the circle's leading edge.
    anchor(*confettiImageView, {.top = circleIcon->topAnchor(), .paddingTop = -S::standard,
                                .bottom = circleIcon->bottomAnchor(), .paddingBottom = S::standard,
                                .trailing = circleIcon->leadingAnchor(), .width = Z::mediumX});
    anchor(*labelsStackView, {.leading = cardView->leadingAnchor(), .paddingLeft = S::semi,
                              .trailing = cardView->trailingAnchor(), .paddingRight = S::semi});
}

void LevelUpBoxView::buildViewHierarchy() {
    cardView = std::make_shared<VizDS::VizCard>();
    headerView = std::make_shared<sdk::View>();
    rocketIcon = std::make_shared<VizDS::IconView>(Z::standard, ds::icon("outlined-place-rocket"));
    nextLevelTitleLabel = std::make_shared<sdk::Label>();
    firstPointsStackView = std::make_shared<sdk::StackView>();
    averagePointsStackView = std::make_shared<sdk::StackView>();
    firstPointsLabel = std::make_shared<sdk::Label>();
    firstPointsDescriptionLabel = std::make_shared<sdk::Label>();
    averagePointsLabel = std::make_shared<sdk::Label>();
    averagePointsDescriptionLabel = std::make_shared<sdk::Label>();
    addSubview(cardView);
    cardView->addSubview(headerView);
    headerView->addSubview(rocketIcon);
    headerView->addSubview(nextLevelTitleLabel);
    cardView->addSubview(firstPointsStackView);
    firstPointsStackView->addArrangedSubview(firstPointsLabel);
    firstPointsStackView->addArrangedSubview(firstPointsDescriptionLabel);
    cardView->addSubview(averagePointsStackView);
    averagePointsStackView->addArrangedSubview(averagePointsLabel);
    averagePointsStackView->addArrangedSubview(averagePointsDescriptionLabel);
}

void LevelUpBoxView::setupConstraints() {
    // Same outer sizes as the sales box, so one can stand in for the other on the screen without
    // moving what comes below.
    anchor(*this, {.height = 280});
    anchor(*cardView, {.top = topAnchor(), .leading = leadingAnchor(), .trailing = trailingAnchor(), .height = 270});
    anchor(*headerView, {.top = cardView->topAnchor(), .leading = leadingAnchor(), .trailing = cardView->trailingAnchor(),
                         .height = 77});
    anchor(*rocketIcon, {.leading = headerView->leadingAnchor(), .paddingLeft = S::standard, .width = Z::semi,
                         .height = Z::semi});
    anchorCenter(*rocketIcon, {.centerY = headerView->centerYAnchor()});
    // The fixed width of 200 is also what the next-level tag is placed against, so a change here
    // moves the tag.
    anchor(*nextLevelTitleLabel, {.leading = rocketIcon->trailingAnchor(), .paddingLeft = S::small, .width = 200});
    anchorCenter(*nextLevelTitleLabel, {.centerY = headerView->centerYAnchor()});
    anchor(*firstPointsStackView, {.top = headerView->bottomAnchor(), .paddingTop = S::small,
                                   .leading = cardView->leadingAnchor(), .paddingLeft = S::standard,
                                   .trailing = cardView->trailingAnchor(), .paddingRight = S::standard});
    anchor(*averagePointsStackView, {.top = firstPointsStackView->bottomAnchor(), .paddingTop = S::small,
                                     .leading = cardView->leadingAnchor(), .paddingLeft = S::standard,
                                     .trailing = cardView->trailingAnchor(), .paddingRight = S::standard});
}

void LevelUpBoxView::configureViews() {
    cardView->configure_borderRadius(true);
    cardView->configure_elevation(true);
    rocketIcon->setTintColor(C::highEmphasis());
    rocketIcon->setCornerRadius(Z::semi / 2);
    rocketIcon->setClipsToBounds(true);
    nextLevelTitleLabel->font = ds::font(6);
    nextLevelTitleLabel->textColor = C::highEmphasis();
    nextLevelTitleLabel->numberOfLines = 2;
    for (auto* s : {firstPointsStackView.get(), averagePointsStackView.get()}) {
        s->axis = sdk::StackView::Axis::vertical;
        s->spacing = S::micro;
    }
    firstPointsLabel->textColor = C::highEmphasis();
    averagePointsLabel->textColor = C::highEmphasis();
    for (auto* l : {firstPointsDescriptionLabel.get(), averagePointsDescriptionLabel.get()}) {
        l->textColor = C::mediumEmphasis();
        l->font = ds::font(11);
    }
    // The centring loop takes in all four labels, whereas the one above it styles the two
    // captions.
    for (auto* l : {firstPointsLabel.get(), firstPointsDescriptionLabel.get(), averagePointsLabel.get(),
                    averagePointsDescriptionLabel.get()}) {
        l->textAlignment = sdk::TextAlignment::center;
    }
}

// Works in two stages, like the sales box: the title and colours need the level alone, and the
// numbers need thermometer data. The tag comes last and needs a next level as well.
void LevelUpBoxView::configure(const CurrentLevelInfoPresentation& p) {
    const auto color = consultantLevel::textColor(p.currentLevel);
    nextLevelTitleLabel->setAttributedText(generateHeaderAttributedString(
        color, localized("growthPath.nextLevelCard.title", "¿Qué necesitas para el proximo nivel?"),
        localized("growthPath.nextLevelCard.titleColoredWord", "proximo")));
    rocketIcon->setBackgroundColor(color.withAlphaComponent(0.25));
    headerView->setBackgroundColor(color.withAlphaComponent(0.1));
    // Returning here also skips the tag, so a box without thermometer data gets no next-level tag
    // even if nextLevel is set.
    if (!p.thermometerPresentation) return;
    const auto& t = *p.thermometerPresentation;
    // One number is for the whole period, and its caption names the period's last cycle. The
    // other, below, is the average needed in each cycle.
    firstPointsLabel->setAttributedText(generatePointsLabelAttributedString(std::to_string(t.levelGrowthValue), 4));
    firstPointsDescriptionLabel->setText(localizedFormat("growthPath.nextLevelCard.totalPointsDescription",
                                                         "Hasta el final del periodo (ciclo %@)", {p.lastPeriodCycle}));
    averagePointsLabel->setAttributedText(
        generatePointsLabelAttributedString(std::to_string(t.averagePointsToLevelUp), 5));
    averagePointsDescriptionLabel->setText(
        localized("growthPath.nextLevelCard.pointsPerCicleDescription", "Por ciclo, para subir"));
    // At the top level there is no next one, and dereferencing an empty optional would be
    // undefined.
    if (p.nextLevel) configureNextLevelTag(*p.nextLevel);
}

void LevelUpBoxView::configureNextLevelTag(ConsultantLevel level) {
    // The tag's colours and text are fixed when it is made, so a change of level is handled by
    // building a new tag instead of updating the old one.
    auto tag = Tag::make(Tag::Style::defaultAlert(), Tag::Color::custom(consultantLevel::darkColor(level), C::surface()),
                         Tag::Size::small, std::nullopt, consultantLevel::getLevelName(level));
    // The pointer is null on the first call. On later calls the old tag is taken out before the
    // new one goes in, otherwise a tag for each configure call would pile up in the header.
    if (nextLevelTag) {
        sdk::Constraint::deactivate(nextLevelTag->constraints());
        nextLevelTag->removeFromSuperview();
    }
    nextLevelTag = tag;
    // The tag joins the header before the constraints below tie it to the header and the title.
    headerView->addSubview(tag);
    activate({tag->bottomAnchor().constraintEqualTo(headerView->bottomAnchor(), -S::small),
              tag->leadingAnchor().constraintEqualTo(nextLevelTitleLabel->trailingAnchor(), -80)});
}

void NextLevelCongratsBoxView::buildViewHierarchy() {
    // Has to come first, because the footer below is added to the card that buildParts creates.
    buildParts("outlined-place-rocket");
    cardFooterView = std::make_shared<sdk::View>();
    footerLabel = std::make_shared<sdk::Label>();
    cardView->addSubview(cardFooterView);
    cardFooterView->addSubview(footerLabel);
}

void NextLevelCongratsBoxView::setupConstraints() {
    constrainParts(280, 270);
    // Supplies the three constraints that constrainParts leaves open. The label stack is bounded
    // by the footer here, not by the card's edge, so long text can't run into the footer line.
    activate({checkIcon->leadingAnchor().constraintEqualTo(circleIcon->trailingAnchor()),
              labelsStackView->topAnchor().constraintEqualTo(circleIcon->bottomAnchor(), S::standard),
              labelsStackView->bottomAnchor().constraintLessThanOrEqualTo(cardFooterView->topAnchor(), -S::micro)});
    anchor(*cardFooterView, {.bottom = cardView->bottomAnchor(), .leading = cardView->leadingAnchor(),
                             .trailing = cardView->trailingAnchor(), .height = Z::semi});
    anchorCenter(*footerLabel, {.centerX = cardFooterView->centerXAnchor(), .centerY = cardFooterView->centerYAnchor()});
}

// The title and description are the same for each level, so they are set once here. configure is
// left with the circle's colour and the date.
void NextLevelCongratsBoxView::configureViews() {
    cardFooterView->setBackgroundColor(C::warning().withAlphaComponent(0.25));
    footerLabel->textColor = C::highEmphasis();
    footerLabel->font = ds::font(11);
    footerLabel->numberOfLines = 1;
    footerLabel->textAlignment = sdk::TextAlignment::center;
    titleLabel->setText(localized("growthPath.nextLevelCard.congratsBox.title", "¡Wow!\n Conquistaste el nivel siguiente"));
    descriptionLabel->setText(localized("growthPath.nextLevelCard.congratsBox.description",
                                        "En el próximo ciclo subirás y utilizarás todos los beneficios del nuevo nivel."));
    descriptionLabel->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
}

void NextLevelCongratsBoxView::configure(const CurrentLevelInfoPresentation& p) {
    // Uses the colour of the level being reached, not the current one. Without a next level, the
    // circle keeps the background it had.
    if (p.nextLevel) circleIcon->setBackgroundColor(consultantLevel::textColor(*p.nextLevel).withAlphaComponent(0.15));
    footerLabel->setText(localizedFormat("growthPath.nextLevelCard.congratsBox.nextCycle",
                                         "El próximo ciclo empieza en %@", {p.nextCycleDateStart}));
}

// Needs no parts beyond the shared ones, which is why its constraints measure against the card
// where the next-level box uses its footer.
void MaintainLevelCongratsBoxView::buildViewHierarchy() { buildParts("outlined-content-medal"); }

void MaintainLevelCongratsBoxView::setupConstraints() {
    constrainParts(280, 270);
    // Differs from the next-level box in its spacing: a small gap before the check mark, a larger
    // one above the text, and the card's bottom as the lower limit.
    activate({checkIcon->leadingAnchor().constraintEqualTo(circleIcon->trailingAnchor(), S::micro),
              labelsStackView->topAnchor().constraintEqualTo(circleIcon->bottomAnchor(), S::large),
              labelsStackView->bottomAnchor().constraintLessThanOrEqualTo(cardView->bottomAnchor(), -S::standard)});
}

void MaintainLevelCongratsBoxView::configureViews() {
    titleLabel->setText(localized("growthPath.maintainLevel.congratsBox.title", "¡Felicidades! \n Mantuviste tu nivel actual"));
    descriptionLabel->setText(localized("growthPath.maintainLevel.congratsBox.description",
                                        "Has logrado mantener tu nivel actual y seguirás disfrutando de sus beneficios."));
}

void MaintainLevelCongratsBoxView::configure(const CurrentLevelInfoPresentation& p) {
    medalIcon->setBackgroundColor(consultantLevel::textColor(p.currentLevel).withAlphaComponent(0.25));
}

// Builds its own views instead of calling buildParts, since it shows an illustration in place of
// the circle, check mark and confetti.
void LastLevelMaintainCongratsBoxView::buildViewHierarchy() {
    cardView = std::make_shared<VizDS::VizCard>();
    topOfCareerImageView = std::make_shared<sdk::ImageView>(asset("top-of-carrer-illustration"));
    labelsStackView = std::make_shared<sdk::StackView>();
    titleLabel = std::make_shared<sdk::Label>();
    descriptionLabel = std::make_shared<sdk::Label>();
    addSubview(cardView);
    cardView->addSubview(labelsStackView);
    labelsStackView->addArrangedSubview(titleLabel);
    labelsStackView->addArrangedSubview(descriptionLabel);
    cardView->addSubview(topOfCareerImageView);
}

void LastLevelMaintainCongratsBoxView::setupConstraints() {
    // Box and card are equally high here, so unlike in the other boxes no strip is left free
    // beneath the card.
    anchor(*this, {.height = 200});
    anchor(*cardView, {.top = topAnchor(), .leading = leadingAnchor(), .trailing = trailingAnchor(), .height = 200});
    anchor(*labelsStackView, {.top = cardView->topAnchor(), .paddingTop = S::small, .leading = cardView->leadingAnchor(),
                              .paddingLeft = S::small, .trailing = cardView->trailingAnchor(), .paddingRight = S::small});
    // The illustration is pinned to the text above and to the card's bottom, with a fixed height
    // of 70. That leaves the text exactly 130 minus two S::small out of the card's 200, so longer
    // translations need a taller card.
    anchor(*topOfCareerImageView, {.top = labelsStackView->bottomAnchor(), .paddingTop = S::small,
                                   .bottom = cardView->bottomAnchor(), .height = 70});
    anchorCenter(*topOfCareerImageView, {.centerX = cardView->centerXAnchor()});
}

void LastLevelMaintainCongratsBoxView::configureViews() {
    cardView->configure_borderRadius(true);
    cardView->configure_elevation(true);
    topOfCareerImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    labelsStackView->axis = sdk::StackView::Axis::vertical;
    labelsStackView->spacing = S::micro;
    // Neither label has its number of lines capped, as the texts are long and the card's fixed
    // height is what bounds them.
    for (auto* l : {titleLabel.get(), descriptionLabel.get()}) {
        l->numberOfLines = 0;
        l->textAlignment = sdk::TextAlignment::center;
    }
    titleLabel->textColor = C::highEmphasis();
    titleLabel->font = ds::font(6);
    descriptionLabel->textColor = C::mediumEmphasis();
    descriptionLabel->font = ds::font(11);
    titleLabel->setText(localized("growthPath.maintainLevel.lastLevelCongratsBox.title",
                                  "¡Woow! Has llegado a la cima de la carrera!"));
    descriptionLabel->setText(localized("growthPath.maintainLevel.lastLevelCongratsBox.description",
                                        "Has logrado llegar al máximo del Plan de Crecimiento. Ahora disfrute de los "
                                        "mejores beneficios."));
}

// MARK: thermometer

std::string formatPointsText(double value) {
    // Converting NaN or infinity to an integer is undefined, so both become "0 pts" before the
    // cast is reached.
    if (!std::isfinite(value)) return "0 pts";
    // Truncating goes towards zero, so 249.9 shows as "249 pts" and a goal isn't displayed as
    // reached before it is. A value of -0.5 shows as "0 pts".
    return std::to_string(static_cast<long long>(std::trunc(value))) + " pts";
}

// Builds the two tags, the bar and the labels under it. Positions that depend on the points aren't
// known yet and are added by placeKeepLevelMark when configure runs.
void PointsThermometerView::buildViewHierarchy() {
    // The fill is transparent, so what makes these tags visible is the border added in the loop
    // below and their grey text.
    const auto markColor = Tag::Color::custom(sdk::Color::clear(), C::mediumEmphasis());
    const auto check = ds::icon("outlined-action-check");
    nextLevelTag = Tag::make(Tag::Style::defaultAlert(), markColor, Tag::Size::standard, check, std::string());
    maintainLevelTag = Tag::make(Tag::Style::defaultAlert(), markColor, Tag::Size::standard, check,
                                 localized("growthPath.thermomether.maintainLevelTag", "mantener nivel"));
    for (auto* tag : {nextLevelTag.get(), maintainLevelTag.get()}) {
        tag->setBorder(1, C::mediumEmphasis());
        tag->setClipsToBounds(true);
        // Half of Z::standard matches the height of a standard-size tag, so the border follows the
        // same rounded ends as the tag's own shape. A different tag size would need a different
        // radius.
        tag->setCornerRadius(Z::standard * 0.5);
    }
    progressView = std::make_shared<sdk::ProgressView>();
    progressView->progressViewStyle = sdk::ProgressView::Style::bar;
    nextLevelStackView = std::make_shared<sdk::StackView>();
    zododIcon = std::make_shared<VizDS::IconView>(Z::semi, ds::icon("filled-brand-veyrarosacea"));
    minimumPointsLabel = std::make_shared<sdk::Label>();
    maintenancePointsLabel = std::make_shared<sdk::Label>();
    maximumPointsLabel = std::make_shared<sdk::Label>();
    addSubview(maintainLevelTag);
    addSubview(nextLevelStackView);
    nextLevelStackView->addArrangedSubview(nextLevelTag);
    nextLevelStackView->addArrangedSubview(zododIcon);
    addSubview(progressView);
    addSubview(minimumPointsLabel);
    addSubview(maintenancePointsLabel);
    addSubview(maximumPointsLabel);
}

void PointsThermometerView::setupConstraints() {
    // The two tags are missing from this list because Tag::setupConstraints already turns the flag
    // off for itself.
    for (auto* v : std::initializer_list<sdk::View*>{progressView.get(), nextLevelStackView.get(), zododIcon.get(),
                                                      minimumPointsLabel.get(), maintenancePointsLabel.get(),
                                                      maximumPointsLabel.get()}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
    }
    // The keep-level tag and its points label get a vertical place here, but horizontally just
    // limits that keep them clear of their neighbours. Their centre is set by placeKeepLevelMark,
    // once the share of the goal is known.
    activate({
        maintainLevelTag->topAnchor().constraintEqualTo(topAnchor(), S::micro),
        maintainLevelTag->trailingAnchor().constraintLessThanOrEqualTo(nextLevelStackView->leadingAnchor(), -S::micro),
        nextLevelStackView->topAnchor().constraintEqualTo(topAnchor(), S::micro),
        nextLevelStackView->trailingAnchor().constraintEqualTo(trailingAnchor(), -S::micro),
        progressView->topAnchor().constraintEqualTo(nextLevelTag->bottomAnchor(), S::small),
        progressView->leadingAnchor().constraintEqualTo(leadingAnchor()),
        progressView->trailingAnchor().constraintEqualTo(trailingAnchor()),
        progressView->heightAnchor().constraintEqualToConstant(progressBarSize),
        minimumPointsLabel->topAnchor().constraintEqualTo(progressView->bottomAnchor(), S::tiny),
        minimumPointsLabel->leadingAnchor().constraintEqualTo(leadingAnchor()),
        maintenancePointsLabel->topAnchor().constraintEqualTo(progressView->bottomAnchor(), S::tiny),
        maintenancePointsLabel->leadingAnchor().constraintGreaterThanOrEqualTo(minimumPointsLabel->trailingAnchor(),
                                                                              S::micro),
        maintenancePointsLabel->trailingAnchor().constraintLessThanOrEqualTo(maximumPointsLabel->leadingAnchor(),
                                                                            -S::micro),
        maximumPointsLabel->topAnchor().constraintEqualTo(progressView->bottomAnchor(), S::tiny),
        maximumPointsLabel->trailingAnchor().constraintEqualTo(trailingAnchor()),
    });
}

void PointsThermometerView::configureViews() {
    translatesAutoresizingMaskIntoConstraints = false;
    progressView->trackTintColor = C::lowEmphasis().withAlphaComponent(0.3);
    progressView->progressTintColor = LevelColors::darkHispanicBrass;
    progressView->setProgress(0, false);
    progressView->setClipsToBounds(true);
    // Half the bar's thickness rounds its ends. Both come from progressBarSize, so they change
    // together.
    progressView->setCornerRadius(progressBarSize * 0.5);
    nextLevelStackView->axis = sdk::StackView::Axis::horizontal;
    nextLevelStackView->spacing = S::micro;
    zododIcon->contentMode = sdk::ContentMode::scaleAspectFill;
    zododIcon->setTintColor(C::mediumEmphasis());
    for (auto* l : {minimumPointsLabel.get(), maintenancePointsLabel.get(), maximumPointsLabel.get()}) {
        l->font = ds::font(11, 0);
        l->textColor = C::mediumEmphasis();
    }
    minimumPointsLabel->textColor = C::lowEmphasis();
    // The scale starts out as 0 to 250 pts so that the bar isn't blank before data arrives.
    // configure overwrites both labels.
    minimumPointsLabel->setText(formatPointsText(0));
    maximumPointsLabel->setText(formatPointsText(250));
}

void PointsThermometerView::configure(const CurrentLevelInfoPresentation& info) {
    // Without thermometer data the view keeps what it showed before, or its starting values if it
    // was never configured.
    if (!info.thermometerPresentation) return;
    const auto& t = *info.thermometerPresentation;
    // A goal of 0 or less has no scale: the bar stays empty instead of taking a ratio of infinity.
    const float progress = t.goalValue > 0 ? static_cast<float>(t.currentPoints) / static_cast<float>(t.goalValue) : 0.f;
    // The ratio decides both the length and the look of the fill: 200 of 250 gives 0.8, which is
    // where the blend into the next level's colour begins. With no next level, the colour of the
    // undetermined level stands at the gradient's end.
    setProgress(std::isfinite(progress) ? progress : 0.f, t.currentLevel,
                t.nextLevel.value_or(ConsultantLevel::undetermined));
    // The goal is tested first because reaching it marks both tags as done. With 250 points of 250
    // the state is nextLevel, whatever maintenanceValue says. Swapping the tests could report such
    // a user as merely maintained.
    if (t.currentPoints >= t.goalValue) {
        pointsState = PointsState::nextLevel;
    } else if (t.maintenanceValue <= 0) {
        pointsState = PointsState::maintained;
    } else {
        pointsState = PointsState::initial;
    }
    updateTags();
    minimumPointsLabel->setText(formatPointsText(0));
    maintenancePointsLabel->setText(formatPointsText(t.pointsToMaintainLevel));
    maximumPointsLabel->setText(formatPointsText(t.goalValue));
    zododIcon->setHidden(true);
    // The last level has no next name to show. Its tag is hidden further on, in
    // placeKeepLevelMark. The name is lowercased to match the wording of the keep-level tag beside
    // it.
    if (!info.isCurrentLastLevel && info.nextLevel) {
        nextLevelTag->setText(sdk::ascii::lowercased(consultantLevel::getLevelName(*info.nextLevel)));
    }
    // The text and state of the tags are set by now. This step decides whether the keep-level mark
    // is shown at all and where it stands.
    configureMaintainLevelTag(info, t);
}

std::optional<sdk::BezierPath> placeKeepLevelMark(const PointsBarMarks& marks, const CurrentLevelInfoPresentation& info,
                                                  const ThermometerPresentation& thermometer) {
    // Shows the tag first and hides it again in the cases below, so a mark hidden by an earlier
    // call comes back when the new data calls for it.
    marks.maintainLevelTag.setHidden(false);
    const double keep = thermometer.pointsToMaintainLevel;
    // On the last level nothing lies ahead, so the next-level tag and the label under the bar go
    // away. The keep-level tag stays while there are points to keep, but without a position on the
    // bar, hence no line is returned.
    if (info.isCurrentLastLevel) {
        marks.nextLevelTag.setHidden(true);
        marks.maintenancePointsLabel.setHidden(true);
        if (keep <= 0) marks.maintainLevelTag.setHidden(true);
        return std::nullopt;
    }
    marks.maintenancePointsLabel.setHidden(false);
    // Guards the division below. Written as !(goal > 0), the test also catches a goal that is not
    // a number, which goal <= 0 would let through.
    if (keep <= 0 || !(thermometer.goalValue > 0)) {
        marks.maintainLevelTag.setHidden(true);
        marks.maintenancePointsLabel.setHidden(true);
        return std::nullopt;
    }
    // The share of the goal becomes a distance along the bar, with a floor of 18% to keep the mark
    // clear of the start. On a bar 300 wide with a goal of 250, keeping at 50 gives 0.2 and x =
    // 60, while keeping at 20 gives 0.08, which is raised to 0.18, so x = 54.
    const double x = std::max(keep / thermometer.goalValue, 0.18) * marks.bar.frame().size.width;
    // The constraints of an earlier call go first, or the old and the new position would hold at
    // the same time. marks is const, yet its constraint members can be assigned, because they
    // refer to the caller's own pointers. That is how the next call finds them.
    if (marks.maintainLevelTagCenterX) marks.maintainLevelTagCenterX->setActive(false);
    if (marks.maintenancePointsCenterX) marks.maintenancePointsCenterX->setActive(false);
    // The tag's centre may lie left of x but not beyond it, so it can give way when the next-level
    // tag needs the room. The points label below is held exactly at x.
    marks.maintainLevelTagCenterX = marks.maintainLevelTag.centerXAnchor().constraintLessThanOrEqualTo(marks.bar.leadingAnchor(), x);
    marks.maintainLevelTagCenterX->setActive(true);
    marks.maintenancePointsCenterX =
        marks.maintenancePointsLabel.centerXAnchor().constraintEqualTo(marks.bar.leadingAnchor(), x);
    marks.maintenancePointsCenterX->setActive(true);
    sdk::BezierPath path;
    const auto tag = marks.maintainLevelTag.frame();
    const auto bar = marks.bar.frame();
    // Runs from 4 points under the tag, straight through the bar, to 3 points below it. The frames
    // are those of the moment of the call, and the view's layoutSubviews draws the path anew once
    // they have settled.
    path.moveTo({x, tag.origin.y + tag.size.height + 4});
    path.addLineTo({x, bar.origin.y + bar.size.height + 3});
    return path;
}

// Maps the state to the look of both tags and nothing else. The icons come in as arguments, so
// another bar can share the rule with glyphs of its own.
void showLevelTags(Tag& nextLevelTag, Tag& maintainLevelTag, PointsState state, const std::string& neutralIcon,
                   const std::string& doneIcon) {
    auto set = [](Tag& tag, const std::string& icon, sdk::Color tint) {
        tag.configureIcon(icon);
        tag.iconView->setTintColor(tint);
    };
    switch (state) {
        case PointsState::initial:
            set(nextLevelTag, neutralIcon, C::mediumEmphasis());
            set(maintainLevelTag, neutralIcon, C::mediumEmphasis());
            // The initial state clears the icon backgrounds as well. The other two states change
            // just the glyph and the tint.
            nextLevelTag.iconView->setBackgroundColor(sdk::Color::clear());
            maintainLevelTag.iconView->setBackgroundColor(sdk::Color::clear());
            break;
        // The current level is secured but the next isn't, so the two tags differ in this case
        // alone.
        case PointsState::maintained:
            set(nextLevelTag, neutralIcon, C::mediumEmphasis());
            set(maintainLevelTag, doneIcon, C::success());
            break;
        // Reaching the next level implies that the current one is kept, so both tags are marked as
        // done.
        case PointsState::nextLevel:
            set(nextLevelTag, doneIcon, C::success());
            set(maintainLevelTag, doneIcon, C::success());
            break;
    }
}

void PointsThermometerView::configureMaintainLevelTag(const CurrentLevelInfoPresentation& info,
                                                      const ThermometerPresentation& t) {
    // marks refers to this view's members and lives for this call only. Constraints that
    // placeKeepLevelMark makes end up in the two constraint fields.
    const PointsBarMarks marks{*nextLevelTag, *maintainLevelTag, *maintenancePointsLabel, *progressView,
                               maintainLevelTagCenterXConstraint, maintenancePointsCenterXConstraint};
    if (auto line = placeKeepLevelMark(marks, info, t)) drawDashedLine(*line);
}

void PointsThermometerView::drawFill() {
    // The gradient is drawn for the bar's width at this moment, so a call before the first layout
    // has no width to work with. layoutSubviews calls again in that case.
    const auto bar = progressView->frame();
    progressView->progressImage = gradientImage({0, 0, bar.width(), bar.height() * 2}, gradientColors, gradientLocations);
}

void PointsThermometerView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // A fill configured before the bar had a width is drawn once it has one.
    if (!progressView->progressImage && !gradientColors.empty() && progressView->frame().width() > 0) drawFill();
    // The mark was drawn from the frames the views had when it was configured; once laid out,
    // it runs from under the keep-level tag to under the bar, at the keep-level points' label.
    if (!dashedLine || !dashedLine->path || maintainLevelTag->isHidden() || maintenancePointsLabel->isHidden()) return;
    const auto tag = maintainLevelTag->frame();
    const auto bar = progressView->frame();
    // Measures from the points label and not from the tag, because the label is held exactly at
    // the mark's position while the tag may have been pushed to the left.
    const double x = maintenancePointsLabel->frame().midX();
    sdk::BezierPath path;
    path.moveTo({x, tag.maxY() + 4});
    path.addLineTo({x, bar.maxY() + 3});
    // Replaces the path inside the existing layer, so a layout pass doesn't add layers.
    dashedLine->path = path;
}

void PointsThermometerView::drawDashedLine(const sdk::BezierPath& path) {
    // Takes out the line of an earlier call, so at most one is attached to this view.
    if (dashedLine) dashedLine->removeFromSuperlayer();
    dashedLine = sdk::ShapeLayer::make();
    dashedLine->strokeColor = C::lowEmphasis();
    // No fill, because the path is a single line and just its stroke should show.
    dashedLine->fillColor = std::nullopt;
    dashedLine->lineWidth = 1.5;
    dashedLine->lineDashPattern = {2.5, 2.5};
    dashedLine->path = path;
    layer()->addSublayer(dashedLine);
}

// Resets the bar to zero, prepares the gradient for the new levels and fills the bar a moment
// later, so each configure call plays the fill from the start.
void PointsThermometerView::setProgress(float progress, ConsultantLevel level, ConsultantLevel next) {
    progressView->setProgress(0, false);
    // The tint is cleared so that it doesn't cover or mix with the gradient image, which gives the
    // bar its colour from here on.
    progressView->progressTintColor = sdk::Color::clear();
    // The share done in the level's colour, blending into the next level's from 80% on (a solid
    // colour below 80%).
    gradientColors = {consultantLevel::textColor(level), consultantLevel::textColor(next)};
    // Two equal stops at 1.0 leave no stretch for a transition, so the first colour covers the
    // whole length. At 0.79 the bar is therefore in the level's colour throughout, and at 0.8 the
    // last fifth of the gradient moves towards the next level's.
    gradientLocations = progress >= 0.8f ? std::vector<double>{0.8, 1.0} : std::vector<double>{1.0, 1.0};
    drawFill();
    // shared_from_this works only on an object already owned by a shared_ptr, so this view has to
    // be created that way and not on the stack.
    auto self = std::static_pointer_cast<PointsThermometerView>(shared_from_this());
    // The short delay lets the reset to zero take effect before the new value is set. The task
    // holds a strong reference, so the view lives at least until it has run.
    sdk::DispatchQueue::main().asyncAfter(0.01, [self, progress] {
        // The value is set without the bar's own animation. The movement comes from the layout
        // inside the 1.5 second animation block that follows.
        self->progressView->setProgress(progress, false);
        // From here on a weak reference is enough: if the view has gone by the time the block
        // runs, the block does nothing and doesn't keep it alive.
        std::weak_ptr<PointsThermometerView> weak = self;
        sdk::View::animate(1.5, [weak] {
            if (auto v = weak.lock()) v->layoutIfNeeded();
        });
    });
}

void PointsThermometerView::updateTags() {
    // The outlined and the filled check are the neutral and the done icon. pointsState must be up
    // to date first, which is why configure sets it before calling this.
    showLevelTags(*nextLevelTag, *maintainLevelTag, pointsState, ds::icon("outlined-action-check"),
                  ds::icon("filled-action-check"));
}

}  // namespace ZKDevelopment
