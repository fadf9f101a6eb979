// WebLoadFailure.h — what a page host shows when its page could not be loaded: the reason, in
// the application's language, and a button that tries again (and one that closes the page,
// where the host has no bar of its own to close it with).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Error.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

namespace sdk {

class WebView;

struct WebLoadFailure {
    std::string title;    // "No se puede abrir la página"
    std::string message;  // why, as a person reads it
    bool operator==(const WebLoadFailure&) const = default;

    // How the web view's last navigation failed: a load error (no server, no connection, a
    // time-out, a missing file), or a server's error status (400 and over) that brought no
    // page of its own to show. None while a page loads, after a page loaded, and for a load
    // that was cancelled or that the navigation delegate stopped.
    static std::optional<WebLoadFailure> of(const WebView& webView);
    // The failure a load error stands for.
    static WebLoadFailure forError(const Error& error);
    // The failure a server's error status stands for.
    static WebLoadFailure forStatus(int statusCode);

    // The buttons' titles.
    static std::string retryTitle();
    static std::string closeTitle();
};

// The failure laid over the page: the title and the reason centred in the host's width, under
// them "Reintentar" and, when the host asks for it, "Cerrar".
class WebLoadFailureView : public View {
public:
    // Made with its labels and buttons (create it only through this).
    static std::shared_ptr<WebLoadFailureView> make();
    void show(const WebLoadFailure& failure);
    // Shows the close button (hidden at first).
    void setCloses(bool closes);

    std::function<void()> onRetry;
    std::function<void()> onClose;

    const std::shared_ptr<Label>& titleLabel() const { return title_; }
    const std::shared_ptr<Label>& messageLabel() const { return message_; }
    const std::shared_ptr<Button>& retryButton() const { return retry_; }
    const std::shared_ptr<Button>& closeButton() const { return close_; }

    void layoutSubviews() override;

private:
    void build();
    std::shared_ptr<Label> title_;
    std::shared_ptr<Label> message_;
    std::shared_ptr<Button> retry_;
    std::shared_ptr<Button> close_;
    bool built_ = false;
};

}  // namespace sdk
