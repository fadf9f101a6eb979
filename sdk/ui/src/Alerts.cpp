// Alerts.cpp — alerts, the share sheet, the in-app browser and the composers.
#include <sdk/ui/Alerts.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

#include <sdk/foundation/Bundle.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/SystemTexts.h>

namespace sdk {

// MARK: Alert

AlertController::AlertController(std::string title, std::string msg, Style preferredStyle)
    : message(std::move(msg)), style_(preferredStyle) {
    // The plain title goes through the shared setter, so the navigation item and an untitled tab
    // bar item get it too. A virtual call from a constructor stops at this class, so a further
    // subclass's override of setTitle does not run here.
    setTitle(std::move(title));
    // Only an action sheet gets a popover object; for an alert popover_ stays null.
    if (style_ == Style::actionSheet) popover_ = std::make_shared<PopoverPresentationController>();
    modalPresentationStyle = ModalPresentationStyle::overFullScreen;
}

void AlertController::addAction(std::shared_ptr<AlertAction> a) {
    // A null action is dropped here, which lets the loops over actions_ dereference each entry
    // unchecked.
    if (!a) return;
    actions_.push_back(std::move(a));
    // Before the view is loaded nothing needs redrawing, as loadView builds from the full lists;
    // calling rebuild then would force the view into being early.
    if (isViewLoaded()) rebuild();
}

std::shared_ptr<AlertAction> AlertController::action(const std::string& t) const {
    // Titles act as the keys of actions. The match is exact, and the first action added under a
    // title is the one returned.
    for (const auto& a : actions_) {
        if (a->title() == t) return a;
    }
    return nullptr;
}

void AlertController::addTextField(const std::function<void(TextField&)>& configure) {
    // Text fields belong to alerts; on an action sheet the call does nothing and configure is not
    // run.
    if (style_ != Style::alert) return;
    auto field = std::make_shared<TextField>();
    // The caller configures the field before it is stored or shown, so the rebuild below already
    // picks up its settings.
    if (configure) configure(*field);
    fields_.push_back(field);
    if (isViewLoaded()) rebuild();
}

void AlertController::setAttributedTitle(std::optional<AttributedString> text) {
    // The plain title is kept in step with the styled one, since rebuild uses the styled text only
    // while both spell the same string. Passing nullopt drops the styling and leaves the plain
    // title as it was.
    if (text) setTitle(text->string());
    attributedTitle_ = std::move(text);
    if (isViewLoaded()) rebuild();
}

void AlertController::setAttributedMessage(std::optional<AttributedString> text) {
    // Works as the title does: a later plain assignment to message that differs from this text
    // makes rebuild fall back to the plain form.
    if (text) message = text->string();
    attributedMessage_ = std::move(text);
    if (isViewLoaded()) rebuild();
}

bool AlertController::tapAction(const std::string& t) {
    auto a = action(t);
    // An unknown title or a disabled action leaves the alert on screen and returns false.
    if (!a || !a->isEnabled) return false;
    // Dismissing can release the last outside reference to this controller, so a local one holds
    // it until the action has run.
    auto keep = shared_from_this();
    // The dismissal comes before the action, so that a handler which presents another screen does
    // not find this alert still in the way. An alert that was not presented skips this step and
    // still runs its action.
    if (presentingViewController()) dismiss(false);
    a->run();
    return true;
}

bool AlertController::cancel() {
    // Goes through tapAction, so a cancel action that is disabled is refused there too. With no
    // cancel-style action the result is false and the alert stays.
    for (const auto& a : actions_) {
        if (a->style() == AlertAction::Style::cancel) return tapAction(a->title());
    }
    return false;
}

void AlertController::loadView() {
    // The view must be set before rebuild, which calls view(); with no view in place that call
    // would lead back into loadView.
    setView(std::make_shared<View>(Screen::main().bounds()));
    rebuild();
}

// Public fields such as message or an action's isEnabled can change without triggering a rebuild,
// so the content is made afresh each time the alert is about to appear.
void AlertController::viewWillAppear(bool) { rebuild(); }

// Empties the root view and fills it again from the current state, in the order title, message,
// fields, actions. Labels and buttons are new on each pass, while the text fields are the same
// objects put back, so references to them and the text in them carry over.
void AlertController::rebuild() {
    auto root = view();
    // A copy of the list is walked, because removing a subview changes the root's own list.
    auto subs = root->subviews();
    for (const auto& s : subs) s->removeFromSuperview();
    if (!title().empty()) {
        auto l = std::make_shared<Label>();
        l->setText(title());
        // The styled text is used only while it still matches the plain title; one left over from
        // an earlier title is ignored.
        if (attributedTitle_ && attributedTitle_->string() == title()) l->setAttributedText(attributedTitle_);
        l->accessibilityIdentifier = "alertTitle";
        root->addSubview(l);
    }
    if (!message.empty()) {
        auto l = std::make_shared<Label>();
        l->setText(message);
        if (attributedMessage_ && attributedMessage_->string() == message) l->setAttributedText(attributedMessage_);
        l->numberOfLines = 0;
        l->accessibilityIdentifier = "alertMessage";
        root->addSubview(l);
    }
    for (const auto& f : fields_) root->addSubview(f);
    // The controller owns the view, which holds the buttons and their closures. A strong capture
    // would close that circle and keep the alert alive for good.
    std::weak_ptr<AlertController> weak = std::static_pointer_cast<AlertController>(shared_from_this());
    for (const auto& a : actions_) {
        auto b = Button::make(Button::Type::system);
        b->setTitle(a->title());
        // The button copies the enabled state as of this rebuild; tapAction checks the action
        // itself again when the tap arrives.
        b->setEnabled(a->isEnabled);
        b->accessibilityIdentifier = a->accessibilityIdentifier;
        std::string title = a->title();
        b->addAction([weak, title](Control&) {
            if (auto self = weak.lock()) self->tapAction(title);
        }, ControlEvent::touchUpInside);
        root->addSubview(b);
    }
}

// MARK: Share sheet

namespace {

// Guards the process-wide list of activities. As a function-local static it is created on first
// use, whatever the order in which other statics are initialised.
std::mutex& systemActivitiesMutex() {
    static std::mutex mutex;
    return mutex;
}

// The list is allocated once and never destroyed, so it can still be reached while other statics
// are torn down at exit. Callers hold systemActivitiesMutex for as long as they use the reference.
std::vector<ActivityViewController::SystemActivity>& systemActivities() {
    static auto* activities = new std::vector<ActivityViewController::SystemActivity>();
    return *activities;
}

// Returns a copy, so the caller can go on using the entry after the lock is released, even if the
// type is unregistered meanwhile.
std::optional<ActivityViewController::SystemActivity> systemActivity(const std::string& type) {
    std::lock_guard lock(systemActivitiesMutex());
    for (const auto& a : systemActivities())
        if (a.type == type) return a;
    return std::nullopt;
}

}  // namespace

// An empty result means the type has no platform name here; loadView then falls back to the title
// given at registration.
std::string ActivityViewController::localizedTitle(std::string_view activityType) {
    const auto& texts = SystemTexts::current();
    if (activityType == ActivityType::message) return std::string(texts.message);
    if (activityType == ActivityType::mail) return std::string(texts.mail);
    if (activityType == ActivityType::copyToPasteboard) return std::string(texts.copy);
    if (activityType == ActivityType::saveToCameraRoll) return std::string(texts.saveImage);
    if (activityType == ActivityType::print) return std::string(texts.print);
    return {};
}

void ActivityViewController::registerSystemActivity(SystemActivity activity) {
    std::lock_guard lock(systemActivitiesMutex());
    auto& all = systemActivities();
    // A type appears at most once. Registering it again replaces the entry and moves it to the
    // end, which is also its place on the sheet: after A, B and A again the order is B, A.
    std::erase_if(all, [&](const SystemActivity& a) { return a.type == activity.type; });
    all.push_back(std::move(activity));
}

// Unregistering an unknown type does nothing. A sheet already open keeps its button, but perform
// checks the list again and refuses the tap.
void ActivityViewController::unregisterSystemActivity(const std::string& type) {
    std::lock_guard lock(systemActivitiesMutex());
    std::erase_if(systemActivities(), [&](const SystemActivity& a) { return a.type == type; });
}

std::vector<std::string> ActivityViewController::availableActivityTypes() const {
    std::vector<SystemActivity> all;
    {
        // The list is copied under the lock and filtered outside it, because canPerform is caller
        // code: if it called back into the registry with this non-recursive mutex held, it would
        // deadlock.
        std::lock_guard lock(systemActivitiesMutex());
        all = systemActivities();
    }
    std::vector<std::string> types;
    for (const auto& a : all) {
        if (std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), a.type) != excludedActivityTypes.end()) continue;
        // An activity with no canPerform accepts any items.
        if (a.canPerform && !a.canPerform(activityItems_)) continue;
        types.push_back(a.type);
    }
    return types;
}

