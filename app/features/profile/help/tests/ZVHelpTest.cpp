// ZVHelpTest.cpp — help articles from their documents, the help centre's sections and role,
// its failure and retry, the article text, and the contact channels with their actions.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <sdk/analytics/BugReportForm.h>
#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/system/URLOpener.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "features/profile/ZVProfileText.h"
#include "features/profile/help/ZVHelp.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/testing/PagedShadowProbe.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::profile::zv_help_test {
namespace {



using Json = nlohmann::json;

// Stands in for the content service. Both answers are posted to the main queue instead of being
// given inside the call, so a test has to run that queue before the view models hear anything. The
// answers come from the public fields, which a test may change between two loads.
class FakeDocuments final : public ZVContentDocumentsProtocol {
public:
    // The ref handed to the next fetch. Setting it to nullopt plays a master that was fetched but
    // has no usable ref.
    std::optional<std::string> ref = std::string("R1");
    // The answer for searches. Left unset, a search completes with nullopt, that is, without a
    // document.
    std::optional<Json> reply;
    // What was asked for, in order of the calls. It is filled when the search is made, before its
    // answer arrives, so its size counts the requests sent.
    std::vector<Json> searched;
    void fetchMasterRef(std::function<void(std::optional<std::string>, bool)> completion) override {
        // Copied at the time of the call: a test that changes the field afterwards alters the next
        // fetch, not the one already queued.
        auto r = ref;
        sdk::DispatchQueue::main().async([completion, r] { completion(r, false); });
    }
    void search(std::string_view templateText, const std::string& masterRef,
                std::function<void(std::optional<Json>)> completion) override {
        // The plain search goes through the one with parameters, so both kinds are recorded in the
        // same shape, with the ref under "masterRef".
        searchWithParameters(templateText, Json{{"masterRef", masterRef}}, std::move(completion));
    }
    void searchWithParameters(std::string_view templateText, const Json& parameters,
                              std::function<void(std::optional<Json>)> completion) override {
        // The template is stored beside the parameters in one object, so a test can check both
        // through a single record. A parameter itself called "template" would be overwritten here.
        Json sent = parameters;
        sent["template"] = std::string(templateText);
        searched.push_back(sent);
        auto r = reply;
        sdk::DispatchQueue::main().async([completion, r] { completion(r); });
    }
};

// Makes one search result with deliberate irregularities: a title in two pieces, a body block
// without text and a body block without a type. With no category the key is left out altogether,
// which differs from an empty one.
Json article(const char* title, std::optional<std::string> category) {
    Json data = {{"title", Json::array({Json{{"text", title}}, Json{{"text", "second"}}})},
                 {"body", Json::array({Json{{"type", "paragraph"}, {"text", "A"}}, Json{{"type", "paragraph"}}, Json{{"text", "C"}}})},
                 {"image", Json{{"url", "https://img.example/a.png"}}}};
    if (category) data["category"] = *category;
    return Json{{"data", data}};
}

// The help centre and the contact screen show the navigation bar's shadow unless each is one of
// two or more pages of a container.
TEST(ZVHelpViewController, TheBarShadowIsShownUnlessTheScreenIsOneOfSeveralPages) {
    // The cases come from the shared probe header, so both screens are held to the same table of
    // page counts and expected shadows.
    for (const auto& c : test::kPagedShadowCases) {
        SCOPED_TRACE(c.name);
        auto help = std::make_shared<ZVHelpViewController>();
        help->baseViewModel = std::make_shared<ZVHelpViewModel>("Ayuda", std::make_shared<FakeDocuments>());
        // The probe is handed the opposite of the expected answer, so a result that merely echoed
        // this argument would fail the case.
        EXPECT_EQ(test::barShadowOnAppear(help, c.pages, !c.shadow), c.shadow) << "help centre";
        auto contact = std::make_shared<ZVContactViewController>();
        contact->baseViewModel = std::make_shared<ZVContactViewModel>(std::make_shared<FakeDocuments>());
        EXPECT_EQ(test::barShadowOnAppear(contact, c.pages, !c.shadow), c.shadow) << "contact us";
        // The fake posts its completions to the main queue. Running them here keeps one case's
        // leftovers from reaching the next.
        sdk::test::drainMainQueue();
    }
}

}  // namespace

