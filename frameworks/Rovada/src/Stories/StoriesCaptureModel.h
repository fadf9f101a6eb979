// StoriesCaptureModel.h — the stories camera's frames: the view model that loads them into cell
// models and reports a failed load, and the strip's selection.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <RovadaCore/AnalyticEvent.h>

#include <Rovada/MediaProcessing.h>

namespace Rovada {

struct MoldureCellViewModel {
    std::string id, miniImageURL, imageURL;
    bool operator==(const MoldureCellViewModel&) const = default;
};

class StoriesCaptureViewModelDelegate {
public:
    virtual ~StoriesCaptureViewModelDelegate() = default;
    virtual void didGetMoldures(const std::vector<MoldureCellViewModel>& moldures) = 0;
};

class StoriesCaptureViewModel final {
public:
    StoriesCaptureViewModel(std::shared_ptr<MoldureRepository> repository, std::shared_ptr<RovadaCore::AnalyticsTracker> tracker)
        : repository_(std::move(repository)), tracker_(std::move(tracker)) {}
    std::weak_ptr<StoriesCaptureViewModelDelegate> delegate;

    // The frames in the reply's order to the delegate; a failure is an error event only.
    void getMoldures();
    void trackEvent(const RovadaCore::AnalyticEventConvertible& event);

private:
    std::shared_ptr<MoldureRepository> repository_;
    std::shared_ptr<RovadaCore::AnalyticsTracker> tracker_;
};

class StoriesCaptureDataSource {
public:
    std::vector<MoldureCellViewModel> cellViewModels;
    // Full-size address and identifier of the picked frame.
    std::function<void(const std::string& imageURL, const std::string& identifier)> didSelectAnImage;
    // Rows beyond the models are ignored.
    void select(std::size_t row) const;
    // The thumbnail's address, percent-encoded for a query; nothing when it cannot be one.
    static std::optional<std::string> thumbnailAddress(const MoldureCellViewModel& model);
};

}  // namespace Rovada
