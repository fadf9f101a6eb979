// Alerts.h — system sheets as recorders that tests read and answer: alerts and action sheets, the
// share sheet, the in-app browser, and mail and message composers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/ui/Text.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

namespace sdk {

class Button;
class Label;

class AlertAction {
public:
    enum class Style { defaultStyle, cancel, destructive };
    using Handler = std::function<void(AlertAction&)>;

    AlertAction(std::string title, Style style, Handler handler)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
    static std::shared_ptr<AlertAction> make(std::string title, Style style = Style::defaultStyle,
                                             Handler handler = nullptr) {
        return std::make_shared<AlertAction>(std::move(title), style, std::move(handler));
    }
    const std::string& title() const { return title_; }
    Style style() const { return style_; }
    bool isEnabled = true;
    std::string accessibilityIdentifier;
    void run() {
        if (handler_) handler_(*this);
    }

private:
    std::string title_;
    Style style_;
    Handler handler_;
};

// Where a sheet shown as a pop-over points: its source view, the rectangle in that view and the
// arrow directions it may use (none permitted: no arrow).
class PopoverPresentationController {
public:
    enum ArrowDirection : unsigned { up = 1, down = 2, left = 4, right = 8, any = 15 };
    std::weak_ptr<View> sourceView;
    Rect sourceRect;
    unsigned permittedArrowDirections = any;
};

class AlertController : public ViewController {
public:
    enum class Style { actionSheet, alert };

    AlertController(std::string title, std::string message, Style preferredStyle);
    static std::shared_ptr<AlertController> make(std::string title, std::string message, Style style = Style::alert) {
        return std::make_shared<AlertController>(std::move(title), std::move(message), style);
    }

    std::string message;
    // A title or message in ranges of their own fonts and colours, drawn in place of the plain
    // one; setting it also sets the plain title or message to its string (nothing: plain again).
    const std::optional<AttributedString>& attributedTitle() const { return attributedTitle_; }
    void setAttributedTitle(std::optional<AttributedString> text);
    const std::optional<AttributedString>& attributedMessage() const { return attributedMessage_; }
    void setAttributedMessage(std::optional<AttributedString> text);
    // The actions are drawn in the tint of the alert's view (the system's blue unless set);
    // destructive ones stay red.
    Style preferredStyle() const { return style_; }
    // An action sheet's pop-over placement (used where sheets show as pop-overs); none for alerts.
    const std::shared_ptr<PopoverPresentationController>& popoverPresentationController() const { return popover_; }
    void addAction(std::shared_ptr<AlertAction> action);
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    std::shared_ptr<AlertAction> action(const std::string& title) const;
    std::shared_ptr<AlertAction> preferredAction;
    // Alerts only (as on the platform); the block configures the new field.
    void addTextField(const std::function<void(TextField&)>& configure = nullptr);
    const std::vector<std::shared_ptr<TextField>>& textFields() const { return fields_; }

    // A user's tap on the action titled `title`: dismisses the alert, then runs the handler.
    // Returns false when there is no such enabled action.
    bool tapAction(const std::string& title);
    // The cancel action, as a tap outside an action sheet does.
    bool cancel();

    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    void rebuild();

