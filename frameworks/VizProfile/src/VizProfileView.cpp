// VizProfileView.cpp — the header's views, built in code.
#include "VizProfileView.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <sdk/ui/Constraints.h>

namespace VizProfile {
namespace {
using sdk::Color;

// The first user-perceived character of a word.
std::string firstCharacter(std::string_view word) {
    // ICU works on UTF-16, so the boundaries found below are indexes into this converted text and
    // not byte offsets into the word.
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    std::string out;
    if (U_FAILURE(status) || !it) return std::string(word.substr(0, 1));
    it->setText(text);
    const int32_t start = it->first();
    // The end is the next character boundary, not the next code unit: for an "e" followed by a
    // combining accent it is 2, so the letter keeps its accent.
    const int32_t end = it->next();
    // DONE means there is no boundary after the first one, as with an empty word.
    if (end == icu::BreakIterator::DONE) return {};
    text.tempSubStringBetween(start, end).toUTF8String(out);
    return out;
}

void activate(std::initializer_list<std::shared_ptr<sdk::Constraint>> constraints) {
    sdk::Constraint::activate(std::vector<std::shared_ptr<sdk::Constraint>>(constraints));
}
}  // namespace

// Splits at the space character only and keeps the letters' case. "Ana de Souza" gives the words
// Ana, de and Souza and so "AS", "Ana" gives "A", and an empty or blank name gives an empty text.
std::string getInitials(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        // Trailing spaces leave start at the end of the text with nothing after it; the check
        // keeps that empty word out of the list.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    if (words.empty()) return {};
    // With a single word, front and back are the same, and without this case "Ana" would become
    // "AA".
    if (words.size() == 1) return firstCharacter(words.front());
    return firstCharacter(words.front()) + firstCharacter(words.back());
}

// Nests a fixed square container in the centre of the avatar and the initials in the centre of the
// container. The container's colour isn't set here; ConsultantView::updateProfileColor paints it.
std::shared_ptr<AvatarInitialsView> AvatarInitialsView::make() {
    auto v = std::make_shared<AvatarInitialsView>();
    v->accessibilityIdentifier = "profile_pic_image";
    // The avatar is kept out of accessibility because the consultant row speaks the full name
    // itself.
    v->isAccessibilityElement = false;
    v->addSubview(v->viewContainer);
    v->viewContainer->setClipsToBounds(true);
    v->viewContainer->addSubview(v->label);
    v->label->font = sdk::Font::systemFont(18, sdk::Font::Weight::medium);
    v->label->textColor = Color::rgb255(250, 250, 250);
    v->viewContainer->translatesAutoresizingMaskIntoConstraints = false;
    activate({v->viewContainer->centerXAnchor().constraintEqualTo(v->centerXAnchor()),
              v->viewContainer->centerYAnchor().constraintEqualTo(v->centerYAnchor()),
              v->viewContainer->widthAnchor().constraintEqualToConstant(avatarSize),
              v->viewContainer->heightAnchor().constraintEqualToConstant(avatarSize)});
    v->label->translatesAutoresizingMaskIntoConstraints = false;
    activate({v->label->centerXAnchor().constraintEqualTo(v->viewContainer->centerXAnchor()),
              v->label->centerYAnchor().constraintEqualTo(v->viewContainer->centerYAnchor())});
    return v;
}

void AvatarInitialsView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // The radius follows the laid-out width, so it is set again on each layout pass. At 53 points
    // wide it is 26.5, half the side, which turns the square into a circle.
    viewContainer->setCornerRadius(viewContainer->frame().size.width / 2);
}

