// ZVHelpTest.cpp — help articles from their documents, the help centre's sections and role,
// its failure and retry, the article text, and the contact channels with their actions.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/system/URLOpener.h>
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

class FakeDocuments final : public ZVContentDocumentsProtocol {
public:
    std::optional<std::string> ref = std::string("R1");
    std::optional<Json> reply;
    std::vector<Json> searched;
    void fetchMasterRef(std::function<void(std::optional<std::string>, bool)> completion) override {
        auto r = ref;
        sdk::DispatchQueue::main().async([completion, r] { completion(r, false); });
    }
    void search(std::string_view templateText, const std::string& masterRef,
                std::function<void(std::optional<Json>)> completion) override {
        searchWithParameters(templateText, Json{{"masterRef", masterRef}}, std::move(completion));
    }
    void searchWithParameters(std::string_view templateText, const Json& parameters,
                              std::function<void(std::optional<Json>)> completion) override {
        Json sent = parameters;
        sent["template"] = std::string(templateText);
        searched.push_back(sent);
        auto r = reply;
        sdk::DispatchQueue::main().async([completion, r] { completion(r); });
    }
};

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
    for (const auto& c : test::kPagedShadowCases) {
        SCOPED_TRACE(c.name);
        auto help = std::make_shared<ZVHelpViewController>();
        help->baseViewModel = std::make_shared<ZVHelpViewModel>("Ayuda", std::make_shared<FakeDocuments>());
        EXPECT_EQ(test::barShadowOnAppear(help, c.pages, !c.shadow), c.shadow) << "help centre";
        auto contact = std::make_shared<ZVContactViewController>();
        contact->baseViewModel = std::make_shared<ZVContactViewModel>(std::make_shared<FakeDocuments>());
        EXPECT_EQ(test::barShadowOnAppear(contact, c.pages, !c.shadow), c.shadow) << "contact us";
        sdk::test::drainMainQueue();
    }
}

}  // namespace

TEST(ZVHelpArticleBuilder, BuildsOneArticleAResultWithItsCategory) {
    EXPECT_TRUE(ZVHelpArticleBuilder::build(std::nullopt).empty());
    EXPECT_TRUE(ZVHelpArticleBuilder::build(Json{{"results", Json::array()}}).empty());
    auto articles = ZVHelpArticleBuilder::build(Json{{"results", Json::array({article("T", "Pagos"), Json::object(),
                                                                             article("U", "pagos"), article("V", std::nullopt)})}});
    ASSERT_EQ(articles.size(), 4u);
    EXPECT_EQ(articles[0].title, "T");
    EXPECT_EQ(articles[0].text, (std::vector<std::string>{"A", "", "C"}));
    EXPECT_EQ(articles[0].imageURL, "https://img.example/a.png");
    EXPECT_EQ(articles[0].category, ZVHelpArticleCategory::payments);
    EXPECT_EQ(articles[1], (ZVHelpArticle{std::nullopt, {}, "", ZVHelpArticleCategory::general}));
    EXPECT_EQ(articles[2].category, ZVHelpArticleCategory::general);
    EXPECT_EQ(articles[3].category, ZVHelpArticleCategory::general);
    EXPECT_EQ(ZVHelpDetailViewController::articleText(articles[0]), "A\n\n\n\nC");
}

// The local back end's help articles each name a category of the help centre, so that each
// lands in its own section (the password's under "Login") and none falls into "General" unasked.
TEST(ZVHelpArticleBuilder, TheLocalHelpArticlesEachNameASectionOfTheHelpCentre) {
    std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/rest/content/help_article.json"));
    ASSERT_TRUE(in.good());
    const auto reply = Json::parse(in);
    const auto articles = ZVHelpArticleBuilder::build(reply);
    ASSERT_EQ(articles.size(), reply.at("results").size());
    std::set<ZVHelpArticleCategory> sections;
    for (std::size_t i = 0; i < articles.size(); ++i) {
        const auto raw = reply.at("results").at(i).at("data").at("category").get<std::string>();
        SCOPED_TRACE(raw);
        const auto named = helpArticleCategory::fromRawValue(raw);
        ASSERT_TRUE(named.has_value());
        EXPECT_EQ(articles[i].category, *named);
        sections.insert(*named);
    }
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
        SCOPED_TRACE(c.stored.value_or("none"));
        EXPECT_EQ(helpRoleTitle(c.stored), c.title);
    }
}

TEST(ZVHelpViewModel, GroupsArticlesBySectionInTheOrderTheyFirstOccur) {
    auto documents = std::make_shared<FakeDocuments>();
    documents->reply = Json{{"results", Json::array({article("P1", "Pagos"), article("G1", "General"), article("P2", "Pagos")})}};
    auto model = std::make_shared<ZVHelpViewModel>("Ayuda", documents);
    model->storedProfile = [] { return std::optional<std::string>("lider"); };
    model->countryCode = [] { return std::string("CL"); };
    int loaded = 0;
    model->onArticlesDidLoad = [&] { ++loaded; };
    std::optional<ZVHelpArticle> pressed;
    model->onArticleDidPressed = [&](const ZVHelpArticle& a) { pressed = a; };
    model->loadArticles();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return loaded == 1; }));
    ASSERT_EQ(model->items.size(), 2u);
    EXPECT_EQ(model->items[0]->sectionTitle(), "Pagos");
    EXPECT_EQ(model->items[0]->rowCount(), 2u);
    EXPECT_EQ(model->items[1]->sectionTitle(), "General");
    ASSERT_EQ(documents->searched.size(), 1u);
    EXPECT_EQ(documents->searched[0]["role"], "Líderes");
    EXPECT_EQ(documents->searched[0]["masterRef"], "R1");
    EXPECT_EQ(documents->searched[0]["template"], ZVEndpoint::helpArticlesSearch());
    model->selectArticle(0, 1);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->title, "P2");
}