// Covers the builder's tolerance: no reply and an empty result list both give no articles, while a
// result that lacks its fields still gives one.
TEST(ZVHelpArticleBuilder, BuildsOneArticleAResultWithItsCategory) {
    EXPECT_TRUE(ZVHelpArticleBuilder::build(std::nullopt).empty());
    EXPECT_TRUE(ZVHelpArticleBuilder::build(Json{{"results", Json::array()}}).empty());
    // Four results: a complete one, one without any data, one whose category differs from a known
    // name in case alone, and one without a category.
    auto articles = ZVHelpArticleBuilder::build(Json{{"results", Json::array({article("T", "Pagos"), Json::object(),
                                                                             article("U", "pagos"), article("V", std::nullopt)})}});
    ASSERT_EQ(articles.size(), 4u);
    // Only the first piece of the title is taken; the "second" piece that article() adds must not
    // show up.
    EXPECT_EQ(articles[0].title, "T");
    // The block without text keeps its place as an empty string, and the block without a type is
    // read like the others. Dropping the blank one would shift the paragraphs.
    EXPECT_EQ(articles[0].text, (std::vector<std::string>{"A", "", "C"}));
    EXPECT_EQ(articles[0].imageURL, "https://img.example/a.png");
    EXPECT_EQ(articles[0].category, ZVHelpArticleCategory::payments);
    // An empty result becomes an article of defaults rather than being skipped, so articles and
    // results keep matching positions.
    EXPECT_EQ(articles[1], (ZVHelpArticle{std::nullopt, {}, "", ZVHelpArticleCategory::general}));
    // Category names are matched with their case: "Pagos" was payments above, but "pagos" is
    // unknown and falls back to general.
    EXPECT_EQ(articles[2].category, ZVHelpArticleCategory::general);
    EXPECT_EQ(articles[3].category, ZVHelpArticleCategory::general);
    // Paragraphs are joined with a blank line between them. "A", "" and "C" give A, two newlines,
    // nothing, two newlines, C, hence four newlines in a row.
    EXPECT_EQ(ZVHelpDetailViewController::articleText(articles[0]), "A\n\n\n\nC");
}

// The local back end's help articles each name a category of the help centre, so that each
// lands in its own section (the password's under "Login") and none falls into "General" unasked.
TEST(ZVHelpArticleBuilder, TheLocalHelpArticlesEachNameASectionOfTheHelpCentre) {
    // The path is resolved from the source tree, so the test reads the very fixture the local back
    // end has there, not a copy that could drift from it.
    std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/rest/content/help_article.json"));
    ASSERT_TRUE(in.good());
    const auto reply = Json::parse(in);
    const auto articles = ZVHelpArticleBuilder::build(reply);
    // The loop below pairs articles and raw results by index, which holds only if the builder gave
    // one article per result. A mismatch therefore ends the test here.
    ASSERT_EQ(articles.size(), reply.at("results").size());
    std::set<ZVHelpArticleCategory> sections;
    for (std::size_t i = 0; i < articles.size(); ++i) {
        // The chained at() calls throw when a key is missing, so an article without a category
        // fails the test instead of passing as general.
        const auto raw = reply.at("results").at(i).at("data").at("category").get<std::string>();
        SCOPED_TRACE(raw);
        // The raw name is looked up apart from the builder. The builder turns an unknown name into
        // general, which would hide a misspelling; the optional returned here exposes it.
        const auto named = helpArticleCategory::fromRawValue(raw);
        ASSERT_TRUE(named.has_value());
        EXPECT_EQ(articles[i].category, *named);
        sections.insert(*named);
    }
    // A set is enough, as the question is whether at least one article landed under login, however
    // many there are.
    EXPECT_TRUE(sections.count(ZVHelpArticleCategory::login));
    EXPECT_EQ(helpArticleCategory::rawValue(ZVHelpArticleCategory::login), "Login");
}

TEST(ZVHelpRole, TitlesByStoredProfile) {
    struct Case {
        std::optional<std::string> stored;
        const char* title;
    } cases[] = {{"ZK", "Consultores"}, {"lider", "Líderes"}, {"LNN", "Líderes"}, {"GR", "Fuerza de Ventas"},
                 {"DV", "Gerente de Ventas"}, {"GN", "Todos"}, {std::nullopt, "Todos"}, {"xyz", "Todos"}};
    for (const auto& c : cases) {
        // A missing profile is traced as "none", so a failure names its case even when there is no
        // value to print.
        SCOPED_TRACE(c.stored.value_or("none"));
        EXPECT_EQ(helpRoleTitle(c.stored), c.title);
    }
}

