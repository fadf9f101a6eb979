// ZVInformationModule.cpp — the information card's rows, tab titles, edit rule and views.
#include "features/profile/profile/ZVInformationModule.h"

#include <algorithm>
#include <cmath>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DateFormatter.h>
#include <VizDS/VizDS.h>
#include <sdk/ui/Constraints.h>

#include "features/profile/ZVProfileText.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::profile {
namespace zv_information_module {
namespace {

// Turns a user into the texts of a three-tab card and shows them with an edit button. configure()
// stores one list of texts per tab, in the order personal, contact, leader, and the tab titles,
// row titles and tab values follow that same order. In the view, three visible buttons drive a
// hidden segmented control that holds the selected index; its change event reaches the controller,
// which stores the tab and calls refresh(). contentHeight() works out the card's height by hand,
// so its numbers must stay equal to the constraints set in build().
const std::string kMissing = "-";

// The fixed width makes text order equal to date order, which yearsBetween() relies on: 5 March
// 1990 becomes "19900305". The shared calendar's time zone decides which day a moment belongs to,
// so both dates are cut at the same midnight.
std::string dayKey(sdk::Date date) {
    sdk::DateFormatter formatter;
    formatter.setTimeZone(DateHelper::shared().calendar().timeZone());
    formatter.setDateFormat("yyyyMMdd");
    return formatter.string(date);
}

// With several entries of one type the first wins. The empty optional leaves the choice of a
// substitute text to the caller.
std::optional<std::string> firstOfType(const std::vector<Telephone>& telephones, std::int64_t type) {
    for (const auto& t : telephones)
        if (t.type == type) return t.number;
    return std::nullopt;
}

}  // namespace
}  // namespace zv_information_module

std::optional<InformationModuleSelectedTab> informationTab(int rawValue) {
    // The value is later used as an index into the per-tab texts, so anything but 0, 1 or 2 must
    // not become a tab.
    if (rawValue < 0 || rawValue > 2) return std::nullopt;
    return static_cast<InformationModuleSelectedTab>(rawValue);
}

ZVInformationModuleViewModel::ZVInformationModuleViewModel() {
    // Without a stored user the profile is left unset, which leaderTabTitle() tells apart from ZK.
    // A stored user whose profile text is missing or unknown counts as ZK.
    if (auto user = loadStoredUser())
        selectedProfileType = profileType::fromRawValue(user->userProfileString.value_or("")).value_or(ZVProfileType::ZK);
    const auto stored = ZVPersistencyCoordinator::string(ZVPersistencyKey::country).value_or("");
    // The stored country is put in upper case before the lookup, so "mx" and "MX" give the same
    // result. A missing or unknown country becomes none.
    selectedCountry = countryType::fromRawValue(sdk::ascii::uppercased(stored)).value_or(ZVCountryType::none);
    // The list is read from the configuration at each question, so a changed configuration takes
    // effect at the next refresh without a new view model.
    editEnabledCountries = [] {
        return ZVConfig::shared().configWrapper().decodableValue<std::vector<std::string>>(
            "edit_contact_information_enabled_countries", {});
    };
    countryCodeISO = [] { return ZVService::shared()->countryCodeISO(); };
}

// Takes profile and country from the caller instead of the stored session. The two functions
// answer with nothing, so editing stays disabled until a caller assigns others to them.
ZVInformationModuleViewModel::ZVInformationModuleViewModel(std::optional<ZVProfileType> profile, ZVCountryType country)
    : selectedProfileType(profile), selectedCountry(country) {
    editEnabledCountries = [] { return std::vector<std::string>{}; };
    countryCodeISO = [] { return std::string(); };
}