bool ActivityViewController::perform(const std::string& activityType) {
    // One activity runs at a time, and none after the sheet has finished. True from this method
    // means the activity was started, not that it is done.
    if (finished_ || performing_) return false;
    // The offer is worked out again at the tap, since registrations, exclusions or canPerform's
    // answer may have changed since the buttons were made.
    const auto offered = availableActivityTypes();
    if (std::find(offered.begin(), offered.end(), activityType) == offered.end()) return false;
    auto activity = systemActivity(activityType);
    if (!activity || !activity->perform) return false;
    // Set before the call because the activity may report back at once, from inside perform;
    // setting it afterwards would overwrite the reset done in the callback.
    performing_ = true;
    // The activity may hold its callback for a long time. With a weak reference it does not keep
    // the sheet alive, and a report that comes after the sheet is gone is ignored.
    std::weak_ptr<ViewController> weak = shared_from_this();
    activity->perform(activityItems_, [weak, activityType](std::optional<Error> error) {
        auto self = std::static_pointer_cast<ActivityViewController>(weak.lock());
        if (!self) return;
        self->performing_ = false;
        self->finish(activityType, true, std::move(error));
    });
    return true;
}

void ActivityViewController::loadView() {
    const auto screen = Screen::main().bounds();
    // Set first, so that the view() calls below return this view and do not start loading again.
    setView(std::make_shared<View>(screen));
    std::weak_ptr<ViewController> weak = shared_from_this();
    // Its cancel button at the foot of the sheet, apart from the rest, as an action sheet's.
    const double cancelHeight = 56;
    auto cancelButton = Button::make();
    cancelButton->setTitle(std::string(SystemTexts::current().cancel));
    cancelButton->setTitleColor(Color{0, 0.48, 1, 1});
    cancelButton->titleLabel()->font = Font::systemFont(20, Font::Weight::semibold);
    cancelButton->setBackgroundColor(Color::whiteColor());
    cancelButton->layer()->cornerRadius = 14;
    // On a 390 by 844 screen the button is 374 wide and starts at 844 - 34 - 56 = 754.
    cancelButton->setFrame({8, screen.height() - 34 - cancelHeight, screen.width() - 16, cancelHeight});
    cancelButton->accessibilityIdentifier = "activity.cancel";
    cancelButton->addAction([weak](Control&) {
        if (auto self = std::static_pointer_cast<ActivityViewController>(weak.lock())) self->cancel();
    }, ControlEvent::touchUpInside);
    view()->addSubview(cancelButton);
    const auto types = availableActivityTypes();
    // With nothing to offer, the sheet is just its cancel button.
    if (types.empty()) return;
    // A card of its own above it, one row an activity.
    const double row = 48;
    // Three activities give 3 * 48 + 16 = 160. With the cancel button at 754, the panel starts at
    // 754 - 8 - 160 = 586, which leaves a gap of 8 between them.
    const double height = row * static_cast<double>(types.size()) + 16;
    auto panel = std::make_shared<View>(Rect{8, cancelButton->frame().y() - 8 - height, screen.width() - 16, height});
    panel->setBackgroundColor(Color{0.95, 0.95, 0.97, 1});
    panel->layer()->cornerRadius = 14;
    panel->accessibilityIdentifier = "activitySheet";
    for (std::size_t i = 0; i < types.size(); ++i) {
        const auto activity = systemActivity(types[i]);
        auto b = Button::make();
        // The system's own activities are named as the platform names them in the application's language.
        auto title = localizedTitle(types[i]);
        // The registry is read again for each row, so the entry may have gone since the types were
        // listed; the raw type string is then the last resort.
        if (title.empty()) title = activity ? activity->title : types[i];
        b->setTitle(title);
        b->setTitleColor(Color{0, 0.48, 1, 1});
        b->setBackgroundColor(Color::whiteColor());
        b->layer()->cornerRadius = 10;
        // Rows repeat every 48 points but are 42 high, leaving 6 between them. The panel is 16
        // narrower than the screen, so a width of screen - 48 gives 16 on either side within it.
        b->setFrame({16, 8 + row * static_cast<double>(i), screen.width() - 48, row - 6});
        b->accessibilityIdentifier = "activity." + types[i];
        const auto type = types[i];
        b->addAction([weak, type](Control&) {
            if (auto self = std::static_pointer_cast<ActivityViewController>(weak.lock())) self->perform(type);
        }, ControlEvent::touchUpInside);
        panel->addSubview(b);
    }
    view()->addSubview(panel);
}

