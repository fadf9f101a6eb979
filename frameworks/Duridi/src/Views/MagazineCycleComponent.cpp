// MagazineCycleComponent.cpp — the cycle card's texts, days left and ring.
#include <Duridi/MagazineCycleComponent.h>

#include <algorithm>
#include <charconv>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/TimeZone.h>
#include <sdk/ui/Screen.h>

#include <VizDS/VizDS.h>

#include <Duridi/HomeViews.h>
#include <Duridi/Localize.h>

namespace Duridi {

namespace dateFormat {
// Gives the date pattern for a format. refreshDateText passes it straight to the formatter, so the
// text is both the stored raw value and a working pattern. The view points at a string literal and
// stays valid after the call.
std::string_view rawValue(DateFormat format) { return format == DateFormat::american ? "MM/dd" : "dd/MM"; }
// Inverse of rawValue. The match is exact, so "dd/MM" gives notAmerican, while "DD/MM" or an empty
// text gives nullopt and leaves the fallback to the caller.
std::optional<DateFormat> fromRawValue(std::string_view text) {
    if (text == "MM/dd") return DateFormat::american;
    if (text == "dd/MM") return DateFormat::notAmerican;
    return std::nullopt;
}
}  // namespace dateFormat

std::string toString(sdk::Date date, std::string_view format) {
    sdk::DateFormatter formatter;
    // Fixing UTC keeps the printed day the same on every device. A date stored as 10 March 00:00
    // UTC prints as 10/03; formatted in a zone three hours behind UTC it would print as 09/03.
    formatter.setTimeZone(sdk::TimeZone::utc());
    formatter.setDateFormat(std::string(format));
    return formatter.string(date);
}

// Copies the content into the card's own types. The colour is looked up through ZizoColors, and
// any date format other than american becomes notAmerican.
MagazineCycleComponentViewModel::MagazineCycleComponentViewModel(const MagazineCycleContent& content)
    : startDate(content.startDate), endDate(content.endDate), cycle(content.cycle),
      color(ZizoColors::color(content.color)), preposition(content.preposition), finishCycleText(content.finishText),
      brand(content.brand),
      dateformat(content.dateFormat == MagazineCycleContent::DateFormat::american ? DateFormat::american
                                                                                  : DateFormat::notAmerican) {}

bool MagazineCycleComponentViewModel::operator==(const MagazineCycleComponentViewModel& other) const {
    // Two missing dates count as equal, and one missing date differs from any present one. The !a
    // test runs before the dereference, so an empty optional is not read. Present dates are
    // compared by exact time, so two moments on the same day are still different.
    auto same = [](const std::optional<sdk::Date>& a, const std::optional<sdk::Date>& b) {
        return a.has_value() == b.has_value() && (!a || a->timeIntervalSince1970 == b->timeIntervalSince1970);
    };
    return same(startDate, other.startDate) && same(endDate, other.endDate) && cycle == other.cycle &&
           color == other.color && preposition == other.preposition && finishCycleText == other.finishCycleText &&
           brand == other.brand && dateformat == other.dateformat;
}

// Turns a cycle code into the number shown on the card by dropping its first four characters:
// 202405 leaves "05", which gives 5. Codes shorter than four characters are kept whole, so 12
// stays 12. A code of exactly four, such as 2024, leaves nothing and gives 0.
std::int64_t displayedCycle(std::int64_t cycleCode) {
    const auto text = std::to_string(cycleCode);
    // The substring is taken from a view, not from the string itself: text.substr would return a
    // temporary string, and rest would point into freed memory after this line.
    const std::string_view rest = text.size() < 4 ? std::string_view(text) : std::string_view(text).substr(4);
    if (rest.empty()) return 0;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // Comparing end with the end of the text accepts the number only when every character was
    // consumed. Parse errors and values out of range also give 0.
    if (error != std::errc() || end != rest.data() + rest.size()) return 0;
    return value;
}

DaysLabelText::Case DaysLabelText::of(int remainingDays) {
    if (remainingDays == 0) return Case::lastDay;
    if (remainingDays == 1) return Case::oneDay;
    // Negative counts land here too, so -2 yields "-2 dias" or its translation; refreshDaysText
    // hides the label in that case.
    return Case::days;
}

std::string DaysLabelText::stringValue(int remainingDays) {
    switch (of(remainingDays)) {
        case Case::lastDay: return Localize::choose("Último dia", "Last day", "Último día");
        case Case::oneDay: return "1 " + Localize::choose("dia", "day", "día");
        case Case::days: return std::to_string(remainingDays) + " " + Localize::choose("dias", "days", "días");
    }
    // The switch returns for each case it lists; this line covers the path after it, which the
    // language allows for an enum holding some other value.
    return {};
}

namespace {
// Whole days between the starts of the two days in the calendar.
std::optional<int> wholeDays(const sdk::Calendar& calendar, sdk::Date from, sdk::Date to) {
    // Both moments are moved to the start of their day first, so the result counts calendar days
    // and not blocks of 24 hours. From the 10th at 23:00 to the 12th at 00:30 is 2 days, though
    // only 25.5 hours pass. The result is negative when the second day is earlier than the first.
    return calendar
        .dateComponents({sdk::CalendarComponent::day}, calendar.startOfDay(from), calendar.startOfDay(to))
        .day;
}
// Days left are counted in UTC.
std::optional<int> daysLeft(sdk::Date from, sdk::Date to) {
    auto calendar = sdk::Calendar::current();
    // The zone must be set before wholeDays runs, because it decides where startOfDay cuts each
    // day.
    calendar.setTimeZone(sdk::TimeZone::utc());
    return wholeDays(calendar, from, to);
}
// The cycle's length is counted in the device's own calendar and time zone.
std::optional<int> cycleLength(sdk::Date from, sdk::Date to) { return wholeDays(sdk::Calendar::current(), from, to); }
}  // namespace

// The current date is read once, here, and setDates counts from this stored moment without reading
// the clock again. The rings have to be drawn before setElapsedShare, which needs the progress
// layer to exist in order to animate it. The icon is only positioned here;
// MagazineCycleComponent::build adds it as a subview.
CircularProgressBarView::CircularProgressBarView(sdk::Rect frame)
    : sdk::View(frame), currentDate(sdk::Date::now()), color(ZizoColors::orange()),
      iconView(std::make_shared<VizDS::ui::IconView>(30, VizDSIcons::getIcon(78))) {
    computeRemainingDays();
    drawRings();
    iconView->setFrame(sdk::Rect{frame.width() / 2 - 15, frame.height() / 2 - 15, 30, 30});
    iconView->contentMode = sdk::ContentMode::scaleAspectFit;
    iconView->setTintColor(sdk::Color::black());
    iconView->isAccessibilityElement = false;
    computeProgress();
    setElapsedShare(1 - progress);
    translatesAutoresizingMaskIntoConstraints = false;
}

// Drawn once, from the bounds the ring is made with.
void CircularProgressBarView::drawRings() {
    constexpr double pi = 3.14159265358979323846;
    const auto b = bounds();
    const sdk::Point centre{b.width() / 2, b.height() / 2};
    // The path is pulled in by 2 points, half of the line width of 4, so the stroke's outer edge
    // just touches the bounds. A 48 by 48 ring gets a radius of 22, and its stroke reaches 24.
    const double radius = std::min(b.width(), b.height()) / 2 - 2;
    // The arc runs one full turn from -pi/2, the top of the circle, so stroke positions 0 and 1
    // both lie there and the elapsed part grows from the top.
    const auto path = sdk::BezierPath::arc(centre, radius, -pi / 2, 3 * pi / 2, true);
    auto ring = [&](sdk::Color stroke, double end) {
        auto shape = sdk::ShapeLayer::make();
        shape->path = path;
        shape->strokeColor = stroke;
        shape->fillColor = std::nullopt;
        shape->lineWidth = 4;
        shape->lineCap = sdk::ShapeLayer::LineCap::butt;
        shape->strokeStart = 0;
        shape->strokeEnd = end;
        layer()->addSublayer(shape);
        return shape;
    };
    // The coloured ring is a full circle, and the light gray one is added after it so that it lies
    // on top. Gray therefore covers the elapsed share, and the colour still visible is the time
    // left.
    backgroundProgressBarLayer = ring(color, 1);
    progressBarLayer = ring(ZizoColors::lightGray(), 0);
}

// Takes the elapsed part of the cycle as a share of the circle, where 0 shows no gray and 1 covers
// the whole ring. The share is remembered even when there is no layer to draw it on.
void CircularProgressBarView::setElapsedShare(double share) {
    elapsedStrokeEnd = share;
    if (!progressBarLayer) return;
    progressBarLayer->removeAnimation("progressAnimation");
    auto animation = sdk::Animation::basic("strokeEnd", 0.0, share, 2);
    // The layer's own value is set to the final share as well as animated, since an animation does
    // not change the underlying value and the ring would fall back to its old position when it
    // ended.
    progressBarLayer->strokeEnd = share;
    progressBarLayer->addAnimation(animation, "progressAnimation");
}

// The order matters: computeProgress uses the remainingDays that computeRemainingDays has just
// stored, and the ring is then redrawn with the complement of progress, from remaining to elapsed.
void CircularProgressBarView::setDates(std::optional<sdk::Date> start, std::optional<sdk::Date> end) {
    startDate = start;
    endDate = end;
    computeRemainingDays();
    computeProgress();
    setElapsedShare(1 - progress);
}

// The track round the ring is drawn in the card's colour: a new colour restrokes it at once.
void CircularProgressBarView::setColor(sdk::Color value) {
    color = value;
    if (backgroundProgressBarLayer) backgroundProgressBarLayer->strokeColor = value;
}

void CircularProgressBarView::computeRemainingDays() {
    // Without an end date the previous count is kept.
    if (!endDate) return;
    remainingDays = daysLeft(currentDate, *endDate).value_or(0);
}

// Stores the share of the cycle still left, counting both the first and the last day, hence the +
// 1 on each side. With a length of 20 days and 5 remaining, 6 / 21 is about 0.29, so about 0.71 of
// the ring turns gray. On the last day 1 / 21 is still left, and one day after the end the share
// is 0.
void CircularProgressBarView::computeProgress() {
    if (!startDate || !endDate) return;
    const auto length = cycleLength(*startDate, *endDate);
    // When the length is unknown, zero or negative, progress keeps its previous value.
    if (!length || *length <= 0) return;
    progress = static_cast<double>(remainingDays + 1) / static_cast<double>(*length + 1);
}

MagazineCycleComponent::MagazineCycleComponent(sdk::Rect frame)
    : sdk::View(frame), dateIntervalPreposition(Localize::MagazineCycleComponent::dateIntervalPreposition()),
      finishCycleText(Localize::MagazineCycleComponent::finishCycleLabel()), color(ZizoColors::orange()) {}

// Creates the card in two steps. The constructor only sets the default texts and colour, while
// build creates the ring that setDateInterval and setColor dereference, so a card has to be built
// before those are called.
std::shared_ptr<MagazineCycleComponent> MagazineCycleComponent::make(sdk::Rect frame) {
    auto component = std::make_shared<MagazineCycleComponent>(frame);
    component->build();
    return component;
}

void MagazineCycleComponent::build() {
    componentView->setBackgroundColor(sdk::Color::rgb255(247, 247, 247));
    componentView->isOpaque = true;
    componentView->setCornerRadius(8);
    for (auto label : {cycleLabel, daysLabel}) {
        label->textColor = sdk::Color::black();
        label->font = sdk::Font::systemFont(19, sdk::Font::Weight::bold);
    }
    for (auto label : {dateLabel, finishCycleLabel}) {
        label->textColor = sdk::Color::black();
        label->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::s, VizDS::VizFonts::Weight::regular);
    }
    finishCycleLabel->setText(finishCycleText);
    // The ring gets its real size here because it draws its circles once, in its constructor, from
    // these bounds. The card's own frame can therefore be empty at this point, as it is when the
    // table cell makes it.
    circularProgressBarView = std::make_shared<CircularProgressBarView>(sdk::Rect{0, 0, 48, 48});
    circularProgressBarView->addSubview(circularProgressBarView->iconView);
    circularProgressBarView->isAccessibilityElement = false;
    for (const auto& stack : {cycleStackView, daysStackView}) {
        stack->axis = sdk::StackView::Axis::vertical;
        stack->distribution = sdk::StackView::Distribution::equalCentering;
    }
    cycleStackView->addArrangedSubview(cycleLabel);
    cycleStackView->addArrangedSubview(dateLabel);
    daysStackView->addArrangedSubview(daysLabel);
    daysStackView->addArrangedSubview(finishCycleLabel);
    addSubview(componentView);
    componentView->addSubview(progressBarView);
    progressBarView->addSubview(circularProgressBarView);
    componentView->addSubview(cycleStackView);
    componentView->addSubview(daysStackView);
    for (auto view : std::initializer_list<std::shared_ptr<sdk::View>>{componentView, progressBarView, cycleStackView,
                                                                       daysStackView}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
    }
    // The card's own width gives way to its side insets on a screen narrower than 412 points:
    // both required, they cannot hold together, and the layout would break one of them at will,
    // which could leave the card wider than the screen.
    auto cardWidth = componentView->widthAnchor().constraintEqualToConstant(380);
    cardWidth->priority = sdk::LayoutPriority::defaultHigh;
    sdk::Constraint::activate({
        componentView->centerXAnchor().constraintEqualTo(centerXAnchor()),
        componentView->centerYAnchor().constraintEqualTo(centerYAnchor()),
        componentView->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
        componentView->trailingAnchor().constraintEqualTo(trailingAnchor(), -16),
        cardWidth,
        componentView->heightAnchor().constraintEqualToConstant(80),
        progressBarView->widthAnchor().constraintEqualToConstant(44),
        progressBarView->heightAnchor().constraintEqualToConstant(44),
        progressBarView->leadingAnchor().constraintGreaterThanOrEqualTo(componentView->leadingAnchor(), 4),
        progressBarView->leadingAnchor().constraintLessThanOrEqualTo(componentView->leadingAnchor(), 16),
        progressBarView->topAnchor().constraintEqualTo(componentView->topAnchor(), 18),
        progressBarView->bottomAnchor().constraintEqualTo(componentView->bottomAnchor(), -18),
        circularProgressBarView->widthAnchor().constraintEqualToConstant(44),
        circularProgressBarView->heightAnchor().constraintEqualToConstant(44),
        cycleStackView->heightAnchor().constraintEqualToConstant(40),
        cycleStackView->leadingAnchor().constraintLessThanOrEqualTo(progressBarView->trailingAnchor(), 20),
        cycleStackView->leadingAnchor().constraintGreaterThanOrEqualTo(progressBarView->trailingAnchor(), 8),
        cycleStackView->topAnchor().constraintEqualTo(componentView->topAnchor(), 18),
        cycleStackView->bottomAnchor().constraintEqualTo(componentView->bottomAnchor(), -18),
        daysStackView->heightAnchor().constraintEqualToConstant(40),
        daysStackView->leadingAnchor().constraintLessThanOrEqualTo(cycleStackView->trailingAnchor(), 48),
        daysStackView->leadingAnchor().constraintGreaterThanOrEqualTo(cycleStackView->trailingAnchor(), 4),
        daysStackView->trailingAnchor().constraintEqualTo(componentView->trailingAnchor(), -16),
        daysStackView->topAnchor().constraintEqualTo(componentView->topAnchor(), 18),
        daysStackView->bottomAnchor().constraintEqualTo(componentView->bottomAnchor(), -18),
    });
    refreshDateText();
}

