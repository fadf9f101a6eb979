// ZVCalendarEventPageViewController.cpp — the content event's page, its texts one under another.
#include "features/calendar/calendar/ZVCalendarEventPageViewController.h"

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Label.h>

#include "platform/uikit/DateHelper.h"

namespace Zadovov {

// Shows one content event as a column of labels. The page is kept by value, and viewDidLoad first
// collects the texts that are present into a list of lines, then makes one label per line. The
// order of that list is therefore the order on screen, and an absent text leaves no gap.
ZVCalendarEventPageViewController::ZVCalendarEventPageViewController(ZVEventsResults page) : page_(std::move(page)) {}

void ZVCalendarEventPageViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(sdk::Color::white(1));
    // A page without data becomes an empty record, so the code below needs no further check and
    // only the title line, with empty text, is shown.
    const ZVEventData data = page_.data.value_or(ZVEventData{});
    const std::string title = data.title.empty() ? std::string() : data.title.front().text.value_or("");
    setTitle(title);
    struct Line {
        std::string identifier, text;
        sdk::Font font;
        double height;
    };
    std::vector<Line> lines;
    lines.push_back({"calendarPage.title", title, sdk::Font::boldSystemFont(22), 56});
    // A start that cannot be read as a date is dropped, just like a missing one.
    if (auto start = data.start ? toDate(*data.start) : std::nullopt)
        lines.push_back({"calendarPage.date", dayAndHourTextCurrentTimezone(*start, true), sdk::Font::systemFont(15), 22});
    if (data.location) lines.push_back({"calendarPage.location", *data.location, sdk::Font::systemFont(15), 22});
    if (data._description) lines.push_back({"calendarPage.description", *data._description, sdk::Font::systemFont(16), 88});
    // The heading and the text of a slice are independent: either can appear alone. All slices use
    // the same two identifiers, so these are not unique on a page with several.
    for (const auto& slice : data.body) {
        if (!slice.primary) continue;
        if (!slice.primary->heading.empty() && slice.primary->heading.front().text)
            lines.push_back({"calendarPage.heading", *slice.primary->heading.front().text, sdk::Font::boldSystemFont(17), 26});
        if (slice.primary->regular_text) lines.push_back({"calendarPage.text", *slice.primary->regular_text, sdk::Font::systemFont(15), 88});
    }
    if (data.link && data.link->url) lines.push_back({"calendarPage.link", *data.link->url, sdk::Font::systemFont(14), 22});
    std::shared_ptr<sdk::View> above;
    for (const auto& line : lines) {
        auto label = sdk::View::make<sdk::Label>();
        label->accessibilityIdentifier = line.identifier;
        label->font = line.font;
        label->numberOfLines = 0;
        label->setText(line.text);
        label->translatesAutoresizingMaskIntoConstraints = false;
        // The label must be in the view tree before its constraints are activated, because they
        // tie it to the root and to the label above.
        root->addSubview(label);
        // Heights are fixed, so positions follow by addition: the title starts 24 below the safe
        // area and is 56 high, and with a gap of 10 the next line starts at 90. The trailing
        // constraint is written from the root to the label so that its inset is a positive 20.
        sdk::Constraint::activate({
            above ? label->topAnchor().constraintEqualTo(above->bottomAnchor(), 10)
                  : label->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(), 24),
            label->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
            root->trailingAnchor().constraintEqualTo(label->trailingAnchor(), 20),
            label->heightAnchor().constraintEqualToConstant(line.height),
        });
        above = label;
    }
}

}  // namespace Zadovov
