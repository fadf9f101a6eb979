// ImageDownloader.cpp — one data task per picture.
#include "Foundation/ImageDownloader.h"

namespace VizShowcase {

void ImageDownloader::download(const sdk::URL& url, Completion completion) {
    auto session = session_ ? session_ : sdk::URLSession::sharedPointer();
    auto task = session->dataTask(url, [completion = std::move(completion)](std::optional<sdk::Data> data,
                                                                            std::shared_ptr<const sdk::URLResponse> response,
                                                                            std::optional<sdk::Error> error) {
        if (completion) completion(std::move(data), std::move(response), std::move(error));
    });
    task->resume();
}

}  // namespace VizShowcase