TEST(ZVHelpViewController, AFailedLoadShowsTheErrorAndItsRetryLoadsOnce) {
    auto documents = std::make_shared<FakeDocuments>();
    documents->ref = std::nullopt;  // a master without a usable ref
    auto screen = std::make_shared<ZVHelpViewController>();
    auto model = std::make_shared<ZVHelpViewModel>("Ayuda", documents);
    screen->baseViewModel = model;
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->title(), "Ayuda");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->errorView() != nullptr; }));
    EXPECT_TRUE(documents->searched.empty());
    documents->ref = "R2";
    documents->reply = Json{{"results", Json::array({article("P1", "Pagos")})}};
    screen->errorView()->onTryAgainDidPressed();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return model->items.size() == 1; }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(model->items[0]->rowCount(), 1u);
    EXPECT_EQ(documents->searched.size(), 1u);
}

TEST(ZVContactUsBuilder, ReadsTheFirstResultsSlices) {
    Json reply = {{"results", Json::array({Json{{"data", {{"body", Json::array({
                                              Json{{"primary", {{"title", "A"}, {"footnote", "F"}}},
                                                   {"items", Json::array({Json{{"action", "Phone"}, {"phone", "123"}, {"title", "Call"}}})}},
                                              Json{{"primary", {{"title", "B"}}}}})}}}},
                                          Json{{"data", {{"body", Json::array({Json{{"primary", {{"title", "X"}}}}})}}}}})}};
    auto sections = ZVContactUsBuilder::build(reply);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].title, "A");
    EXPECT_EQ(sections[0].footnote, "F");
    EXPECT_EQ(sections[0].items, (std::vector<ZVContactItems>{{"123", "Phone", std::nullopt, "Call"}}));
    EXPECT_TRUE(sections[1].items.empty());
    EXPECT_TRUE(ZVContactUsBuilder::build(Json{{"results", Json::array()}}).empty());
}

TEST(ZVHelpDetailViewController, TheTextTakesThePlaceOfAMissingPicture) {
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
        screen->view()->setFrame(sdk::Rect{0, 0, 390, 844});
        screen->view()->layoutIfNeeded();
        ASSERT_TRUE(screen->articleImage && screen->articleTextView);
        EXPECT_EQ(screen->articleImage->isHidden(), c.hidden);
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
        ASSERT_FALSE(shown->runs().empty());
        for (const auto& run : shown->runs()) {
            EXPECT_EQ(run.attributes.lineSpacing, std::optional<double>(6));
            ASSERT_TRUE(run.attributes.font);
            EXPECT_DOUBLE_EQ(run.attributes.font->pointSize, 14);
            EXPECT_EQ(run.attributes.foregroundColor, std::optional<sdk::Color>(sdk::Color::hex("#777777")));
        }
    }
}

TEST(ZVContactViewController, ActionsOpenWhatTheyNameAndShowTheErrorOtherwise) {
    auto& opener = sdk::URLOpener::shared();
    opener.clearRecords();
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (screen->errorView()) screen->errorView()->errorLabel->setText("");
        screen->performAction(c.item);
        ASSERT_TRUE(screen->errorView());
        EXPECT_EQ(screen->errorView()->errorLabel->text(), profileText("error_load_generic"));
        EXPECT_EQ(screen->errorView()->tryAgainButton->title(), std::optional<std::string>("Volver"));
    }
    EXPECT_TRUE(ZVContactViewController::isWholeNumber("+5491140001234"));
    EXPECT_TRUE(ZVContactViewController::isWholeNumber("1140001234"));
    EXPECT_FALSE(ZVContactViewController::isWholeNumber("(11) 4000-1234"));
    EXPECT_FALSE(ZVContactViewController::isWholeNumber("99999999999999999999"));
    screen->performAction({"+54 9", "Phone", std::nullopt, "t"});
    EXPECT_EQ(std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController()), nullptr);
    screen->performAction({"+5491140001234", "Phone", std::nullopt, "t"});
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->actions().size(), 2u);
    EXPECT_EQ(sheet->actions()[0]->title(), "+5491140001234");
    sheet->actions()[0]->run();
    ASSERT_EQ(opener.openedURLs().size(), 1u);
    EXPECT_EQ(opener.openedURLs()[0].url, "tel://5491140001234");
    opener.clearRecords();
}

TEST(ZVContactViewController, ItsScenesCarryTheContactTitleOfTheMenu) {
    registerHelpScenes();
    for (const auto& [storyboard, identifier] : {std::pair{"Contact", "ZVContactViewController"}, std::pair{"Menu", "contactUs"}}) {
        SCOPED_TRACE(identifier);
        auto screen = sdk::Storyboard(storyboard).instantiateViewController<ZVContactViewController>(identifier);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->title(), profileText("more.contact"));
        EXPECT_NE(screen->title(), "more.contact") << "the key has a text";
        EXPECT_FALSE(screen->title().empty());
    }
}

}  // namespace Zadovov::profile::zv_help_test
