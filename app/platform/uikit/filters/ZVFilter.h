// ZVFilter.h — the vocabulary of list filtering: filters and their options, the screen a filter
// belongs to, stored definitions read from documents, time ranges, selection summaries, copies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sdk/docdb/FieldValue.h>
#include <sdk/foundation/Date.h>

#include "platform/uikit/filters/ZVFilterKinds.h"

namespace Zadovov {

std::string_view rawValue(ZVFilterCellType type);
std::optional<ZVFilterCellType> filterCellTypeFromRawValue(std::string_view raw);

// The time meaning of an option.
enum class ZVDefailFilterCellType { timeDay, timeWeek, timeMonth, other };
std::string_view rawValue(ZVDefailFilterCellType type);
std::optional<ZVDefailFilterCellType> detailCellTypeFromRawValue(std::string_view raw);

std::string_view rawValue(ZVFilterScreen screen);
std::optional<ZVFilterScreen> filterScreenFromRawValue(std::string_view raw);

enum class ZVFilterSortOption { none, name, number };

// One option of a filter.
class DetailFilter {
public:
    virtual ~DetailFilter() = default;
    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;
    virtual std::optional<std::string> code() const = 0;
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool selected) = 0;
    virtual bool isDisabled() const = 0;
    virtual void setIsDisabled(bool disabled) = 0;
    virtual std::optional<std::string> field() const = 0;
    virtual void setField(std::optional<std::string> field) = 0;
    virtual std::optional<std::string> ordering() const = 0;
    virtual void setOrdering(std::optional<std::string> ordering) = 0;
    // A new option of the receiver's own class.
    virtual std::shared_ptr<DetailFilter> copy() const = 0;
};

// A titled group of options.
class ZVMenuSection {
public:
    ZVMenuSection(std::string title, std::vector<std::shared_ptr<DetailFilter>> options)
        : title(std::move(title)), options(std::move(options)) {}
    std::string title;
    std::vector<std::shared_ptr<DetailFilter>> options;
};

class Filter {
public:
    virtual ~Filter() = default;
    virtual const std::string& name() const = 0;
    virtual ZVFilterCellType cellType() const = 0;
    virtual const std::vector<std::shared_ptr<DetailFilter>>& options() const = 0;
    virtual void setOptions(std::vector<std::shared_ptr<DetailFilter>> options) = 0;
    virtual std::vector<std::shared_ptr<ZVMenuSection>>& sections() = 0;
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool selected) = 0;
    virtual ZVFilterScreen screen() const = 0;
    virtual void setScreen(ZVFilterScreen screen) = 0;
    virtual std::shared_ptr<Filter> copy() const = 0;

    // The text beside the filter's name: the selected options' names, or the "all" text.
    std::string selectionSummary() const;
    // Whether the filter restricts anything.
    bool hasSelection() const;
    void setSelected(bool selected) { setIsSelected(selected); }
};

// An option that keeps its values in fields of its own: the accessors of the options read from
// storage and of those built in code.
class DetailFilterValues : public DetailFilter {
public:
    const std::string& name() const override { return name_; }
    void setName(std::string name) override { name_ = std::move(name); }
    std::optional<std::string> code() const override { return code_; }
    bool isSelected() const override { return isSelected_; }
    void setIsSelected(bool s) override { isSelected_ = s; }
    bool isDisabled() const override { return isDisabled_; }
    void setIsDisabled(bool d) override { isDisabled_ = d; }
    std::optional<std::string> field() const override { return field_; }
    void setField(std::optional<std::string> f) override { field_ = std::move(f); }
    std::optional<std::string> ordering() const override { return ordering_; }
    void setOrdering(std::optional<std::string> o) override { ordering_ = std::move(o); }

protected:
    DetailFilterValues(std::string name, std::optional<std::string> code, bool isSelected, bool isDisabled,
                       std::optional<std::string> field = std::nullopt, std::optional<std::string> ordering = std::nullopt)
        : name_(std::move(name)), code_(std::move(code)), isSelected_(isSelected), isDisabled_(isDisabled),
          field_(std::move(field)), ordering_(std::move(ordering)) {}

    std::string name_;
    std::optional<std::string> code_;
    bool isSelected_ = false;
    bool isDisabled_ = false;
    std::optional<std::string> field_;
    std::optional<std::string> ordering_;
};

