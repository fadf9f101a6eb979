// VizWebNavigation.h — web pages in a screen of their own or in the system browser sheet.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>
#include <sdk/ui/ViewController.h>
#include <sdk/web/WebView.h>

namespace VizCommon {

// What web page to open.
struct VizWebNavigationType {
    // A page for the app's own screen; the title goes to the controller, while the URL stays plain
    // text until the factory parses it.
    struct Webview {
        std::string title;
        std::string urlString;
        bool operator==(const Webview&) const = default;
    };
    // Carries no title, because buildSafari takes only the URL text.
    struct Safari {
        std::string urlString;
        bool operator==(const Safari&) const = default;
    };
    // Exactly one alternative is held. VizWebViewRouter::start tests for Webview and takes the
    // rest as Safari, so a third alternative needs a branch there.
    std::variant<Webview, Safari> value;

    static VizWebNavigationType webview(std::string title, std::string urlString) {
        return {Webview{std::move(title), std::move(urlString)}};
    }
    static VizWebNavigationType safari(std::string urlString) { return {Safari{std::move(urlString)}}; }
    bool operator==(const VizWebNavigationType&) const = default;
};

// Returned as a failure, not thrown, when the URL text is empty, contains a space or can't be
// parsed.
enum class VizWebNavigationError { invalidUrl };

using VizWebNavigationResult = sdk::Result<std::shared_ptr<sdk::ViewController>, VizWebNavigationError>;

// A view that can load a URL.
class VizWebViewURLLoadable {
public:
    virtual ~VizWebViewURLLoadable() = default;
    // Returns nothing, so a caller gets no word here of whether the page loaded.
    virtual void load(const sdk::URL& url) = 0;
};

// The platform web view, loading a URL with the default cache policy and a 60-second time-out.
class VizURLLoadableWebView final : public sdk::WebView, public VizWebViewURLLoadable {
public:
    static constexpr double loadTimeoutInterval = 60.0;
    using sdk::WebView::WebView;
    using sdk::WebView::load;
    // Overriding load would hide the base class's overloads of that name; the using-declaration
    // above keeps them callable on this type.
    void load(const sdk::URL& url) override;
};

// A screen that hosts a web view for one URL, pinned to the view's edges.
class VizWebViewController : public sdk::ViewController {
public:
    // Both pointers are taken from the one object while its concrete type is known, since
    // sdk::View and VizWebViewURLLoadable are unrelated types. The view must not be null:
    // viewDidLoad calls through it.
    template <class LoadableView>
        requires std::derived_from<LoadableView, sdk::View> && std::derived_from<LoadableView, VizWebViewURLLoadable>
    VizWebViewController(std::shared_ptr<LoadableView> webView, sdk::URL url, std::string title)
        : VizWebViewController(std::static_pointer_cast<sdk::View>(webView),
                               static_cast<VizWebViewURLLoadable*>(webView.get()), std::move(url), std::move(title)) {}

    // Loading starts here, not in the constructor, so building the controller alone requests no
    // page.
    void viewDidLoad() override;
    const std::shared_ptr<sdk::View>& webView() const { return webView_; }
    const sdk::URL& url() const { return url_; }

private:
    VizWebViewController(std::shared_ptr<sdk::View> view, VizWebViewURLLoadable* loadable, sdk::URL url,
                         std::string title);
    void configureConstraintLayout();

    std::shared_ptr<sdk::View> webView_;
    // Non-owning pointer to the same object as webView_, which keeps it alive. Replacing one
    // without the other would break that link.
    VizWebViewURLLoadable* loadable_;
    sdk::URL url_;
};

class VizWebNavigationFactoryType {
public:
    virtual ~VizWebNavigationFactoryType() = default;
    // Success holds a controller that is ready to show but not yet shown.
    virtual VizWebNavigationResult buildWebView(const std::string& title, const std::string& urlString) const = 0;
    virtual VizWebNavigationResult buildSafari(const std::string& urlString) const = 0;
};

class VizWebNavigationFactory final : public VizWebNavigationFactoryType {
public:
    VizWebNavigationResult buildWebView(const std::string& title, const std::string& urlString) const override;
    VizWebNavigationResult buildSafari(const std::string& urlString) const override;
};

class VizWebViewRouterType {
public:
    virtual ~VizWebViewRouterType() = default;
    virtual VizWebNavigationResult start(const VizWebNavigationType& type) const = 0;
};

// Builds the screen for a web navigation; presents nothing.
class VizWebViewRouter final : public VizWebViewRouterType {
public:
    // The factory must not be null, as start calls it without a check.
    explicit VizWebViewRouter(std::shared_ptr<const VizWebNavigationFactoryType> factory)
        : factory_(std::move(factory)) {}
    VizWebNavigationResult start(const VizWebNavigationType& type) const override;

private:
    std::shared_ptr<const VizWebNavigationFactoryType> factory_;
};

}  // namespace VizCommon
