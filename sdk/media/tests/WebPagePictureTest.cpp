// WebPagePictureTest.cpp — web views' pages in the screen's pictures: texts, headings, links,
// backgrounds, borders, form fields and images laid out at the view's width, the page's
// style sheets and pictures read from its folder or its server, and the scroll offset.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <sdk/testing/Pixels.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>
#include <sdk/web/WebView.h>

namespace web_page_picture_test {

namespace {

using sdk::test::Pixel;
constexpr auto& at = sdk::test::pixelAt;

bool near(Pixel p, int r, int g, int b, int tolerance = 10) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// Pixels in the box that are not white.
int inked(const sdk::Image& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1 && y < image.pixelHeight; ++y)
        for (int x = x0; x < x1 && x < image.pixelWidth; ++x)
            if (!near(at(image, x, y), 255, 255, 255, 24)) ++n;
    return n;
}

// Pixels in the box close to a colour.
int coloured(const sdk::Image& image, int x0, int y0, int x1, int y1, int r, int g, int b) {
    int n = 0;
    for (int y = y0; y < y1 && y < image.pixelHeight; ++y)
        for (int x = x0; x < x1 && x < image.pixelWidth; ++x)
            if (near(at(image, x, y), r, g, b, 40)) ++n;
    return n;
}

std::shared_ptr<sdk::WebView> pageView(double width, double height) {
    auto configuration = std::make_shared<sdk::WebViewConfiguration>();
    configuration->websiteDataStore = sdk::WebsiteDataStore::nonPersistent();
    return std::make_shared<sdk::WebView>(sdk::Rect{0, 0, width, height}, configuration);
}

void loadHTML(const std::shared_ptr<sdk::WebView>& view, const std::string& html, std::optional<sdk::URL> base = std::nullopt) {
    view->loadHTMLString(html, base);
    sdk::test::runMainQueueUntil([&] { return !view->isLoading() && view->page().html(); });
}

sdk::Image redSquarePNG(int side) {
    sdk::Image image;
    image.pixelWidth = image.pixelHeight = side;
    image.rgba.resize(static_cast<std::size_t>(side) * side * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 220;
        image.rgba[i + 1] = 20;
        image.rgba[i + 2] = 30;
        image.rgba[i + 3] = 255;
    }
    return image;
}

TEST(WebPagePicture, TextsHeadingsBackgroundsAndBordersAreDrawnInTheViewsFrame) {
    auto view = pageView(300, 400);
    loadHTML(view, R"(<html><head><style>
        body { margin: 0; }
        .band { background-color: #2050c0; height: 60px; }
        .box { margin: 20px; border: 4px solid #10a040; height: 40px; }
        </style></head><body>
        <div class="band"></div>
        <h1>Olvidé mi contraseña</h1>
        <p>Escribe tu código de consultora y te enviaremos un correo.</p>
        <div class="box"></div>
        <a href="/ayuda">Ayuda</a>
        </body></html>)");
    auto picture = sdk::ScreenRenderer::render(*view);
    ASSERT_EQ(picture.pixelWidth, 300);
    // The band fills the page's top, edge to edge.
    EXPECT_TRUE(near(at(picture, 5, 5), 0x20, 0x50, 0xc0));
    EXPECT_TRUE(near(at(picture, 295, 55), 0x20, 0x50, 0xc0));
    // The heading's and the paragraph's words are drawn below it; the right of a short line is white.
    EXPECT_GT(inked(picture, 0, 70, 300, 120), 200);
    EXPECT_GT(inked(picture, 0, 120, 300, 200), 200);
    // The box's green border stands somewhere below the text; the link is blue.
    EXPECT_GT(coloured(picture, 0, 150, 300, 400, 0x10, 0xa0, 0x40), 100);
    EXPECT_GT(coloured(picture, 0, 150, 300, 400, 0, 0, 0xee), 10);
}

TEST(WebPagePicture, ThePageIsLaidOutAtTheViewsWidthAndShownFromItsScrollOffset) {
    auto narrow = pageView(120, 300);
    const std::string html = R"(<body style="margin:0"><p style="margin:0">uno dos tres cuatro cinco seis siete ocho nueve diez</p>
        <div style="height:600px"></div><div style="background:#e01010;height:100px"></div></body>)";
    loadHTML(narrow, html);
    auto picture = sdk::ScreenRenderer::render(*narrow);
    // Wrapped at 120 points, the words take several lines.
    EXPECT_GT(inked(picture, 0, 40, 120, 80), 20);
    EXPECT_EQ(coloured(picture, 0, 0, 120, 300, 0xe0, 0x10, 0x10), 0);

    narrow->scrollView()->setContentOffset(sdk::Point{0, 500});
    auto scrolled = sdk::ScreenRenderer::render(*narrow);
    EXPECT_EQ(inked(scrolled, 0, 0, 120, 40), 0);  // the text went up out of sight
    EXPECT_GT(coloured(scrolled, 0, 200, 120, 300, 0xe0, 0x10, 0x10), 1000);
}

TEST(WebPagePicture, APageUnderANavigationBarStartsBelowTheBar) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 300, 600});
    auto screen = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    auto view = pageView(300, 600);
    screen->view()->addSubview(view);
    window->layoutIfNeeded();
    sdk::test::drainMainQueue();
    const double top = view->safeAreaInsets().top;
    ASSERT_GT(top, 20);
    loadHTML(view, R"(<body style="margin:0"><div style="background:#2050c0;height:40px"></div></body>)");
    auto picture = sdk::ScreenRenderer::render(*view);
    // The page's first band stands right below the bar, not under it.
    const int below = static_cast<int>(top);
    EXPECT_TRUE(near(at(picture, 150, below + 5), 0x20, 0x50, 0xc0));
    EXPECT_TRUE(near(at(picture, 150, below + 35), 0x20, 0x50, 0xc0));
    EXPECT_EQ(coloured(picture, 0, 0, 300, below - 1, 0x20, 0x50, 0xc0), 0);
    EXPECT_FALSE(near(at(picture, 150, below + 45), 0x20, 0x50, 0xc0));

    // A scroll view that keeps its insets as they are shows the page from the view's top.
    view->scrollView()->contentInsetAdjustmentBehavior = sdk::ScrollView::ContentInsetAdjustmentBehavior::never;
    auto unadjusted = sdk::ScreenRenderer::render(*view);
    EXPECT_TRUE(near(at(unadjusted, 150, 5), 0x20, 0x50, 0xc0));
}

