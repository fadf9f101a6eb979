// ZVCampaignsResellersViewModel.cpp — loading the list and building its filter definitions.
#include "features/campaigns/ZVCampaignsResellersViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// Fetches the user's campaigns, keeps the last successful answer in campaignsResellers and turns
// it into the definitions the filter screen shows. loadCampaigns returns nothing: its outcome
// reaches the screen through the callbacks, which are read when the answer arrives. A plain load
// also runs rebuildFilters, while a filtering load leaves the definitions alone. The view model
// must be owned by a shared pointer before loading, because the answer finds it again through a
// weak one.
ZVCampaignsResellersViewModel::ZVCampaignsResellersViewModel()
    : user(loadStoredUser()),
      requestStrategy(std::make_shared<ZVCampaignsResellersRequestStrategy>()),
      graphQLProtocol(std::make_shared<GraphQLCampaignsResellersClient>(VizGraphQLClient::VizGraphQLClient::shared())) {
    requestFilter = std::make_shared<ZVCampaignsResellersRequestFilter>(requestStrategy);
    requestFilter->request->customProperties = ZVParameters{{"sortOptions", 1}, {"cycle", 1}};
}

std::vector<std::shared_ptr<ZVFilter>> ZVCampaignsResellersRequestFilter::filters() const {
    std::vector<std::shared_ptr<ZVFilter>> out;
    // The list holds the base type, so an entry that is not a ZVFilter is left out and the result
    // can be shorter than definitions.
    for (const auto& f : definitions)
        if (auto stored = std::dynamic_pointer_cast<ZVFilter>(f)) out.push_back(stored);
    return out;
}

std::string ZVCampaignsResellersViewModel::personCode() const { return user ? std::to_string(user->code) : "0"; }

void ZVCampaignsResellersViewModel::loadCampaigns(std::optional<std::int64_t> cycle, bool isFiltering) {
    if (!graphQLProtocol) {
        if (showError) showError();
        return;
    }
    std::weak_ptr<ZVCampaignsResellersViewModel> weak = weak_from_this();
    graphQLProtocol->fetchCampaignsResellers(personCode(), kCampaignType, cycle, [weak, isFiltering](Result<ZVCampaignsResellers> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result.isSuccess()) {
            if (self->showError) self->showError();
            return;
        }
        // Stored before any callback runs, so the callbacks can read the new answer; a failed load
        // keeps the previous one.
        self->campaignsResellers = *result.successValue();
        // Rebuilding here would replace the definitions that carry the user's choices.
        if (isFiltering) {
            if (self->onCampaignsFilterFinished) self->onCampaignsFilterFinished();
            return;
        }
        self->rebuildFilters(*self->campaignsResellers);
        if (self->onCampaignsDidLoad) self->onCampaignsDidLoad();
    });
}

void ZVCampaignsResellersViewModel::rebuildFilters(const ZVCampaignsResellers& answer) {
    auto& filters = requestFilter->definitions;
    filters.clear();
    std::int64_t n = 1;
    auto makeFilter = [](std::string name, std::int64_t order, std::string code, std::vector<std::shared_ptr<DetailFilter>> options) {
        auto f = std::make_shared<ZVFilter>(std::move(name), order, code, false, false, code, "", ZVFilterCellType::singleOption,
                                            std::move(options), ZVFilterScreen::campaignsResellers);
        return f;
    };
    for (const auto& f : answer.filters.value_or(std::vector<ZVFilters>{})) {
        // A filter without a type is skipped too. Skipped ones do not use up a number: dropdown,
        // other, dropdown get 1 and 2, and the ordering then gets 3.
        if (f.type != std::optional<std::string>("dropdown")) continue;
        std::vector<std::shared_ptr<DetailFilter>> options;
        if (f.values) {
            for (const auto& v : *f.values)
                options.push_back(std::make_shared<ZVCampaignsResellersDetailFilter>(v.label, false, false, "", "", v.value));
            // The option for all comes last. An empty values list still gets it; a missing list
            // leaves the filter without options.
            options.push_back(std::make_shared<ZVCampaignsResellersDetailFilter>(localizedForStoredCountry("filter.all"), false,
                                                                                 false, "", "", ""));
        }
        filters.push_back(makeFilter(f.label.value_or(""), n, f.field.value_or(""), std::move(options)));
        ++n;
    }
    std::string orderingName;
    std::vector<std::shared_ptr<DetailFilter>> orderingOptions;
    if (answer.orderings && !answer.orderings->empty()) {
        const auto& g = answer.orderings->front();
        orderingName = g.label;
        for (const auto& o : g.options.value_or(std::vector<ZVOrderingsOptions>{}))
            orderingOptions.push_back(std::make_shared<ZVCampaignsResellersDetailFilter>(
                o.label.value_or(""), false, false, o.field.value_or(""), o.order.value_or("ASC"), std::nullopt));
    }
    // Added even when the answer has no ordering group, then with no name and no options, so the
    // ordering is always the last definition.
    filters.push_back(makeFilter(orderingName, n, "order", std::move(orderingOptions)));
}

}  // namespace Zadovov
