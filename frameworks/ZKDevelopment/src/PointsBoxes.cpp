// PointsBoxes.cpp — the points boxes row, the per-cycle card and its cycle cards, the empty
// statement and the keep-your-level box.
#include "PointsBoxes.h"

#include <cstdio>
#include <cstdlib>

#include <VizDS/VizDS.h>

#include "Localized.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;

namespace {
// Builds and fills the boxes that show a consultant's points. Set-up creates, ties and styles the
// subviews; the configure methods then put in the figures, and those of the scrolling row and the
// cycle card add new views at each call. The row must have its cards before it is given a level,
// because the colouring goes over the cards it holds at that moment. Two text builders style parts
// of a string, turning byte offsets into the UTF-16 ranges that attributed strings use.
sdk::TextAttributes attributes(std::optional<sdk::Font> font, std::optional<sdk::Color> color) {
    sdk::TextAttributes a;
    a.font = std::move(font);
    a.foregroundColor = color;
    return a;
}
}  // namespace

// Colours the first exact occurrence of stringToColor and no later one. When the word is empty or
// not found the text stays uncoloured but still gets its line height.
sdk::AttributedString generateHeaderAttributedString(sdk::Color color, const std::string& mainString,
                                                     const std::string& stringToColor) {
    sdk::AttributedString out(mainString);
    // An empty word would be found at offset 0 and give a range of no length.
    if (!stringToColor.empty()) {
        const auto at = mainString.find(stringToColor);
        if (at != std::string::npos) {
            // find counts bytes while the range counts UTF-16 units. In "¿Qué necesitas para
            // mantener" the word starts at byte 22, since "¿" and "é" take two bytes each, but at
            // unit 20, so the range is {20, 8}. Using the byte offset would shift the colour to
            // the right.
            const auto location = sdk::text::utf16Length(std::string_view(mainString).substr(0, at));
            out.addAttributes(attributes(ds::font(6, 2), color),
                              sdk::Range{location, sdk::text::utf16Length(stringToColor)});
        }
    }
    // Set apart from the colour because it covers the whole text, not just the word.
    sdk::TextAttributes paragraph;
    paragraph.minimumLineHeight = 24;
    if (out.length() > 0) out.addAttributes(paragraph, sdk::Range{0, out.length()});
    return out;
}

// Sets the number in the font chosen by fontSizeCase and the word after it in a fixed one. The
// points arrive as text and are parsed only to choose between singular and plural.
sdk::AttributedString generatePointsLabelAttributedString(const std::string& points, int fontSizeCase) {
    char* end = nullptr;
    const long long n = std::strtoll(points.c_str(), &end, 10);
    // The whole string must be the number 1: "1" is singular, while "10", "1 a" and an empty
    // string take the plural. The end pointer rejects text left over after the digits.
    const bool one = !points.empty() && end && *end == '\0' && n == 1;
    const std::string word = one ? localized("growthPath.points.singular", "punto")
                                 : localized("growthPath.points.plural", "puntos");
    // Two blanks here, unlike the single one of pointsText.
    const std::string text = points + "  " + word;
    sdk::AttributedString out(text);
    if (!points.empty()) {
        out.addAttributes(attributes(ds::font(fontSizeCase), std::nullopt), sdk::Range{0, sdk::text::utf16Length(points)});
    }
    // The search starts behind the number, so digits can never be taken for the word. For "250"
    // the text is "250  puntos": the number gets the range {0, 3} and the word {5, 6}.
    const auto at = text.find(word, points.size());
    if (!word.empty() && at != std::string::npos) {
        out.addAttributes(attributes(ds::font(8), std::nullopt),
                          sdk::Range{sdk::text::utf16Length(std::string_view(text).substr(0, at)),
                                     sdk::text::utf16Length(word)});
    }
    return out;
}

// MARK: PointsBoxesScrollView

void PointsBoxesScrollView::buildViewHierarchy() {
    scrollView = std::make_shared<sdk::ScrollView>();
    horizontalStack = std::make_shared<sdk::StackView>();
    addSubview(scrollView);
    scrollView->addSubview(horizontalStack);
}

