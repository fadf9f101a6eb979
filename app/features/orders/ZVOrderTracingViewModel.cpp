// ZVOrderTracingViewModel.cpp — the delivery of one order and the download of its document.
#include "features/orders/ZVOrderTracingViewModel.h"

#include <cmath>
#include <limits>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/net/URLResponse.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov {

// Date and time are both formatted from one parsed value, so they cannot disagree. loadCells
// passes an empty text for an event that has no date.
std::string ZVOrderTracingCellViewModel::dateText() const {
    auto date = toDate(dateString);
    if (!date) return {};
    auto& helper = DateHelper::shared();
    return "Fecha:" + helper.shortDateFormatter().string(*date) + " Hora:" + helper.hour24Formatter().string(*date);
}

// One event with this id anywhere in the list is enough, whatever its position. loadCells picks
// the delivered row by the same id, so the two tests must change together.
std::optional<ViewGradient> ZVOrderTracingTitleCellViewModel::gradient() const {
    for (const auto& event : events)
        if (event.id == "2")
            return ViewGradient(std::vector<sdk::Color>{sdk::Color::hex("#66b331"), sdk::Color::hex("#86DDD2")},
                                GradientDirection::leftToRight);
    return std::nullopt;
}

std::shared_ptr<ZVOrderTracingViewModel> ZVOrderTracingViewModel::make(Order order, std::shared_ptr<sdk::URLSession> session) {
    // The constructor is private, which make_shared could not reach, hence the plain new.
    return std::shared_ptr<ZVOrderTracingViewModel>(new ZVOrderTracingViewModel(std::move(order), std::move(session)));
}

ZVOrderTracingViewModel::ZVOrderTracingViewModel(Order order, std::shared_ptr<sdk::URLSession> session)
    : order(std::move(order)), session_(session ? std::move(session) : sdk::URLSession::sharedPointer()) {}

// Missing events and an empty list differ: the first leaves listCell as it was and skips didLoad,
// the second gives a lone title row and does call it. Events are reversed as received, without
// comparing dates: ids "1", "3", "2" become title, "2", "3", "1". Clearing first lets it run again
// without doubling rows.
void ZVOrderTracingViewModel::loadCells() {
    const auto& events = order.deliveryInformation.events;
    if (!events) return;
    listCell.clear();
    listCell.push_back({TracingCellType::Kind::titleCell, std::make_shared<ZVOrderTracingTitleCellViewModel>(*events)});
    for (auto it = events->rbegin(); it != events->rend(); ++it) {
        if (it->id == "2")
            listCell.push_back({TracingCellType::Kind::tracingDeliveredCell,
                                std::make_shared<ZVOrderTracingDeliveredCellViewModel>(it->name, it->date.value_or(""))});
        else
            listCell.push_back({TracingCellType::Kind::tracingCell,
                                std::make_shared<ZVOrderTracingCellViewModel>(it->name, it->date.value_or(""))});
    }
    // Called directly on the caller's thread, once the list is complete, so a listener has to be
    // set before loadCells and may read listCell at once.
    if (didLoad) didLoad();
}

// The number arrives as a double and is shown without its fraction: 12345.9 gives "12345".
// Missing, infinite and NaN values give "0".
std::string ZVOrderTracingViewModel::guideNumber() const {
    const auto& number = order.deliveryInformation.trackingNumber;
    if (!number || !std::isfinite(*number)) return "0";
    const double truncated = std::trunc(*number);
    // Converting a double outside the range of long long is undefined behaviour, and that range
    // ends near 9.22e18, so 1e19 gives "0" instead.
    if (truncated < -9.2e18 || truncated > 9.2e18) return "0";
    return std::to_string(static_cast<long long>(truncated));
}

std::string ZVOrderTracingViewModel::arrivalDate() const {
    const auto& estimated = order.deliveryInformation.estimatedDelivery;
    if (!estimated) return {};
    auto date = toDate(*estimated);
    return date ? DateHelper::shared().shortDateFormatter().string(*date) : std::string();
}

std::string ZVOrderTracingViewModel::bulkNumber() const {
    const auto& boxes = order.deliveryInformation.boxesNumber;
    return boxes ? std::to_string(*boxes) : "0";
}

std::string ZVOrderTracingViewModel::transporter() const {
    // The dash stands in for a missing provider only; a provider that is present but empty is
    // returned as it is.
    return order.deliveryInformation.shippingProvider.value_or("-");
}

// setupHeader hides the button when this is false. The country is tested first, so elsewhere the
// link is not even looked at.
bool ZVOrderTracingViewModel::canDownload() const {
    const auto country = countryType::current();
    if (country != ZVCountryType::peru && country != ZVCountryType::colombia) return false;
    const auto& link = order.deliveryInformation.download;
    return link && !link->empty();
}

// These names are the ones setupTableView registers. An index past the end gives an empty name.
std::string ZVOrderTracingViewModel::cellIdentifier(std::size_t index) const {
    if (index >= listCell.size()) return {};
    switch (listCell[index].kind) {
    case TracingCellType::Kind::tracingDeliveredCell: return "ZVOrderTracingDeliveredCell";
    case TracingCellType::Kind::tracingCell: return "ZVOrderTracingCell";
    case TracingCellType::Kind::titleCell: return "ZVOrderTracingTitleCell";
    }
    return {};
}

std::string ZVOrderTracingViewModel::downloadDestination() const {
    // One name component: a separator or a NUL in the order number never leaves the folder.
    std::string name = order.orderNumber;
    // An order number "A/12" becomes "A_12", so the slash does not turn into a folder.
    for (char& c : name)
        if (c == '/' || c == '\\' || c == '\0') c = '_';
    return sdk::FileManager::documentsDirectory() + "/" + name + ".tif)";
}

void ZVOrderTracingViewModel::download(std::function<void()> success, std::function<void()> failure) {
    // Every way out goes through here. Even an immediate failure is queued, not called in place,
    // and the copies keep both functions alive until then. Both must be set, as calling an empty
    // std::function throws.
    auto finish = [success = std::move(success), failure = std::move(failure)](bool ok) {
        sdk::DispatchQueue::main().async([=] { ok ? success() : failure(); });
    };
    const std::string link = order.deliveryInformation.download.value_or("");
    auto url = sdk::URL::fromString(link);
    if (link.empty() || !url) {
        finish(false);
        return;
    }
    // Worked out before the request, so the completion carries its own copy and does not need this
    // object to be alive.
    const std::string destination = downloadDestination();
    auto task = session_->dataTask(*url, [finish, destination](std::optional<sdk::Data> data,
                                                              std::shared_ptr<const sdk::URLResponse> response,
                                                              std::optional<sdk::Error> error) {
        auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
        // An error page also arrives with a body, so the status decides: a 404 fails here and
        // writes no file. A response that is not HTTP leaves a null pointer after the cast and
        // fails too.
        if (error || !data || !http || http->statusCode() < 200 || http->statusCode() > 299) {
            finish(false);
            return;
        }
        const std::string_view bytes(reinterpret_cast<const char*>(data->data()), data->size());
        // The atomic write puts the file in place whole or not at all, so a failure midway leaves
        // no partial document.
        auto written = sdk::FileManager::writeAtomically(destination, bytes);
        finish(written.isSuccess() && sdk::FileManager::fileExists(destination));
    });
    // A data task is created suspended; without this call neither callback would run.
    task->resume();
}

}  // namespace Zadovov
