// BugReportForm.cpp — the report form of the bug-reporting service and the sending of a report.
#include "sdk/analytics/BugReportForm.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/Locale.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URLSession.h>
#include <sdk/system/Device.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Window.h>

namespace sdk::analytics {
namespace {

// Shows the bug-reporting service's form and posts what was typed as JSON. install() gives
// BugReporter a presenter, which creates the form on the main queue; loadView() then fills it from
// the reporter's user and extra fields, and viewDidLayoutSubviews() arranges it around the
// keyboard. send() checks the input, posts it and has the answer delivered to finishSending(). Two
// flags steer this: sending_ holds back a second post while one is under way, and sent_ turns the
// form into a thank-you page. Closing ends in BugReporter::dismiss(), which keeps the reporter's
// own state in step.
constexpr double kSide = 20;
constexpr double kFieldHeight = 40;
constexpr double kCommentHeight = 140;
constexpr double kGap = 12;
constexpr double kButtonHeight = 44;

// Works on a copy, so the template in the texts can be filled again. Only the first mark is
// replaced, and a text without one comes back unchanged: with "Cuenta", the Spanish template
// becomes: Completa el campo "Cuenta".
std::string replacingField(std::string text, const std::string& field) {
    const std::string mark = "{field}";
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), field);
    return text;
}

// The thin grey frame of the form's text boxes.
void outline(View& box) {
    box.layer()->borderWidth = 1;
    box.layer()->borderColor = Color::hex("#CCCCCC");
}

}  // namespace

// An entry that is empty or not a string counts as missing and falls through to the environment,
// where an empty variable counts as unset too. The local base is expected without a trailing
// slash, as the appended path begins with one.
std::optional<std::string> BugReportService::url() {
    if (auto value = Bundle::main().object(urlKey); value && value->string() && !value->string()->empty())
        return *value->string();
    if (const char* local = std::getenv("ZV_LOCAL_BACKEND"); local && *local) return std::string(local) + "/bug-reporter/reports";
    return std::nullopt;
}

std::string BugReportService::installationID() { return Device::current().identifierForVendor(); }

std::string_view BugReportService::kindName(BugReporter::ReportKind kind) {
    return kind == BugReporter::ReportKind::feedback ? "feedback" : "bug";
}

// The strings are matched to the members of BugReportTexts by position alone. They all have the
// same type, so swapping two still compiles and puts the wrong text on screen; a new member needs
// its string at the same place in all three lists.
BugReportTexts BugReportTexts::forKind(BugReporter::ReportKind kind, std::string_view language) {
    const bool bug = kind == BugReporter::ReportKind::bug;
    if (language == "pt")
        return {bug ? "Relatar um problema" : "Enviar uma ideia",
                bug ? "Conte o que aconteceu e o que você estava fazendo. Enviamos junto os passos que você seguiu no aplicativo."
                    : "O que você gostaria que o aplicativo fizesse melhor? Conte a sua ideia.",
                bug ? "Descreva o problema" : "Descreva a sua ideia",
                "Seu e-mail", "obrigatório", "Enviar", "Cancelar", "Fechar", "Escreva o seu comentário.",
                "Preencha o campo \"{field}\".", "Enviando…", "Não conseguimos enviar. Tente novamente.",
                bug ? "Obrigado! Recebemos o seu relato." : "Obrigado! Recebemos a sua ideia."};
    if (language == "en")
        return {bug ? "Report a problem" : "Send an idea",
                bug ? "Tell us what happened and what you were doing. The steps you took in the app are sent with it."
                    : "What would you like the app to do better? Tell us your idea.",
                bug ? "Describe the problem" : "Describe your idea",
                "Your e-mail", "required", "Send", "Cancel", "Close", "Write your comment.",
                "Fill in the field \"{field}\".", "Sending…", "We could not send it. Please try again.",
                bug ? "Thank you! We received your report." : "Thank you! We received your idea."};
    // Spanish serves as the fallback for whatever is not exactly "pt" or "en"; a code with a
    // region, such as "pt-BR", would land here too.
    return {bug ? "Reportar un problema" : "Enviar una idea",
            bug ? "Cuéntanos qué pasó y qué estabas haciendo. Enviamos también los pasos que seguiste en la aplicación."
                : "¿Qué te gustaría que la aplicación hiciera mejor? Cuéntanos tu idea.",
            bug ? "Describe el problema" : "Describe tu idea",
            "Tu correo electrónico", "obligatorio", "Enviar", "Cancelar", "Cerrar", "Escribe tu comentario.",
            "Completa el campo \"{field}\".", "Enviando…", "No pudimos enviarlo. Inténtalo de nuevo.",
            bug ? "¡Gracias! Recibimos tu reporte." : "¡Gracias! Recibimos tu idea."};
}

