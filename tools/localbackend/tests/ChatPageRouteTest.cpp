// ChatPageRouteTest.cpp — the chat's conversation page over real HTTP: the greeting to the
// consultant the address names, in her country's language, the message form with its topics,
// the answers to a message and to a quick question, and the addresses it cannot answer.
#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "StartedBackend.h"

namespace chat_page_route_test {
namespace {

// Each test constructs its own backend over two persona fixtures, takes an HTTP client from it and
// checks the status and HTML that /chat/zodod returns. The personas differ in country and
// language, so the expected words show whether the address or the persona decided the language.
// GET draws the form, POST sends that form's fields back, and the substring helper looks for exact
// fragments of the page in both.
struct Backend : LocalBackendTest::StartedBackend {
    Backend()
        : StartedBackend("chat-fixtures", [](const std::filesystem::path& root) {
              // The folders come first because an ofstream does not create missing directories: it
              // would fail to open, and the persona would be missing without an error here.
              std::filesystem::create_directories(root / "personas" / "1001");
              std::filesystem::create_directories(root / "personas" / "5005");
              // The stream is a temporary, so the file is flushed and closed at the end of this
              // statement. The angle brackets in the name are there for the markup check.
              std::ofstream(root / "personas" / "1001" / "persona.json")
                  << R"({"code":"1001","name":"Ana <Pérez>","country":"AR","language":"es-AR"})";
              std::ofstream(root / "personas" / "5005" / "persona.json")
                  << R"({"code":"5005","name":"Siti Rahman","country":"MY","language":"en-MY"})";
          }) {}
};

// The match is byte for byte, so case, spacing and attribute order in the expected fragments all
// count.
bool has(const std::string& body, const std::string& text) { return body.find(text) != std::string::npos; }

TEST(ChatPageRoute, TheConversationGreetsTheConsultantInHerCountrysLanguageWithTheMessageForm) {
    Backend backend;
    auto client = backend.client();
    struct Case {
        const char* query;
        const char* greeting;
        const char* send;
        const char* topic;
    };
    // The third row separates the two sources of language: persona 1001 is es-AR, yet country=br
    // must give "Olá, Ana!", so the country in the address wins over the persona's language.
    const Case cases[] = {
        {"?userID=1001&country=ar", "¡Hola, Ana!", ">Enviar</button>", ">Facturas y pagos</option>"},
        {"?userID=5005&country=my", "Hello, Siti!", ">Send</button>", ">Bills and payments</option>"},
        {"?userID=1001&country=br", "Olá, Ana!", ">Enviar</button>", ">Boletos e pagamentos</option>"},
        // Without a country, the consultant's own language.
        {"?userID=5005", "Hello, Siti!", ">Send</button>", ">Bills and payments</option>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        auto page = client.Get(std::string("/chat/zodod") + c.query);
        // A request that got no response yields an empty result, so the test must stop here before
        // the result is dereferenced.
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_TRUE(has(page->get_header_value("Content-Type"), "text/html"));
        EXPECT_TRUE(has(page->body, c.greeting));
        EXPECT_TRUE(has(page->body, c.send));
        EXPECT_TRUE(has(page->body, c.topic));
        EXPECT_TRUE(has(page->body, "<form id=\"chat\" method=\"post\" action=\"/chat/zodod\">"));
        // The answer block belongs to a POST; a page that was only opened must not have one.
        EXPECT_FALSE(has(page->body, "id=\"answer\""));
        EXPECT_TRUE(has(page->body, "<textarea class=\"field\" id=\"message\" name=\"message\""));
        EXPECT_TRUE(has(page->body, "<select class=\"field\" id=\"topic\" name=\"topic\">"));
        EXPECT_TRUE(has(page->body, "name=\"quick\" value=\"bill-due\""));
    }
    // The name is written as text, never as the page's markup.
    auto argentina = client.Get("/chat/zodod?userID=1001&country=ar");
    ASSERT_TRUE(argentina);
    EXPECT_FALSE(has(argentina->body, "<Pérez>"));
    // The form's action has no query string, so these hidden fields are what carry the consultant
    // and country into the POST.
    EXPECT_TRUE(has(argentina->body, "<input type=\"hidden\" name=\"userID\" value=\"1001\">"));
    EXPECT_TRUE(has(argentina->body, "<input type=\"hidden\" name=\"country\" value=\"ar\">"));
}

TEST(ChatPageRoute, AMessageIsAnsweredOnItsTopicAndAQuickQuestionByItself) {
    Backend backend;
    auto client = backend.client();
    auto message = client.Post("/chat/zodod", httplib::Params{{"userID", "1001"},
                                                              {"country", "ar"},
                                                              {"topic", "bills"},
                                                              {"message", "¿Puedo pagar <en dos veces>?"}});
    ASSERT_TRUE(message);
    EXPECT_EQ(message->status, 200);
    // The message is echoed with its angle brackets as entities: "<en dos veces>" comes back as
    // "&lt;en dos veces&gt;".
    EXPECT_TRUE(has(message->body, "¿Puedo pagar &lt;en dos veces&gt;?"));
    EXPECT_TRUE(has(message->body, "Recibimos tu consulta sobre Facturas y pagos."));
    EXPECT_TRUE(has(message->body, "<title>Chat Zodod · Zoe te respondió</title>"));
    // The list keeps the topic she chose.
    EXPECT_TRUE(has(message->body, "<option value=\"bills\" selected>"));

    // The message is empty here, yet the answer is 200, because a quick question stands in for
    // typed text. Without one, an empty message gets 400.
    auto quick = client.Post("/chat/zodod", httplib::Params{{"userID", "5005"}, {"country", "my"}, {"topic", "orders"},
                                                            {"message", ""}, {"quick", "order-status"}});
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->status, 200);
    EXPECT_TRUE(has(quick->body, "Where is my order?"));
    EXPECT_TRUE(has(quick->body, "id=\"answer\""));
    EXPECT_TRUE(has(quick->body, "Your last order is on its way"));
    EXPECT_TRUE(has(quick->body, "<title>Zodod Chat · Zoe answered</title>"));

    // An unknown topic is answered as another one.
    auto other = client.Post("/chat/zodod", httplib::Params{{"userID", "1001"}, {"country", "ar"}, {"topic", "x"}, {"message", "Hola"}});
    ASSERT_TRUE(other);
    // The topic "x" still gets a normal answer, under the label "Otro tema".
    EXPECT_TRUE(has(other->body, "Recibimos tu consulta sobre Otro tema."));
}

TEST(ChatPageRoute, AnEmptyMessageOrAnUnknownConsultantIsAnsweredWithoutAConversation) {
    Backend backend;
    auto client = backend.client();
    // The second text holds only spaces, a newline and a tab, so a check for zero length alone
    // would let it through.
    for (const char* text : {"", "  \n\t"}) {
        SCOPED_TRACE(text);
        auto empty = client.Post("/chat/zodod", httplib::Params{{"userID", "1001"}, {"country", "ar"}, {"topic", "orders"}, {"message", text}});
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->status, 400);
        EXPECT_TRUE(has(empty->body, "Escribe tu mensaje antes de enviarlo."));
        EXPECT_FALSE(has(empty->body, "id=\"answer\""));
    }
    struct Case {
        const char* query;
        int status;
    };
    // A missing userID gives 400, while one that matches no persona gives 404. The last userID
    // decodes to "../../personas/1001", which is a path and not a code, so it gets 404 even though
    // persona 1001 exists.
    for (const auto& c : {Case{"", 400}, Case{"?country=ar", 400}, Case{"?userID=4242&country=ar", 404},
                          Case{"?userID=..%2F..%2Fpersonas%2F1001&country=ar", 404}}) {
        SCOPED_TRACE(c.query);
        auto page = client.Get(std::string("/chat/zodod") + c.query);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, c.status);
        EXPECT_TRUE(has(page->body, "id=\"unknown\""));
        // With no known consultant there is nobody to write to, so the page must not offer a form.
        EXPECT_FALSE(has(page->body, "<form"));
    }
    // The message is valid here, so the 404 can only come from the unknown consultant.
    auto post = client.Post("/chat/zodod", httplib::Params{{"userID", "9999"}, {"message", "Hola"}});
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 404);
}

}  // namespace
}  // namespace chat_page_route_test