// The ring is updated first because refreshDaysText reads the remaining days from it. It is
// updated only when both dates are present; otherwise it keeps its earlier dates and count, while
// the date text already shows the missing side as empty.
void MagazineCycleComponent::setDateInterval(std::optional<sdk::Date> start, std::optional<sdk::Date> end) {
    startDate = start;
    endDate = end;
    if (start && end) circularProgressBarView->setDates(start, end);
    refreshDateText();
    refreshDaysText();
}

void MagazineCycleComponent::setCycle(std::int64_t code) {
    cycle = displayedCycle(code);
    refreshCycleText();
}

// Recolours the ring's track and the two bold labels, which start out black. The date and finish
// labels keep their colour.
void MagazineCycleComponent::setColor(sdk::Color value) {
    color = value;
    circularProgressBarView->setColor(value);
    cycleLabel->textColor = value;
    daysLabel->textColor = value;
}

void MagazineCycleComponent::setDateIntervalPreposition(std::string preposition) {
    dateIntervalPreposition = std::move(preposition);
    refreshDateText();
}

void MagazineCycleComponent::setFinishCycleText(std::string text) {
    finishCycleText = std::move(text);
    finishCycleLabel->setText(finishCycleText);
}

// An empty value leaves the present background in place.
void MagazineCycleComponent::setComponentBackground(std::optional<sdk::Color> value) {
    if (value) componentView->setBackgroundColor(*value);
}