// Mexico is decided first and ignores the profile. After that ZK gets the "supervisora" title in
// Argentina and the general leader title elsewhere. Any other profile, and no profile at all, gets
// the "gerente" title.
std::string ZVInformationModuleViewModel::leaderTabTitle() const {
    if (selectedCountry == ZVCountryType::mexico) return profileText("information.segmented_control_title.leader");
    if (selectedProfileType && *selectedProfileType == ZVProfileType::ZK)
        return profileText(selectedCountry == ZVCountryType::argentina ? "information.segmented_control_title.leader.supervisora"
                                                                       : "information.segmented_control_title.leader");
    return profileText("information.segmented_control_title.leader.gerente");
}

std::vector<std::string> ZVInformationModuleViewModel::tabTitles() const {
    return {profileText("information.segmented_control_title.personal"),
            profileText("information.segmented_control_title.contact"), leaderTabTitle()};
}

// The order inside each list must match the order in which configure() pushes the texts, because
// setRows() pairs the two by position.
std::vector<std::string> ZVInformationModuleViewModel::rowTitles(InformationModuleSelectedTab tab) const {
    switch (tab) {
        case InformationModuleSelectedTab::personal:
            return {profileText("information.title.address"), profileText("information.title.birthdate"),
                    profileText("information.title.age")};
        case InformationModuleSelectedTab::contact:
            return {profileText("information.title.telephone"), profileText("information.title.telephone.alternative"),
                    profileText("information.title.email")};
        case InformationModuleSelectedTab::leader:
            return {profileText("information.title.name"), profileText("information.title.telephone"),
                    profileText("information.title.email")};
    }
    return {};
}

// Three things must hold: the contact tab is selected, a country code is known, and the configured
// list contains that code. The comparison is exact, so "mx" in the list does not enable "MX".
bool ZVInformationModuleViewModel::isEditEnabled(InformationModuleSelectedTab tab) const {
    if (tab != InformationModuleSelectedTab::contact) return false;
    const auto iso = countryCodeISO ? countryCodeISO() : std::string();
    if (iso.empty() || !editEnabledCountries) return false;
    for (const auto& code : editEnabledCountries())
        if (code == iso) return true;
    return false;
}

int ZVInformationModuleViewModel::yearsBetween(sdk::Date from, sdk::Date to) {
    const auto a = zv_information_module::dayKey(from), b = zv_information_module::dayKey(to);
    // A key that is not eight characters long cannot be cut into year and day, and an empty one
    // would make std::stoi throw; such dates give 0.
    if (a.size() != 8 || b.size() != 8) return 0;
    int years = std::stoi(b.substr(0, 4)) - std::stoi(a.substr(0, 4));
    // The difference of the years is one too many until the birthday has come round. From
    // "20000615" to "20240614" it is 24, but "0614" sorts before "0615", so the result is 23; one
    // day later it is 24.
    if (b.substr(4) < a.substr(4)) --years;
    return years;
}

// Rebuilds all the texts from the given user and replaces the old ones in one assignment at the
// end. It does not touch the view, so the controller's refresh() has to run afterwards for a
// visible card to change.
void ZVInformationModuleViewModel::configure(const UserForProfile& user) {
    using namespace zv_information_module;
    std::vector<std::string> personal, contact, leader;
    personal.push_back(user.mainAddress.value_or(kMissing));
    // One optional covers both a missing birthday and one that cannot be read, and the date row
    // and the age row both depend on it.
    const auto birth = user.birthday ? toDate(*user.birthday) : std::nullopt;
    personal.push_back(birth ? DateHelper::shared().shortDateFormatter().string(*birth) : kMissing);
    // Mend: without a readable birthday the age reads "-", so no consultant is shown a made-up age of 0.
    personal.push_back(birth ? std::to_string(yearsBetween(*birth, now ? now() : sdk::Date::now())) : kMissing);

    contact.push_back(user.mainTelephone ? *user.mainTelephone : firstOfType(user.telephones, 2).value_or(""));
    // The alternative telephone is the first entry of type 1, the same choice the contact form
    // makes when it prefills its second field.
    contact.push_back(firstOfType(user.telephones, 1).value_or(kMissing));
    contact.push_back(user.mainEmail ? sdk::ascii::lowercased(*user.mainEmail) : kMissing);

    if (!user.leader) {
        // Three placeholders keep the leader tab as long as its list of titles when the user has
        // no leader.
        leader = {kMissing, kMissing, kMissing};
    } else {
        const auto& l = *user.leader;
        leader.push_back(l.name);
        // The leader's main telephone marks its absence with the text "-" and not with an empty
        // optional. In that case the first listed number is shown whatever its type, and "-" when
        // the list is empty.
        if (l.mainTelephone == kMissing)
            leader.push_back(l.telephones.empty() ? kMissing : l.telephones.front().number);
        else
            leader.push_back(l.mainTelephone);
        leader.push_back(l.mainEmail);
    }
    // The position in this list is the tab's numeric value: refresh() casts the selected tab to an
    // index, so reordering either side would show one tab's texts under another's titles.
    allTexts = {personal, contact, leader};
}