// The texts are chosen once, here, so a form that is already open keeps its language.
BugReportFormViewController::BugReportFormViewController(BugReporter::ReportKind kind)
    : kind(kind), texts(BugReportTexts::forKind(kind, Locale::current().languageCode())) {
    modalPresentationStyle = ModalPresentationStyle::fullScreen;
}

// The observers hold only a weak pointer and would do nothing after this, but they would stay
// registered for each form ever opened.
BugReportFormViewController::~BugReportFormViewController() {
    for (const auto& token : keyboardTokens_) NotificationCenter::defaultCenter().removeObserver(token);
}

void BugReportFormViewController::loadView() {
    auto root = std::make_shared<View>();
    root->setBackgroundColor(Color::whiteColor());
    root->accessibilityIdentifier = "bugReport.form";
    titleLabel->setText(texts.title);
    titleLabel->font = Font::boldSystemFont(20);
    titleLabel->accessibilityIdentifier = "bugReport.title";
    introLabel->setText(texts.intro);
    introLabel->font = Font::systemFont(15);
    introLabel->textColor = Color::hex("#555555");
    introLabel->numberOfLines = 0;
    auto& reporter = BugReporter::shared();
    emailField->placeholder = texts.emailPlaceholder;
    // Only a starting value: she can change it, and the report sends what the box holds at that
    // moment.
    emailField->setText(reporter.identifiedUser().value_or(""));
    emailField->accessibilityIdentifier = "bugReport.email";
    commentView->accessibilityIdentifier = "bugReport.comment";
    for (const std::shared_ptr<View>& box : std::vector<std::shared_ptr<View>>{emailField, commentView}) outline(*box);
    // The form lays its parts out itself, the screen's safe area included.
    scrollView->contentInsetAdjustmentBehavior = ScrollView::ContentInsetAdjustmentBehavior::never;
    scrollView->accessibilityIdentifier = "bugReport.scroll";
    root->addSubview(scrollView);
    scrollView->addSubview(titleLabel);
    scrollView->addSubview(introLabel);
    scrollView->addSubview(emailField);
    commentCaption->setText(texts.commentPlaceholder);
    commentCaption->font = Font::systemFont(14);
    scrollView->addSubview(commentCaption);
    scrollView->addSubview(commentView);
    // A copy taken when the view loads. fields_[i] describes extraFields[i], and send() relies on
    // that pairing, so the two must be filled together; the clear() keeps a second load from
    // doubling the boxes.
    fields_ = reporter.extraReportFields();
    extraFields.clear();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        auto field = std::make_shared<TextField>();
        // A required field shows its mark in the placeholder, for example "Cuenta (obligatorio)".
        field->placeholder = fields_[i].title + (fields_[i].required ? " (" + texts.required + ")" : std::string());
        field->accessibilityIdentifier = "bugReport.field." + std::to_string(i);
        outline(*field);
        extraFields.push_back(field);
        scrollView->addSubview(field);
    }
    statusLabel->numberOfLines = 0;
    statusLabel->font = Font::systemFont(14);
    statusLabel->accessibilityIdentifier = "bugReport.status";
    // The status line and the buttons go on the root, after the scroll view, so they stay put
    // while the fields scroll.
    root->addSubview(statusLabel);
    sendButton->setTitle(texts.send);
    sendButton->accessibilityIdentifier = "bugReport.send";
    cancelButton->setTitle(texts.cancel);
    cancelButton->accessibilityIdentifier = "bugReport.cancel";
    root->addSubview(sendButton);
    root->addSubview(cancelButton);
    // The form owns the buttons and the buttons own these actions, so a strong pointer here would
    // be a cycle that keeps the form alive for good. shared_from_this() also requires that the
    // form is held by a shared_ptr before its view loads.
    std::weak_ptr<ViewController> weak = shared_from_this();
    sendButton->addAction(
        [weak](Control&) {
            if (auto self = std::dynamic_pointer_cast<BugReportFormViewController>(weak.lock())) self->send();
        },
        ControlEvent::touchUpInside);
    cancelButton->addAction(
        [weak](Control&) {
            if (auto self = std::dynamic_pointer_cast<BugReportFormViewController>(weak.lock())) self->close();
        },
        ControlEvent::touchUpInside);
    setView(root);
    // The keyboard's frame, as the system tells it, moves the buttons above the keys.
    keyboardTokens_ = Keyboard::observeFrame([weak](std::optional<Rect> keys) {
        if (auto self = std::dynamic_pointer_cast<BugReportFormViewController>(weak.lock())) self->keyboardFrameChanged(keys);
    });
    // A form opened while the keys already show (typed into over another screen) starts above them.
    if (Keyboard::shared().isVisible()) keyboardFrame_ = Keyboard::shared().frame();
}

