// TrainingRoute.cpp — the training API and the training sign-on over rest/training/.
//
//   GET  /training/users/<id>/events   (also under /training-sso/, header "country")  → events.json
//   POST /training-sso/api/services/integrationLogin/sso  (JSON with hashData, userIdentifier)
//        → the training site's address on this server, for that user
//   GET  /training-site/?user=<id>&country=<code>   the training site's welcome page: her courses
//        and the calendar's trainings with links to their pages, in the country's language
//        (English without a country, as the sign-on of Malaysia leads there)
//   GET  /training-site/events/<event>?user=<id>&country=<code>
//        the page of one event of events.json (its "id"): its title, day and hour (UTC, as the
//        events are written), place, length and what it is about, the enrolment button and the
//        calendar's other events with links to their pages, in
//        the country's language (Spanish; English in "my", Portuguese in "br"); an unknown
//        event: 404. The events answer gives each event's address on this server with the user
//        and the country of its request, so the calendar opens it as it came, and its title in
//        that country's language.
//   POST /training-site/events/<event>/enroll (form fields user, country)
//        the page that says she is enrolled (titled so); without a user: 400; an unknown event: 404.
//        The enrolment is kept for that user while the back end runs (as the collections are):
//        her event's page then says she is enrolled (and is titled so) instead of offering the
//        button again.
#include "RestDemoSession.h"
#include "Runtime.h"

