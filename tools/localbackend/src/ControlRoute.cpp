// ControlRoute.cpp — the control routes of tests and journeys, for loopback callers only:
//   POST   /_control/faults   {"route", "status"|"delay"|"body"|"drop", "times"}: the next calls
//                             of the route meet the fault (see Faults.h)
//   GET    /_control/faults   the faults still waiting, each with the calls that met it so far ("met")
//   DELETE /_control/faults   none any more
//   POST   /_control/reset    the collections back to the fixtures, and no faults
//   POST   /_control/abort    the back end ends at once on SIGABRT, as a crash would (for the
//                             tests of what sees the back end end)
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

#include "LocalBackend.h"
#include "Runtime.h"
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace {

void answer(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// The back end listens on loopback only; a caller from elsewhere is turned away all the same.
bool fromLoopback(const httplib::Request& req, httplib::Response& res) {
    if (req.remote_addr == "127.0.0.1" || req.remote_addr == "::1") return true;
    answer(res, 403, {{"message", "The control routes answer loopback callers only."}});
    return false;
}

const RouteRegistration registration("control", [](httplib::Server& server, const LocalBackendConfig& config) {
    const std::string faults = std::string(kControlPath) + "/faults";
    const std::string reset = std::string(kControlPath) + "/reset";
    auto runtime = config.runtime;
    if (!runtime) return;
    server.Post(faults, [runtime](const httplib::Request& req, httplib::Response& res) {
        if (!fromLoopback(req, res)) return;
        std::string error;
        auto fault = Fault::fromJSON(sdk::json::parseOrDiscarded(req.body), error);
        if (!fault) {
            answer(res, 400, {{"message", error}});
            return;
        }
        runtime->faults.add(*fault);
        answer(res, 200, {{"faults", runtime->faults.list()}});
    });
    server.Get(faults, [runtime](const httplib::Request& req, httplib::Response& res) {
        if (!fromLoopback(req, res)) return;
        answer(res, 200, {{"faults", runtime->faults.list()}});
    });
    server.Delete(faults, [runtime](const httplib::Request& req, httplib::Response& res) {
        if (!fromLoopback(req, res)) return;
        runtime->faults.clear();
        answer(res, 200, {{"faults", nlohmann::json::array()}});
    });
    server.Post(reset, [runtime](const httplib::Request& req, httplib::Response& res) {
        if (!fromLoopback(req, res)) return;
        runtime->faults.clear();
        runtime->state.reset();
        runtime->acting.reset();
        answer(res, 200, {{"reset", true}});
    });
    server.Post(std::string(kControlPath) + "/abort", [](const httplib::Request& req, httplib::Response& res) {
        if (!fromLoopback(req, res)) return;
        std::abort();
    });
});

}  // namespace
}  // namespace LocalBackend