// Follows a whole load through the model: ref, search, building and grouping, then the choice of a
// row by its section and index.
TEST(ZVHelpViewModel, GroupsArticlesBySectionInTheOrderTheyFirstOccur) {
    auto documents = std::make_shared<FakeDocuments>();
    // The second payments article comes after the general one on purpose. Grouping only neighbours
    // would give three sections; the expected two show that P2 joins the section P1 opened.
    documents->reply = Json{{"results", Json::array({article("P1", "Pagos"), article("G1", "General"), article("P2", "Pagos")})}};
    auto model = std::make_shared<ZVHelpViewModel>("Ayuda", documents);
    // Profile and country are supplied by functions, so the test sets them without touching stored
    // settings. The raw "lider" must reach the search as the title "Líderes".
    model->storedProfile = [] { return std::optional<std::string>("lider"); };
    model->countryText = [] { return std::string("Chile"); };
    int loaded = 0;
    model->onArticlesDidLoad = [&] { ++loaded; };
    std::optional<ZVHelpArticle> pressed;
    model->onArticleDidPressed = [&](const ZVHelpArticle& a) { pressed = a; };
    model->loadArticles();
    // The fake answers the ref and the search in separate turns of the main queue, so the articles
    // are there only after the queue has run. The assert stops the test before items is indexed.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return loaded == 1; }));
    ASSERT_EQ(model->items.size(), 2u);
    EXPECT_EQ(model->items[0]->sectionTitle(), "Pagos");
    EXPECT_EQ(model->items[0]->rowCount(), 2u);
    EXPECT_EQ(model->items[1]->sectionTitle(), "General");
    // Each section is the view model of its category.
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVHelpPaymentsViewModel>(model->items[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVHelpGeneralViewModel>(model->items[1]));
    ASSERT_EQ(documents->searched.size(), 1u);
    // The search carries the role's title, not the stored code, along with the country and the ref
    // that the preceding fetch returned.
    EXPECT_EQ(documents->searched[0]["role"], "Líderes");
    EXPECT_EQ(documents->searched[0]["country"], "Chile");
    EXPECT_EQ(documents->searched[0]["masterRef"], "R1");
    EXPECT_EQ(documents->searched[0]["template"], ZVEndpoint::helpArticlesSearch());
    // Section 0, row 1 is P2, although it was third in the reply: rows count within their section,
    // not across the whole list.
    model->selectArticle(0, 1);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->title, "P2");
}

// The load begins with the view and fails at its first step. The retry then has to run both steps
// once, with the fake's new answers.
TEST(ZVHelpViewController, AFailedLoadShowsTheErrorAndItsRetryLoadsOnce) {
    auto documents = std::make_shared<FakeDocuments>();
    documents->ref = std::nullopt;  // a master without a usable ref
    auto screen = std::make_shared<ZVHelpViewController>();
    auto model = std::make_shared<ZVHelpViewModel>("Ayuda", documents);
    screen->baseViewModel = model;
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->title(), "Ayuda");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->errorView() != nullptr; }));
    // Without a ref there is nothing to search in, so the failure must come before any search is
    // sent.
    EXPECT_TRUE(documents->searched.empty());
    // The fake is repaired before the button is pressed, because it reads the ref during the call
    // and not when the completion runs.
    documents->ref = "R2";
    documents->reply = Json{{"results", Json::array({article("P1", "Pagos")})}};
    screen->errorView()->onTryAgainDidPressed();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return model->items.size() == 1; }));
    // Lets anything still queued run before counting. A second load set off by the same press
    // would otherwise show up too late to be noticed.
    sdk::test::drainMainQueue();
    EXPECT_EQ(model->items[0]->rowCount(), 1u);
    EXPECT_EQ(documents->searched.size(), 1u);
}

// Each slice of the first result's body becomes a section; further results add nothing.
TEST(ZVContactUsBuilder, ReadsTheFirstResultsSlices) {
    // The first result has two slices, the second of them with neither footnote nor items. The
    // extra result with the title "X" is there to be ignored: reading it would give three
    // sections.
    Json reply = {{"results", Json::array({Json{{"data", {{"body", Json::array({
                                              Json{{"primary", {{"title", "A"}, {"footnote", "F"}}},
                                                   {"items", Json::array({Json{{"action", "Phone"}, {"phone", "123"}, {"title", "Call"}}})}},
                                              Json{{"primary", {{"title", "B"}}}}})}}}},
                                          Json{{"data", {{"body", Json::array({Json{{"primary", {{"title", "X"}}}}})}}}}})}};
    auto sections = ZVContactUsBuilder::build(reply);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].title, "A");
    EXPECT_EQ(sections[0].footnote, "F");
    // The braces fill the item in the order phone, action, address, title, so the null in third
    // place is the missing web address.
    EXPECT_EQ(sections[0].items, (std::vector<ZVContactItems>{{"123", "Phone", std::nullopt, "Call"}}));
    // A slice without items is kept as a section with no rows, so its title can still be shown.
    EXPECT_TRUE(sections[1].items.empty());
    EXPECT_TRUE(ZVContactUsBuilder::build(Json{{"results", Json::array()}}).empty());
}