void PointsBoxesScrollView::setupConstraints() {
    anchor(*scrollView, {.top = topAnchor(), .bottom = bottomAnchor(), .leading = leadingAnchor(),
                         .trailing = trailingAnchor()});
    // Tied to both sides of the scroll view, the stack sets the width that can be scrolled. Its
    // height equals the fixed height of a PointsCardView.
    anchor(*horizontalStack, {.top = scrollView->topAnchor(), .leading = scrollView->leadingAnchor(),
                              .trailing = scrollView->trailingAnchor(), .height = 122});
    translatesAutoresizingMaskIntoConstraints = false;
    // The stack is 122 high, so 8 points stay free below the cards.
    activate({heightAnchor().constraintEqualToConstant(130)});
}

void PointsBoxesScrollView::configureViews() {
    scrollView->showsHorizontalScrollIndicator = false;
    // The inset sets the first and last card in from the edges without narrowing the scrolling
    // area.
    scrollView->contentInset = sdk::EdgeInsets{0, S::small, 0, S::small};
    horizontalStack->axis = sdk::StackView::Axis::horizontal;
    horizontalStack->spacing = S::tiny;
}

// Makes a card without adding it to the stack or to the list; the callers do both. Without an
// iconCase the card keeps the glyph from its own set-up.
std::shared_ptr<PointsCardView> PointsBoxesScrollView::card(const std::string& points, const std::string& description,
                                                            std::optional<int> iconCase) {
    auto c = PointsCardView::make();
    c->pointsLabel->setText(points);
    c->descriptionLabel->setText(description);
    if (iconCase) {
        c->circleIconView->dsIconView->icon = ds::icon(*iconCase);
        c->circleIconView->dsIconView->setHidden(false);
        c->circleIconView->iconView->setHidden(true);
    }
    return c;
}

// Appends to what the row already holds, so call reset before filling it again. The current cycle
// gets a card only when the extract has one; the best cycle always gets one, with "Ciclo -" when
// it is unknown.
void PointsBoxesScrollView::configure(const PointsExtract& extract) {
    if (extract.currentCyclePoints) {
        char number[32];
        // Pads the cycle to two digits: 3 gives " 03", and the description reads "Ciclo actual -
        // 03". The largest long long needs 19 digits, so 32 characters hold the blank, a sign and
        // the terminator as well.
        std::snprintf(number, sizeof number, " %02lld",
                      static_cast<long long>(extract.currentCyclePoints->cycle.number));
        auto c = card(pointsText(extract.currentCyclePoints->total),
                      localized("pointsExtract.boxes.actualCycle", "Ciclo actual -") + number, 91);
        horizontalStack->addArrangedSubview(c);
        cards.push_back(c);
    }
    const std::string best =
        extract.bestCycle ? "Ciclo " + std::to_string(extract.bestCycle->number) : std::string("Ciclo -");
    auto c = card(best, localized("pointsExtract.boxes.bestCycle", "Ciclo con mayor puntuación"), 257);
    horizontalStack->addArrangedSubview(c);
    cards.push_back(c);
}

void PointsBoxesScrollView::configure(std::int64_t currentValue) {
    auto c = card(pointsText(currentValue),
                  localized("pointsExtract.boxes.accumulatedInPeriod", "Acumulado en el Período"), std::nullopt);
    // Goes to the front, so the accumulated points lead the row whether this runs before or after
    // the extract is configured. In cards it is added at the end, so the order of that list is not
    // the order on screen.
    horizontalStack->insertArrangedSubview(c, 0);
    cards.push_back(c);
}

// Colours only the cards present now; those added afterwards stay neutral until this is called
// again.
void PointsBoxesScrollView::configure(ConsultantLevel level) {
    const auto color = consultantLevel::darkColor(level);
    for (const auto& c : cards) {
        // Passes the present border width back in, because setBorder takes width and colour
        // together.
        c->setBorder(c->layer()->borderWidth, color);
        c->circleIconView->setBackgroundColor(color);
    }
}

void PointsBoxesScrollView::reset() {
    removeAllArrangedSubviews(*horizontalStack);
    // The list shares ownership of the cards, so emptying the stack alone would keep them alive
    // and still coloured by later calls.
    cards.clear();
}