// Builds the row with empty labels; updateProfile fills them and updateProfileColor paints them.
// The action runs when the arrow button is tapped.
std::shared_ptr<ConsultantView> ConsultantView::make(std::function<void()> action) {
    auto v = std::make_shared<ConsultantView>();
    v->didTapAtButtonAccessProfileDetail = std::move(action);
    v->avatar = AvatarInitialsView::make();
    v->iconButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    v->iconButton->configure(VizDSIcons::getIcon("outlined-navigation-arrowleft"));
    v->iconButton->isAccessibilityElement = false;
    // The view owns the button and the button keeps this closure, so a strong pointer here would
    // form a cycle and the row would never be freed.
    std::weak_ptr<ConsultantView> weak = v;
    v->iconButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock(); self && self->didTapAtButtonAccessProfileDetail) self->didTapAtButtonAccessProfileDetail();
        },
        sdk::ControlEvent::touchUpInside);
    v->nameLabel->font = sdk::Font::systemFont(14, sdk::Font::Weight::medium);
    v->nameLabel->accessibilityIdentifier = "profile_name_text";
    v->levelLabel->font = sdk::Font::systemFont(12);
    v->levelLabel->accessibilityIdentifier = "profile_role_text";
    for (auto view : std::initializer_list<std::shared_ptr<sdk::View>>{v->avatar, v->iconButton, v->nameLabel, v->levelLabel}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
        v->addSubview(view);
    }
    // The avatar is 53 points high and centred in a row that VizProfileView::make fixes at 68,
    // which leaves 7.5 points above and below it. The name starts 5 points under the avatar's top,
    // so 12.5 points from the top of the row. Trailing offsets are negative because they point
    // back into the row.
    activate({v->avatar->widthAnchor().constraintEqualToConstant(AvatarInitialsView::avatarSize),
              v->avatar->heightAnchor().constraintEqualToConstant(AvatarInitialsView::avatarSize),
              v->avatar->centerYAnchor().constraintEqualTo(v->centerYAnchor()),
              v->avatar->leadingAnchor().constraintEqualTo(v->leadingAnchor(), 10),
              v->iconButton->centerYAnchor().constraintEqualTo(v->centerYAnchor()),
              v->iconButton->trailingAnchor().constraintEqualTo(v->trailingAnchor(), -10),
              v->nameLabel->topAnchor().constraintEqualTo(v->avatar->topAnchor(), 5),
              v->nameLabel->leadingAnchor().constraintEqualTo(v->avatar->trailingAnchor(), 10),
              v->nameLabel->trailingAnchor().constraintEqualTo(v->iconButton->leadingAnchor(), -10),
              v->levelLabel->topAnchor().constraintEqualTo(v->nameLabel->bottomAnchor(), 8),
              v->levelLabel->leadingAnchor().constraintEqualTo(v->avatar->trailingAnchor(), 10)});
    return v;
}

// Without a configuration the row keeps what it shows. The configuration is stored as well as
// displayed, because updateProfileColor later looks up the original level title in it.
void ConsultantView::updateProfile(const std::optional<ProfileConfiguration>& configuration) {
    if (!configuration) return;
    profileConfiguration = configuration;
    avatar->label->setText(getInitials(configuration->userName));
    nameLabel->setText(configuration->userName);
    levelLabel->setText(configuration->levelTitle.value_or(""));
    // The whole row becomes one accessibility element that reads the name and the level line
    // together.
    isAccessibilityElement = true;
    accessibilityLabel = configuration->userName + " " + configuration->levelTitle.value_or("");
}

// Paints the avatar and, inside the level line, the part that equals the original level title. It
// works on the text already in the label, so a colour applied before updateProfile reaches only
// the avatar.
void ConsultantView::updateProfileColor(const std::optional<sdk::Color>& levelColor) {
    if (!levelColor) return;
    avatar->viewContainer->setBackgroundColor(*levelColor);
    const std::string current = levelLabel->text();
    if (current.empty()) return;
    // The base attributes repeat the label's own font and colour, so the rest of the line looks
    // the same once the text becomes attributed.
    sdk::TextAttributes base;
    base.font = levelLabel->font;
    base.foregroundColor = levelLabel->textColor;
    sdk::AttributedString attributed(current, base);
    const std::string original = profileConfiguration ? profileConfiguration->originalLevelTitle.value_or("") : "";
    if (!original.empty()) {
        if (auto at = current.find(original); at != std::string::npos) {
            // find counts UTF-8 bytes but the range counts UTF-16 units, so the offset is
            // converted. In "Nível Oro" the title is found at byte 7, since "í" takes two bytes,
            // and the range becomes location 6, length 3.
            const auto location = sdk::text::utf16Length(std::string_view(current).substr(0, at));
            sdk::TextAttributes colour;
            colour.foregroundColor = *levelColor;
            attributed.addAttributes(colour, sdk::Range{location, sdk::text::utf16Length(original)});
        }
    }
    // Set even when the title isn't found in the line; the whole line then has the base colour.
    levelLabel->setAttributedText(attributed);
}