#include <array>
#include <cctype>
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace zv_training_route {
namespace {

using nlohmann::json;

struct EventTexts {
    const char* language;  // the key of the fixture's own texts
    const char* title;
    const char* when;
    const char* place;
    const char* length;   // followed by the minutes
    const char* minutes;
    const char* enroll;
    const char* enrolled;  // followed by the event's title
    const char* enrolledTitle;  // the enrolment page's title, followed by the event's
    const char* reminder;
    const char* noUser;
    const char* unknown;
    const char* others;  // the heading of the other events of the calendar
    const char* bar;     // the site's name in its top bar
};

constexpr EventTexts kSpanish{"es", "Capacitación", "Fecha", "Lugar", "Duración: ", " minutos", "Inscribirme",
                              "¡Listo! Quedaste inscripta en ", "Inscripción confirmada · ", "Te lo recordamos en tu Agenda el día del evento.",
                              "Abre el evento desde la Agenda de la aplicación para inscribirte.", "No encontramos este evento.",
                              "Más capacitaciones del ciclo", "Capacitaciones Zodod"};
constexpr EventTexts kEnglish{"en", "Training", "Date", "Place", "Length: ", " minutes", "Enrol",
                              "Done! You are enrolled in ", "Enrolment confirmed · ", "We will remind you in your Calendar on the day of the event.",
                              "Open the event from the application's Calendar to enrol.", "We could not find this event.",
                              "More trainings of the cycle", "Zodod Training"};
constexpr EventTexts kPortuguese{"pt", "Treinamento", "Data", "Local", "Duração: ", " minutos", "Inscrever-me",
                                 "Pronto! Você está inscrita em ", "Inscrição confirmada · ", "Lembraremos você na sua Agenda no dia do evento.",
                                 "Abra o evento pela Agenda do aplicativo para se inscrever.", "Não encontramos este evento.",
                                 "Mais treinamentos do ciclo", "Treinamentos Zodod"};

// The site's welcome page, in the language of the events' texts.
struct WelcomeTexts {
    const char* title;
    const char* heading;
    const char* consultant;  // followed by her code
    const char* courses;
    std::array<const char*, 3> course;  // each with its lessons and length
};
constexpr WelcomeTexts kSpanishWelcome{"Capacitaciones", "Te damos la bienvenida a tus capacitaciones", "Consultora ",
                                       "Tus cursos",
                                       {"Cuidado de la piel · 4 lecciones · 35 minutos",
                                        "Maquillaje para cada ocasión · 6 lecciones · 50 minutos",
                                        "Haz crecer tu negocio · 3 lecciones · 25 minutos"}};
constexpr WelcomeTexts kEnglishWelcome{"Training", "Welcome to your training", "Consultant ", "Your courses",
                                       {"Skin care · 4 lessons · 35 minutes",
                                        "Make-up for every occasion · 6 lessons · 50 minutes",
                                        "Growing your business · 3 lessons · 25 minutes"}};
constexpr WelcomeTexts kPortugueseWelcome{"Treinamentos", "Boas-vindas aos seus treinamentos", "Consultora ",
                                          "Seus cursos",
                                          {"Cuidados com a pele · 4 lições · 35 minutos",
                                           "Maquiagem para cada ocasião · 6 lições · 50 minutos",
                                           "Faça seu negócio crescer · 3 lições · 25 minutos"}};

const EventTexts& eventTexts(const std::string& country) {
    if (country == "my" || country == "MY") return kEnglish;
    if (country == "br" || country == "BR") return kPortuguese;
    return kSpanish;
}

const WelcomeTexts& welcomeTexts(const EventTexts& texts) {
    if (&texts == &kEnglish) return kEnglishWelcome;
    if (&texts == &kPortuguese) return kPortugueseWelcome;
    return kSpanishWelcome;
}

// The event of events.json with that id.
std::optional<json> eventOf(const LocalBackendConfig& config, const std::string& id) {
    const auto events = rest::fixture(config, "training/events.json");
    if (!events || !events->is_object() || !events->contains("data") || !(*events)["data"].is_array()) return std::nullopt;
    for (const auto& event : (*events)["data"])
        if (event.is_object() && event.value("id", std::string()) == id) return event;
    return std::nullopt;
}

std::string ownText(const json& event, const char* member, const EventTexts& texts) {
    const auto found = event.find(member);
    if (found == event.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_object()) {
        if (auto own = found->find(texts.language); own != found->end() && own->is_string()) return own->get<std::string>();
        if (auto spanish = found->find("es"); spanish != found->end() && spanish->is_string()) return spanish->get<std::string>();
    }
    return {};
}

// "2027-02-09T09:30:00Z" as "09/02/2027 · 09:30"; any other text as it is.
std::string dayAndHour(const std::string& date) {
    if (date.size() < 16 || date[4] != '-' || date[7] != '-' || date[10] != 'T' || date[13] != ':') return date;
    return date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4) + " \u00b7 " + date.substr(11, 5);
}

std::string eventPage(const json& event, const EventTexts& texts, const std::string& body, const std::string& titlePrefix = "") {
    const auto title = ownText(event, "title", texts);
    std::string page = "<p class=\"note\">" + std::string(texts.title) + "</p><h1 id=\"event\">" + htmlEscaped(title) + "</h1>";
    page += "<div class=\"card\"><p class=\"row\">" + std::string(texts.when) + "</p><p id=\"date\"><b>" +
            htmlEscaped(dayAndHour(event.value("date", std::string()))) + "</b></p>";
    if (const auto place = ownText(event, "place", texts); !place.empty())
        page += "<p class=\"row\">" + std::string(texts.place) + "</p><p id=\"place\">" + htmlEscaped(place) + "</p>";
    if (const auto minutes = event.find("duration"); minutes != event.end() && minutes->is_number_integer())
        page += "<p class=\"row\" id=\"duration\">" + std::string(texts.length) + std::to_string(minutes->get<int>()) + texts.minutes + "</p>";
    page += "</div>";
    if (const auto about = ownText(event, "about", texts); !about.empty()) page += "<p id=\"about\">" + htmlEscaped(about) + "</p>";
    return simpleWebPage(titlePrefix + title, page + body, texts.bar);
}

// The other events of the calendar, each with its day and a link to its page (with the same user
// and country).
std::string otherEvents(const LocalBackendConfig& config, const std::string& id, const EventTexts& texts, const std::string& query) {
    const auto events = rest::fixture(config, "training/events.json");
    if (!events || !events->is_object() || !events->contains("data") || !(*events)["data"].is_array()) return {};
    std::string rows;
    for (const auto& event : (*events)["data"]) {
        if (!event.is_object()) continue;
        const auto other = event.value("id", std::string());
        if (other.empty() || other == id) continue;
        bool safe = true;
        for (char c : other) safe = safe && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
        if (!safe) continue;
        rows += "<div class=\"card\"><p><a href=\"/training-site/events/" + other + query + "\">" +
                htmlEscaped(ownText(event, "title", texts)) + "</a></p><p class=\"row\">" +
                htmlEscaped(dayAndHour(event.value("date", std::string()))) + "</p></div>";
    }
    return rows.empty() ? std::string() : "<h2 id=\"others\">" + std::string(texts.others) + "</h2>" + rows;
}

// Each user's enrolments: the ids of the events she enrolled in.
constexpr const char* kEnrolmentsCollection = "trainingEnrolments";

bool isEnrolled(const LocalBackendConfig& config, const std::string& user, const std::string& event) {
    if (!config.runtime || user.empty()) return false;
    auto guard = config.runtime->state.lock();
    const auto& enrolments = config.runtime->state.collectionOr(config, user, kEnrolmentsCollection, json::array());
    if (!enrolments.is_array()) return false;
    for (const auto& id : enrolments)
        if (id.is_string() && id.get<std::string>() == event) return true;
    return false;
}

void enrol(const LocalBackendConfig& config, const std::string& user, const std::string& event) {
    if (!config.runtime || user.empty() || isEnrolled(config, user, event)) return;
    auto guard = config.runtime->state.lock();
    auto& enrolments = config.runtime->state.collectionOr(config, user, kEnrolmentsCollection, json::array());
    if (!enrolments.is_array()) enrolments = json::array();
    enrolments.push_back(event);
}

// What an enrolled user reads where the button was.
std::string enrolledNote(const json& event, const EventTexts& texts) {
    return "<p id=\"enrolled\" class=\"card\"><b>" + std::string(texts.enrolled) + htmlEscaped(ownText(event, "title", texts)) +
           ".</b> " + texts.reminder + "</p>";
}

void answerPage(httplib::Response& res, int status, const std::string& page) {
    res.status = status;
    res.set_content(page, "text/html; charset=utf-8");
}

const RouteRegistration registration("training", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(R"(/training(?:-sso)?/+users/([^/]+)/events)", [config](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value("country").empty()) {
            return rest::answerJSON(res, 400, {{"message", "Missing country"}});
        }
        auto events = rest::fixture(config, "training/events.json");
        if (!events) return rest::answerJSON(res, 404, {{"message", "No fixture training/events.json"}});
        // Each event's page on this server, for the user and the country that asked.
        const std::string own = withOwnAddress("{{base}}/training-site/events/", req.get_header_value("Host"));
        const std::string query = "?user=" + percentEncoded(req.matches[1].str()) + "&country=" +
                                  percentEncoded(req.get_header_value("country"));
        if (events->is_object() && events->contains("data") && (*events)["data"].is_array()) {
            for (auto& event : (*events)["data"]) {
                if (!event.is_object()) continue;
                if (event.contains("title")) event["title"] = ownText(event, "title", eventTexts(req.get_header_value("country")));
                if (!event.contains("url") || !event["url"].is_string()) continue;
                auto url = withOwnAddress(event["url"].get<std::string>(), req.get_header_value("Host"));
                if (url.rfind(own, 0) == 0 && url.find('?') == std::string::npos) url += query;
                event["url"] = url;
            }
        }
        rest::answerJSON(res, 200, *events);
    });
    server.Get(R"(/training-site/events/([A-Za-z0-9_-]+))", [config](const httplib::Request& req, httplib::Response& res) {
        const auto& texts = eventTexts(req.get_param_value("country"));
        const auto event = eventOf(config, req.matches[1].str());
        if (!event) return answerPage(res, 404, simpleWebPage(texts.title, "<p id=\"unknown\">" + std::string(texts.unknown) + "</p>", texts.bar));
        const auto user = req.get_param_value("user");
        std::string form;
        const bool enrolled = !user.empty() && isEnrolled(config, user, req.matches[1].str());
        if (user.empty()) {
            form = "<p id=\"noUser\" class=\"note\">" + std::string(texts.noUser) + "</p>";
        } else if (enrolled) {
            form = enrolledNote(*event, texts);
        } else {
            form = "<form id=\"enroll\" method=\"post\" action=\"/training-site/events/" + req.matches[1].str() +
                   "/enroll\"><input type=\"hidden\" name=\"user\" value=\"" + htmlEscaped(user) +
                   "\"><input type=\"hidden\" name=\"country\" value=\"" + htmlEscaped(req.get_param_value("country")) +
                   "\"><button type=\"submit\" class=\"button\" id=\"enrollButton\">" + texts.enroll + "</button></form>";
        }
        const std::string query = "?user=" + percentEncoded(user) + "&country=" + percentEncoded(req.get_param_value("country"));
        answerPage(res, 200, eventPage(*event, texts, form + otherEvents(config, req.matches[1].str(), texts, query),
                                       enrolled ? texts.enrolledTitle : ""));
    });
    server.Post(R"(/training-site/events/([A-Za-z0-9_-]+)/enroll)", [config](const httplib::Request& req, httplib::Response& res) {
        const auto& texts = eventTexts(req.get_param_value("country"));
        const auto event = eventOf(config, req.matches[1].str());
        if (!event) return answerPage(res, 404, simpleWebPage(texts.title, "<p id=\"unknown\">" + std::string(texts.unknown) + "</p>", texts.bar));
        if (req.get_param_value("user").empty())
            return answerPage(res, 400, eventPage(*event, texts, "<p id=\"noUser\" class=\"error\">" + std::string(texts.noUser) + "</p>"));
        enrol(config, req.get_param_value("user"), req.matches[1].str());
        answerPage(res, 200, eventPage(*event, texts, enrolledNote(*event, texts), texts.enrolledTitle));
    });
    server.Post("/training-sso/api/services/integrationLogin/sso", [](const httplib::Request& req, httplib::Response& res) {
        auto body = sdk::json::parseOrDiscarded(req.body);
        if (body.is_discarded() || !body.is_object() || !body.contains("hashData") || !body.contains("userIdentifier")) {
            return rest::answerJSON(res, 400, {{"Status", 0}, {"Message", "Invalid request"}});
        }
        const auto hash = body.value("hashData", "");
        if (hash.size() != 44) return rest::answerJSON(res, 401, {{"Status", 0}, {"Message", "Invalid signature"}});
        rest::answerJSON(res, 200,
                         {{"Status", 1},
                          {"Token", "local-training-token"},
                          {"Url", withOwnAddress("{{base}}/training-site/?user=", req.get_header_value("Host")) +
                                      body.value("userIdentifier", "")},
                          {"Message", "OK"}});
    });
    server.Get("/training-site/", [config](const httplib::Request& req, httplib::Response& res) {
        const auto user = req.get_param_value("user");
        const auto country = req.get_param_value("country");
        // The training sign-on of Malaysia names no country: its site is in English.
        const auto& texts = country.empty() ? kEnglish : eventTexts(country);
        const auto& welcome = welcomeTexts(texts);
        std::string body = "<h1>" + std::string(welcome.heading) + "</h1>";
        if (!user.empty()) body += "<p class=\"note\">" + std::string(welcome.consultant) + htmlEscaped(user) + "</p>";
        body += "<h2>" + std::string(welcome.courses) + "</h2>";
        for (const auto* course : welcome.course)
            body += "<div class=\"card\"><p>" + std::string(course) + "</p></div>";
        std::string query;
        if (!user.empty() || !country.empty())
            query = "?user=" + percentEncoded(user) + "&country=" + percentEncoded(country);
        body += otherEvents(config, std::string(), texts, query);
        res.set_content(simpleWebPage(welcome.title, body, texts.bar), "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace zv_training_route
}  // namespace LocalBackend