// Only stores the format. The date label takes it up at the next refreshDateText, which
// setDateIntervalPreposition and setDateInterval both trigger, so set the format before them.
void MagazineCycleComponent::setDateFormat(DateFormat format) { dateFormat = format; }

// Builds the line as start, preposition, end: for 10 March to 2 April with the preposition "a",
// the day-first pattern gives "10/03 a 02/04". A missing date becomes empty text, and the spaces
// around the preposition remain.
void MagazineCycleComponent::refreshDateText() {
    const auto pattern = dateFormat::rawValue(dateFormat);
    const auto start = startDate ? toString(*startDate, pattern) : std::string();
    const auto end = endDate ? toString(*endDate, pattern) : std::string();
    dateLabel->setText(start + " " + dateIntervalPreposition + " " + end);
}

void MagazineCycleComponent::refreshDaysText() {
    const int days = circularProgressBarView->remainingDays;
    daysLabel->setText(DaysLabelText::stringValue(days));
    // Once the cycle is over the days are hidden, and nothing in the card shows them again.
    if (days < 0) {
        daysLabel->setHidden(true);
        finishCycleLabel->setHidden(true);
    }
}

void MagazineCycleComponent::refreshCycleText() {
    // The configuration is tested before its language is read, since it may be unset; in that case
    // the label uses "Ciclo".
    const bool english = DuridiSettings::shared().configuration &&
                         DuridiSettings::shared().configuration->language == RovadaCore::Language::malaysia;
    cycleLabel->setText((english ? "Cycle " : "Ciclo ") + std::to_string(cycle));
}