// Creates the three buttons once and keeps them as members, but puts none in the stack;
// setupButtonList decides which of them appear.
std::shared_ptr<ImpersonateView> ImpersonateView::make(std::function<void()> accessAsZK, std::function<void()> switchZK,
                                                       std::function<void()> returnToMain) {
    auto v = std::make_shared<ImpersonateView>();
    v->didTapAtButtonAccessAsZK = std::move(accessAsZK);
    v->didTapAtButtonSwitchZK = std::move(switchZK);
    v->didTapAtButtonReturnToMainProfile = std::move(returnToMain);
    // The action is passed as a pointer to member and read at the time of the tap, so the button
    // runs whatever function the member then holds, and an empty one does nothing. The view is
    // captured weakly because it owns the buttons.
    auto makeButton = [&](const char* identifier, std::function<void()> ImpersonateView::*action) {
        auto b = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::text, VizDS::ui::VizButton::Height::medium);
        b->accessibilityIdentifier = identifier;
        // Room on both sides of the title: two buttons side by side read as two captions, each
        // set a little smaller when the row is too narrow for both rather than running together.
        b->contentEdgeInsets = {0, buttonSidePadding, 0, buttonSidePadding};
        b->titleEdgeInsets = {0, buttonSidePadding, 0, buttonSidePadding};
        b->titleLabel()->numberOfLines = 1;
        b->titleLabel()->adjustsFontSizeToFitWidth = true;
        // A title may shrink to three quarters of its font size: one set at 16 points goes no
        // lower than 12.
        b->titleLabel()->minimumScaleFactor = 0.75;
        std::weak_ptr<ImpersonateView> weak = v;
        b->addAction(
            [weak, action](sdk::Control&) {
                if (auto self = weak.lock(); self && ((*self).*action)) ((*self).*action)();
            },
            sdk::ControlEvent::touchUpInside);
        return b;
    };
    v->buttonAccessAsZK = makeButton("profile_zk_button", &ImpersonateView::didTapAtButtonAccessAsZK);
    v->buttonSwitchZK = makeButton("profile_change_zk_button", &ImpersonateView::didTapAtButtonSwitchZK);
    v->buttonReturnToMainProfile = makeButton("profile_leave_zk_button", &ImpersonateView::didTapAtButtonReturnToMainProfile);
    v->buttonStackView->axis = sdk::StackView::Axis::horizontal;
    v->buttonStackView->distribution = sdk::StackView::Distribution::fillProportionally;
    v->buttonStackView->accessibilityIdentifier = "buttonStackView";
    v->divider->setBackgroundColor(Color::rgb255(219, 219, 219));
    // The divider is added after the stack so that it lies over the stack's top edge; both start
    // at the top of the view.
    for (auto view : std::initializer_list<std::shared_ptr<sdk::View>>{v->buttonStackView, v->divider}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
        v->addSubview(view);
    }
    activate({v->buttonStackView->topAnchor().constraintEqualTo(v->topAnchor()),
              v->buttonStackView->bottomAnchor().constraintEqualTo(v->bottomAnchor()),
              v->buttonStackView->leadingAnchor().constraintEqualTo(v->leadingAnchor()),
              v->buttonStackView->trailingAnchor().constraintEqualTo(v->trailingAnchor()),
              v->divider->topAnchor().constraintEqualTo(v->topAnchor()), v->divider->leadingAnchor().constraintEqualTo(v->leadingAnchor()),
              v->divider->trailingAnchor().constraintEqualTo(v->trailingAnchor()), v->divider->heightAnchor().constraintEqualToConstant(1.0)});
    return v;
}

// Replaces the whole row: first every button shown is taken out, then the listed ones are added in
// list order.
void ImpersonateView::setupButtonList(const std::vector<ButtonInfo>& list) {
    // Loops over a copy, because removing a view changes the stack's own list during the loop.
    for (auto view : std::vector<std::shared_ptr<sdk::View>>(buttonStackView->arrangedSubviews())) {
        buttonStackView->removeArrangedSubview(view);
        // Taking a view out of the arranged list doesn't by itself take it out of the hierarchy.
        // The superview check below also relies on this, since it must find only buttons added in
        // the current pass.
        view->removeFromSuperview();
    }
    for (const auto& info : list) {
        // Any id other than the two tested below uses this button, so an id such as "x" shows its
        // own label but reports the same action as this button.
        std::shared_ptr<VizDS::ui::VizButton> button = buttonAccessAsZK;
        if (info.id == "changeImpersonation") button = buttonSwitchZK;
        if (info.id == "leaveImpersonation") button = buttonReturnToMainProfile;
        button->configure(info.label);
        // The button is already in the row when two entries map to it. It is taken out and added
        // again at the end with the later label: "impersonate" with "A" and then with "B" leaves
        // one button, titled "B".
        if (button->superview()) {
            buttonStackView->removeArrangedSubview(button);
            button->removeFromSuperview();
        }
        buttonStackView->addArrangedSubview(button);
    }
}

