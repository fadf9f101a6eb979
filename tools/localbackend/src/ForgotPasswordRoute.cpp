// ForgotPasswordRoute.cpp — the web page where a consultant who forgot her password asks for a
// new one (the environment file's "urlForgotPassword" points here):
//   GET  /forgot-password   the page, a form of her consultant code;
//   POST /forgot-password   (form field code) with a code: the page saying a mail is on its way;
//                           without one: the form again with its error.
#include <httplib.h>

#include <string>

#include "LocalBackend.h"

namespace LocalBackend {
namespace zv_forgot_password_route {
namespace {

constexpr const char* kPath = "/forgot-password";

std::string form(const std::string& error) {
    std::string body = "<h1>Olvidé mi contraseña</h1>"
                       "<p>Escribe tu código de consultora y te enviaremos un correo para crear una nueva contraseña.</p>";
    if (!error.empty()) body += "<p id=\"error\" class=\"error\">" + htmlEscaped(error) + "</p>";
    body += std::string("<form id=\"forgot-password\" method=\"post\" action=\"") + kPath + "\">"
            "<label for=\"code\">Código de consultora</label>"
            "<input type=\"text\" id=\"code\" name=\"code\" class=\"field\" placeholder=\"Código\">"
            "<button type=\"submit\" class=\"button\">Enviar</button></form>"
            "<p class=\"note\">Si ya no tienes acceso a tu correo, comunícate con tu líder.</p>";
    return simpleWebPage("Olvidé mi contraseña", body);
}

const RouteRegistration registration("forgot-password", [](httplib::Server& server, const LocalBackendConfig&) {
    server.Get(kPath, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(form(""), "text/html; charset=utf-8");
    });
    server.Post(kPath, [](const httplib::Request& req, httplib::Response& res) {
        const auto code = req.get_param_value("code");
        if (code.empty()) {
            res.status = 400;
            res.set_content(form("Escribe tu código de consultora."), "text/html; charset=utf-8");
            return;
        }
        res.set_content(simpleWebPage("Olvidé mi contraseña",
                                      "<h1>Revisa tu correo</h1><p id=\"sent\">Enviamos las instrucciones para crear una nueva "
                                      "contraseña al correo de la consultora " +
                                          htmlEscaped(code) + ".</p>"),
                        "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace zv_forgot_password_route
}  // namespace LocalBackend