// Checks the layout of the article with and without a usable picture, and the look of its text,
// which must be the same in all three cases.
TEST(ZVHelpDetailViewController, TheTextTakesThePlaceOfAMissingPicture) {
    // A non-empty address is not enough: "no address" cannot serve as one and must hide the
    // picture just as the empty string does.
    struct Case {
        const char* name;
        const char* imageURL;
        bool hidden;
    } cases[] = {{"no picture", "", true}, {"not an address", "no address", true}, {"picture", "https://img.example/a.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZVHelpArticle article;
        article.title = "T";
        article.text = {"A", "B"};
        article.imageURL = c.imageURL;
        auto host = std::make_shared<sdk::ViewController>();
        auto window = std::make_shared<sdk::Window>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        auto screen = std::make_shared<ZVHelpDetailViewController>();
        screen->baseViewModel = std::make_shared<ZVHelpDetailViewModel>(article);
        host->present(screen, false);
        screen->loadViewIfNeeded();
        // A fixed size makes the layout independent of the window. The positions below are read
        // only after the layout pass that follows.
        screen->view()->setFrame(sdk::Rect{0, 0, 390, 844});
        screen->view()->layoutIfNeeded();
        ASSERT_TRUE(screen->articleImage && screen->articleTextView);
        EXPECT_EQ(screen->articleImage->isHidden(), c.hidden);
        // The text view's frame is relative to its own parent, so its bounds are converted to the
        // screen's root view before being compared with the safe area and the picture.
        const auto text = screen->articleTextView->convert(screen->articleTextView->bounds(), screen->view());
        const double top = screen->view()->safeAreaInsets().top;
        if (c.hidden) {
            // Right under the top edge, with no empty frame of a picture above it.
            EXPECT_LT(text.y() - top, 40);
        } else {
            const auto image = screen->articleImage->convert(screen->articleImage->bounds(), screen->view());
            EXPECT_GT(image.height(), 0);
            EXPECT_GE(text.y(), image.maxY());
        }
        EXPECT_GT(text.height(), 0);
        // The paragraphs as one attributed text: 6 points between lines, 14-point grey system text.
        const auto shown = screen->articleTextView->attributedText();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->string(), "A\n\nB");
        // The checks on font, colour and spacing sit in a loop over the runs, which would pass
        // without testing anything if there were none.
        ASSERT_FALSE(shown->runs().empty());
        for (const auto& run : shown->runs()) {
            EXPECT_EQ(run.attributes.lineSpacing, std::optional<double>(6));
            ASSERT_TRUE(run.attributes.font);
            EXPECT_DOUBLE_EQ(run.attributes.font->pointSize, 14);
            EXPECT_EQ(run.attributes.foregroundColor, std::optional<sdk::Color>(sdk::Color::hex("#777777")));
        }
    }
}

// The opposite extreme to the short article: the text must take the height left under the picture
// and scroll inside it, not grow past the screen.
TEST(ZVHelpDetailViewController, ALongArticleFillsTheScreenUnderItsPictureAndScrollsToItsEnd) {
    ZVHelpArticle article;
    article.title = "¿Cómo pago mi factura?";
    // Forty paragraphs with blank lines between them are far more than fits under the picture in a
    // window 844 points high.
    for (int i = 0; i < 40; ++i) article.text.push_back("Paso " + std::to_string(i) + ": entra en la sección de pagos y elige tu factura.");
    article.imageURL = "https://img.example/pagos.png";
    auto screen = std::make_shared<ZVHelpDetailViewController>();
    screen->baseViewModel = std::make_shared<ZVHelpDetailViewModel>(article);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    const auto safe = screen->view()->safeAreaInsets();
    const auto stack = screen->stackViewArticle->frame();
    const auto vf = screen->view()->frame();
    // The margin is 16 points on the left, right and top, so at 390 points the stack is 358 wide.
    // Its height takes off the top margin once, which puts its lower edge exactly on the bottom
    // safe area line.
    EXPECT_EQ(stack, (sdk::Rect{16, safe.top + 16, vf.width() - 32, vf.height() - safe.bottom - safe.top - 16}));
    const auto image = screen->articleImage->frame();
    const auto text = screen->articleTextView->frame();
    EXPECT_EQ(image.height(), 160);
    // Both frames are in the stack's coordinates: the picture is 160 high, the text starts 12
    // below it, and its end meets the stack's own height, leaving no gap.
    EXPECT_EQ(text.y(), image.maxY() + 12);
    EXPECT_EQ(text.maxY(), stack.height());
    // More text than fits: a finger drags it to its end.
    auto view = screen->articleTextView;
    // The furthest offset that still fills the view: content height less visible height. Were it
    // zero or less, the drag would prove nothing, hence the assert.
    const double end = view->contentSize().height - view->bounds().height();
    ASSERT_GT(end, 0);
    view->simulateDrag(sdk::Point{0, end});
    EXPECT_EQ(view->contentOffset().y, end);
}