// A filter that keeps its values in fields of its own, its sections starting as one untitled
// empty section.
class FilterValues : public Filter {
public:
    const std::string& name() const override { return name_; }
    ZVFilterCellType cellType() const override { return cellType_; }
    const std::vector<std::shared_ptr<DetailFilter>>& options() const override { return options_; }
    void setOptions(std::vector<std::shared_ptr<DetailFilter>> options) override { options_ = std::move(options); }
    std::vector<std::shared_ptr<ZVMenuSection>>& sections() override { return sections_; }
    bool isSelected() const override { return isSelected_; }
    void setIsSelected(bool s) override { isSelected_ = s; }
    ZVFilterScreen screen() const override { return screen_; }
    void setScreen(ZVFilterScreen s) override { screen_ = s; }

    static std::vector<std::shared_ptr<ZVMenuSection>> defaultSections();

protected:
    FilterValues(std::string name, ZVFilterCellType cellType, std::vector<std::shared_ptr<DetailFilter>> options,
                 bool isSelected, ZVFilterScreen screen)
        : screen_(screen), name_(std::move(name)), cellType_(cellType), options_(std::move(options)), isSelected_(isSelected) {}

    ZVFilterScreen screen_;
    std::string name_;
    ZVFilterCellType cellType_;
    std::vector<std::shared_ptr<DetailFilter>> options_;
    std::vector<std::shared_ptr<ZVMenuSection>> sections_ = defaultSections();
    bool isSelected_ = false;
};

// One stored option.
class ZVDetailFilter final : public DetailFilterValues {
public:
    ZVDetailFilter(std::string name = "", std::int64_t order = 0, std::optional<std::string> code = std::nullopt,
                   std::optional<std::map<std::string, std::string>> codes = std::nullopt, bool isSelected = false,
                   bool isDisabled = false, std::optional<std::int64_t> codeInt = std::nullopt,
                   ZVDefailFilterCellType detailCellType = ZVDefailFilterCellType::other);
    // From the fields of a stored option document; missing or mistyped fields take defaults.
    static std::shared_ptr<ZVDetailFilter> fromDocument(const sdk::docdb::DocumentData& document);

    std::shared_ptr<DetailFilter> copy() const override;

    std::int64_t order = 0;
    std::optional<std::int64_t> codeInt;
    std::optional<std::map<std::string, std::string>> codes;
    ZVDefailFilterCellType detailCellType = ZVDefailFilterCellType::other;

    // The dates a time option stands for, from now: nothing for `other`.
    std::optional<std::pair<std::optional<sdk::Date>, std::optional<sdk::Date>>> dateRange() const;
};

// An option of the campaign-resellers list, built in code.
class ZVCampaignsResellersDetailFilter final : public DetailFilterValues {
public:
    ZVCampaignsResellersDetailFilter(std::string name, bool isSelected, bool isDisabled,
                                     std::optional<std::string> field, std::optional<std::string> ordering,
                                     std::optional<std::string> code)
        : DetailFilterValues(std::move(name), std::move(code), isSelected, isDisabled, std::move(field), std::move(ordering)) {}
    std::shared_ptr<DetailFilter> copy() const override {
        return std::make_shared<ZVCampaignsResellersDetailFilter>(name_, isSelected_, isDisabled_, field_, ordering_, code_);
    }
};

// One stored filter definition.
class ZVFilter final : public FilterValues {
public:
    ZVFilter(std::string name, std::int64_t order, std::optional<std::string> code, bool sendUserCode, bool isSelected,
             std::string backendParameter, std::string path, ZVFilterCellType cellType,
             std::vector<std::shared_ptr<DetailFilter>> options, ZVFilterScreen screen);
    // From the fields of a stored filter document (its identifier already under "path").
    static std::shared_ptr<ZVFilter> fromDocument(const sdk::docdb::DocumentData& document, ZVFilterScreen screen);

    std::shared_ptr<Filter> copy() const override;

    std::int64_t order = 0;
    std::string path;
    std::string backendParameter;
    bool sendUserCode = false;
    std::optional<std::string> code;
};

// Commercial structures offered as filters.
struct ParentStructure {
    std::string id;
    std::string name;
    bool operator==(const ParentStructure&) const = default;
};
struct LevelStructure {
    std::string id;
    std::string name;
    bool operator==(const LevelStructure&) const = default;
};
struct StructureFilter {
    std::string id;
    std::string name;
    ParentStructure parent;
    LevelStructure level;
    bool operator==(const StructureFilter&) const = default;
};

}  // namespace Zadovov
