// ZVFilterSources.h — what the filter view models read from and write to: the stored filter
// definitions, the structure list, the owning list screen's request filter and the signed-in
// user. Other areas supply the implementations; the definitions have one here, over the
// document database.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/docdb/Firestore.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>

#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

// Reader of the stored filter definitions of a screen and the options of a filter.
class ZVFilterDefinitionsSource {
public:
    using FiltersCompletion = std::function<void(std::vector<std::shared_ptr<ZVFilter>>, std::optional<sdk::Error>)>;
    using OptionsCompletion =
        std::function<void(std::vector<std::shared_ptr<ZVDetailFilter>>, std::optional<sdk::Error>)>;
    virtual ~ZVFilterDefinitionsSource() = default;
    // The filters of countries/{country}/profiles/{profile}/screens/{screen}/filters, sorted by
    // "order"; an empty list and the error on failure. Completion once, on the main queue.
    virtual void fetchScreenFilters(std::optional<ZVFilterScreen> screen, FiltersCompletion completion) = 0;
    // The "options" of the filter's document, sorted by "order"; as above.
    virtual void fetchFilterOptions(const ZVFilter& filter, std::optional<ZVFilterScreen> screen,
                                    OptionsCompletion completion) = 0;
};

// The document-database reader of the definitions.
class ZVFilterDocumentDatabaseClient final : public ZVFilterDefinitionsSource {
public:
    // Over the given database (by default the process-wide one).
    explicit ZVFilterDocumentDatabaseClient(std::shared_ptr<sdk::docdb::Firestore> database = nullptr);

    void fetchScreenFilters(std::optional<ZVFilterScreen> screen, FiltersCompletion completion) override;
    void fetchFilterOptions(const ZVFilter& filter, std::optional<ZVFilterScreen> screen,
                            OptionsCompletion completion) override;

    // The path of a screen's filters for the stored country and profile.
    static std::string screenFiltersPath(ZVFilterScreen screen);
    // The country document: the "country" text of the current country, lower-cased.
    static std::string countryDocument();
    // The profile document: the stored profile upper-cased when it is a known profile, else "none".
    static std::string profileDocument();

private:
    sdk::docdb::Firestore& database();
    std::shared_ptr<sdk::docdb::Firestore> database_;
};

// The client that lists the child commercial structures of a parent structure.
class ZVStructureFiltersSource {
public:
    using Completion = std::function<void(sdk::Result<std::vector<StructureFilter>, std::string>)>;
    virtual ~ZVStructureFiltersSource() = default;
    virtual void fetchStructures(const std::string& parentId, Completion completion) = 0;
};

// What the filter view model needs of an owning list screen's request filter.
class ZVRequestFilterType {
public:
    virtual ~ZVRequestFilterType() = default;
    // The applied filters.
    virtual std::vector<std::shared_ptr<ZVFilter>> filters() const = 0;
    virtual void setFilters(std::vector<std::shared_ptr<ZVFilter>> filters) = 0;
    // The screen its request strategy names (none when it names none).
    virtual std::optional<ZVFilterScreen> filterScreen() const = 0;
    virtual std::vector<StructureFilter> structurefilter() const = 0;
    virtual void setStructurefilter(std::vector<StructureFilter> structures) = 0;
};

// What the filter view model needs of the signed-in user.
class ZVFilterUserType {
public:
    virtual ~ZVFilterUserType() = default;
    // The commercial code of the topmost structure above the user's first one (0 when none).
    virtual std::int64_t getCommercialCodeFromParent() const = 0;
};

// A list screen's request filter over its request strategy: the applied filters are the
// strategy's filter definitions, the screen the one the strategy names; the chosen structures are
// kept beside them.
template <class Strategy>
class ZVStrategyRequestFilter final : public ZVRequestFilterType {
public:
    explicit ZVStrategyRequestFilter(std::shared_ptr<Strategy> strategy) : strategy_(std::move(strategy)) {}
    std::vector<std::shared_ptr<ZVFilter>> filters() const override {
        std::vector<std::shared_ptr<ZVFilter>> out;
        for (const auto& f : strategy_->filterDefinitions)
            if (auto stored = std::dynamic_pointer_cast<ZVFilter>(f)) out.push_back(stored);
        return out;
    }
    void setFilters(std::vector<std::shared_ptr<ZVFilter>> filters) override {
        strategy_->filterDefinitions.assign(filters.begin(), filters.end());
    }
    std::optional<ZVFilterScreen> filterScreen() const override { return strategy_->screen(); }
    std::vector<StructureFilter> structurefilter() const override { return structures_; }
    void setStructurefilter(std::vector<StructureFilter> structures) override { structures_ = std::move(structures); }

private:
    std::shared_ptr<Strategy> strategy_;
    std::vector<StructureFilter> structures_;
};

// The signed-in user, when there is one, as the filter view model reads her (none: code 0).
template <class User>
class ZVOptionalFilterUser final : public ZVFilterUserType {
public:
    explicit ZVOptionalFilterUser(std::optional<User> user) : user_(std::move(user)) {}
    std::int64_t getCommercialCodeFromParent() const override { return user_ ? user_->getCommercialCodeFromParent() : 0; }

private:
    std::optional<User> user_;
};

}  // namespace Zadovov
