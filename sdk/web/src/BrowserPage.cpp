// BrowserPage.cpp — the system browser's page shown by a web view: once this library is in the
// process, every in-app browser loads its address in a web view under its bar. A page that
// cannot be loaded is replaced by the browser's own failure page, which loads it again. When the
// first load has ended, the browser showing the page tells its delegate whether it could be
// shown.
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Alerts.h>
#include <sdk/web/WebLoadFailure.h>
#include <sdk/web/WebView.h>

namespace sdk {
namespace zv_browser_page {
namespace {

// The web view and, after a failed load, the failure page over it; both fill the view.
class BrowserPageView final : public View {
public:
    void start(const URL& url) {
        auto configuration = std::make_shared<WebViewConfiguration>();
        page_ = std::make_shared<WebView>(Rect{}, configuration);
        page_->accessibilityIdentifier = "browser.page";
        addSubview(page_);
        failure_ = WebLoadFailureView::make();
        failure_->setHidden(true);
        addSubview(failure_);
        std::weak_ptr<BrowserPageView> weak = std::static_pointer_cast<BrowserPageView>(shared_from_this());
        failure_->onRetry = [weak] {
            if (auto self = weak.lock()) self->retry();
        };
        loading_ = page_->observe(WebViewProperty::isLoading, [weak](const std::shared_ptr<WebView>&) {
            if (auto self = weak.lock()) self->loadingChanged();
        });
        // The address a load in progress goes to (after its redirects): what a retry asks for.
        address_ = page_->observe(WebViewProperty::url, [weak](const std::shared_ptr<WebView>& page) {
            auto self = weak.lock();
            if (self && page->page().currentNavigation() && page->url()) self->target_ = *page->url();
        });
        target_ = url;
        page_->load(URLRequest(url));
    }

    // An address that cannot be loaded at all: the failure page says so, with nothing to retry.
    void startWithoutAddress() {
        failure_ = WebLoadFailureView::make();
        failure_->show(WebLoadFailure::forError(Error{URLError::domain, URLError::badURL, "", {}}));
        failure_->retryButton()->setHidden(true);
        addSubview(failure_);
        std::weak_ptr<BrowserPageView> weak = std::static_pointer_cast<BrowserPageView>(shared_from_this());
        // Told once the browser holds this page.
        DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->firstLoadEnded(false);
        });
    }

    void layoutSubviews() override {
        View::layoutSubviews();
        const Rect b = bounds();
        if (page_) page_->setFrame(b);
        if (failure_) failure_->setFrame(b);
    }

private:
    void loadingChanged() {
        if (page_->isLoading()) {
            loadStarted_ = true;
            return;
        }
        const auto failure = WebLoadFailure::of(*page_);
        if (failure) {
            failure_->show(*failure);
            failure_->setHidden(false);
        } else {
            failure_->setHidden(true);
        }
        setNeedsLayout();
        // Shown: it came without an error and needs no failure page (a server's own error page
        // counts as shown, as the person sees it). Later loads, retries among them, are not the
        // first one.
        if (loadStarted_) firstLoadEnded(!failure && !page_->loadError());
    }

    void firstLoadEnded(bool successfully) {
        if (firstLoadTold_) return;
        firstLoadTold_ = true;
        for (auto v = superview(); v; v = v->superview()) {
            if (auto browser = std::dynamic_pointer_cast<SafariViewController>(v->owningViewController())) {
                browser->simulateInitialLoad(successfully);  // the browser tells its delegate
                return;
            }
        }
    }

    void retry() {
        failure_->setHidden(true);
        page_->load(URLRequest(target_));
    }

    std::shared_ptr<WebView> page_;
    std::shared_ptr<WebLoadFailureView> failure_;
    std::shared_ptr<WebViewObservation> loading_;
    std::shared_ptr<WebViewObservation> address_;
    URL target_;
    bool loadStarted_ = false;
    bool firstLoadTold_ = false;
};

std::shared_ptr<View> browserPage(const std::string& address) {
    auto view = std::make_shared<BrowserPageView>();
    auto url = URL::fromString(address);
    if (!url || !url->isValid()) {
        view->startWithoutAddress();
        return view;
    }
    view->start(*url);
    return view;
}

[[maybe_unused]] const bool installed = [] {
    SafariViewController::setPageViewMaker(&browserPage);
    return true;
}();

}  // namespace
}  // namespace zv_browser_page
}  // namespace sdk