// Building is a separate step because build() calls shared_from_this(), which needs the view to be
// owned by a shared_ptr already. Create the view through here, or its labels and buttons do not
// exist.
std::shared_ptr<ZVInformationModuleView> ZVInformationModuleView::make() {
    auto view = sdk::View::make<ZVInformationModuleView>();
    view->build();
    return view;
}

void ZVInformationModuleView::build() {
    insideView = sdk::View::make<sdk::View>();
    insideView->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*insideView, 4);
    insideView->setCornerRadius(4);
    insideView->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(insideView);
    // The control starts with three blank segments so that setTabTitles() has an index to write to
    // for each title.
    segmentedControlTab = std::make_shared<sdk::SegmentedControl>(std::vector<std::string>{"", "", ""});
    segmentedControlTab->accessibilityIdentifier = std::string(segmentedIdentifier);
    segmentedControlTab->setSelectedSegmentIndex(0);
    segmentedControlTab->translatesAutoresizingMaskIntoConstraints = false;
    // The control is never seen, but it stays in the layout: the visible strip takes its edges
    // from it, and the first row hangs below it. It is also the one place where the selected index
    // is kept.
    segmentedControlTab->setHidden(true);
    insideView->addSubview(segmentedControlTab);
    std::weak_ptr<ZVInformationModuleView> weak = std::static_pointer_cast<ZVInformationModuleView>(shared_from_this());
    segmentedControlTab->addAction(
        [weak](sdk::Control&) {
            auto self = weak.lock();
            if (!self) return;
            // The buttons are repainted before the listener runs, so the strip already shows the
            // new tab when the rows are exchanged.
            self->showSelectedSegment();
            if (self->didChangeOption) self->didChangeOption(self->segmentedControlTab->selectedSegmentIndex());
        },
        sdk::ControlEvent::valueChanged);
    auto segments = sdk::View::make<sdk::View>();
    segments->translatesAutoresizingMaskIntoConstraints = false;
    segments->setCornerRadius(4);
    segments->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    insideView->addSubview(segments);
    std::vector<std::shared_ptr<sdk::Constraint>> segmentConstraints = {
        segments->topAnchor().constraintEqualTo(segmentedControlTab->topAnchor()),
        segments->leadingAnchor().constraintEqualTo(segmentedControlTab->leadingAnchor()),
        segments->trailingAnchor().constraintEqualTo(segmentedControlTab->trailingAnchor()),
        segments->bottomAnchor().constraintEqualTo(segmentedControlTab->bottomAnchor()),
    };
    for (int i = 0; i < 3; ++i) {
        auto button = sdk::Button::make();
        button->accessibilityIdentifier = "information.segment." + std::to_string(i);
        button->translatesAutoresizingMaskIntoConstraints = false;
        button->setCornerRadius(4);
        // Three equal segments: a title longer than its third ("Supervisora" on a small phone) is
        // set smaller, as a segmented control's is, instead of being cut at the edge.
        button->titleLabel()->adjustsFontSizeToFitWidth = true;
        // The title may shrink to 70 percent at most: the 14 point font set in
        // showSelectedSegment() goes no lower than 9.8.
        button->titleLabel()->minimumScaleFactor = 0.7;
        segments->addSubview(button);
        segmentConstraints.push_back(button->topAnchor().constraintEqualTo(segments->topAnchor()));
        segmentConstraints.push_back(button->bottomAnchor().constraintEqualTo(segments->bottomAnchor()));
        segmentConstraints.push_back(button->widthAnchor().constraintEqualTo(segments->widthAnchor(), 1.0 / 3.0, 0));
        // The first button starts at the strip's left edge and the others at the end of their
        // predecessor. This needs the buttons to be stored in segmentButtons in ascending order,
        // as the end of the loop does.
        segmentConstraints.push_back(i == 0 ? button->leadingAnchor().constraintEqualTo(segments->leadingAnchor())
                                            : button->leadingAnchor().constraintEqualTo(segmentButtons[i - 1]->trailingAnchor()));
        button->addAction(
            [weak, i](sdk::Control&) {
                auto self = weak.lock();
                // Tapping the selected segment again does nothing, so listeners hear of real
                // changes only.
                if (!self || self->segmentedControlTab->selectedSegmentIndex() == i) return;
                self->segmentedControlTab->setSelectedSegmentIndex(i);
                // Setting the index from code does not announce a change, so the event is sent by
                // hand. That runs the action registered above, and with it the repaint and
                // didChangeOption.
                self->segmentedControlTab->sendActions(sdk::ControlEvent::valueChanged);
            },
            sdk::ControlEvent::touchUpInside);
        segmentButtons[i] = button;
    }
    sdk::Constraint::activate(segmentConstraints);
    // Must come after the loop, because it paints all three buttons and they are null until then.
    showSelectedSegment();
    std::vector<std::shared_ptr<sdk::Constraint>> constraints = {
        insideView->topAnchor().constraintEqualTo(topAnchor(), 8),
        insideView->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
        insideView->trailingAnchor().constraintEqualTo(trailingAnchor(), -16),
        insideView->bottomAnchor().constraintEqualTo(bottomAnchor(), -8),
        segmentedControlTab->topAnchor().constraintEqualTo(insideView->topAnchor(), 16),
        segmentedControlTab->leadingAnchor().constraintEqualTo(insideView->leadingAnchor(), 16),
        segmentedControlTab->trailingAnchor().constraintEqualTo(insideView->trailingAnchor(), -16),
        segmentedControlTab->heightAnchor().constraintEqualToConstant(32),
    };
    std::shared_ptr<sdk::View> above = segmentedControlTab;
    // Four title and text pairs are created once and reused by every tab; setRows() exchanges
    // their contents, so switching tabs creates no views.
    for (std::size_t i = 0; i < 4; ++i) {
        auto title = sdk::View::make<sdk::Label>();
        title->font = sdk::Font::systemFont(12);
        title->textColor = sdk::Color::hex("#777777");
        title->accessibilityIdentifier = "information.row" + std::to_string(i + 1) + ".title";
        auto text = sdk::View::make<sdk::Label>();
        text->font = sdk::Font::systemFont(15, sdk::Font::Weight::medium);
        text->textColor = sdk::Color::hex("#333333");
        // Zero lifts the limit on lines, so a long address wraps and makes its row taller.
        // contentHeight() measures the same label and follows.
        text->numberOfLines = 0;
        text->accessibilityIdentifier = "information.row" + std::to_string(i + 1) + ".text";
        for (const auto& l : {title, text}) {
            l->translatesAutoresizingMaskIntoConstraints = false;
            insideView->addSubview(l);
            constraints.push_back(l->leadingAnchor().constraintEqualTo(insideView->leadingAnchor(), 16));
            constraints.push_back(l->trailingAnchor().constraintEqualTo(insideView->trailingAnchor(), -16));
        }
        // These gaps, 16 before the first row, 12 before the others and 2 between title and text,
        // appear again in contentHeight(). Change both together.
        constraints.push_back(title->topAnchor().constraintEqualTo(above->bottomAnchor(), i == 0 ? 16 : 12));
        constraints.push_back(text->topAnchor().constraintEqualTo(title->bottomAnchor(), 2));
        rowTitles[i] = title;
        rowTexts[i] = text;
        above = text;
    }
    editButton = sdk::Button::make();
    editButton->accessibilityIdentifier = std::string(editIdentifier);
    editButton->setTitle(profileText("information.edit"));
    editButton->setTitleColor(sdk::Color::hex("#E87722"));
    editButton->translatesAutoresizingMaskIntoConstraints = false;
    insideView->addSubview(editButton);
    editButton->addAction(
        [weak](sdk::Control&) {
            auto self = weak.lock();
            if (self && self->didClickToEditOption) self->didClickToEditOption();
        },
        sdk::ControlEvent::touchUpInside);
    constraints.push_back(editButton->topAnchor().constraintEqualTo(above->bottomAnchor(), 12));
    constraints.push_back(editButton->trailingAnchor().constraintEqualTo(insideView->trailingAnchor(), -16));
    // The constraint is kept in a member so that setEditButtonHidden() can set the line's height
    // to zero and back.
    editButtonHeight_ = editButton->heightAnchor().constraintEqualToConstant(editButtonLine);
    constraints.push_back(editButtonHeight_);
    // Closes the vertical chain from the card's top to its bottom, so the rows and the button
    // determine the card's height.
    constraints.push_back(editButton->bottomAnchor().constraintEqualTo(insideView->bottomAnchor(), -12));
    sdk::Constraint::activate(constraints);
}

