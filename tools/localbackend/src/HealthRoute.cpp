// HealthRoute.cpp — "/health": whether the back end is up.
#include <httplib.h>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("health", [](httplib::Server& server, const LocalBackendConfig&) {
    server.Get(std::string(kHealthPath), [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"status":"ok"})", "application/json");
    });
});

}  // namespace
}  // namespace LocalBackend