// Runs the actions directly on the screen, first those that must end in the error, then a valid
// number up to the opened address.
TEST(ZVContactViewController, ActionsOpenWhatTheyNameAndShowTheErrorOtherwise) {
    auto& opener = sdk::URLOpener::shared();
    // The opener is shared by the whole process, so its records are cleared here and again at the
    // end. The count of one opened address below depends on it.
    opener.clearRecords();
    // Registers the telephone scheme with the opener, so that the call at the end of the test has
    // something to open it.
    opener.installScheme("tel");
    auto host = std::make_shared<sdk::ViewController>();
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    auto screen = std::make_shared<ZVContactViewController>();
    screen->baseViewModel = std::make_shared<ZVContactViewModel>(std::make_shared<FakeDocuments>());
    host->present(screen, false);
    screen->loadViewIfNeeded();
    struct Case {
        const char* name;
        ZVContactItems item;
        bool error;
    } cases[] = {
        {"no action", {std::nullopt, std::nullopt, std::nullopt, "t"}, true},
        {"lower-case url", {std::nullopt, "url", "https://a.example", "t"}, true},
        {"url without address", {std::nullopt, "URL", std::nullopt, "t"}, true},
        {"not a web address", {std::nullopt, "URL", "tel://123", "t"}, true},
        {"phone with blanks", {"11 4000", "Phone", std::nullopt, "t"}, true},
        {"empty phone", {"", "Phone", std::nullopt, "t"}, true},
        {"unknown", {std::nullopt, "Mail", std::nullopt, "t"}, true},
    };
    // Actions are matched with their case, so "url" is unknown while "URL" is not. A web action
    // also needs an address, and a tel: address does not count as one; a telephone action needs a
    // number without blanks that is not empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error view can stay up from the previous case. Blanking its label first means the
        // text checked below was written by this action.
        if (screen->errorView()) screen->errorView()->errorLabel->setText("");
        screen->performAction(c.item);
        ASSERT_TRUE(screen->errorView());
        EXPECT_EQ(screen->errorView()->errorLabel->text(), profileText("error_load_generic"));
        EXPECT_EQ(screen->errorView()->tryAgainButton->title(), std::optional<std::string>("Volver"));
    }
    // A leading plus sign is accepted, but brackets, blanks and hyphens are not.
    EXPECT_TRUE(ZVContactViewController::isWholeNumber("+5491140001234"));
    EXPECT_TRUE(ZVContactViewController::isWholeNumber("1140001234"));
    EXPECT_FALSE(ZVContactViewController::isWholeNumber("(11) 4000-1234"));
    // Twenty nines exceed the range of a 64-bit integer (about 1.8 × 10^19 even unsigned), so
    // digits alone are not sufficient: the value has to fit as well.
    EXPECT_FALSE(ZVContactViewController::isWholeNumber("99999999999999999999"));
    // Tried before the valid number, while no sheet has been presented, so a null here shows that
    // the blank stopped the action.
    screen->performAction({"+54 9", "Phone", std::nullopt, "t"});
    EXPECT_EQ(std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController()), nullptr);
    screen->performAction({"+5491140001234", "Phone", std::nullopt, "t"});
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    // The count is asserted before the first action is used. That action is titled with the number
    // exactly as given, plus sign included.
    ASSERT_EQ(sheet->actions().size(), 2u);
    EXPECT_EQ(sheet->actions()[0]->title(), "+5491140001234");
    sheet->actions()[0]->run();
    ASSERT_EQ(opener.openedURLs().size(), 1u);
    // The plus sign shown on the sheet is dropped from the address that is opened; the digits stay
    // as they were.
    EXPECT_EQ(opener.openedURLs()[0].url, "tel://5491140001234");
    opener.clearRecords();
}

