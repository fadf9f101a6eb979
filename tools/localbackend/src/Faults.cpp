// Faults.cpp — taking and applying the faults asked for through the control route.
#include "Faults.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "LocalBackend.h"

namespace LocalBackend {

namespace {

// The fault taken for the request handled on this thread, for afterRoute.
thread_local std::optional<Fault> takenFault;

// The match is exact, on the whole path. The result only chooses the shape of the error body that
// apply writes.
bool isGraphQLPath(const std::string& path) {
    return std::find(kGraphQLPaths.begin(), kGraphQLPaths.end(), path) != kGraphQLPaths.end();
}

// The header container keeps several values under one name and set_header adds to it, so the old
// length is erased first. Otherwise the response would carry two lengths.
void setLength(httplib::Response& res, std::size_t length) {
    res.headers.erase("Content-Length");
    res.set_header("Content-Length", std::to_string(length));
}

}  // namespace

// Fields are checked in turn and the first wrong one ends the reading, so `error` names a single
// problem. On success `error` is left as it came.
std::optional<Fault> Fault::fromJSON(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a fault is a JSON object";
        return std::nullopt;
    }
    Fault f;
    auto route = json.find("route");
    if (route == json.end() || !route->is_string() || route->get<std::string>().empty() ||
        route->get<std::string>().size() > 256) {
        error = "a fault names its \"route\": a path or an operation name";
        return std::nullopt;
    }
    f.route = route->get<std::string>();
    if (auto s = json.find("status"); s != json.end()) {
        // The type test comes first because get<int>() throws on a string or an object. A status
        // written as 200.0 is refused too, as it is not an integer.
        if (!s->is_number_integer() || s->get<int>() < 100 || s->get<int>() > 599) {
            error = "\"status\" is an HTTP status from 100 to 599";
            return std::nullopt;
        }
        f.status = s->get<int>();
    }
    if (auto d = json.find("delay"); d != json.end()) {
        if (!d->is_number() || !std::isfinite(d->get<double>()) || d->get<double>() < 0 || d->get<double>() > 120) {
            error = "\"delay\" is a number of seconds from 0 to 120";
            return std::nullopt;
        }
        f.delaySeconds = d->get<double>();
    }
    if (auto b = json.find("body"); b != json.end()) {
        // A value that is no string becomes an empty kind, which matches neither word and so meets
        // the same refusal.
        std::string kind = b->is_string() ? b->get<std::string>() : std::string();
        if (kind == "malformed") f.body = Body::malformed;
        else if (kind == "truncated") f.body = Body::truncated;
        else {
            error = "\"body\" is \"malformed\" or \"truncated\"";
            return std::nullopt;
        }
    }
    if (auto d = json.find("drop"); d != json.end()) {
        if (!d->is_boolean()) {
            error = "\"drop\" is true or false";
            return std::nullopt;
        }
        f.drop = d->get<bool>();
    }
    if (auto t = json.find("times"); t != json.end()) {
        if (!t->is_number_integer() || t->get<int>() == 0 || t->get<int>() < -1 || t->get<int>() > 1000) {
            error = "\"times\" is a count from 1 to 1000, or -1 for every call";
            return std::nullopt;
        }
        f.times = t->get<int>();
    }
    // A status of 0 can only mean that none was given, since the range starts at 100. An explicit
    // "delay" of 0 or "drop" of false counts as asking for nothing: {"route": "/a", "delay": 0,
    // "times": 3} is refused.
    if (f.status == 0 && f.delaySeconds == 0 && f.body == Body::whole && !f.drop) {
        error = "a fault asks for a \"status\", a \"delay\", a \"body\" or a \"drop\"";
        return std::nullopt;
    }
    return f;
}

// "times" is what remains, not what was asked: a fault asked for 3 calls shows times 2 and met 1
// after the first. Fields at their defaults are left out.
nlohmann::json Fault::toJSON() const {
    nlohmann::json j = {{"route", route}, {"times", times}, {"met", met}};
    if (status) j["status"] = status;
    if (delaySeconds > 0) j["delay"] = delaySeconds;
    if (body != Body::whole) j["body"] = body == Body::malformed ? "malformed" : "truncated";
    if (drop) j["drop"] = true;
    return j;
}

