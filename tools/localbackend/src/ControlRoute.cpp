// ControlRoute.cpp — the control routes of tests and journeys, for whoever started the back end
// only: each asks for the back end's test secret (kTestSecretHeader), and a request without it
// is answered 403 as soon as its head has come (the gate's check, LocalBackend.cpp), its body
// never read, nothing done:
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

// Any process of the machine reaches the loopback, and a web page open on it may send a form
// there without asking first: a control without the secret would let either stop, slow down or
// reset the back end. The gate refuses such a request before its body; this holds for a server
// built without the gate's check too.
bool fromItsStarter(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res) {
    return allowsTestControls(config, req, res);
}

const RouteRegistration registration("control", [](httplib::Server& server, const LocalBackendConfig& config) {
    const std::string faults = std::string(kControlPath) + "/faults";
    const std::string reset = std::string(kControlPath) + "/reset";
    auto runtime = config.runtime;
    if (!runtime) return;
    server.Post(faults, [runtime, config](const httplib::Request& req, httplib::Response& res) {
        if (!fromItsStarter(config, req, res)) return;
        std::string error;
        auto fault = Fault::fromJSON(sdk::json::parseOrDiscarded(req.body), error);
        if (!fault || !runtime->faults.add(*fault, error)) {
            answer(res, 400, {{"message", error}});
            return;
        }
        answer(res, 200, {{"faults", runtime->faults.list()}});
    });
    server.Get(faults, [runtime, config](const httplib::Request& req, httplib::Response& res) {
        if (!fromItsStarter(config, req, res)) return;
        answer(res, 200, {{"faults", runtime->faults.list()}});
    });
    server.Delete(faults, [runtime, config](const httplib::Request& req, httplib::Response& res) {
        if (!fromItsStarter(config, req, res)) return;
        runtime->faults.clear();
        answer(res, 200, {{"faults", nlohmann::json::array()}});
    });
    server.Post(reset, [runtime, config](const httplib::Request& req, httplib::Response& res) {
        if (!fromItsStarter(config, req, res)) return;
        runtime->faults.clear();
        runtime->state.reset();
        runtime->acting.reset();
        answer(res, 200, {{"reset", true}});
    });
    server.Post(std::string(kControlPath) + "/abort", [config](const httplib::Request& req, httplib::Response& res) {
        if (!fromItsStarter(config, req, res)) return;
        std::abort();
    });
});

}  // namespace
}  // namespace LocalBackend
