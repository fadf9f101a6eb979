// WebLoadFailure.cpp — the reasons a page did not load, in the application's language, and the
// view that shows them over the page.
#include <sdk/web/WebLoadFailure.h>

#include <algorithm>
#include <string_view>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/Bundle.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/web/WebView.h>

namespace sdk {
namespace zv_web_load_failure {
namespace {

// One language's texts: the title and the buttons, then the reasons.
struct Texts {
    // Written in lower case with no region part, because texts() compares it for equality with a
    // lower-cased base code; a row marked "pt-BR" would match nothing.
    std::string_view language;
    std::string_view title, retry, close;
    // The table rows fill these fields by position and they all share one type, so a field added
    // or moved here must be added or moved at the same place in each row; a swapped pair would
    // still compile.
    std::string_view noHost, noConnection, noInternet, timedOut, insecure, badAddress, noFile, other;
    // Server statuses; "%d" stands for the status.
    std::string_view notFound, serverError, refused;
};

// The row order matters in two ways: texts() takes the first row that matches, and it falls back
// on the row at index 1. The views point at string literals, so they stay valid for the whole run.
constexpr Texts kTable[] = {
    {"es", "No se puede abrir la página", "Reintentar", "Cerrar",
     "No se encontró el servidor de la página. Revisa tu conexión e inténtalo de nuevo.",
     "No se pudo conectar con el servidor de la página. Inténtalo de nuevo en unos minutos.",
     "No tienes conexión a internet. Conéctate e inténtalo de nuevo.",
     "El servidor de la página tardó demasiado en responder. Inténtalo de nuevo.",
     "No se pudo establecer una conexión segura con el servidor de la página.",
     "La dirección de la página no es válida.", "No se encontró la página.",
     "No se pudo cargar la página. Inténtalo de nuevo.",
     "La página no existe (error %d).", "El servidor de la página tuvo un problema (error %d). Inténtalo de nuevo en unos minutos.",
     "El servidor no pudo mostrar la página (error %d)."},
    {"en", "Can't open the page", "Try Again", "Close",
     "The page's server can't be found. Check your connection and try again.",
     "Couldn't connect to the page's server. Try again in a few minutes.",
     "You're not connected to the internet. Connect and try again.",
     "The page's server took too long to answer. Try again.",
     "A secure connection to the page's server couldn't be made.", "The page's address isn't valid.",
     "The page can't be found.", "The page couldn't be loaded. Try again.", "The page doesn't exist (error %d).",
     "The page's server had a problem (error %d). Try again in a few minutes.",
     "The server couldn't show the page (error %d)."},
    {"pt", "Não é possível abrir a página", "Tentar novamente", "Fechar",
     "O servidor da página não foi encontrado. Verifique sua conexão e tente novamente.",
     "Não foi possível conectar ao servidor da página. Tente novamente em alguns minutos.",
     "Você não está conectado à internet. Conecte-se e tente novamente.",
     "O servidor da página demorou demais para responder. Tente novamente.",
     "Não foi possível estabelecer uma conexão segura com o servidor da página.",
     "O endereço da página não é válido.", "A página não foi encontrada.",
     "Não foi possível carregar a página. Tente novamente.", "A página não existe (erro %d).",
     "O servidor da página teve um problema (erro %d). Tente novamente em alguns minutos.",
     "O servidor não pôde mostrar a página (erro %d)."},
    {"ms", "Tidak dapat membuka halaman", "Cuba Lagi", "Tutup",
     "Pelayan halaman tidak ditemui. Semak sambungan anda dan cuba lagi.",
     "Tidak dapat menyambung ke pelayan halaman. Cuba lagi dalam beberapa minit.",
     "Anda tidak disambungkan ke internet. Sambung dan cuba lagi.",
     "Pelayan halaman mengambil masa terlalu lama untuk menjawab. Cuba lagi.",
     "Sambungan selamat ke pelayan halaman tidak dapat dibuat.", "Alamat halaman tidak sah.",
     "Halaman tidak ditemui.", "Halaman tidak dapat dimuatkan. Cuba lagi.", "Halaman tidak wujud (ralat %d).",
     "Pelayan halaman menghadapi masalah (ralat %d). Cuba lagi dalam beberapa minit.",
     "Pelayan tidak dapat memaparkan halaman (ralat %d)."},
};

// Walks the user's languages in order of preference and returns the first that has a row. With
// preferences "fr-CA", "pt-BR", the first finds nothing and the second gives the "pt" row. The
// reference is into the static table, so callers may keep it.
const Texts& texts() {
    for (const auto& language : Bundle::main().preferredLocalizations()) {
        // Cuts the code at the first "-" or "_", so "ms_MY" becomes "ms". With no separator,
        // find_first_of gives npos and substr keeps the whole code.
        const std::string base = ascii::lowercased(language.substr(0, language.find_first_of("-_")));
        for (const auto& row : kTable)
            if (base == row.language) return row;
    }
    // The English row, used when no preferred language has a row or the list is empty. Putting a
    // new row before it would change the fallback.
    return kTable[1];
}

// Replaces the first "%d" only, as plain text and not as a printf format: "(error %d)" with 404
// becomes "(error 404)". A pattern without "%d" comes back unchanged.
std::string withStatus(std::string_view pattern, int status) {
    std::string out(pattern);
    if (const auto at = out.find("%d"); at != std::string::npos) out.replace(at, 2, std::to_string(status));
    return out;
}

// Whether the server sent a page of its own with its error status (shown as it came).
bool bringsItsOwnPage(const WebView& webView) {
    const auto& response = webView.committedResponse();
    const auto mime = response ? ascii::lowercased(response->mimeType().value_or("")) : std::string();
    // A missing response or type ends up here as an empty string and counts as no page. An error
    // body of another type, such as JSON, doesn't count either, so the failure view is shown for
    // it.
    if (mime != "text/html") return false;
    const auto& html = webView.page().html();
    // A body of nothing but white space would look blank to the user, so it counts as no page.
    return html && html->find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace
}  // namespace zv_web_load_failure

// An empty result means there is nothing to show over the page. The checks run from the strongest
// evidence down: a load still under way, then a load error, then the status of the committed
// response.
std::optional<WebLoadFailure> WebLoadFailure::of(const WebView& webView) {
    // While a load runs its outcome is open, so an error or status the view still holds isn't
    // reported.
    if (webView.isLoading()) return std::nullopt;
    if (const auto& error = webView.loadError()) {
        // Codes have a meaning only within their domain, so both are compared. A cancelled load,
        // or one interrupted by a policy decision, was ended on purpose and isn't presented as a
        // failure.
        const bool cancelled = error->domain == URLError::domain && error->code == URLError::cancelled;
        const bool stopped = error->domain == WebError::domain && error->code == WebError::frameLoadInterruptedByPolicyChange;
        if (cancelled || stopped) return std::nullopt;
        return forError(*error);
    }
    const auto& response = webView.committedResponse();
    // Statuses under 400 aren't failures: 204 stops here, 404 goes on.
    if (!response || response->statusCode() < 400) return std::nullopt;
    if (zv_web_load_failure::bringsItsOwnPage(webView)) return std::nullopt;
    return forStatus(response->statusCode());
}

// Starts from the general text and replaces it only for a known URLError code. An error of another
// domain keeps the general text even if its number equals one of these codes.
WebLoadFailure WebLoadFailure::forError(const Error& error) {
    const auto& t = zv_web_load_failure::texts();
    std::string_view message = t.other;
    if (error.domain == URLError::domain) {
        switch (error.code) {
            case URLError::cannotFindHost: message = t.noHost; break;
            case URLError::cannotConnectToHost:
            case URLError::networkConnectionLost:
            // Also the code networkAnswered() uses when the session gives neither an error nor an
            // HTTP response.
            case URLError::badServerResponse: message = t.noConnection; break;
            case URLError::notConnectedToInternet: message = t.noInternet; break;
            case URLError::timedOut: message = t.timedOut; break;
            case URLError::secureConnectionFailed:
            case URLError::serverCertificateUntrusted: message = t.insecure; break;
            case URLError::badURL:
            case URLError::unsupportedURL: message = t.badAddress; break;
            case URLError::fileDoesNotExist:
            case URLError::noPermissionsToReadFile: message = t.noFile; break;
            default: break;
        }
    }
    return {std::string(t.title), std::string(message)};
}

WebLoadFailure WebLoadFailure::forStatus(int statusCode) {
    const auto& t = zv_web_load_failure::texts();
    // 404 and 410 are tested first and read as a missing page; 503 then gives the server's
    // problem, and 403 falls through to the refusal. Anything under 400 would fall through as
    // well, but of() stops those beforehand.
    const auto pattern = statusCode == 404 || statusCode == 410 ? t.notFound : statusCode >= 500 ? t.serverError : t.refused;
    return {std::string(t.title), zv_web_load_failure::withStatus(pattern, statusCode)};
}

std::string WebLoadFailure::retryTitle() { return std::string(zv_web_load_failure::texts().retry); }
std::string WebLoadFailure::closeTitle() { return std::string(zv_web_load_failure::texts().close); }

// The way to get a usable view: show(), setCloses() and layoutSubviews() use the labels and
// buttons without a null check, and those exist only after build().
std::shared_ptr<WebLoadFailureView> WebLoadFailureView::make() {
    auto view = std::make_shared<WebLoadFailureView>();
    view->build();
    return view;
}

void WebLoadFailureView::build() {
    // A second call would add a second set of labels and buttons over the first.
    if (built_) return;
    built_ = true;
    accessibilityIdentifier = "web.failure";
    setBackgroundColor(Color::whiteColor());
    title_ = std::make_shared<Label>();
    title_->accessibilityIdentifier = "web.failure.title";
    title_->font = Font::systemFont(20, Font::Weight::semibold);
    title_->textColor = Color::hex("#333333");
    title_->textAlignment = TextAlignment::center;
    title_->numberOfLines = 0;
    addSubview(title_);
    message_ = std::make_shared<Label>();
    message_->accessibilityIdentifier = "web.failure.message";
    message_->font = Font::systemFont(15);
    message_->textColor = Color::hex("#666666");
    message_->textAlignment = TextAlignment::center;
    message_->numberOfLines = 0;
    addSubview(message_);
    // Makes either button and adds it to the view: filled is white on blue, otherwise blue text
    // with a blue outline. The caller keeps the returned pointer for layout and actions.
    auto button = [this](const std::string& identifier, const std::string& title, bool filled) {
        auto b = Button::make(Button::Type::custom);
        b->accessibilityIdentifier = identifier;
        b->setTitle(title);
        b->titleLabel()->font = Font::systemFont(16, Font::Weight::semibold);
        b->setTitleColor(filled ? Color::whiteColor() : Color::systemBlue());
        if (filled) b->setBackgroundColor(Color::systemBlue());
        b->layer()->cornerRadius = 10;
        if (!filled) {
            b->layer()->borderWidth = 1;
            b->layer()->borderColor = Color::systemBlue();
        }
        addSubview(b);
        return b;
    };
    // The button titles are looked up once, here, while the texts given to show() are looked up
    // when the failure is created.
    retry_ = button("web.failure.retry", WebLoadFailure::retryTitle(), true);
    close_ = button("web.failure.close", WebLoadFailure::closeTitle(), false);
    // Retry alone is offered until the host calls setCloses(true).
    close_->setHidden(true);
    // The handlers are read when tapped: a host may set them after the view is made.
    retry_->addAction([this](Control&) {
        // With no handler set, a tap does nothing. The captured this is a plain pointer, so the
        // action doesn't keep the view alive through its own button.
        if (onRetry) onRetry();
    }, ControlEvent::touchUpInside);
    close_->addAction([this](Control&) {
        if (onClose) onClose();
    }, ControlEvent::touchUpInside);
}

void WebLoadFailureView::show(const WebLoadFailure& failure) {
    title_->setText(failure.title);
    message_->setText(failure.message);
    // The new texts may wrap to other heights, and the frames below them depend on those.
    setNeedsLayout();
}

void WebLoadFailureView::setCloses(bool closes) {
    close_->setHidden(!closes);
    // The block is centred with the Close button's height counted in, so showing or hiding it
    // moves everything.
    setNeedsLayout();
}

// Stacks title, message and buttons in one centred column. The width comes first, since the text
// heights depend on it.
void WebLoadFailureView::layoutSubviews() {
    View::layoutSubviews();
    const Rect b = bounds();
    // Leaves 32 on each side, up to 420 wide: bounds of 375 give 311, bounds of 800 give 420.
    // Bounds under 64 give 0 and not a negative width.
    const double width = std::max(0.0, std::min(b.width() - 64, 420.0));
    const double x = (b.width() - width) / 2;
    const double titleHeight = TextMeasurement::measure(title_->text(), title_->font, width, 0).height;
    const double messageHeight = TextMeasurement::measure(message_->text(), message_->font, width, 0).height;
    constexpr double buttonHeight = 48, gap = 12;
    // With a title of 24 and a message of 36 this is 24 + 12 + 36 + 28 + 48 = 148, or 208 with the
    // Close button. The gaps must match the steps of y below, or the block is off centre.
    const double total = titleHeight + gap + messageHeight + 28 + buttonHeight + (close_->isHidden() ? 0 : gap + buttonHeight);
    // Sits 24 above the true centre but at least 24 from the top. A height of 700 with a total of
    // 148 gives 276 - 24 = 252; a height of 180 would give -8, so 24 is used and tall content runs
    // off the bottom.
    double y = std::max(24.0, (b.height() - total) / 2 - 24);
    title_->setFrame({x, y, width, titleHeight});
    y += titleHeight + gap;
    message_->setFrame({x, y, width, messageHeight});
    y += messageHeight + 28;
    retry_->setFrame({x, y, width, buttonHeight});
    y += buttonHeight + gap;
    // Placed even while hidden; its height is then left out of the total, so the frame has no
    // effect on the rest.
    close_->setFrame({x, y, width, buttonHeight});
}

}  // namespace sdk