// The hidden control and the visible buttons get the same titles. Missing titles become blank and
// those beyond the third are ignored, so a list of any length is accepted.
void ZVInformationModuleView::setTabTitles(const std::vector<std::string>& titles) {
    for (std::size_t i = 0; i < 3; ++i) {
        segmentedControlTab->setTitle(i < titles.size() ? titles[i] : std::string(), i);
        segmentButtons[i]->setTitle(i < titles.size() ? titles[i] : std::string());
    }
}

// Paints the buttons from the control's index and changes no selection. Code that sets the index
// itself has to call this afterwards, as viewDidLoad() does.
void ZVInformationModuleView::showSelectedSegment() {
    const int selected = segmentedControlTab->selectedSegmentIndex();
    for (int i = 0; i < 3; ++i) {
        auto& b = segmentButtons[i];
        b->setBackgroundColor(i == selected ? VizDS::VizColors::primary() : sdk::Color::clear());
        b->setTitleColor(i == selected ? sdk::Color::whiteColor() : sdk::Color::hex("#333333"));
        b->titleLabel()->font = i == selected ? sdk::Font::systemFont(14, sdk::Font::Weight::semibold) : sdk::Font::systemFont(14);
    }
}

// Writes all four rows each time, so a shorter list blanks the rest and no text of the previous
// tab remains.
void ZVInformationModuleView::setRows(const std::vector<std::string>& titles, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < 4; ++i) {
        rowTitles[i]->setText(i < titles.size() ? titles[i] : std::string());
        rowTexts[i]->setText(i < texts.size() ? texts[i] : std::string());
    }
}