void ActivityViewController::finish(std::optional<std::string> activityType, bool completed,
                                    std::optional<Error> error) {
    // The first outcome wins. The flag is set before the dismissal and the handler, so a second
    // call made from either of them returns here and the handler runs once.
    if (finished_) return;
    finished_ = true;
    auto keep = shared_from_this();
    // The sheet is dismissed before the handler is called, so the handler can present something of
    // its own; keep holds the controller through both.
    if (presentingViewController()) dismiss(false);
    if (completionWithItemsHandler) completionWithItemsHandler(std::move(activityType), completed, std::move(error));
}

// MARK: Browser

void SafariViewController::tapDone() {
    // The delegate is handed *this after the dismissal, which may have dropped the last other
    // reference.
    auto keep = shared_from_this();
    if (presentingViewController()) dismiss(false);
    if (auto d = delegate.lock()) d->safariViewControllerDidFinish(*this);
}

std::string SafariViewController::displayedHost(const std::string& url) {
    std::string_view rest(url);
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) rest.remove_prefix(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // The path is cut off already, so an at sign within it cannot be mistaken for the end of the
    // user info. The last one counts, as what follows it is the host.
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    // The port goes (an IPv6 address keeps its brackets).
    rest = !rest.empty() && rest.front() == '[' ? rest.substr(0, rest.find(']') + 1) : rest.substr(0, rest.find(':'));
    return std::string(rest);
}