// The help centre's articles stand in a table under their sections' headers, the table fills the
// screen under the bar and scrolls, so the last of many rows can be reached and opened.
TEST(ZVHelpViewController, ArticlesStandInAScrollingTableUnderTheirSectionHeaders) {
    registerHelpScenes();
    auto documents = std::make_shared<FakeDocuments>();
    Json results = Json::array();
    // Ten rows in one section and four in the other, so that the list is longer than the screen
    // and its last row belongs to the second section.
    for (int i = 0; i < 10; ++i) results.push_back(article(("P" + std::to_string(i)).c_str(), "Pagos"));
    for (int i = 0; i < 4; ++i) results.push_back(article(("G" + std::to_string(i)).c_str(), "General"));
    documents->reply = Json{{"results", results}};
    auto screen = std::make_shared<ZVHelpViewController>();
    screen->baseViewModel = std::make_shared<ZVHelpViewModel>("Ayuda", documents);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    // The condition tests the table pointer first, as the table may not exist yet while the load
    // is still passing through the main queue.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->tableView && screen->tableView->numberOfSections() == 2; }));
    window->layoutIfNeeded();
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    auto table = screen->tableView;
    const auto root = screen->view()->bounds();
    EXPECT_EQ(table->accessibilityIdentifier, "help.table");
    EXPECT_DOUBLE_EQ(table->frame().minX(), 0);
    EXPECT_DOUBLE_EQ(table->frame().width(), root.width());
    // The table starts at the safe area's top, under the bar, but runs to the very bottom of the
    // root view instead of stopping at the lower safe area.
    EXPECT_DOUBLE_EQ(table->frame().minY(), screen->view()->safeAreaInsets().top);
    EXPECT_DOUBLE_EQ(table->frame().maxY(), root.height());
    EXPECT_EQ(table->backgroundColor(), std::optional<sdk::Color>(sdk::Color::hex("#F8F8F8")));
    // The headers name the sections in the order they first occur.
    auto header = std::dynamic_pointer_cast<sdk::TableViewHeaderFooterView>(table->headerView(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->textLabel()->text(), "Pagos");
    EXPECT_DOUBLE_EQ(header->frame().height(), 44);
    EXPECT_EQ(header->textLabel()->textColor, sdk::Color::hex("#777777"));
    EXPECT_DOUBLE_EQ(header->textLabel()->frame().minX(), 16);
    auto first = std::dynamic_pointer_cast<ZVHelpCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sdk::TableViewCell::reuseIdentifier(), "ZVHelpCell");
    EXPECT_EQ(first->titleLabel->text(), "P0");
    EXPECT_DOUBLE_EQ(first->frame().height(), 50);
    EXPECT_GE(first->frame().minY(), header->frame().maxY());
    EXPECT_DOUBLE_EQ(first->titleLabel->convert(first->titleLabel->bounds(), first).minX(), 16);
    // Fourteen rows and two headers are more than a screen: the last row is below it until the
    // list is scrolled, and then it opens its article.
    EXPECT_GT(table->contentSize().height, table->bounds().height());
    // Section 1, row 3 is the last of the four general articles, G3. Scrolling is not animated, so
    // the offset can be read right after the layout.
    table->scrollToRow({1, 3}, sdk::TableView::ScrollPosition::bottom, false);
    window->layoutIfNeeded();
    auto last = std::dynamic_pointer_cast<ZVHelpCell>(table->cellForRow({1, 3}));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->titleLabel->text(), "G3");
    // The cell's bounds are converted to the table's coordinates, which move with the content. The
    // row is visible when it lies between the offset and the offset plus the table's height; half
    // a point allows for rounding.
    const auto shown = last->convert(last->bounds(), table);
    EXPECT_GE(shown.minY(), table->contentOffset().y);
    EXPECT_LE(shown.maxY(), table->contentOffset().y + table->bounds().height() + 0.5);
    ASSERT_TRUE(table->userSelectRow({1, 3}));
    // The second controller on the stack is the article's own screen, and its title shows that the
    // right row was opened and not just any.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return navigation->viewControllers().size() == 2; }));
    EXPECT_EQ(navigation->topViewController()->title(), "G3");
    EXPECT_FALSE(table->indexPathForSelectedRow());  // deselected
}

// The help centre takes the chosen entry's title: its view model's when it has one, else the one
// the menu gave the screen; the registered scene keeps the help centre's name without either.
TEST(ZVHelpViewController, TheTitleIsTheChosenEntrys) {
    registerHelpScenes();
    auto fromMenu = sdk::Storyboard("Menu").instantiateViewController<ZVHelpViewController>("faqs");
    ASSERT_TRUE(fromMenu);
    auto model = fromMenu->helpViewModel();
    ASSERT_TRUE(model);
    model->onArticlesDidLoad = nullptr;
    // The title is set before the view loads, as a menu would do it. Loading must keep it and also
    // pass it on to the model, which had none of its own.
    fromMenu->setTitle("Preguntas frecuentes");
    fromMenu->loadViewIfNeeded();
    EXPECT_EQ(fromMenu->title(), "Preguntas frecuentes");
    EXPECT_EQ(model->menuTitle, "Preguntas frecuentes");
    auto plain = sdk::Storyboard("Menu").instantiateViewController<ZVHelpViewController>("helpCenter");
    ASSERT_TRUE(plain);
    // Read without loading the view: the title has to come from the registered scene itself.
    EXPECT_EQ(plain->title(), profileText("more.help"));
    sdk::test::drainMainQueue();
}

