// ZVOrderTracingViewModel.h — the delivery of one order: its header texts, its events newest first,
// and the download of its delivery document into the documents folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <sdk/net/URLSession.h>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// One event row: its name and its date as received.
class ZVOrderTracingCellViewModel : public ZVViewModel {
public:
    ZVOrderTracingCellViewModel(std::string name, std::string dateString)
        : name(std::move(name)), dateString(std::move(dateString)) {}
    std::string name, dateString, descriptionString;
    // "Fecha:dd/MM/yyyy Hora:HH:mm" in UTC; empty when the date does not read.
    std::string dateText() const;
};
class ZVOrderTracingDeliveredCellViewModel final : public ZVOrderTracingCellViewModel {
public:
    using ZVOrderTracingCellViewModel::ZVOrderTracingCellViewModel;
};

class ZVOrderTracingTitleCellViewModel final : public ZVViewModel {
public:
    explicit ZVOrderTracingTitleCellViewModel(std::vector<DeliveryEvent> events) : events(std::move(events)) {}
    std::vector<DeliveryEvent> events;
    // Green to aqua, left to right, once the order was delivered; nothing otherwise.
    std::optional<ViewGradient> gradient() const;
};

struct TracingCellType {
    enum class Kind { tracingDeliveredCell, tracingCell, titleCell };
    Kind kind;
    std::shared_ptr<ZVViewModel> viewModel;
};

class ZVOrderTracingViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVOrderTracingViewModel> {
public:
    // `session`: the transport of the document download (the shared session when none).
    static std::shared_ptr<ZVOrderTracingViewModel> make(Order order, std::shared_ptr<sdk::URLSession> session = nullptr);

    Order order;
    std::vector<TracingCellType> listCell;
    std::function<void()> didLoad;

    void loadCells();
    std::string guideNumber() const;
    std::string arrivalDate() const;
    std::string bulkNumber() const;
    std::string transporter() const;
    bool canDownload() const;
    std::string cellIdentifier(std::size_t index) const;
    // The document's file in the documents folder: the order number as one name component + ".tif)".
    std::string downloadDestination() const;
    // Downloads the delivery document; exactly one of the two runs, on the main queue.
    void download(std::function<void()> success, std::function<void()> failure);

private:
    ZVOrderTracingViewModel(Order order, std::shared_ptr<sdk::URLSession> session);
    std::shared_ptr<sdk::URLSession> session_;
};

}  // namespace Zadovov
