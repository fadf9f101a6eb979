// BrowserPage.cpp — the system browser's page shown by a web view: once this library is in the
// process, every in-app browser loads its address in a web view under its bar.
#include <sdk/ui/Alerts.h>
#include <sdk/web/WebView.h>

namespace sdk {
namespace zv_browser_page {
namespace {

std::shared_ptr<View> browserPage(const std::string& address) {
    auto url = URL::fromString(address);
    if (!url || !url->isValid()) return nullptr;
    auto configuration = std::make_shared<WebViewConfiguration>();
    auto page = std::make_shared<WebView>(Rect{}, configuration);
    page->accessibilityIdentifier = "browser.page";
    page->load(URLRequest(*url));
    return page;
}

[[maybe_unused]] const bool installed = [] {
    SafariViewController::setPageViewMaker(&browserPage);
    return true;
}();

}  // namespace
}  // namespace zv_browser_page
}  // namespace sdk
