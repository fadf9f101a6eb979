// Faults.h — faults asked for through the control route: the next calls of a named route (a
// path such as "/cards-service/cards", or a GraphQL operation such as "GetOrders") answer with a
// status, after a delay, with a malformed or truncated body, or lose their connection.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}

namespace LocalBackend {

struct Fault {
    enum class Body { whole, malformed, truncated };
    std::string route;        // "/path" or an operation name
    int status = 0;           // 0: the route's own status
    double delaySeconds = 0;  // before the answer
    Body body = Body::whole;
    bool drop = false;        // the connection closes before the body arrives
    int times = 1;            // how many calls meet it; -1: every call until cleared
    int met = 0;              // how many calls have met it so far

    // From the control route's JSON ({"route", "status", "delay", "body", "drop", "times"});
    // nothing (with `error` set) when it asks for nothing or for something unknown.
    static std::optional<Fault> fromJSON(const nlohmann::json& json, std::string& error);
    nlohmann::json toJSON() const;
};

class Faults {
public:
    // The most routes that wait for faults at once.
    static constexpr std::size_t kMaxRoutes = 256;

    // A new fault for a route replaces the one before it; false (with `error` set) for a fault of
    // a new route while kMaxRoutes routes wait already.
    bool add(Fault fault, std::string& error);
    void clear();
    nlohmann::json list() const;

    // Before a route's handler, by the request's path: true when the fault answered the request
    // (a status or a dropped connection), so the handler must not run.
    bool beforeRoute(const httplib::Request& req, httplib::Response& res);
    // Inside the GraphQL gateway, by the operation's name; the same meaning.
    bool beforeOperation(const std::string& operationName, const httplib::Request& req, httplib::Response& res);
    // After the handler: spoils the body or the connection when the fault taken says so.
    void afterRoute(const httplib::Request& req, httplib::Response& res);

private:
    std::optional<Fault> take(const std::string& route);
    bool apply(const Fault& fault, bool graphQL, const httplib::Request& req, httplib::Response& res);

    mutable std::mutex mutex_;
    std::vector<Fault> faults_;
};

}  // namespace LocalBackend
