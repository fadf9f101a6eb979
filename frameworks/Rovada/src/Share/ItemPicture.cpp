// ItemPicture.cpp — reading content pictures from the allowed places.
#include "Share/ItemPicture.h"

#include <filesystem>
#include <memory>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/net/TransportSecurity.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URLSession.h>

namespace Rovada::itemPicture {

// Both the folder and the file are resolved, links and ".." included, before they are compared, so
// an address that merely starts with the folder's text but climbs out of it yields nothing. A
// missing file can still yield a path; `read` then reports the failure.
std::optional<std::string> temporaryFilePath(const sdk::URL& url) {
    if (!url.isFileURL()) return std::nullopt;
    std::error_code error;
    const auto root = std::filesystem::weakly_canonical(sdk::FileManager::temporaryDirectory(), error);
    if (error) return std::nullopt;
    const auto path = std::filesystem::weakly_canonical(url.path(), error);
    if (error) return std::nullopt;
    // The added slash makes the match end at a folder boundary: with root /tmp/app, /tmp/app/a.png
    // passes while /tmp/app2/a.png does not, and neither does /tmp/app itself.
    const auto rootText = root.string() + "/";
    const auto pathText = path.string();
    if (pathText.compare(0, rootText.size(), rootText) != 0) return std::nullopt;
    return pathText;
}

bool isReadable(const sdk::URL& url) {
    return sdk::isSecureTransport(url) || temporaryFilePath(url).has_value();
}

void read(const sdk::URL& url, std::function<void(sdk::Result<sdk::Data, std::string>)> completion) {
    // The resolved path is read, not the address as it was written, so the file opened is the one
    // that was compared with the folder.
    if (auto path = temporaryFilePath(url)) {
        sdk::DispatchQueue::global().async([path = *path, completion = std::move(completion)] {
            auto bytes = sdk::FileManager::contents(path);
            if (!bytes) {
                completion(sdk::failure(std::string("The file \"") + path + "\" could not be read."));
                return;
            }
            completion(std::move(*bytes));
        });
        return;
    }
    // File addresses outside the temporary folder also arrive here, because the lookup above gave
    // nothing. The refusal goes through the queue like a file read, so the completion does not run
    // inside the caller's own call.
    if (!sdk::isSecureTransport(url)) {
        sdk::DispatchQueue::global().async([text = url.absoluteString(), completion = std::move(completion)] {
            completion(sdk::failure("The address \"" + text + "\" is not an allowed picture address."));
        });
        return;
    }
    // A picture's body is held to a picture's limit, not the session's (a document's).
    sdk::URLRequest request(url);
    request.maximumBodyLength = sdk::URLBodyLimit::picture;
    auto task = sdk::URLSession::limited().dataTask(
        std::move(request), [completion = std::move(completion)](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                                                  std::optional<sdk::Error> error) {
            if (error) {
                completion(sdk::failure(error->localizedDescription));
                return;
            }
            // An error answer is refused: its page is not taken for the picture.
            const auto* http = dynamic_cast<const sdk::HTTPURLResponse*>(response.get());
            // The cast gives null both for a missing response and for one that is not HTTP. A 204
            // passes the status test but still needs a body object; a 404 is refused even when it
            // carries one.
            if (!http || http->statusCode() < 200 || http->statusCode() > 299 || !data) {
                completion(sdk::failure(std::string("The picture could not be downloaded.")));
                return;
            }
            completion(std::move(*data));
        });
    task->resume();
}

}  // namespace Rovada::itemPicture