// MARK: PointsListEmptyView

void PointsListEmptyView::buildViewHierarchy() {
    headerImageView = std::make_shared<sdk::ImageView>(asset("without-sales-details"));
    titleLabel = std::make_shared<sdk::Label>();
    descriptionLabel = std::make_shared<sdk::Label>();
    addSubview(headerImageView);
    addSubview(titleLabel);
    addSubview(descriptionLabel);
}

void PointsListEmptyView::setupConstraints() {
    anchor(*headerImageView, {.top = topAnchor(), .paddingTop = S::small, .leading = leadingAnchor(),
                              .trailing = trailingAnchor(), .height = 44});
    anchor(*titleLabel, {.top = headerImageView->bottomAnchor(), .paddingTop = S::tiny, .leading = leadingAnchor(),
                         .paddingLeft = S::small, .trailing = trailingAnchor(), .paddingRight = S::small});
    // Tying the last label to the bottom closes the chain from top to bottom, so the view takes
    // its height from the picture, the texts and the paddings.
    anchor(*descriptionLabel, {.top = titleLabel->bottomAnchor(), .paddingTop = S::tiny, .bottom = bottomAnchor(),
                               .paddingBottom = S::small, .leading = leadingAnchor(), .paddingLeft = S::small,
                               .trailing = trailingAnchor(), .paddingRight = S::small});
}

void PointsListEmptyView::configureViews() {
    // Shows the whole picture inside the fixed height of 44 without distorting it.
    headerImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    titleLabel->font = ds::font(9);
    titleLabel->textColor = C::highEmphasis();
    titleLabel->setText(localized("pointsExtract.empty", "¡Aún no tienes una declaración de puntos!"));
    descriptionLabel->font = ds::font(11);
    descriptionLabel->numberOfLines = 2;
    descriptionLabel->textAlignment = sdk::TextAlignment::center;
    descriptionLabel->textColor = C::highEmphasis();
    descriptionLabel->setText(
        localized("pointsExtract.makeOrders", "¡Haga su pedido de ventas para ver su resumen de puntos!"));
}

// MARK: CyclePointsCardView

void CyclePointsCardView::buildViewHierarchy() {
    cycleTitleLabel = std::make_shared<sdk::Label>();
    nextLevelIcon = CircleIconView::make();
    pointsStackView = std::make_shared<sdk::StackView>();
    addSubview(cycleTitleLabel);
    addSubview(nextLevelIcon);
    addSubview(pointsStackView);
}

void CyclePointsCardView::setupConstraints() {
    anchor(*cycleTitleLabel, {.top = topAnchor(), .paddingTop = S::small, .leading = leadingAnchor(),
                              .paddingLeft = S::small});
    anchor(*nextLevelIcon, {.top = topAnchor(), .paddingTop = S::small, .trailing = trailingAnchor(),
                            .paddingRight = S::small, .width = 30, .height = 30});
    anchorCenter(*nextLevelIcon, {.centerY = cycleTitleLabel->centerYAnchor()});
    // The stack joins the title to the card's bottom edge, so the card grows with each row.
    anchor(*pointsStackView, {.top = cycleTitleLabel->bottomAnchor(), .paddingTop = S::small,
                              .bottom = bottomAnchor(), .paddingBottom = S::small, .leading = leadingAnchor(),
                              .paddingLeft = S::small, .trailing = trailingAnchor(), .paddingRight = S::small});
}

void CyclePointsCardView::configureViews() {
    cycleTitleLabel->font = ds::font(6, 1);
    cycleTitleLabel->textColor = C::highEmphasis();
    pointsStackView->axis = sdk::StackView::Axis::vertical;
    pointsStackView->spacing = S::tiny;
    setBorder(1, C::lowEmphasis().withAlphaComponent(0.5));
    setCornerRadius(4);
    // Stays hidden until configure meets an achieved level.
    nextLevelIcon->setHidden(true);
    // Half of the icon's width of 30, which makes it round. The picture of 18 leaves 6 on each
    // side.
    nextLevelIcon->setCornerRadius(15);
    nextLevelIcon->setClipsToBounds(true);
    nextLevelIcon->setIconSize(18);
}