// The contact channels stand in a table: a header and a footnote per section, a row per channel,
// and a tap on a row runs its action.
TEST(ZVContactViewController, ChannelsStandInATableWithTheirSectionsHeadersAndFootnotes) {
    auto documents = std::make_shared<FakeDocuments>();
    Json rows = Json::array();
    // Twelve channels at 50 points take 600 points before headers and footnotes, which pushes the
    // second section off the screen.
    for (int i = 0; i < 12; ++i) rows.push_back(Json{{"action", "URL"}, {"url", "https://ayuda.example/" + std::to_string(i)},
                                                     {"title", "Canal " + std::to_string(i)}});
    documents->reply = Json{{"results", Json::array({Json{{"data", {{"body", Json::array({
                                                                          Json{{"primary", {{"title", "Escríbenos"}, {"footnote", "De lunes a viernes"}}},
                                                                               {"items", rows}},
                                                                          Json{{"primary", {{"title", "Llámanos"}}},
                                                                               {"items", Json::array({Json{{"action", "Phone"}, {"phone", "08001234"}, {"title", "Línea gratuita"}}})}}})}}}}})}};
    auto screen = std::make_shared<ZVContactViewController>();
    screen->baseViewModel = std::make_shared<ZVContactViewModel>(documents);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->tableView && screen->tableView->numberOfSections() == 2; }));
    window->layoutIfNeeded();
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    auto table = screen->tableView;
    EXPECT_EQ(table->accessibilityIdentifier, "contact.table");
    EXPECT_DOUBLE_EQ(table->frame().width(), screen->view()->bounds().width());
    EXPECT_DOUBLE_EQ(table->frame().minY(), screen->view()->safeAreaInsets().top);
    EXPECT_DOUBLE_EQ(table->frame().maxY(), screen->view()->bounds().height());
    EXPECT_EQ(table->numberOfRows(0), 12);
    EXPECT_EQ(table->numberOfRows(1), 1);
    auto header = std::dynamic_pointer_cast<sdk::TableViewHeaderFooterView>(table->headerView(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->textLabel()->text(), "Escríbenos");
    auto first = std::dynamic_pointer_cast<ZVContactCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sdk::TableViewCell::reuseIdentifier(), "ZVContactCell");
    EXPECT_EQ(first->titleLabel->text(), "Canal 0");
    EXPECT_DOUBLE_EQ(first->frame().height(), 50);
    // The second section is below the screen until the list is scrolled to it.
    EXPECT_GT(table->contentSize().height, table->bounds().height());
    // Brings the second section's single row to the bottom edge. The first section's footnote lies
    // just above that section, so it can be examined after the same scroll.
    table->scrollToRow({1, 0}, sdk::TableView::ScrollPosition::bottom, false);
    window->layoutIfNeeded();
    auto footer = std::dynamic_pointer_cast<sdk::TableViewHeaderFooterView>(table->footerView(0));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->textLabel()->text(), "De lunes a viernes");
    EXPECT_DOUBLE_EQ(footer->frame().height(), 40);
    // The footnote begins exactly where the last of the twelve rows, index 11, ends; the next
    // section's row must then start no higher than the footnote's end.
    EXPECT_DOUBLE_EQ(footer->frame().minY(), table->rectForRow({0, 11}).maxY());
    auto phone = std::dynamic_pointer_cast<ZVContactCell>(table->cellForRow({1, 0}));
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->titleLabel->text(), "Línea gratuita");
    EXPECT_GE(phone->frame().minY(), footer->frame().maxY());
    ASSERT_TRUE(table->userSelectRow({1, 0}));
    // The sheet is looked up without running the main queue, so the tap has to present it
    // directly.
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->actions()[0]->title(), "08001234");
    EXPECT_EQ(table->indexPathForSelectedRow(), std::optional<sdk::IndexPath>(sdk::IndexPath{1, 0}));  // stays selected
}