MagazineCycleComponentTableViewCell::MagazineCycleComponentTableViewCell(sdk::TableViewCell::Style style,
                                                                         std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)),
      magazineCycleComponent(MagazineCycleComponent::make(sdk::Rect{})) {}

std::shared_ptr<MagazineCycleComponentTableViewCell> MagazineCycleComponentTableViewCell::make(std::string reuseIdentifier) {
    auto cell = std::make_shared<MagazineCycleComponentTableViewCell>(sdk::TableViewCell::Style::defaultStyle,
                                                                      std::move(reuseIdentifier));
    // The component has to be inside the content view before the constraints are activated,
    // because they tie the edges of the two together.
    cell->buildViewHierarchy();
    cell->setupConstraints();
    return cell;
}

void MagazineCycleComponentTableViewCell::buildViewHierarchy() { contentView()->addSubview(magazineCycleComponent); }

void MagazineCycleComponentTableViewCell::setupConstraints() {
    auto content = contentView();
    magazineCycleComponent->translatesAutoresizingMaskIntoConstraints = false;
    const double width = sdk::Screen::main().bounds().width();
    // The height of 96 leaves 8 points above and below the card, which is 80 high and centred in
    // the component. The width is read from the main screen once, when the cell is made.
    magazineCycleComponent->setFrame(sdk::Rect{0, 0, width, 96});
    sdk::Constraint::activate({
        magazineCycleComponent->widthAnchor().constraintEqualToConstant(width),
        magazineCycleComponent->heightAnchor().constraintEqualToConstant(96),
        magazineCycleComponent->topAnchor().constraintEqualTo(content->topAnchor()),
        magazineCycleComponent->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        magazineCycleComponent->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        magazineCycleComponent->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
    });
}