bool Faults::add(Fault fault, std::string& error) {
    std::lock_guard lock(mutex_);
    // A new fault for a route replaces the one before it.
    std::erase_if(faults_, [&](const Fault& f) { return f.route == fault.route; });
    // Counted after the erasure above, so a route that already waits can still be given a new
    // fault when the list is full.
    if (faults_.size() >= kMaxRoutes) {
        error = "faults wait for " + std::to_string(kMaxRoutes) + " routes already: take them back first";
        return false;
    }
    faults_.push_back(std::move(fault));
    return true;
}

void Faults::clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

nlohmann::json Faults::list() const {
    std::lock_guard lock(mutex_);
    nlohmann::json out = nlohmann::json::array();
    for (const auto& f : faults_) out.push_back(f.toJSON());
    return out;
}

// Counts the call and hands out a copy, because the entry may be erased here. With times 2, the
// first call leaves 1 and the second reaches 0 and removes it; -1 fails the "> 0" test and stays
// until cleared or replaced.
std::optional<Fault> Faults::take(const std::string& route) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) { return f.route == route; });
    if (it == faults_.end()) return std::nullopt;
    ++it->met;
    Fault taken = *it;
    if (it->times > 0 && --it->times == 0) faults_.erase(it);
    return taken;
}

// Works on take's copy with the mutex released, so a long delay holds up this request alone and
// not the control route or other calls.
bool Faults::apply(const Fault& fault, bool graphQL, const httplib::Request& req, httplib::Response& res) {
    if (fault.delaySeconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(fault.delaySeconds));
    }
    // Kept even for a fault that is only a delay: afterRoute reads it, and beforeOperation sees
    // that this call has met its fault.
    takenFault = fault;
    if (fault.body != Fault::Body::whole) {
        // The body is spoilt as it was written, so it must not be compressed on the way: the
        // server compresses for a request that accepts it, and the request being handled is the
        // server's own object, handed to the routes as const.
        const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
    }
    // A drop wins over a status asked for with it. This answer only stands in until afterRoute
    // empties it.
    if (fault.drop) {
        res.status = 200;
        res.set_content(R"({"data":null})", "application/json");
        return true;
    }
    if (fault.status) {
        res.status = fault.status;
        const std::string message = "The local back end answers " + std::to_string(fault.status) + " as it was asked to.";
        nlohmann::json body = graphQL ? nlohmann::json{{"data", nullptr},
                                                       {"errors", {{{"message", message},
                                                                    {"extensions", {{"code", "INTERNAL_SERVER_ERROR"}}}}}}}
                                      : nlohmann::json{{"message", message}};
        res.set_content(body.dump(), "application/json");
        return true;
    }
    // A delay or a spoilt body alone still needs the route's own answer, so the handler runs.
    return false;
}

bool Faults::beforeRoute(const httplib::Request& req, httplib::Response& res) {
    // Server threads handle one request after another, so a fault left by an earlier one must not
    // reach this one.
    takenFault.reset();
    // Paths that begin with the control path never meet a fault, so faults can still be listed and
    // cleared whatever was asked.
    if (req.path.rfind(kControlPath, 0) == 0) return false;
    auto fault = take(req.path);
    return fault && apply(*fault, isGraphQLPath(req.path), req, res);
}

bool Faults::beforeOperation(const std::string& operationName, const httplib::Request& req, httplib::Response& res) {
    // Returning before take leaves the operation's own fault uncounted, waiting for a later call.
    if (takenFault) return false;  // one fault a call: the path's came first
    auto fault = take(operationName);
    return fault && apply(*fault, true, req, res);
}

void Faults::afterRoute(const httplib::Request&, httplib::Response& res) {
    auto fault = std::move(takenFault);
    // A moved-from optional still holds a value, so it has to be emptied explicitly.
    takenFault.reset();
    if (!fault) return;
    if (fault->drop) {
        // The header announces a body that never comes, and the connection closes.
        res.body.clear();
        setLength(res, 64);
        res.set_header("Connection", "close");
        return;
    }
    if (fault->body == Fault::Body::malformed) {
        res.body = "{\"data\": {\"unfinished\": [1, 2,, }" + std::string(" <html>not json</html>");
        setLength(res, res.body.size());
    } else if (fault->body == Fault::Body::truncated) {
        // Half, rounded down: 101 bytes become 50, and an empty body stays empty. The length is
        // set to match, so the transfer completes and the client fails on parsing, unlike with a
        // drop.
        res.body.resize(res.body.size() / 2);
        setLength(res, res.body.size());
    }
}

}  // namespace LocalBackend