// A web view inside a scroll view (a page in a row of a list) is kept clear of the bars by that
// scroll view: its page is not pushed down a second time, whether the outer scroll view rests
// below the bar or leaves what it holds under it.
TEST(WebPagePicture, APageInsideAScrollViewIsNotPushedBelowTheBarAgain) {
    using Behavior = sdk::ScrollView::ContentInsetAdjustmentBehavior;
    for (const auto behavior : {Behavior::automatic, Behavior::never}) {
        SCOPED_TRACE(behavior == Behavior::never ? "the outer scroll view leaves it under the bar"
                                                 : "the outer scroll view rests below the bar");
        auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 300, 600});
        auto screen = std::make_shared<sdk::ViewController>();
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        auto outer = std::make_shared<sdk::ScrollView>(sdk::Rect{0, 0, 300, 600});
        outer->contentInsetAdjustmentBehavior = behavior;
        screen->view()->addSubview(outer);
        auto view = pageView(300, 600);
        outer->addSubview(view);
        window->layoutIfNeeded();
        sdk::test::drainMainQueue();
        const auto bar = navigation->navigationBar()->convert(navigation->navigationBar()->bounds(), nullptr);
        ASSERT_GT(bar.maxY(), 20);
        if (behavior == Behavior::never) {
            ASSERT_EQ(view->safeAreaInsets().top, bar.maxY());
        } else {
            ASSERT_EQ(view->convert(view->bounds(), nullptr).y(), bar.maxY());
        }
        loadHTML(view, R"(<body style="margin:0"><div style="background:#2050c0;height:40px"></div></body>)");
        auto picture = sdk::ScreenRenderer::render(*view);
        EXPECT_TRUE(near(at(picture, 150, 5), 0x20, 0x50, 0xc0));
        EXPECT_FALSE(near(at(picture, 150, 45), 0x20, 0x50, 0xc0));
    }
}

TEST(WebPagePicture, FormFieldsShowTheirValuesPlaceholdersAndButtons) {
    auto view = pageView(320, 200);
    loadHTML(view, R"(<body style="margin:10px"><form>
        <input type="hidden" name="state" value="secret-state">
        <input type="text" name="username" placeholder="Código" style="width:200px"><br>
        <input type="password" name="password" value="abc"><br>
        <input type="submit" value="Entrar" style="background:#f07000;color:#ffffff">
        </form></body>)");
    auto picture = sdk::ScreenRenderer::render(*view);
    EXPECT_GT(inked(picture, 10, 10, 220, 35), 100);                                   // the field's border and placeholder
    EXPECT_GT(coloured(picture, 0, 40, 320, 200, 0xf0, 0x70, 0x00), 200);              // the orange button
}