// Puts the band, the card and the consultant row together. The button row is created too but stays
// outside the card until setButtonList gets a non-empty list.
std::shared_ptr<VizProfileView> VizProfileView::make(std::weak_ptr<VizProfileViewDelegate> delegate, sdk::Color defaultColor) {
    auto v = std::make_shared<VizProfileView>();
    v->delegate = std::move(delegate);
    v->defaultColor = defaultColor;
    std::weak_ptr<VizProfileView> weak = v;
    // Wraps a method of this view as a closure for the child views. The view owns those children,
    // so the closure holds it weakly and does nothing once the view is gone.
    auto call = [weak](void (VizProfileView::*m)()) {
        return [weak, m] {
            if (auto self = weak.lock()) ((*self).*m)();
        };
    };
    v->consultantView = ConsultantView::make(call(&VizProfileView::goToProfileView));
    v->impersonateView = ImpersonateView::make(call(&VizProfileView::actionAccessAsZK), call(&VizProfileView::actionSwitchZK),
                                               call(&VizProfileView::actionReturnToMainProfile));
    // Band.
    v->headerView->setBackgroundColor(defaultColor);
    v->headerView->translatesAutoresizingMaskIntoConstraints = false;
    v->addSubview(v->headerView);
    activate({v->headerView->topAnchor().constraintEqualTo(v->safeAreaLayoutGuide()->topAnchor()),
              v->headerView->leadingAnchor().constraintEqualTo(v->leadingAnchor()),
              v->headerView->trailingAnchor().constraintEqualTo(v->trailingAnchor()), v->headerView->heightAnchor().constraintEqualToConstant(45.0)});
    v->setBackgroundColor(Color::clear());
    v->accessibilityIdentifier = "vizProfileView";
    v->translatesAutoresizingMaskIntoConstraints = false;
    // Card.
    auto& card = v->cardStackView;
    card->axis = sdk::StackView::Axis::vertical;
    card->accessibilityIdentifier = "cardStackView";
    card->setCornerRadius(8);
    card->setShadow(Color::black().withAlphaComponent(0.16), 1, {0, 0}, 2);
    card->setBackgroundColor(Color::whiteColor());
    // A tap on the card opens the profile just as the arrow button does.
    auto listener = std::make_shared<ClickListener>();
    listener->onClick = call(&VizProfileView::goToProfileView);
    card->addGestureRecognizer(listener);
    card->translatesAutoresizingMaskIntoConstraints = false;
    // Added after the band so that the card lies over it. Below the safe area's top the band
    // covers 0 to 45 points and the card starts at 12, so they overlap by 33.
    v->addSubview(card);
    activate({card->topAnchor().constraintEqualTo(v->safeAreaLayoutGuide()->topAnchor(), 12),
              card->leadingAnchor().constraintEqualTo(v->leadingAnchor(), 12),
              card->trailingAnchor().constraintEqualTo(v->trailingAnchor(), -12), card->bottomAnchor().constraintEqualTo(v->bottomAnchor())});
    // No profile has been set yet and the level line is empty, so this paints only the avatar.
    v->consultantView->updateProfileColor(defaultColor);
    card->addArrangedSubview(v->consultantView);
    activate({v->consultantView->heightAnchor().constraintEqualToConstant(68.0)});
    return v;
}

// An absent or empty list is stored but changes nothing on screen, so buttons from an earlier list
// stay. After that, buttonList() can differ from the row shown, while impersonateView->buttonList
// keeps the last non-empty list.
void VizProfileView::setButtonList(std::optional<std::vector<ButtonInfo>> list) {
    buttonList_ = std::move(list);
    if (!buttonList_ || buttonList_->empty()) return;
    impersonateView->buttonList = buttonList_;
    impersonateView->setupButtonList(*buttonList_);
    // The row joins the card once. Without the check, each new list would add and activate another
    // height constraint.
    if (!impersonateView->superview()) {
        cardStackView->addArrangedSubview(impersonateView);
        activate({impersonateView->heightAnchor().constraintEqualToConstant(48.0)});
    }
}

// levelColor keeps exactly what was passed, even nothing, while the default colour stands in for
// the display. The fallback is needed because updateProfileColor ignores a missing colour and
// would leave the previous one on the avatar.
void VizProfileView::showLevelColor(std::optional<sdk::Color> color) {
    levelColor = color;
    const sdk::Color shown = color.value_or(defaultColor);
    headerView->setBackgroundColor(shown);
    consultantView->updateProfileColor(shown);
}

// Updates the stored configuration and the texts but not the band or the avatar's colour; those
// change through showLevelColor.
void VizProfileView::showProfile(const ProfileConfiguration& configuration) {
    profileConfiguration = configuration;
    consultantView->updateProfile(configuration);
}

// This report and the three below are passed straight to the delegate. It is held weakly, because
// the view controller that implements it owns this view, and a report after it is gone is dropped.
void VizProfileView::goToProfileView() {
    if (auto d = delegate.lock()) d->goToProfileView();
}
void VizProfileView::actionAccessAsZK() {
    if (auto d = delegate.lock()) d->actionAccessAsZK();
}
void VizProfileView::actionSwitchZK() {
    if (auto d = delegate.lock()) d->actionSwitchZK();
}
void VizProfileView::actionReturnToMainProfile() {
    if (auto d = delegate.lock()) d->actionReturnToMainProfile();
}

}  // namespace VizProfile
