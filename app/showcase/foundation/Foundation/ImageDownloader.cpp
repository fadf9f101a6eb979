// ImageDownloader.cpp — one data task per picture.
#include "Foundation/ImageDownloader.h"

namespace VizShowcase {

void ImageDownloader::download(const sdk::URL& url, Completion completion) {
    auto session = session_ ? session_ : sdk::URLSession::sharedPointer();
    // A picture's body is held to a picture's limit, not the shared session's (a document's).
    sdk::URLRequest request(url);
    request.maximumBodyLength = sdk::URLBodyLimit::picture;
    auto task = session->dataTask(std::move(request), [completion = std::move(completion)](std::optional<sdk::Data> data,
                                                                            std::shared_ptr<const sdk::URLResponse> response,
                                                                            std::optional<sdk::Error> error) {
        if (completion) completion(std::move(data), std::move(response), std::move(error));
    });
    task->resume();
}

}  // namespace VizShowcase
