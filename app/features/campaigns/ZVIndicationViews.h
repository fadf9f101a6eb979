// ZVIndicationViews.h — the small views of a reseller campaign's detail: the valid-indications
// and earned-rewards counters, the empty-indications card and the card of the order behind one
// indication, which loads that order itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VizDS/NotebookViews.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/graphql/clients/ZVOrderDetailViewModelType.h"

namespace Zadovov {

// "2023-04-09T10:00:00" and "2024-12-01" as day/month/year; "-" for a date without three parts.
std::string formatIndicationDate(const std::string& orderingDate);

class ZVMisIndicationsView final : public sdk::View {
public:
    std::shared_ptr<sdk::Label> misIndicacionesTitle = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> misIndicacionesValue = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> misIndicacionesDescription = std::make_shared<sdk::Label>();
    std::string totalValidIndications = "0";
    void setupView();
    void layoutSubviews() override;
};

class ZVMisPremiosView final : public sdk::View {
public:
    std::shared_ptr<sdk::Label> misPremiosTitle = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> misPremiosValue = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> misPremiosDescription = std::make_shared<sdk::Label>();
    std::string totalAwards = "0";
    void setupView();
    void layoutSubviews() override;
};

class ZVEmptyIndicationsView final : public sdk::View {
public:
    std::shared_ptr<VizDS::IconView> emptyImage;
    std::shared_ptr<sdk::Label> emptyTitle = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> emptyMessageTitle = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> emptyMessage = std::make_shared<sdk::Label>();
    // Adds the four views and their texts.
    void setupConstraints();
    void layoutSubviews() override;
    double preferredHeight(double width) const;
};

class ZVOrderIndicationView final : public sdk::View {
public:
    // The order `orderUid` loaded at once by the orders area's detail view model over
    // `orderClient`; `orderId`, when given, is shown as the code.
    static std::shared_ptr<ZVOrderIndicationView> make(std::string orderUid, sdk::Color color, std::optional<std::string> orderId,
                                                       std::shared_ptr<GraphQLOrderClientProtocol> orderClient);
    std::shared_ptr<sdk::Label> orderCode, state, closeDate, orderCodeLabel, stateLabel, closeDateLabel;
    std::shared_ptr<sdk::ActivityIndicatorView> cardLoading;
    std::shared_ptr<sdk::View> contentView;
    std::shared_ptr<ZVOrderDetailViewModelType> viewModel;
    std::optional<std::string> orderId;
    void orderDidLoad();
    void orderDidFail();
    void layoutSubviews() override;
    // Its height: the spinner's room while the order is asked for, then down to its rows' end.
    double height() const;
    // Told when the order answered and the card took its rows' height.
    std::function<void()> onHeightChange;
    static constexpr double kWidth = 320, kHeight = 72, kRowHeight = 18;

private:
    void startLoading();
    void addSubviews();
    void setupConstraints();
    void bindViewModel();
};

}  // namespace Zadovov