ZVInformationModuleViewController::ZVInformationModuleViewController(std::shared_ptr<ZVInformationModuleViewModel> model)
    : moduleView(ZVInformationModuleView::make()), viewModel(std::move(model)) {}

void ZVInformationModuleViewController::loadView() { setView(moduleView); }

void ZVInformationModuleViewController::viewDidLoad() {
    if (viewModel) {
        std::weak_ptr<ZVInformationModuleViewController> weak =
            std::static_pointer_cast<ZVInformationModuleViewController>(shared_from_this());
        // The module view belongs to the controller, so its callbacks hold the controller weakly
        // to avoid a cycle. They are installed only when there is a view model, which is why they
        // use it without a test.
        moduleView->didChangeOption = [weak](int index) {
            auto self = weak.lock();
            if (!self) return;
            // A control can report an index outside the three tabs, such as -1 for no selection;
            // that falls back to the personal tab.
            self->viewModel->selectedTab = informationTab(index).value_or(InformationModuleSelectedTab::personal);
            self->refresh();
        };
        moduleView->didClickToEditOption = [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The tab is tested again when the button is tapped, besides the button being hidden
            // on the other tabs. An action that was not assigned is ignored.
            if (self->viewModel->selectedTab == InformationModuleSelectedTab::contact && self->viewModel->editContactInformationAction)
                self->viewModel->editContactInformationAction();
        };
        moduleView->setTabTitles(viewModel->tabTitles());
        moduleView->segmentedControlTab->setSelectedSegmentIndex(static_cast<int>(viewModel->selectedTab));
        // The index was set from code, which sends no event, so the buttons still show the first
        // segment until this call.
        moduleView->showSelectedSegment();
    }
    refresh();
}