TEST(WebPagePicture, AListShowsItsChosenOptionAndATextAreaItsTextOrPlaceholder) {
    auto pageWith = [](const std::string& options, const std::string& area) {
        auto view = pageView(320, 200);
        loadHTML(view, "<body style=\"margin:10px\"><select id=\"topic\">" + options + "</select><br>" + area + "</body>");
        return view;
    };
    const std::string area = "<textarea id=\"message\" rows=\"2\" placeholder=\"Escribí tu consulta\"></textarea>";
    auto full = pageWith("<option value=\"\" disabled>Elegí</option><option value=\"a\">Pedidos</option>"
                         "<option value=\"b\" selected>Facturas</option><option value=\"c\">Campañas y otros temas del ciclo</option>",
                         area);
    auto chosen = pageWith("<option value=\"b\">Facturas</option>", area);
    const auto picture = sdk::ScreenRenderer::render(*full);
    // Only the chosen option shows, in the list's box; the text area's placeholder under it.
    EXPECT_EQ(picture.rgba, sdk::ScreenRenderer::render(*chosen).rgba);
    EXPECT_GT(inked(picture, 10, 10, 320, 34), 100);
    EXPECT_GT(inked(picture, 10, 36, 320, 90), 100);
    EXPECT_EQ(inked(picture, 0, 100, 320, 200), 0);
    // Values a script set show instead.
    full->page().setFormValue("topic", "a");
    full->page().setFormValue("message", "Hola");
    auto other = pageWith("<option value=\"a\">Pedidos</option>", "<textarea id=\"message\" rows=\"2\">Hola</textarea>");
    const auto changed = sdk::ScreenRenderer::render(*full);
    EXPECT_NE(changed.rgba, picture.rgba);
    EXPECT_EQ(changed.rgba, sdk::ScreenRenderer::render(*other).rgba);
}

TEST(WebPagePicture, ImagesAndStyleSheetsComeFromThePagesFolderOrItsServer) {
    const auto folder = sdk::test::makeTempDir("page");
    auto png = sdk::ImageCodec::pngData(redSquarePNG(40));
    ASSERT_TRUE(png);
    {
        std::ofstream(folder + "/logo.png", std::ios::binary).write(reinterpret_cast<const char*>(png->data()),
                                                                     static_cast<std::streamsize>(png->size()));
        std::ofstream(folder + "/page.css") << "body { margin: 0; background-color: #f0e000; }";
        std::ofstream(folder + "/index.html")
            << R"(<html><head><link rel="stylesheet" href="page.css"></head><body><img src="logo.png"></body></html>)";
    }
    auto fileView = pageView(200, 200);
    fileView->loadFileURL(sdk::URL::fileURLWithPath(folder + "/index.html"), sdk::URL::fileURLWithPath(folder));
    sdk::test::runMainQueueUntil([&] { return !fileView->isLoading() && fileView->page().html(); });
    auto picture = sdk::ScreenRenderer::render(*fileView);
    EXPECT_TRUE(near(at(picture, 20, 20), 220, 20, 30));       // the picture at the top left
    EXPECT_TRUE(near(at(picture, 150, 150), 0xf0, 0xe0, 0x00));  // the sheet's background

    sdk::test::LocalServer server;
    sdk::test::CannedResponse image;
    image.body.assign(png->begin(), png->end());
    image.contentType = "image/png";
    server.route("GET", "/cart/img/logo.png", image);
    auto netView = pageView(200, 200);
    loadHTML(netView, R"(<body style="margin:0"><img src="img/logo.png"></body>)",
             sdk::URL::fromString(server.url("/cart/index.html")));
    auto fetched = sdk::ScreenRenderer::render(*netView);
    EXPECT_TRUE(near(at(fetched, 20, 20), 220, 20, 30));
    ASSERT_TRUE(server.lastRequest());
    EXPECT_EQ(server.lastRequest()->path, "/cart/img/logo.png");
}