// Adds its rows below any already in the stack and removes none, so it expects a freshly made
// card.
void CyclePointsCardView::configure(const CyclePoints& points, bool showBonusPoints) {
    std::vector<std::pair<std::string, long long>> rows{
        {"Zodod Presencial", points.zodod.offline},
        {"Zodod Digital", points.zodod.online.value_or(0)},
        {"Vivozi Presencial", points.vivozi.offline},
    };
    if (showBonusPoints) rows.emplace_back("Bônus Conquistados", points.bonus);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A divider goes before each row but the first, so none stands at the top or bottom: three
        // rows make five arranged views, four rows make seven.
        if (i > 0) pointsStackView->addArrangedSubview(DividerView::make());
        auto row = NameAndPointsLabel::make();
        row->configure(rows[i].first, rows[i].second);
        pointsStackView->addArrangedSubview(row);
    }
    cycleTitleLabel->setText("Ciclo " + std::to_string(points.cycle.number));
    // A missing level and an undetermined one are treated alike: the icon keeps the hidden state
    // from set-up.
    if (points.achievedLevel && *points.achievedLevel != ConsultantLevel::undetermined) {
        const auto level = *points.achievedLevel;
        nextLevelIcon->setHidden(false);
        nextLevelIcon->iconView->setImage(asset(std::string(consultantLevel::getLevelIcon(level))));
        // Levels are shown with a picture, so the glyph is hidden, the reverse of what card() does
        // in the points row.
        nextLevelIcon->iconView->setHidden(false);
        nextLevelIcon->dsIconView->setHidden(true);
        nextLevelIcon->setBackgroundColor(consultantLevel::darkColor(level));
        nextLevelIcon->setTint(sdk::Color::whiteColor());
    }
}

// MARK: ExtractPointsPerCycleCardView

void ExtractPointsPerCycleCardView::buildViewHierarchy() {
    cardView = std::make_shared<sdk::View>();
    ds::applyElevation(*cardView, 4);
    headerView = std::make_shared<sdk::View>();
    extractIcon = CircleIconView::make();
    titleLabel = std::make_shared<sdk::Label>();
    contentStackView = std::make_shared<sdk::StackView>();
    pointsListEmptyView = PointsListEmptyView::make();
    addSubview(cardView);
    cardView->addSubview(headerView);
    headerView->addSubview(extractIcon);
    headerView->addSubview(titleLabel);
    cardView->addSubview(contentStackView);
    // The empty statement is an arranged view of the stack from the start and configureViews hides
    // it. A stack view gives hidden arranged views no room, so showing it again is enough to make
    // it appear.
    contentStackView->addArrangedSubview(pointsListEmptyView);
}

void ExtractPointsPerCycleCardView::setupConstraints() {
    // The card is inset at the sides only; above and below it reaches the edges of this view.
    anchor(*cardView, {.top = topAnchor(), .bottom = bottomAnchor(), .leading = leadingAnchor(),
                       .paddingLeft = S::small, .trailing = trailingAnchor(), .paddingRight = S::small});
    anchor(*headerView, {.top = cardView->topAnchor(), .leading = cardView->leadingAnchor(),
                         .trailing = cardView->trailingAnchor(), .height = 48});
    anchor(*extractIcon, {.leading = headerView->leadingAnchor(), .paddingLeft = S::small, .width = 32, .height = 32});
    // The first call fixes the icon's size and leading edge, this one its height in the header.
    // Without it the vertical position would be open.
    anchorCenter(*extractIcon, {.centerY = headerView->centerYAnchor()});
    extractIcon->setIconSize(22);
    anchor(*titleLabel, {.top = headerView->topAnchor(), .bottom = headerView->bottomAnchor(),
                         .leading = extractIcon->trailingAnchor(), .paddingLeft = S::small,
                         .trailing = headerView->trailingAnchor(), .paddingRight = S::small});
    // With no height of its own, the stack stretches the card to fit whatever is arranged in it.
    anchor(*contentStackView, {.top = headerView->bottomAnchor(), .bottom = cardView->bottomAnchor(),
                               .leading = cardView->leadingAnchor(), .trailing = cardView->trailingAnchor()});
}

