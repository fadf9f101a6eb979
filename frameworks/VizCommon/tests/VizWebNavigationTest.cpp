// VizWebNavigationTest.cpp — the web-page screen, the factory's URL check, the router and reuse ids.
#include <VizCommon/Reusable.h>
#include <VizCommon/VizWebNavigation.h>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Constraints.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

namespace viz_web_navigation_test {

using namespace VizCommon;

namespace {

// One object is both the view and the loader, so the controller can place it in its hierarchy and
// tell it to load. It records the address instead of loading it, which keeps the test off the
// network.
struct RecordingLoadable final : sdk::View, VizWebViewURLLoadable {
    std::vector<std::string> loaded;
    void load(const sdk::URL& url) override { loaded.push_back(url.absoluteString()); }
};

// Both builders note their arguments and then fail, so a test sees which builder the router chose
// and that the failure comes back. The list is mutable because the builders are const.
struct FakeFactory final : VizWebNavigationFactoryType {
    mutable std::vector<std::string> calls;
    VizWebNavigationResult buildWebView(const std::string& title, const std::string& url) const override {
        calls.push_back("webview:" + title + ":" + url);
        return sdk::failure(VizWebNavigationError::invalidUrl);
    }
    VizWebNavigationResult buildSafari(const std::string& url) const override {
        calls.push_back("safari:" + url);
        return sdk::failure(VizWebNavigationError::invalidUrl);
    }
};

// The class sits in a named and an unnamed namespace, so the reuse test also shows that neither
// becomes part of the identifier.
class ZVMenuCell final : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
};

}  // namespace

TEST(VizWebViewController, LoadsItsURLIntoAWebViewPinnedToTheViewsEdges) {
    auto loadable = std::make_shared<RecordingLoadable>();
    auto controller = std::make_shared<VizWebViewController>(loadable, *sdk::URL::fromString("https://example.com/terms"),
                                                             "Términos");
    EXPECT_EQ(controller->title(), "Términos");
    auto view = controller->view();
    EXPECT_EQ(view->backgroundColor(), sdk::Color::whiteColor());
    ASSERT_EQ(view->subviews().size(), 1u);
    EXPECT_EQ(view->subviews()[0], loadable);
    // With the flag on, the view's frame would be turned into constraints of its own, which could
    // conflict with the four edge pins.
    EXPECT_FALSE(loadable->translatesAutoresizingMaskIntoConstraints);
    std::vector<sdk::LayoutAttribute> pinned;
    // A constraint may be held by either of the two views, so both lists are searched.
    for (const auto* holder : {view.get(), static_cast<sdk::View*>(loadable.get())}) {
        for (const auto& c : holder->constraints()) {
            // Skips whatever is inactive or does not tie the web view to the controller's view.
            // The direction counts as well: the web view has to be the first item, or the pin is
            // not found.
            if (!c->isActive() || c->firstItem() != loadable || c->secondItem() != view) continue;
            EXPECT_EQ(c->firstAttribute(), c->secondAttribute());
            EXPECT_EQ(c->relation(), sdk::LayoutRelation::equal);
            pinned.push_back(c->firstAttribute());
        }
    }
    // The vectors are compared in order, so the edges have to be pinned as top, bottom, leading,
    // trailing. A missing or a doubled pin fails too.
    EXPECT_EQ(pinned, (std::vector<sdk::LayoutAttribute>{sdk::LayoutAttribute::top, sdk::LayoutAttribute::bottom,
                                                         sdk::LayoutAttribute::leading, sdk::LayoutAttribute::trailing}));
    EXPECT_EQ(loadable->loaded, std::vector<std::string>{"https://example.com/terms"});
}

TEST(VizWebNavigationFactory, RefusesTextsThatAreNotURLs) {
    VizWebNavigationFactory factory;
    // Covers empty text and text with spaces. Both builders have to refuse them, so a bad address
    // yields an error and no screen.
    for (const char* bad : {"", "not a url"}) {
        SCOPED_TRACE(bad);
        auto web = factory.buildWebView("t", bad);
        ASSERT_TRUE(web.isFailure());
        EXPECT_EQ(web.error(), VizWebNavigationError::invalidUrl);
        EXPECT_TRUE(factory.buildSafari(bad).isFailure());
    }
}

TEST(VizWebViewRouter, BuildsTheInAppScreenOrTheBrowserSheet) {
    VizWebViewRouter router(std::make_shared<VizWebNavigationFactory>());
    auto web = router.start(VizWebNavigationType::webview("Ayuda", "https://example.com/help"));
    ASSERT_TRUE(web.isSuccess());
    // The router hands back a general controller for either kind of navigation, so the cast is
    // what tells the in-app screen from the browser sheet. It gives null for another type, which
    // the ASSERT catches before the title is read.
    auto screen = std::dynamic_pointer_cast<VizWebViewController>(web.value());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), "Ayuda");
    EXPECT_TRUE(std::dynamic_pointer_cast<VizURLLoadableWebView>(screen->webView()));

    auto safari = router.start(VizWebNavigationType::safari("https://example.com/sso"));
    ASSERT_TRUE(safari.isSuccess());
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(safari.value());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->url(), "https://example.com/sso");
}

TEST(VizWebViewRouter, PassesTheFactorysErrorOn) {
    auto factory = std::make_shared<FakeFactory>();
    VizWebViewRouter router(factory);
    EXPECT_TRUE(router.start(VizWebNavigationType::webview("A", "u")).isFailure());
    EXPECT_TRUE(router.start(VizWebNavigationType::safari("v")).isFailure());
    // The router passes "u" and "v" on although neither is a full address, so checking the text is
    // left to the factory. Each start calls one builder, once, with its arguments unchanged.
    EXPECT_EQ(factory->calls, (std::vector<std::string>{"webview:A:u", "safari:v"}));
}

TEST(Reusable, ReuseIdentifierIsThePlainClassName) {
    EXPECT_EQ(reuseIdentifier<ZVMenuCell>(), "ZVMenuCell");
    EXPECT_EQ(reuseIdentifier<VizWebViewController>(), "VizWebViewController");
    auto table = std::make_shared<sdk::TableView>();
    registerCell<ZVMenuCell>(*table);
    // Asks for the cell by its literal name, which shows that registerCell registered the class
    // under its plain name. The cast then confirms that the table built this class and not a plain
    // cell.
    auto cell = table->dequeueReusableCell("ZVMenuCell", sdk::IndexPath{0, 0});
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVMenuCell>(cell));
}

}  // namespace viz_web_navigation_test