// Refuses the framed documents of one address and lets in every other navigation.
struct RefusingFrames : sdk::NavigationDelegate {
    std::string refused;
    std::vector<sdk::NavigationAction> asked;
    void decidePolicyFor(const std::shared_ptr<sdk::WebView>&, const sdk::NavigationAction& action,
                         std::function<void(sdk::NavigationActionPolicy)> decisionHandler) override {
        asked.push_back(action);
        const bool refuse = action.request.url && action.request.url->absoluteString() == refused;
        decisionHandler(refuse ? sdk::NavigationActionPolicy::cancel : sdk::NavigationActionPolicy::allow);
    }
};

// A frame of the page shows its own document, laid out in the frame's box with its own base
// address (its picture comes from its own folder); a frame the delegate refuses stays empty.
TEST(WebPagePicture, AFrameShowsItsDocumentOnlyWhenTheDelegateLetsItIn) {
    auto png = sdk::ImageCodec::pngData(redSquarePNG(40));
    ASSERT_TRUE(png);
    sdk::test::LocalServer server;
    sdk::test::CannedResponse image;
    image.body.assign(png->begin(), png->end());
    image.contentType = "image/png";
    server.route("GET", "/player/poster.png", image);
    sdk::test::CannedResponse player;
    const std::string playerPage = R"(<body style="margin:0;background-color:#000000"><img src="poster.png"></body>)";
    player.body.assign(playerPage.begin(), playerPage.end());
    player.contentType = "text/html";
    server.route("GET", "/player/one", player);
    server.route("GET", "/player/two", player);
    // The refused frame first, the usual 300 by 150 points; the other below it, across the page
    // and half the view high (a percentage of the view, as a page without a doctype takes it).
    const std::string page = "<body style=\"margin:0\"><iframe src='" + server.url("/player/two") +
                             "'></iframe><iframe style=\"width:100%; height:50%;\" src=\"" + server.url("/player/one") +
                             "\"></iframe></body>";
    auto delegate = std::make_shared<RefusingFrames>();
    delegate->refused = server.url("/player/two");
    auto view = pageView(320, 400);
    view->navigationDelegate = delegate;
    view->loadHTMLString(page, std::nullopt);
    sdk::test::runMainQueueUntil([&] { return !view->isLoading() && view->page().html() && delegate->asked.size() >= 3; });
    // The page itself, then each frame as a navigation of a frame that is not the main one.
    ASSERT_EQ(delegate->asked.size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        ASSERT_TRUE(delegate->asked[i].targetFrame.has_value());
        EXPECT_FALSE(delegate->asked[i].targetFrame->isMainFrame);
    }
    EXPECT_EQ(delegate->asked[2].request.url->absoluteString(), server.url("/player/one"));
    ASSERT_EQ(view->page().shownFrames().size(), 1u);
    EXPECT_EQ(view->page().shownFrames()[0].absoluteString(), server.url("/player/one"));

    auto picture = sdk::ScreenRenderer::render(*view);
    // The refused frame draws its border round nothing: no black, no poster.
    EXPECT_EQ(coloured(picture, 0, 0, 320, 150, 0, 0, 0), 0);
    EXPECT_EQ(coloured(picture, 0, 0, 320, 150, 220, 20, 30), 0);
    EXPECT_GT(inked(picture, 0, 0, 320, 150), 100);
    // The shown frame below it: its black page, 200 points high, with the red poster at its top
    // left.
    EXPECT_GT(coloured(picture, 2, 160, 318, 350, 0, 0, 0), 40000);
    EXPECT_GT(coloured(picture, 0, 150, 60, 220, 220, 20, 30), 1000);
    EXPECT_EQ(coloured(picture, 60, 150, 320, 400, 220, 20, 30), 0);
    EXPECT_LT(coloured(picture, 0, 380, 320, 400, 0, 0, 0), 2000);
}

TEST(WebPagePicture, AWebViewWithoutADocumentDrawsNothingOfItsOwn) {
    auto view = pageView(100, 100);
    view->setBackgroundColor(sdk::Color{0.1, 0.2, 0.3, 1});
    auto picture = sdk::ScreenRenderer::render(*view);
    EXPECT_TRUE(near(at(picture, 50, 50), 26, 51, 77));
    // Malformed markup still draws what it can, and never fails.
    loadHTML(view, "<div><p>sin cerrar <b>negrita <table><tr><td>celda");
    auto broken = sdk::ScreenRenderer::render(*view);
    EXPECT_GT(inked(broken, 0, 0, 100, 100), 20);
}

}  // namespace

}  // namespace web_page_picture_test