namespace {
// One maker serves all browsers in the process. It starts out empty, and the object is never
// destroyed, so it stays usable during exit.
SafariViewController::PageViewMaker& pageViewMaker() {
    static auto* maker = new SafariViewController::PageViewMaker();
    return *maker;
}
}  // namespace

// The maker is consulted once per browser, in viewDidLoad, so a change affects only browsers whose
// view has not loaded yet.
void SafariViewController::setPageViewMaker(PageViewMaker maker) { pageViewMaker() = std::move(maker); }

void SafariViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::whiteColor());
    // Without a maker, or when it returns null, page_ stays null and the browser shows only its
    // bar. The page is added first so that the bar lies in front of it.
    if (const auto& maker = pageViewMaker()) {
        page_ = maker(url_);
        if (page_) view()->addSubview(page_);
    }
    bar_ = std::make_shared<View>();
    bar_->setBackgroundColor(preferredBarTintColor.value_or(Color::white(0.97)));
    view()->addSubview(bar_);
    // The style and the tint colours are read once here; changing them after the view has loaded
    // does not alter the bar.
    const auto item = dismissButtonStyle == DismissButtonStyle::close    ? BarButtonItem::SystemItem::close
                      : dismissButtonStyle == DismissButtonStyle::cancel ? BarButtonItem::SystemItem::cancel
                                                                         : BarButtonItem::SystemItem::done;
    dismissButton_ = Button::make();
    dismissButton_->setTitle(BarButtonItem::system(item)->title);
    dismissButton_->titleLabel()->font = Font::systemFont(17, Font::Weight::semibold);
    if (preferredControlTintColor) dismissButton_->setTitleColor(*preferredControlTintColor);
    dismissButton_->accessibilityIdentifier = "browser.dismiss";
    std::weak_ptr<SafariViewController> weak = std::static_pointer_cast<SafariViewController>(shared_from_this());
    dismissButton_->addAction([weak](Control&) {
        if (auto self = weak.lock()) self->tapDone();
    }, ControlEvent::touchUpInside);
    bar_->addSubview(dismissButton_);
    hostLabel_ = std::make_shared<Label>();
    hostLabel_->setText(displayedHost(url_));
    hostLabel_->font = Font::systemFont(15, Font::Weight::medium);
    hostLabel_->textAlignment = TextAlignment::center;
    hostLabel_->accessibilityIdentifier = "browser.address";
    bar_->addSubview(hostLabel_);
}

void SafariViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // Layout can run before viewDidLoad has built the bar; the button and label used below are
    // made along with it.
    if (!bar_) return;
    const Rect bounds = view()->bounds();
    const double top = view()->safeAreaInsets().top;
    const double width = bounds.size.width;
    // The bar reaches up under the safe area and adds 50 points below it; with a top inset of 47
    // it is 97 high and the page starts at 97.
    bar_->setFrame(Rect(0, 0, width, top + 50));
    if (page_) page_->setFrame(Rect(0, top + 50, width, std::max(0.0, bounds.size.height - top - 50)));
    const double dismissWidth = std::max(56.0, dismissButton_->intrinsicContentSize().width + 8);
    dismissButton_->setFrame(Rect(8, top + 8, dismissWidth, 34));
    // The same space is reserved on the right as the button takes on the left, which keeps the
    // host centred: at width 390 with a 56-point button the label runs from 72 for 246 points,
    // around 195. On a very narrow view its width stops at zero.
    hostLabel_->setFrame(Rect(16 + dismissWidth, top + 13, std::max(0.0, width - 2 * (16 + dismissWidth)), 24));
}

// Only the delegate is told; the page view and the address shown do not change.
void SafariViewController::simulateInitialLoad(bool successfully) {
    if (auto d = delegate.lock()) d->didCompleteInitialLoad(*this, successfully);
}

void SafariViewController::simulateRedirect(const std::string& to) {
    if (auto d = delegate.lock()) d->initialLoadDidRedirectTo(*this, to);
}

// MARK: Composers

namespace {
// These switches are process-wide and start as true. Being atomic, they can be read and set from
// different threads.
std::atomic<bool> canMail{true};
std::atomic<bool> canText{true};
}  // namespace

bool MailComposeViewController::canSendMail() { return canMail.load(); }
void MailComposeViewController::setCanSendMail(bool can) { canMail.store(can); }

void MailComposeViewController::finish(MailComposeDelegate::Result result, std::optional<Error> error) {
    // Only the first result reaches the delegate. This composer does not dismiss itself, so taking
    // it off screen is left to the delegate, and keep covers the case where that releases it.
    if (finished_) return;
    finished_ = true;
    auto keep = shared_from_this();
    if (auto d = mailComposeDelegate.lock()) d->didFinishWith(*this, result, std::move(error));
}

void MessageComposeViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::whiteColor());
    view()->accessibilityIdentifier = "messageComposer";
    bar_ = std::make_shared<View>();
    bar_->setBackgroundColor(Color::white(0.97));
    view()->addSubview(bar_);
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setText(std::string(SystemTexts::current().newMessage));
    titleLabel_->font = Font::systemFont(17, Font::Weight::semibold);
    titleLabel_->textAlignment = TextAlignment::center;
    bar_->addSubview(titleLabel_);
    std::weak_ptr<MessageComposeViewController> weak =
        std::static_pointer_cast<MessageComposeViewController>(shared_from_this());
    cancelButton_ = Button::make();
    cancelButton_->setTitle(std::string(SystemTexts::current().cancel));
    cancelButton_->accessibilityIdentifier = "messageComposer.cancel";
    cancelButton_->addAction([weak](Control&) {
        if (auto self = weak.lock()) self->finish(MessageComposeDelegate::Result::cancelled);
    }, ControlEvent::touchUpInside);
    bar_->addSubview(cancelButton_);
    recipientsLabel_ = std::make_shared<Label>();
    recipientsLabel_->numberOfLines = 0;
    recipientsLabel_->accessibilityIdentifier = "messageComposer.recipients";
    view()->addSubview(recipientsLabel_);
    bodyLabel_ = std::make_shared<Label>();
    bodyLabel_->numberOfLines = 0;
    bodyLabel_->accessibilityIdentifier = "messageComposer.body";
    view()->addSubview(bodyLabel_);
    sendButton_ = Button::make();
    sendButton_->setTitle(std::string(SystemTexts::current().send));
    sendButton_->accessibilityIdentifier = "messageComposer.send";
    sendButton_->addAction([weak](Control&) {
        if (auto self = weak.lock()) self->finish(MessageComposeDelegate::Result::sent);
    }, ControlEvent::touchUpInside);
    view()->addSubview(sendButton_);
    // Must stay last: showMessage checks only recipientsLabel_ and then uses the body label and
    // the send button as well.
    showMessage();
}

void MessageComposeViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Recipients or body assigned after the view loaded are picked up here.
    showMessage();
}

// What the sheet shows follows what it was given: the recipients, one after another, and the
// body (or its placeholder while it is empty).
void MessageComposeViewController::showMessage() {
    // The fields may be set before the view exists; viewDidLoad shows them later.
    if (!recipientsLabel_) return;
    std::string to = std::string(SystemTexts::current().to) + " ";
    // The separator goes before each entry but the first, so A and B read as "A, B" after the
    // prefix.
    for (std::size_t i = 0; i < recipients.size(); ++i) to += (i ? ", " : "") + recipients[i];
    recipientsLabel_->setText(to);
    bodyLabel_->setText(body.empty() ? std::string(SystemTexts::current().textMessage) : body);
    bodyLabel_->textColor = body.empty() ? Color::lightGray() : Color::black();
    // Sending needs at least one recipient; an empty body does not prevent it.
    sendButton_->setEnabled(!recipients.empty());
}

void MessageComposeViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    if (!bar_) return;
    const Rect bounds = view()->bounds();
    const double top = view()->safeAreaInsets().top;
    const double width = bounds.size.width;
    bar_->setFrame(Rect(0, 0, width, top + 56));
    // The buttons take the width their titles need in the application's language.
    const double cancelWidth = std::max(72.0, cancelButton_->intrinsicContentSize().width + 8);
    const double sendWidth = std::max(64.0, sendButton_->intrinsicContentSize().width + 8);
    cancelButton_->setFrame(Rect(8, top + 12, cancelWidth, 32));
    // Reserving the cancel button's width on both sides centres the title: at width 390 with a
    // 72-point button it runs from 80 for 230 points.
    titleLabel_->setFrame(Rect(8 + cancelWidth, top + 16, std::max(0.0, width - 2 * (8 + cancelWidth)), 24));
    recipientsLabel_->setFrame(Rect(16, top + 68, width - 32, 44));
    // The body ends 8 points short of the send button: at width 390 with a 64-point button it
    // spans 16 to 302 and the button starts at 310.
    bodyLabel_->setFrame(Rect(16, top + 124, std::max(0.0, width - 40 - sendWidth), 40));
    sendButton_->setFrame(Rect(width - 16 - sendWidth, top + 128, sendWidth, 32));
}

bool MessageComposeViewController::canSendText() { return canText.load(); }
void MessageComposeViewController::setCanSendText(bool can) { canText.store(can); }

void MessageComposeViewController::finish(MessageComposeDelegate::Result result) {
    // Both buttons end here, and only the first result is reported. The method passes on the
    // result and leaves dismissal to the delegate.
    if (finished_) return;
    finished_ = true;
    auto keep = shared_from_this();
    if (auto d = messageComposeDelegate.lock()) d->didFinishWith(*this, result);
}

std::string ActivityItem::filePath() const {
    constexpr std::string_view fileScheme = "file://";
    if (kind == Kind::file) return text;
    if (kind == Kind::url && text.rfind(fileScheme, 0) == 0) return text.substr(fileScheme.size());
    return {};
}

bool ActivityItem::isPictureFile() const {
    const std::string path = filePath();
    const auto dot = path.rfind('.');
    // A slash after the last dot means the dot belongs to a folder name, as in /a.b/c, and the
    // file has no extension. Items that are not files have an empty path and also end here.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (auto& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* known : {"jpeg", "jpg", "png", "gif", "webp", "heic"})
        if (extension == known) return true;
    return false;
}

std::string ActivityItem::previewText() const {
    constexpr std::string_view fileScheme = "file://";
    const bool fileURL = kind == Kind::url && text.rfind(fileScheme, 0) == 0;
    // Text and non-file URLs are previewed whole; only files are shortened to their last path
    // component.
    if (kind != Kind::file && !fileURL) return text;
    std::string path = fileURL ? text.substr(fileScheme.size()) : text;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Trailing slashes are gone by now, so a folder such as /a/b/ previews as b and not as an
    // empty string.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace sdk