void BugReportFormViewController::viewDidLayoutSubviews() {
    auto root = view();
    const Rect box = root->bounds();
    const EdgeInsets safe = root->safeAreaInsets();
    // Two margins of 20 are taken off; a box narrower than 40 gives 0 instead of a negative width.
    const double width = std::max(0.0, box.width() - 2 * kSide);
    // The title, the texts and the fields, one under the other in the scrolling part.
    double y = safe.top + kGap;
    // Each call moves y down by the part's height plus the gap, so the order of the calls is the
    // order on screen.
    auto place = [&](const std::shared_ptr<View>& part, double height) {
        part->setFrame({kSide, y, width, height});
        y += height + kGap;
    };
    place(titleLabel, 28);
    place(introLabel, introLabel->sizeThatFits({width, 1000}).height);
    // Once sent, the inputs are hidden and must take no room either: y stops after the intro, and
    // the thanks and the close button move up beneath it.
    if (!sent_) {
        place(emailField, kFieldHeight);
        place(commentCaption, 20);
        place(commentView, kCommentHeight);
        for (const auto& field : extraFields) place(field, kFieldHeight);
    }
    const double contentBottom = y;
    // The status line and the buttons follow the fields, but never below the keyboard's top nor
    // the screen's safe bottom: there the fields scroll under them instead.
    keyboardOverlap_ = 0;
    if (keyboardFrame_) {
        // The keyboard's frame is in screen terms, so the form's box is converted before the two
        // are compared.
        const Rect onScreen = root->window() ? root->convert(box, nullptr) : root->frame();
        // A form ending at 800 with the keys starting at 500 is covered by 300. Keys that start
        // below the form would give a negative number, which becomes 0.
        keyboardOverlap_ = std::clamp(onScreen.maxY() - keyboardFrame_->minY(), 0.0, box.height());
    }
    // An empty status takes no height, so the buttons move when a message appears or goes.
    const double statusHeight = statusLabel->text().empty() ? 0 : statusLabel->sizeThatFits({width, 1000}).height;
    const double footerHeight = statusHeight + kGap + kButtonHeight;
    // With a height of 800, a safe bottom of 20 and no status, the footer is 0 + 12 + 44 = 56. A
    // keyboard covering 300 gives 800 - 300 - 12 - 56 = 432; without it the result is 712. Fields
    // ending at 600 therefore put the footer at 432 while typing and at 600 otherwise.
    const double lowest = box.height() - std::max(safe.bottom, keyboardOverlap_) - kGap - footerHeight;
    // On a very short screen the lowest position can even be negative; the safe top then wins.
    const double footerTop = std::max(std::min(contentBottom, lowest), safe.top);
    scrollView->setFrame({0, 0, box.width(), footerTop});
    scrollView->setContentSize({box.width(), contentBottom});
    const double furthest = std::max(0.0, contentBottom - footerTop);
    // The reachable offset shrinks when the keyboard goes. In the example above it falls from 600
    // - 432 = 168 to 0, and an old offset would leave the fields scrolled too far.
    if (scrollView->contentOffset().y > furthest) scrollView->setContentOffset({0, furthest});
    statusLabel->setFrame({kSide, footerTop, width, statusHeight});
    const double buttonsTop = footerTop + statusHeight + kGap;
    const double half = (width - kGap) / 2;
    // After sending, the close button takes the whole width, since the send button beside it is
    // hidden.
    cancelButton->setFrame({kSide, buttonsTop, sent_ ? width : half, kButtonHeight});
    sendButton->setFrame({kSide + half + kGap, buttonsTop, half, kButtonHeight});
    // Has to come last, because it reads the scroll view's size, content size and offset as just
    // set.
    revealEditedField();
}

