// FixturePictures.h — PNG pictures served from a folder of the fixtures: a route answers
// "GET <prefix><name>.png" with the file <folder>/<name>.png as "image/png", 404 otherwise.
#pragma once

#include <string>

#include "RestDemoSession.h"

namespace LocalBackend {

inline void servePictures(httplib::Server& server, const LocalBackendConfig& config, const std::string& prefix,
                          const std::string& folder) {
    server.Get(prefix + R"(([A-Za-z0-9_]+)\.png)", [config, folder](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        // One plain file name: no folder and no way out of the fixtures' picture folder.
        if (!isSafeFixtureName(name)) {
            rest::answerJSON(res, 404, {{"message", "Not found"}});
            return;
        }
        auto body = readFixture(config, folder + "/" + name + ".png");
        if (!body) {
            rest::answerJSON(res, 404, {{"message", "Not found"}});
            return;
        }
        res.status = 200;
        res.set_content(*body, "image/png");
    });
}

}  // namespace LocalBackend
