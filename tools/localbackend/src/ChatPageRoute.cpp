// ChatPageRoute.cpp — the chat's conversation page that the menu's "chatZodod" entry opens in the
// in-app browser, with the consultant's code and country in its address:
//   GET  /chat/zodod?userID=<code>&country=<ar|cl|pe|mx|co|ec|my|br>
//        200, the assistant's greeting to that consultant (her name from personas/<code>/) and
//        the message form: a topic list, a message field, the send button and quick questions;
//        in the country's language (Spanish, English in "my", Portuguese in "br"; without a
//        country, the persona's own language, else Spanish). No code: 400; a code no persona
//        has: 404, a page saying the chat cannot tell who she is.
//   POST /chat/zodod (form fields userID, country, topic, message, quick)
//        200, the conversation with what she asked and the assistant's answer, titled so (a quick
//        question answers itself; a message is answered on its topic); an empty message without a quick
//        question: 400, the conversation asking her to write it; the code checked as above.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "LocalBackend.h"
#include "Personas.h"

namespace LocalBackend {
namespace zv_chat_page_route {
namespace {

constexpr std::string_view kChatPath = "/chat/zodod";
constexpr std::string_view kBar = "Chat Zodod";

enum class Language { spanish, english, portuguese };

// The texts of the page in one language.
struct Texts {
    const char* title;
    const char* answeredTitle;  // the title of a page that answers her
    const char* greeting;         // followed by the consultant's first name
    const char* introduction;     // the assistant's first message
    const char* topicLabel;
    std::array<std::pair<const char*, const char*>, 4> topics;  // value, label
    const char* messageLabel;
    const char* messagePlaceholder;
    const char* send;
    const char* quickTitle;
    std::array<std::pair<const char*, const char*>, 3> quick;  // value, question
    std::array<const char*, 3> quickAnswers;
    const char* received;   // the answer to a message, followed by the topic's label
    const char* followUp;   // how the conversation goes on
    const char* emptyMessage;
    const char* you;
    const char* assistant;
    const char* unknownTitle;
    const char* unknownText;
};

constexpr Texts kSpanish{
    "Chat Zodod",
    "Chat Zodod · Zoe te respondió",
    "¡Hola, ",
    "Soy Zoe, tu asistente de Zodod. ¿En qué te puedo ayudar hoy?",
    "Tema",
    {{{"orders", "Pedidos"}, {"bills", "Facturas y pagos"}, {"campaigns", "Campañas"}, {"other", "Otro tema"}}},
    "Tu mensaje",
    "Escribe tu consulta",
    "Enviar",
    "Preguntas frecuentes",
    {{{"order-status", "¿Dónde está mi pedido?"}, {"bill-due", "¿Cuándo vence mi factura?"}, {"cycle", "¿Cuándo cierra el ciclo?"}}},
    {"Tu último pedido está en camino: lo ves en Mis pedidos, con su seguimiento paso a paso.",
     "Tus facturas y sus vencimientos están en Mis facturas; desde ahí puedes pagarlas.",
     "El ciclo cierra el último día de su calendario: lo ves en la Agenda, con la apertura del próximo."},
    "Recibimos tu consulta sobre ",
    "Una asesora te responde en este chat en horario comercial.",
    "Escribe tu mensaje antes de enviarlo.",
    "Tú",
    "Zoe",
    "No pudimos identificarte",
    "Vuelve a abrir el chat desde el menú de la aplicación.",
};

constexpr Texts kEnglish{
    "Zodod Chat",
    "Zodod Chat · Zoe answered",
    "Hello, ",
    "I am Zoe, your Zodod assistant. How can I help you today?",
    "Topic",
    {{{"orders", "Orders"}, {"bills", "Bills and payments"}, {"campaigns", "Campaigns"}, {"other", "Something else"}}},
    "Your message",
    "Type your question",
    "Send",
    "Frequent questions",
    {{{"order-status", "Where is my order?"}, {"bill-due", "When is my bill due?"}, {"cycle", "When does the cycle close?"}}},
    {"Your last order is on its way: see it in My orders, with its tracking step by step.",
     "Your bills and their due dates are in My bills, where you can pay them.",
     "The cycle closes on the last day of its calendar: see it in the Calendar, with the next opening."},
    "We received your question about ",
    "An adviser answers you in this chat during business hours.",
    "Write your message before sending it.",
    "You",
    "Zoe",
    "We could not identify you",
    "Open the chat again from the application's menu.",
};

constexpr Texts kPortuguese{
    "Chat Zodod",
    "Chat Zodod · Zoe respondeu",
    "Olá, ",
    "Sou a Zoe, sua assistente Zodod. Como posso ajudar hoje?",
    "Assunto",
    {{{"orders", "Pedidos"}, {"bills", "Boletos e pagamentos"}, {"campaigns", "Campanhas"}, {"other", "Outro assunto"}}},
    "Sua mensagem",
    "Escreva sua dúvida",
    "Enviar",
    "Perguntas frequentes",
    {{{"order-status", "Onde está meu pedido?"}, {"bill-due", "Quando vence meu boleto?"}, {"cycle", "Quando fecha o ciclo?"}}},
    {"Seu último pedido está a caminho: veja em Meus pedidos, com o rastreio passo a passo.",
     "Seus boletos e vencimentos estão em Meus boletos, onde você pode pagá-los.",
     "O ciclo fecha no último dia do calendário: veja na Agenda, com a abertura do próximo."},
    "Recebemos sua dúvida sobre ",
    "Uma consultora de atendimento responde neste chat em horário comercial.",
    "Escreva sua mensagem antes de enviar.",
    "Você",
    "Zoe",
    "Não conseguimos identificar você",
    "Abra o chat de novo pelo menu do aplicativo.",
};

const Texts& textsOf(Language language) {
    switch (language) {
        case Language::english: return kEnglish;
        case Language::portuguese: return kPortuguese;
        case Language::spanish: break;
    }
    return kSpanish;
}

// The page's language: the country the application named, else the persona's own language.
Language languageOf(const std::string& country, const std::optional<Persona>& persona) {
    if (country == "my") return Language::english;
    if (country == "br") return Language::portuguese;
    if (!country.empty()) return Language::spanish;
    const std::string own = persona ? persona->facts.value("language", std::string()) : std::string();
    if (own.rfind("en", 0) == 0) return Language::english;
    if (own.rfind("pt", 0) == 0) return Language::portuguese;
    return Language::spanish;
}

std::string firstName(const Persona& persona) {
    const std::string name = persona.facts.value("name", persona.code);
    return name.substr(0, name.find(' '));
}

std::string bubble(const Texts& texts, bool fromAssistant, const std::string& text, const char* id = nullptr) {
    const std::string style = fromAssistant
                                  ? "background-color:#f4f4f4;border-radius:12px;padding:10px 14px;margin:0 48px 12px 0"
                                  : "background-color:#fde3d9;border-radius:12px;padding:10px 14px;margin:0 0 12px 48px";
    return "<div class=\"message\" style=\"" + style + "\"" + (id ? " id=\"" + std::string(id) + "\"" : std::string()) +
           "><p class=\"row\" style=\"margin:0 0 4px 0\"><b>" + (fromAssistant ? texts.assistant : texts.you) +
           "</b></p><p style=\"margin:0\">" + htmlEscaped(text) + "</p></div>";
}

std::string topicLabel(const Texts& texts, const std::string& topic) {
    for (const auto& [value, label] : texts.topics)
        if (topic == value) return label;
    return texts.topics.back().second;
}

// The message form, posting back to this page with the consultant's code and country.
std::string messageForm(const Texts& texts, const std::string& code, const std::string& country, const std::string& topic) {
    std::string form = "<form id=\"chat\" method=\"post\" action=\"" + std::string(kChatPath) + "\">" +
                       "<input type=\"hidden\" name=\"userID\" value=\"" + htmlEscaped(code) + "\">" +
                       "<input type=\"hidden\" name=\"country\" value=\"" + htmlEscaped(country) + "\">" +
                       "<label for=\"topic\">" + texts.topicLabel + "</label><select class=\"field\" id=\"topic\" name=\"topic\">";
    for (const auto& [value, label] : texts.topics) {
        form += "<option value=\"" + std::string(value) + "\"" + (topic == value ? " selected" : "") + ">" + label + "</option>";
    }
    form += "</select><label for=\"message\">" + std::string(texts.messageLabel) +
            "</label><textarea class=\"field\" id=\"message\" name=\"message\" rows=\"2\" placeholder=\"" +
            texts.messagePlaceholder + "\"></textarea><button type=\"submit\" class=\"button\" id=\"send\">" + texts.send +
            "</button><h2>" + texts.quickTitle + "</h2>";
    for (const auto& [value, question] : texts.quick) {
        form += "<button type=\"submit\" class=\"card\" style=\"display:block;box-sizing:border-box;width:100%;text-align:left;background-color:#ffffff;"
                "font-size:15px;color:#f26b3a\" name=\"quick\" value=\"" +
                std::string(value) + "\">" + question + "</button>";
    }
    return form + "</form>";
}

std::string conversationPage(const Texts& texts, const Persona& persona, const std::string& country, const std::string& body,
                             const std::string& topic, bool answered = false) {
    const std::string greeting = "<h1 id=\"greeting\">" + std::string(texts.greeting) + htmlEscaped(firstName(persona)) + "!</h1>";
    return simpleWebPage(answered ? texts.answeredTitle : texts.title, greeting + bubble(texts, true, texts.introduction) + body +
                                          messageForm(texts, persona.code, country, topic),
                         std::string(kBar));
}

// The persona the page is for, or the answer already given (400 without a code, 404 for an
// unknown one).
std::optional<Persona> consultantOf(const LocalBackendConfig& config, const std::string& code, const std::string& country,
                                    httplib::Response& res) {
    auto persona = code.empty() ? std::nullopt : loadPersona(config, code);
    if (persona) return persona;
    const auto& texts = textsOf(languageOf(country, std::nullopt));
    res.status = code.empty() ? 400 : 404;
    res.set_content(simpleWebPage(texts.title,
                                  "<h1>" + std::string(texts.unknownTitle) + "</h1><p id=\"unknown\">" + texts.unknownText + "</p>",
                                  std::string(kBar)),
                    "text/html; charset=utf-8");
    return std::nullopt;
}

// A value of the request's form (or query), at most a screenful of text.
std::string field(const httplib::Request& req, const char* name) {
    auto value = req.get_param_value(name);
    if (value.size() > 2000) value.resize(2000);
    return value;
}

const RouteRegistration registration("chat-page", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kChatPath), [config](const httplib::Request& req, httplib::Response& res) {
        const auto country = field(req, "country");
        const auto persona = consultantOf(config, field(req, "userID"), country, res);
        if (!persona) return;
        const auto& texts = textsOf(languageOf(country, persona));
        res.status = 200;
        res.set_content(conversationPage(texts, *persona, country, "", texts.topics.front().first), "text/html; charset=utf-8");
    });
    server.Post(std::string(kChatPath), [config](const httplib::Request& req, httplib::Response& res) {
        const auto country = field(req, "country");
        const auto persona = consultantOf(config, field(req, "userID"), country, res);
        if (!persona) return;
        const auto& texts = textsOf(languageOf(country, persona));
        const auto quick = field(req, "quick");
        for (std::size_t i = 0; i < texts.quick.size(); ++i) {
            if (quick != texts.quick[i].first) continue;
            res.status = 200;
            res.set_content(conversationPage(texts, *persona, country,
                                             bubble(texts, false, texts.quick[i].second) +
                                                 bubble(texts, true, texts.quickAnswers[i], "answer"),
                                             texts.topics.front().first, true),
                            "text/html; charset=utf-8");
            return;
        }
        auto topic = field(req, "topic");
        const auto message = field(req, "message");
        const bool blank = message.find_first_not_of(" \t\r\n") == std::string::npos;
        if (blank) {
            res.status = 400;
            res.set_content(conversationPage(texts, *persona, country,
                                             "<p id=\"error\" class=\"error\">" + std::string(texts.emptyMessage) + "</p>", topic),
                            "text/html; charset=utf-8");
            return;
        }
        const auto label = topicLabel(texts, topic);
        res.status = 200;
        res.set_content(conversationPage(texts, *persona, country,
                                         bubble(texts, false, message) +
                                             bubble(texts, true, std::string(texts.received) + label + ". " + texts.followUp, "answer"),
                                         topic, true),
                        "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace zv_chat_page_route
}  // namespace LocalBackend
