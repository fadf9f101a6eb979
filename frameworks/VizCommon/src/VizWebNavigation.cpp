// VizWebNavigation.cpp — the web-page screen, its factory and router, and reuse identifiers.
#include <VizCommon/Reusable.h>
#include <VizCommon/VizWebNavigation.h>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Constraints.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace VizCommon {

// Builds controllers for web pages and loads the page once its screen's view exists. The router
// picks a factory method by the kind of navigation; the factory checks the URL text and returns a
// controller or invalidUrl. The app's own screen adds its web view, pins it to the edges and then
// loads the URL. A separate helper at the end shortens C++ type names.
void VizURLLoadableWebView::load(const sdk::URL& url) {
    (void)sdk::WebView::load(sdk::URLRequest(url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, loadTimeoutInterval));
}

VizWebViewController::VizWebViewController(std::shared_ptr<sdk::View> view, VizWebViewURLLoadable* loadable,
                                           sdk::URL url, std::string title)
    : webView_(std::move(view)), loadable_(loadable), url_(std::move(url)) {
    setTitle(std::move(title));
}

void VizWebViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    view()->setBackgroundColor(sdk::Color::whiteColor());
    // Must come before the constraints, which need both views in one hierarchy.
    view()->addSubview(webView_);
    configureConstraintLayout();
    loadable_->load(url_);
}

void VizWebViewController::configureConstraintLayout() {
    auto root = view();
    // Otherwise constraints derived from the view's frame would be added and could conflict with
    // the four edges below.
    webView_->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({
        webView_->topAnchor().constraintEqualTo(root->topAnchor()),
        webView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        webView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        webView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
    });
}

namespace {
// Empty text and text with a space, such as "a b", are turned down before the platform parser sees
// them.
std::optional<sdk::URL> parseURL(const std::string& text) {
    if (text.empty() || text.find(' ') != std::string::npos) return std::nullopt;
    return sdk::URL::fromString(text);
}
}  // namespace

VizWebNavigationResult VizWebNavigationFactory::buildWebView(const std::string& title,
                                                             const std::string& urlString) const {
    auto url = parseURL(urlString);
    if (!url) return sdk::failure(VizWebNavigationError::invalidUrl);
    auto webView = std::make_shared<VizURLLoadableWebView>();
    std::shared_ptr<sdk::ViewController> controller = std::make_shared<VizWebViewController>(webView, *url, title);
    return controller;
}

VizWebNavigationResult VizWebNavigationFactory::buildSafari(const std::string& urlString) const {
    // The parsed URL serves only as a check here; the controller is given the original text.
    auto url = parseURL(urlString);
    if (!url) return sdk::failure(VizWebNavigationError::invalidUrl);
    std::shared_ptr<sdk::ViewController> controller = std::make_shared<sdk::SafariViewController>(urlString);
    return controller;
}

VizWebNavigationResult VizWebViewRouter::start(const VizWebNavigationType& type) const {
    if (auto w = std::get_if<VizWebNavigationType::Webview>(&type.value)) {
        return factory_->buildWebView(w->title, w->urlString);
    }
    // std::get throws if the value is not Safari, which can't happen while the variant has just
    // these two alternatives and holds a value.
    return factory_->buildSafari(std::get<VizWebNavigationType::Safari>(type.value).urlString);
}

std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw name from type_info is used instead.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto template_ = name.find('<');
    // The search runs backwards from the first "<", so a "::" inside template arguments is passed
    // over: "VizCommon::Cell<app::Item>" gives "Cell<app::Item>", not "Item>".
    auto cut = name.rfind("::", template_ == std::string::npos ? std::string::npos : template_);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace VizCommon