// Only stores the frame and asks for a layout, which does the arithmetic. If the view is not
// loaded yet, the stored frame waits for the first layout.
void BugReportFormViewController::keyboardFrameChanged(const std::optional<Rect>& keyboard) {
    keyboardFrame_ = keyboard;
    if (isViewLoaded()) view()->setNeedsLayout();
}

// Moves no further than needed. With 432 visible from offset 0, a box from 300 to 440 needs 440 +
// 12 - 432 = 20, so the offset becomes 20; a box already in view with its gaps leaves it alone.
void BugReportFormViewController::revealEditedField() {
    std::vector<std::shared_ptr<View>> inputs{emailField, commentView};
    inputs.insert(inputs.end(), extraFields.begin(), extraFields.end());
    for (const auto& input : inputs) {
        if (!input->isFirstResponder() || input->isHidden()) continue;
        const Rect f = input->frame();
        const double shown = scrollView->bounds().height();
        const double top = scrollView->contentOffset().y;
        const double furthest = std::max(0.0, scrollView->contentSize().height - shown);
        double offset = top;
        if (f.maxY() + kGap > top + shown) offset = f.maxY() + kGap - shown;
        // Checked against the offset just chosen, so for a box taller than the visible part its
        // top edge wins over its bottom.
        if (f.minY() - kGap < offset) offset = f.minY() - kGap;
        offset = std::clamp(offset, 0.0, furthest);
        if (offset != top) scrollView->setContentOffset({0, offset});
        return;
    }
}

// A new text can change the height of the status line, and with it the place of the buttons, hence
// the new layout.
void BugReportFormViewController::showStatus(const std::string& text, bool error) {
    statusLabel->setText(text);
    statusLabel->textColor = error ? Color::hex("#D0021B") : Color::hex("#333333");
    view()->setNeedsLayout();
}