void ExtractPointsPerCycleCardView::configureViews() {
    extractIcon->dsIconView->icon = ds::icon(174);
    extractIcon->iconView->setHidden(true);
    extractIcon->setBackgroundColor(sdk::Color::clear());
    extractIcon->setTint(C::highEmphasis());
    extractIcon->setCornerRadius(VizDS::VizSizes::semi / 2);
    extractIcon->setClipsToBounds(true);
    titleLabel->font = ds::font(6);
    titleLabel->textColor = C::highEmphasis();
    titleLabel->numberOfLines = 2;
    titleLabel->setText(localized("pointsExtract.extractCard.title", "Extracto de puntos"));
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->distribution = sdk::StackView::Distribution::fillProportionally;
    // Without this flag the stack would ignore the margins set on the next line.
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->directionalLayoutMargins = sdk::EdgeInsets{S::small, S::small, S::small, S::small};
    contentStackView->spacing = S::small;
    cardView->setBackgroundColor(C::surface());
    setCornerRadius(4);
    // Limits the corner radius of this view to its two bottom corners, so the top ones stay
    // square.
    layer()->maskedCorners = sdk::Layer::minXMaxY | sdk::Layer::maxXMaxY;
    ds::applyElevation(*cardView, 1);
    pointsListEmptyView->setHidden(true);
}

// MARK: PointsBoxView

void PointsBoxView::buildViewHierarchy() {
    cardView = std::make_shared<VizDS::VizCard>();
    headerView = std::make_shared<sdk::View>();
    medalIcon = std::make_shared<VizDS::IconView>(VizDS::VizSizes::standard, ds::icon(180));
    maintainLevelTitleLabel = std::make_shared<sdk::Label>();
    firstPointsStackView = std::make_shared<sdk::StackView>();
    firstPointsLabel = std::make_shared<sdk::Label>();
    firstPointsDescriptionLabel = std::make_shared<sdk::Label>();
    secondPointsStackView = std::make_shared<sdk::StackView>();
    secondPointsLabel = std::make_shared<sdk::Label>();
    secondPointsDescriptionLabel = std::make_shared<sdk::Label>();
    addSubview(cardView);
    cardView->addSubview(headerView);
    headerView->addSubview(medalIcon);
    headerView->addSubview(maintainLevelTitleLabel);
    cardView->addSubview(firstPointsStackView);
    firstPointsStackView->addArrangedSubview(firstPointsLabel);
    firstPointsStackView->addArrangedSubview(firstPointsDescriptionLabel);
    cardView->addSubview(secondPointsStackView);
    secondPointsStackView->addArrangedSubview(secondPointsLabel);
    secondPointsStackView->addArrangedSubview(secondPointsDescriptionLabel);
}

void PointsBoxView::setupConstraints() {
    // The card is 10 points shorter than the 280 of the whole view, and that space stays free
    // beneath it.
    anchor(*cardView, {.top = topAnchor(), .leading = leadingAnchor(), .trailing = trailingAnchor(), .height = 270});
    translatesAutoresizingMaskIntoConstraints = false;
    activate({heightAnchor().constraintEqualToConstant(280)});
    // The header takes 77 of the card's 270 points, which leaves 193 for the two blocks of points.
    anchor(*headerView, {.top = cardView->topAnchor(), .leading = leadingAnchor(), .trailing = cardView->trailingAnchor(),
                         .height = 77});
    anchor(*medalIcon, {.leading = headerView->leadingAnchor(), .paddingLeft = S::standard,
                        .width = VizDS::VizSizes::semi, .height = VizDS::VizSizes::semi});
    anchorCenter(*medalIcon, {.centerY = headerView->centerYAnchor()});
    // The wide padding on the right narrows the title, so longer questions wrap to the second line
    // sooner.
    anchor(*maintainLevelTitleLabel, {.leading = medalIcon->trailingAnchor(), .paddingLeft = S::small,
                                      .trailing = headerView->trailingAnchor(), .paddingRight = 80});
    anchorCenter(*maintainLevelTitleLabel, {.centerY = headerView->centerYAnchor()});
    anchor(*firstPointsStackView, {.top = headerView->bottomAnchor(), .paddingTop = S::small,
                                   .leading = cardView->leadingAnchor(), .paddingLeft = S::standard,
                                   .trailing = cardView->trailingAnchor(), .paddingRight = S::standard});
    // Hangs from the first block, so it moves down when the texts above it grow.
    anchor(*secondPointsStackView, {.top = firstPointsStackView->bottomAnchor(), .paddingTop = S::small,
                                    .leading = cardView->leadingAnchor(), .paddingLeft = S::standard,
                                    .trailing = cardView->trailingAnchor(), .paddingRight = S::standard});
}