    Style style_;
    std::optional<AttributedString> attributedTitle_, attributedMessage_;
    std::shared_ptr<PopoverPresentationController> popover_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::vector<std::shared_ptr<TextField>> fields_;
};

// What the share sheet shares.
struct ActivityItem {
    enum class Kind { text, url, image, data, file };
    Kind kind = Kind::text;
    std::string text;               // text, url, or file path
    std::optional<Image> image;
    std::vector<std::uint8_t> data;
    bool operator==(const ActivityItem&) const = default;
    static ActivityItem makeText(std::string t) { return {Kind::text, std::move(t), std::nullopt, {}}; }
    static ActivityItem makeURL(std::string u) { return {Kind::url, std::move(u), std::nullopt, {}}; }
    static ActivityItem makeImage(Image i) { return {Kind::image, {}, std::move(i), {}}; }
    static ActivityItem makeFile(std::string path) { return {Kind::file, std::move(path), std::nullopt, {}}; }
    // What the share sheet's preview writes for the item: a file (or a file URL) by its name,
    // never by where it is kept; any other text as it is.
    std::string previewText() const;
    // Whether the item is a picture kept in a file (a file, or a file URL, of a picture's kind by
    // its extension): the sheet previews the picture itself rather than the file's name.
    bool isPictureFile() const;
    // The path of a file item (or of a file URL); empty for any other item.
    std::string filePath() const;
};

// The system's own activities of the share sheet, by their type text; other apps' activities
// carry their own texts (such as "net.whatsapp.WhatsApp.ShareExtension").
struct ActivityType {
    static constexpr std::string_view postToFacebook = "sdk.activity.PostToFacebook";
    static constexpr std::string_view copyToPasteboard = "sdk.activity.CopyToPasteboard";
    static constexpr std::string_view saveToCameraRoll = "sdk.activity.SaveToCameraRoll";
    static constexpr std::string_view mail = "sdk.activity.Mail";
    static constexpr std::string_view message = "sdk.activity.Message";
    static constexpr std::string_view print = "sdk.activity.Print";
};

class ActivityViewController : public ViewController {
public:
    using Completion = std::function<void(std::optional<std::string> activityType, bool completed,
                                          std::optional<Error> error)>;
    // A system activity the sheet does itself: it answers once, on the main queue, with the error
    // or nothing.
    using Performer = std::function<void(const std::vector<ActivityItem>& items, std::function<void(std::optional<Error>)> done)>;
    struct SystemActivity {
        std::string type;
        std::string title;
        std::function<bool(const std::vector<ActivityItem>&)> canPerform;
        Performer perform;
    };
    // Offers `activity` in every sheet opened from now on whose items it can take (one per type).
    static void registerSystemActivity(SystemActivity activity);
    static void unregisterSystemActivity(const std::string& type);

    explicit ActivityViewController(std::vector<ActivityItem> items) : activityItems_(std::move(items)) {}
    const std::vector<ActivityItem>& activityItems() const { return activityItems_; }
    std::vector<std::string> excludedActivityTypes;
    Completion completionWithItemsHandler;

    // The title the sheet shows for one of the system's own activities, as the platform says it
    // in the application's language ("Mensaje", "Copiar"); empty for a type it does not know.
    static std::string localizedTitle(std::string_view activityType);

    // The system activities this sheet offers: registered, able to take its items, not excluded.
    std::vector<std::string> availableActivityTypes() const;
    // The person picks one of the offered system activities: the sheet does it, then finishes
    // with its outcome (completed, with the activity's error if it failed). False when the
    // activity is not offered or the sheet has finished.
    bool perform(const std::string& activityType);
    // The user picks an activity (or cancels with nullopt): the sheet goes and the completion runs once.
    void finish(std::optional<std::string> activityType, bool completed, std::optional<Error> error = std::nullopt);
    bool isFinished() const { return finished_; }
    // The sheet's "Cancelar" (in the system's words of the application's language): the sheet goes
    // and finishes with no activity, not completed.
    void cancel() { finish(std::nullopt, false); }

    void loadView() override;

private:
    std::vector<ActivityItem> activityItems_;
    bool finished_ = false;
    bool performing_ = false;
};

class SafariViewController;
class SafariViewControllerDelegate {
public:
    virtual ~SafariViewControllerDelegate() = default;
    virtual void safariViewControllerDidFinish(SafariViewController&) {}
    virtual void didCompleteInitialLoad(SafariViewController&, bool /*successfully*/) {}
    virtual void initialLoadDidRedirectTo(SafariViewController&, const std::string& /*url*/) {}
};

// The in-app system browser showing one address. Presented, it covers the whole screen as the
// platform's does: the screen under it disappears, and appears again when the browser goes.
class SafariViewController : public ViewController {
public:
    explicit SafariViewController(std::string url) : url_(std::move(url)) {
        modalPresentationStyle = ModalPresentationStyle::fullScreen;
    }
    const std::string& url() const { return url_; }
    std::weak_ptr<SafariViewControllerDelegate> delegate;
    std::optional<Color> preferredBarTintColor;
    std::optional<Color> preferredControlTintColor;
    bool entersReaderIfAvailable = false;
    bool barCollapsingEnabled = true;
    enum class DismissButtonStyle { done, close, cancel };
    DismissButtonStyle dismissButtonStyle = DismissButtonStyle::done;