// The "Bug" and "Idea" rows open the service's report form of their kind, with the attachments
// allowed for a report from this screen, and its send posts that kind to the service.
TEST(ZVContactViewController, BugAndIdeaRowsOpenTheirKindOfReportFormWhichSendsThatKind) {
    // The reporter, the locale and the environment variable are shared by the whole process. The
    // test sets all three before the screen exists and puts them back at the end, so later tests
    // do not inherit them.
    auto& reporter = sdk::analytics::BugReporter::shared();
    reporter.resetForTesting();
    reporter.start("token", sdk::analytics::BugReporter::invocationEventFloatingButton);
    sdk::analytics::BugReportFormViewController::install();
    sdk::Locale::setCurrent(sdk::Locale("es_AR"));
    // A server inside the test takes the reports, so what is checked is the body that was really
    // posted. It answers 201, on which the form is expected to count the report as sent.
    sdk::test::LocalServer service;
    service.route("POST", "/bug-reporter/reports", sdk::test::CannedResponse::json(R"({"id":"report-1"})", 201));
    ::setenv("ZV_INFO_BUG_REPORTER_URL", service.url("/bug-reporter/reports").c_str(), 1);
    auto documents = std::make_shared<FakeDocuments>();
    documents->reply = Json{{"results", Json::array({Json{{"data", {{"body", Json::array({Json{
        {"primary", {{"title", "Mejoras de la aplicación"}}},
        {"items", Json::array({Json{{"action", "Bug"}, {"title", "Reportar un problema"}},
                               Json{{"action", "Idea"}, {"title", "Enviar una idea"}}})}}})}}}}})}};
    auto screen = std::make_shared<ZVContactViewController>();
    screen->baseViewModel = std::make_shared<ZVContactViewModel>(documents);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->tableView && screen->tableView->numberOfRows(0) == 2; }));
    window->layoutIfNeeded();
    // Ties a row to the form it must open: the title shown on the form, and the kind and mode
    // expected in the posted report.
    struct Case { int row; const char* title; const char* kind; int mode; };
    const Case cases[] = {{0, "Reportar un problema", "bug", 3}, {1, "Enviar una idea", "feedback", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Set again for each case, as opening the form changes it. In binary terms 86 is 64 + 16 +
        // 4 + 2 and the expected 84 is 64 + 16 + 4: the bit worth 2 is removed and the rest kept.
        // Without the reset the second case would start from 84 and prove nothing.
        reporter.setEnabledAttachmentTypes(86);
        ASSERT_TRUE(screen->tableView->userSelectRow({0, c.row}));
        EXPECT_EQ(reporter.settings().enabledAttachmentTypes, 84);
        // The form is presented by the navigation controller, not by the contact screen, and not
        // necessarily during the tap, so the test waits for it there.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return navigation->presentedViewController() != nullptr; }));
        auto form = std::dynamic_pointer_cast<sdk::analytics::BugReportFormViewController>(navigation->presentedViewController());
        ASSERT_TRUE(form);
        form->loadViewIfNeeded();
        window->layoutIfNeeded();
        EXPECT_EQ(form->titleLabel->text(), c.title);
        EXPECT_DOUBLE_EQ(form->view()->frame().width(), 390);
        EXPECT_DOUBLE_EQ(form->commentView->frame().width(), 350);
        // The comment field is given the focus before text is inserted, as it would be when a
        // person types into it.
        form->commentView->becomeFirstResponder();
        form->commentView->insertText(std::string("Comentario de ") + c.kind);
        ASSERT_TRUE(form->sendButton->tap());
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return form->wasSent(); }));
        // The latest request belongs to this case, because the wait above ended only once the form
        // reported that it was sent.
        const auto body = Json::parse(service.requests().back().body);
        EXPECT_EQ(body["kind"], c.kind);
        EXPECT_EQ(body["mode"], c.mode);
        EXPECT_EQ(body["comment"], std::string("Comentario de ") + c.kind);
        EXPECT_EQ(body["attachmentTypes"], 84);
        ASSERT_TRUE(form->cancelButton->tap());
        // Waiting for the form to go matters for the next case: its own wait asks only whether
        // something is presented, and the old form would satisfy it.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return navigation->presentedViewController() == nullptr; }));
    }
    // One report per case: a form that posted twice, or a cancel that posted as well, would raise
    // the count above two.
    EXPECT_EQ(service.requestCount(), 2u);
    ::unsetenv("ZV_INFO_BUG_REPORTER_URL");
    sdk::Locale::setCurrent(std::nullopt);
    reporter.resetForTesting();
}

TEST(ZVContactViewController, ItsScenesCarryTheContactTitleOfTheMenu) {
    registerHelpScenes();
    // The contact screen is registered under two storyboards with different identifiers, and both
    // scenes have to give it the same title.
    for (const auto& [storyboard, identifier] : {std::pair{"Contact", "ZVContactViewController"}, std::pair{"Menu", "contactUs"}}) {
        SCOPED_TRACE(identifier);
        auto screen = sdk::Storyboard(storyboard).instantiateViewController<ZVContactViewController>(identifier);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->title(), profileText("more.contact"));
        // The comparison above would also hold if the lookup returned the key itself on both
        // sides, so the key is ruled out separately.
        EXPECT_NE(screen->title(), "more.contact") << "the key has a text";
        EXPECT_FALSE(screen->title().empty());
    }
}

}  // namespace Zadovov::profile::zv_help_test