void MagazineCycleComponentTableViewCell::setupAdditionalConfiguration(sdk::Color color) {
    selectionStyle = SelectionStyle::none;
    // This colour goes to the card's background. It is separate from the colour given to setup,
    // which paints the ring and the bold labels.
    magazineCycleComponent->componentView->setBackgroundColor(color);
}

// Fills the cell in one call. The format goes first because its setter redraws nothing, and the
// later date interval call writes the final date text with the new format and preposition. A
// missing colour leaves the one the cell already has, while a missing preposition or finish text
// is replaced by the localized default, so a reused cell does not keep the previous row's wording.
void MagazineCycleComponentTableViewCell::setup(sdk::Date startDate, sdk::Date endDate, std::optional<sdk::Color> color,
                                                std::int64_t cycle, std::optional<std::string> preposition,
                                                std::optional<std::string> finishCycleText, DateFormat format) {
    auto& component = *magazineCycleComponent;
    if (color) component.setColor(*color);
    component.setDateFormat(format);
    component.setDateIntervalPreposition(preposition.value_or(Localize::MagazineCycleComponent::dateIntervalPreposition()));
    component.setFinishCycleText(finishCycleText.value_or(Localize::MagazineCycleComponent::finishCycleLabel()));
    component.setDateInterval(startDate, endDate);
    component.setCycle(cycle);
}

}  // namespace Duridi