// Brings the whole card in line with the selected tab. Call it after configure() as well as after
// a change of tab; without a view model it does nothing.
void ZVInformationModuleViewController::refresh() {
    if (!viewModel) return;
    const auto tab = viewModel->selectedTab;
    const bool contact = tab == InformationModuleSelectedTab::contact;
    moduleView->rowTitles[3]->setHidden(!contact);
    moduleView->rowTexts[3]->setHidden(!contact);
    moduleView->setEditButtonHidden(!viewModel->isEditEnabled(tab));
    moduleView->setRows(viewModel->rowTitles(tab), viewModel->allTexts[static_cast<int>(tab)]);
    // Runs last, so a listener that asks for fittingHeight() measures the new rows and the new
    // state of the edit button.
    if (onContentChanged) onContentChanged();
}

double ZVInformationModuleViewController::fittingHeight(double width) {
    // Loading first lets viewDidLoad() fill the rows, so the measurement does not see blank
    // labels. The result is rounded up, so a fraction of a point cannot cut off the last line.
    loadViewIfNeeded();
    return std::ceil(moduleView->contentHeight(width));
}

// Mirrors the constraints of build(). Each side loses 16 outside the card and 16 inside it, so a
// width of 375 leaves 311 for the text; widths under 64 are held at zero.
double ZVInformationModuleView::contentHeight(double width) const {
    // The card's margins (8 outside, 16 inside each side) and the segments' strip.
    const double textWidth = std::max(0.0, width - 2 * 16 - 2 * 16);
    double height = 8 + 16 + 32;
    for (std::size_t i = 0; i < rowTitles.size(); ++i) {
        // Every row is counted, hidden ones too, because a hidden label keeps its constraints and
        // its place. With four rows the fixed part is 56 above them, 52 between them and 8 inside
        // them, 116 in all before any label's own height.
        height += (i == 0 ? 16 : 12) + rowTitles[i]->sizeThatFits({textWidth, 0}).height + 2 +
                  rowTexts[i]->sizeThatFits({textWidth, 0}).height;
    }
    // The edit button's line, then the card's bottom margins.
    return height + 12 + (editButton->isHidden() ? 0 : editButtonLine) + 12 + 8;
}

void ZVInformationModuleView::setEditButtonHidden(bool hidden) {
    editButton->setHidden(hidden);
    // Hiding alone would leave an empty line, since a hidden view keeps its constraints. The
    // height goes to zero with it, which matches what contentHeight() adds for a hidden button;
    // the gaps of 12 around it remain in both.
    if (editButtonHeight_) editButtonHeight_->constant = hidden ? 0 : editButtonLine;
    setNeedsLayout();
}

}  // namespace Zadovov::profile
