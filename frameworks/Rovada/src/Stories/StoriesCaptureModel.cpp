// StoriesCaptureModel.cpp — loading the frames and picking one.
#include "Stories/StoriesCaptureModel.h"

#include <sdk/net/URL.h>

namespace Rovada {

void StoriesCaptureViewModel::trackEvent(const RovadaCore::AnalyticEventConvertible& event) {
    if (tracker_) tracker_->track(event);
}

void StoriesCaptureViewModel::getMoldures() {
    if (!repository_) return;
    std::weak_ptr<StoriesCaptureViewModelDelegate> weakDelegate = delegate;
    auto tracker = tracker_;
    repository_->getMoldures([weakDelegate, tracker](MoldureResult result) {
        if (!result) {
            if (!tracker) return;
            const auto* adapter = result.error().adapterError();
            const bool offline = adapter && adapter->kind() == RovadaCore::HttpAdapterError::Case::noInternet;
            tracker->track(RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure - filters", "error",
                                                     offline ? "no internet" : "generic", 0, std::nullopt));
            return;
        }
        std::vector<MoldureCellViewModel> cells;
        for (const auto& m : result.value().data.moldures) cells.push_back({m.id, m.miniImageURL, m.imageURL});
        if (auto d = weakDelegate.lock()) d->didGetMoldures(cells);
    });
}

void StoriesCaptureDataSource::select(std::size_t row) const {
    if (row >= cellViewModels.size() || !didSelectAnImage) return;
    didSelectAnImage(cellViewModels[row].imageURL, cellViewModels[row].id);
}

std::optional<std::string> StoriesCaptureDataSource::thumbnailAddress(const MoldureCellViewModel& model) {
    std::string encoded;
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : model.miniImageURL) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          std::string_view("-._~!$&'()*+,;=:@/?").find(static_cast<char>(c)) != std::string_view::npos || c == '%';
        if (keep) encoded += static_cast<char>(c);
        else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    auto url = sdk::URL::fromString(encoded);
    if (!url || !url->scheme()) return std::nullopt;
    return encoded;
}

}  // namespace Rovada