    // The user taps Done: the browser goes and the delegate is told.
    void tapDone();
    void simulateInitialLoad(bool successfully);
    void simulateRedirect(const std::string& url);
    std::string describedURL() const { return url_; }
    // The host of the address, as the browser's bar shows it ("www.example.com").
    static std::string displayedHost(const std::string& url);

    // The browser's own bar over the page: its dismiss button, titled by `dismissButtonStyle` in
    // the application's language, and the host of the address; under it the page, in the view
    // the page-view maker gives for the address (white without one).
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // What shows a browser's page: installed by the process's web engine when it has one.
    using PageViewMaker = std::function<std::shared_ptr<View>(const std::string& url)>;
    static void setPageViewMaker(PageViewMaker maker);
    // The view showing the page, if the process has a web engine.
    const std::shared_ptr<View>& pageView() const { return page_; }

private:
    std::string url_;
    std::shared_ptr<View> page_;
    std::shared_ptr<View> bar_;
    std::shared_ptr<Button> dismissButton_;
    std::shared_ptr<Label> hostLabel_;
};

class MailComposeViewController;
class MailComposeDelegate {
public:
    enum class Result { cancelled, saved, sent, failed };
    virtual ~MailComposeDelegate() = default;
    virtual void didFinishWith(MailComposeViewController&, Result, std::optional<Error>) = 0;
};

class MailComposeViewController : public ViewController {
public:
    // Whether the device can send mail (tests set it).
    static bool canSendMail();
    static void setCanSendMail(bool can);

    struct Attachment {
        std::vector<std::uint8_t> data;
        std::string mimeType;
        std::string fileName;
        bool operator==(const Attachment&) const = default;
    };
    std::weak_ptr<MailComposeDelegate> mailComposeDelegate;
    std::vector<std::string> toRecipients, ccRecipients, bccRecipients;
    std::string subject;
    std::string body;
    bool isHTML = false;
    std::vector<Attachment> attachments;
    void setToRecipients(std::vector<std::string> r) { toRecipients = std::move(r); }
    void setSubject(std::string s) { subject = std::move(s); }
    void setMessageBody(std::string b, bool html) {
        body = std::move(b);
        isHTML = html;
    }
    void addAttachmentData(std::vector<std::uint8_t> data, std::string mimeType, std::string fileName) {
        attachments.push_back({std::move(data), std::move(mimeType), std::move(fileName)});
    }
    // The user sends, saves or cancels: the delegate hears the result once (it dismisses).
    void finish(MailComposeDelegate::Result result, std::optional<Error> error = std::nullopt);

private:
    bool finished_ = false;
};

class MessageComposeViewController;
class MessageComposeDelegate {
public:
    enum class Result { cancelled, sent, failed };
    virtual ~MessageComposeDelegate() = default;
    virtual void didFinishWith(MessageComposeViewController&, Result) = 0;
};

// The system's text-message composer: a "New Message" sheet with its recipients ("To:"), the
// body, and the Cancel and Send buttons, each of which finishes it; in the application's language.
class MessageComposeViewController : public ViewController {
public:
    static bool canSendText();
    static void setCanSendText(bool can);
    std::weak_ptr<MessageComposeDelegate> messageComposeDelegate;
    std::vector<std::string> recipients;
    std::string subject;
    std::string body;
    std::vector<MailComposeViewController::Attachment> attachments;
    void finish(MessageComposeDelegate::Result result);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void showMessage();
    bool finished_ = false;
    std::shared_ptr<View> bar_;
    std::shared_ptr<Label> titleLabel_, recipientsLabel_, bodyLabel_;
    std::shared_ptr<Button> cancelButton_, sendButton_;
};

}  // namespace sdk