void PointsBoxView::configureViews() {
    cardView->configure_borderRadius(true);
    cardView->configure_elevation(true);
    medalIcon->setTintColor(C::highEmphasis());
    // Half of the width and height given in setupConstraints, which makes the medal's background a
    // circle.
    medalIcon->setCornerRadius(VizDS::VizSizes::semi / 2);
    medalIcon->setClipsToBounds(true);
    maintainLevelTitleLabel->font = ds::font(6);
    maintainLevelTitleLabel->textColor = C::highEmphasis();
    maintainLevelTitleLabel->numberOfLines = 2;
    // The whole question stays readable in its two lines: the text is set smaller rather than cut.
    maintainLevelTitleLabel->adjustsFontSizeToFitWidth = true;
    // The text may shrink to 70% of its size at most; what still does not fit then is cut.
    maintainLevelTitleLabel->minimumScaleFactor = 0.7;
    for (auto* s : {firstPointsStackView.get(), secondPointsStackView.get()}) {
        s->axis = sdk::StackView::Axis::vertical;
        s->spacing = S::micro;
    }
    firstPointsLabel->textColor = C::highEmphasis();
    secondPointsLabel->textColor = C::highEmphasis();
    for (auto* l : {firstPointsDescriptionLabel.get(), secondPointsDescriptionLabel.get()}) {
        l->textColor = C::mediumEmphasis();
        l->font = ds::font(11);
    }
}

// The title and the level colours are set in any case, the two points blocks only when there is a
// thermometer.
void PointsBoxView::configure(const CurrentLevelInfoPresentation& p) {
    const auto levelColor = consultantLevel::textColor(p.currentLevel);
    // The coloured word is a text of its own, so in each language it must appear in the title
    // letter for letter. A translation that changes one without the other loses the colour but
    // still shows the title.
    maintainLevelTitleLabel->setAttributedText(generateHeaderAttributedString(
        levelColor, localized("growthPath.maintainLevel.title", "¿Qué necesitas para mantener tu nivel actual?"),
        localized("growthPath.maintainLevel.titleColoredWord", "mantener")));
    // The header uses the same colour at a lower opacity, so the medal stays visible against it.
    medalIcon->setBackgroundColor(levelColor.withAlphaComponent(0.25));
    headerView->setBackgroundColor(levelColor.withAlphaComponent(0.1));
    // Leaves both points blocks as they are: empty on a new view, or with the earlier figures if
    // configure ran before.
    if (!p.thermometerPresentation) return;
    const auto& t = *p.thermometerPresentation;
    firstPointsLabel->setAttributedText(generatePointsLabelAttributedString(std::to_string(t.maintenanceValue), 4));
    // The placeholder takes the last cycle of the period: "12" gives "Hasta el final del periodo
    // (ciclo 12)" with the built-in text.
    firstPointsDescriptionLabel->setText(localizedFormat("growthPath.maintainLevel.totalPointsDescription",
                                                         "Hasta el final del periodo (ciclo %@)", {p.lastPeriodCycle}));
    // The second block gives the average for each cycle, while the first gives the total for the
    // rest of the period. The number gets its own font case, and the word after it looks the same
    // in both.
    secondPointsLabel->setAttributedText(
        generatePointsLabelAttributedString(std::to_string(t.averagePointsToKeepLevel), 5));
    secondPointsDescriptionLabel->setText(
        localized("growthPath.maintainLevel.pointsPerCicleDescription", "Por ciclo, para mantener"));
}

}  // namespace ZKDevelopment
