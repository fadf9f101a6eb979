// BugReportForm.h — the bug-reporting service's report form: opened by the service for a bug
// report or for feedback, it asks for an e-mail, a comment and the extra fields the application
// asked for, and sends the report to the service's reports address under the application's
// token, naming the reporter by the e-mail she was identified with and this installation.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

namespace sdk::analytics {

// Where the service takes reports: the main bundle's "BUG_REPORTER_URL" (ZV_INFO_BUG_REPORTER_URL
// at run time), else the local back end's "/bug-reporter/reports" (ZV_LOCAL_BACKEND); none without
// either.
struct BugReportService {
    static constexpr std::string_view urlKey = "BUG_REPORTER_URL";
    // The header that carries the application's token (the one the service was started with).
    static constexpr std::string_view tokenHeader = "X-Application-Token";
    static std::optional<std::string> url();
    // This installation, as the reports name it: the same for every run, never a credential.
    static std::string installationID();
    // The kind's name in a report: "bug" or "feedback".
    static std::string_view kindName(BugReporter::ReportKind kind);
};

// The texts of one kind of form, in the device's language (Spanish, Portuguese or English).
struct BugReportTexts {
    std::string title;
    std::string intro;
    std::string commentPlaceholder;
    std::string emailPlaceholder;
    std::string required;       // the mark after a required field's title
    std::string send;
    std::string cancel;
    std::string close;
    std::string missingComment;
    std::string missingField;   // "{field}" stands for the field's title
    std::string sending;
    std::string sendFailed;
    std::string thanks;
    static BugReportTexts forKind(BugReporter::ReportKind kind, std::string_view languageCode);
};

// The form scrolls its title, texts and fields; its status line and its buttons follow them, and
// stay above the keyboard while it is shown (and above the bottom of the screen), the fields
// scrolling under them, as a phone's form keeps its buttons in reach while one types.
class BugReportFormViewController final : public ViewController {
public:
    explicit BugReportFormViewController(BugReporter::ReportKind kind);
    ~BugReportFormViewController() override;
    const BugReporter::ReportKind kind;
    const BugReportTexts texts;

    std::shared_ptr<ScrollView> scrollView = std::make_shared<ScrollView>();
    std::shared_ptr<Label> titleLabel = std::make_shared<Label>();
    std::shared_ptr<Label> introLabel = std::make_shared<Label>();
    std::shared_ptr<TextField> emailField = std::make_shared<TextField>();
    std::shared_ptr<Label> commentCaption = std::make_shared<Label>();
    std::shared_ptr<TextView> commentView = std::make_shared<TextView>();
    // One field for each extra field of the service, in its order.
    std::vector<std::shared_ptr<TextField>> extraFields;
    std::shared_ptr<Label> statusLabel = std::make_shared<Label>();
    std::shared_ptr<Button> sendButton = Button::make();
    std::shared_ptr<Button> cancelButton = Button::make();

    void loadView() override;
    void viewDidLayoutSubviews() override;
    // The send button: checks the comment and the required fields, then posts the report; the
    // typed text stays in the form until the service has taken it.
    void send();
    // The cancel (or, once sent, close) button: closes the form as the service's sheet.
    void close();
    bool isSending() const { return sending_; }
    bool wasSent() const { return sent_; }

    // Presents the form of each kind the service opens over the key window's top screen.
    static void install();

    // How much of the form the keyboard covers from its bottom (0 while it is hidden).
    double keyboardOverlap() const { return keyboardOverlap_; }

private:
    void showStatus(const std::string& text, bool error);
    void finishSending(bool accepted);
    // The keyboard's frame on the screen as it will stand; none once it goes.
    void keyboardFrameChanged(const std::optional<Rect>& keyboard);
    // Scrolls the field being edited into the part of the form that shows.
    void revealEditedField();
    std::vector<BugReporter::ExtraReportField> fields_;
    std::vector<NotificationCenter::ObserverToken> keyboardTokens_;
    std::optional<Rect> keyboardFrame_;
    double keyboardOverlap_ = 0;
    bool sending_ = false;
    bool sent_ = false;
};

}  // namespace sdk::analytics