void BugReportFormViewController::send() {
    // Ignores taps while a report is on its way and after one was accepted, so a form delivers at
    // most one accepted report.
    if (sending_ || sent_) return;
    const std::string comment = commentView->text();
    // A comment of blanks and line breaks counts as missing, but one that passes is sent as typed,
    // without trimming.
    if (comment.find_first_not_of(" \t\r\n") == std::string::npos) return showStatus(texts.missingComment, true);
    nlohmann::json fields = nlohmann::json::object();
    for (std::size_t i = 0; i < fields_.size() && i < extraFields.size(); ++i) {
        const std::string value = extraFields[i]->text();
        if (fields_[i].required && value.find_first_not_of(" \t") == std::string::npos)
            return showStatus(replacingField(texts.missingField, fields_[i].title), true);
        // Optional fields left blank are sent too, as empty strings. The title is the key, which
        // works because the reporter keeps one field per title.
        fields[fields_[i].title] = value;
    }
    const auto service = BugReportService::url();
    auto url = service ? URL::fromString(*service) : std::nullopt;
    auto& reporter = BugReporter::shared();
    const std::string token = reporter.applicationToken();
    // A missing or unreadable address and a missing token look like a failed sending to her;
    // nothing is posted and the form stays editable.
    if (!url || token.empty()) return showStatus(texts.sendFailed, true);
    const auto email = reporter.identifiedEmail();
    // The outer "email" is what the box holds, while the one under "reporter" is the identified
    // address, or null without one. The two differ when she edits the box.
    const nlohmann::json report{
        {"kind", BugReportService::kindName(kind)},
        {"mode", kind == BugReporter::ReportKind::feedback ? BugReporter::invocationModeFeedback : BugReporter::invocationModeBugReport},
        {"email", emailField->text()},
        {"comment", comment},
        {"fields", fields},
        {"attachmentTypes", reporter.settings().enabledAttachmentTypes},
        {"userAttributes", reporter.userAttributes()},
        {"userEvents", reporter.userEvents()},
        {"reporter", {{"email", email && !email->empty() ? nlohmann::json(*email) : nlohmann::json(nullptr)},
                      {"installationId", BugReportService::installationID()}}},
    };
    // The keys go away while the report is sent; the text stays in its boxes.
    view()->endEditing(true);
    URLRequest request(*url);
    request.httpMethod = "POST";
    request.setValue(std::string("application/json"), "Content-Type");
    // The service knows the application by its own token; no credential of the person goes to it.
    request.setValue(token, std::string(BugReportService::tokenHeader));
    // What she typed or pasted may hold bytes that are not UTF-8: they go out replaced, so the
    // report is still sent.
    request.setHTTPBody(sdk::json::dump(report));
    // Set only after all checks have passed; a return above with this already set would lock the
    // form for good.
    sending_ = true;
    sendButton->setEnabled(false);
    showStatus(texts.sending, false);
    // The form may be closed while the request runs. The request is not cancelled by that; its
    // answer simply finds no form to update.
    std::weak_ptr<ViewController> weak = shared_from_this();
    auto task = URLSession::limited().dataTask(
        std::move(request), [weak](std::optional<Data>, std::shared_ptr<const URLResponse> response, std::optional<Error> error) {
            // Without a response, or with one that is not HTTP, this is null and the report counts
            // as not accepted. Only statuses 200 to 299 count as taken.
            const auto* http = dynamic_cast<const HTTPURLResponse*>(response.get());
            const bool accepted = !error && http && http->statusCode() >= 200 && http->statusCode() < 300;
            // finishSending() changes views, so it is queued on the main queue whichever queue the
            // session answers on.
            DispatchQueue::main().async([weak, accepted] {
                if (auto self = std::dynamic_pointer_cast<BugReportFormViewController>(weak.lock())) self->finishSending(accepted);
            });
        });
    task->resume();
}

// A refusal brings the button back with the text untouched, so she can try again. On success sent_
// is set before showStatus() asks for the layout that reads it.
void BugReportFormViewController::finishSending(bool accepted) {
    sending_ = false;
    sendButton->setEnabled(true);
    if (!accepted) return showStatus(texts.sendFailed, true);
    sent_ = true;
    std::vector<std::shared_ptr<View>> done{emailField, commentCaption, commentView, sendButton};
    done.insert(done.end(), extraFields.begin(), extraFields.end());
    for (const auto& part : done) part->setHidden(true);
    // The content is now much shorter, so an offset left from the lower fields would hide the
    // title.
    scrollView->setContentOffset({0, 0});
    cancelButton->setTitle(texts.close);
    showStatus(texts.thanks, false);
}

void BugReportFormViewController::close() {
    // The reporter is told in the completion, so its dismiss handler runs once the form has gone
    // and not while it is still closing.
    dismiss(true, [] { BugReporter::shared().dismiss(); });
}

void BugReportFormViewController::install() {
    BugReporter::shared().setFormPresenter([](BugReporter::ReportKind kind) {
        // The presenter may be called from any thread, while windows and screens are handled on
        // the main queue.
        DispatchQueue::main().async([kind] {
            auto window = Window::keyWindow();
            auto top = window ? window->topViewController() : nullptr;
            if (!top) return;
            // Created as a shared_ptr because loadView() calls shared_from_this(). Each opening
            // gets a new form, so nothing typed earlier carries over.
            top->present(std::make_shared<BugReportFormViewController>(kind), true);
        });
    });
}

}  // namespace sdk::analytics
