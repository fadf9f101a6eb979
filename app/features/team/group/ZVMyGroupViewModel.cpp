// ZVMyGroupViewModel.cpp — members, letter sections, ticks and paging of one group page.
#include "features/team/group/ZVMyGroupViewModel.h"

#include <algorithm>

#include <map>
#include <mutex>

#include <unicode/alphaindex.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <VizCommon/Country.h>

#include "platform/uikit/Localization.h"

namespace Zadovov {
namespace zv_my_group_view_model {
namespace {

// The alphabetic index of a language, built once and shared: an immutable index answers from
// any thread.
const icu::AlphabeticIndex::ImmutableIndex* immutableIndex(std::string_view language) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex>, std::less<>> indexes;
    std::lock_guard lock(mutex);
    if (auto it = indexes.find(language); it != indexes.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    icu::AlphabeticIndex index(icu::Locale::forLanguageTag(std::string(language), status), status);
    std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> built;
    if (U_SUCCESS(status)) built.reset(index.buildImmutableIndex(status));
    if (U_FAILURE(status)) built.reset();
    return indexes.emplace(std::string(language), std::move(built)).first->second.get();
}

}  // namespace

// The letter of `language`'s index that `name` sorts under; nothing when the name falls outside
// its letters (another script, before or after them).
std::optional<std::string> indexLetter(const icu::UnicodeString& name, std::string_view language) {
    const auto* index = immutableIndex(language);
    if (!index) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const auto* bucket = index->getBucket(index->getBucketIndex(name, status));
    if (U_FAILURE(status) || !bucket || bucket->getLabelType() != U_ALPHAINDEX_NORMAL) return std::nullopt;
    std::string out;
    bucket->getLabel().toUTF8String(out);
    return out;
}

}  // namespace zv_my_group_view_model

void ZVMyGroupViewModel::update(const std::optional<std::vector<ZVUser>>& users, bool append) {
    if (users && static_cast<int>(users->size()) < pageSize) paginatedTableHandler.finish();
    if (append) {
        auto merged = noFilteredData.value_or(std::vector<ZVUser>{});
        if (users) merged.insert(merged.end(), users->begin(), users->end());
        noFilteredData = std::move(merged);
    } else {
        noFilteredData = users;
    }
    rebuildSections(noFilteredData);
}

std::vector<ZVUser> ZVMyGroupViewModel::membersOfSegment(const std::optional<std::vector<ZVUser>>& members) const {
    if (!members) return {};
    if (!segmentedOption) return *members;
    const auto roles = ZVGroupRoles::roles(*segmentedOption);
    if (!roles) return *members;
    std::vector<ZVUser> out;
    for (const auto& member : *members) {
        if (!member.roleCode) continue;
        const auto role = member.roleCode->int64Value();
        if (std::find(roles->begin(), roles->end(), role) != roles->end()) out.push_back(member);
    }
    return out;
}

std::optional<std::string> ZVMyGroupViewModel::sectionTitleOf(const std::string& name) {
    return sectionTitleOf(name, indexLanguage());
}

std::optional<std::string> ZVMyGroupViewModel::sectionTitleOf(const std::string& name, std::string_view language) {
    if (name.empty()) return std::nullopt;
    // An ASCII first character needs no Unicode tables: in the consultants' languages each of
    // its letters is a letter of the index of its own.
    if (const auto c = static_cast<unsigned char>(name[0]); c < 0x80) {
        if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
        if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c));
        return std::string(otherSection);
    }
    const auto text = icu::UnicodeString::fromUTF8(name);
    if (text.isEmpty()) return std::nullopt;
    const UChar32 first = text.char32At(0);
    if (!u_isalpha(first)) return std::string(otherSection);
    // The letter of the language's index the name sorts under, as the phone's lists index it:
    // "Á" under "A" in Spanish, while "Ñ" is a letter of its own.
    if (auto letter = zv_my_group_view_model::indexLetter(text, language)) return letter;
    icu::UnicodeString letter(first);
    letter.toUpper();
    std::string out;
    letter.toUTF8String(out);
    return out;
}

std::string ZVMyGroupViewModel::indexLanguage() {
    const auto language = VizCommon::country::language(currentCountry());
    return std::string(language.value_or(defaultIndexLanguage));
}

void ZVMyGroupViewModel::rebuildSections(const std::optional<std::vector<ZVUser>>& members) {
    _dataSource.clear();
    _sectionsArray.clear();
    const std::string language = indexLanguage();
    auto add = [this, &language](const ZVUser& member) {
        if (!member.name) return;
        auto title = sectionTitleOf(*member.name, language);
        if (!title) return;
        auto [it, isNew] = _dataSource.try_emplace(*title);
        if (isNew) _sectionsArray.push_back(std::move(*title));
        it->second.push_back(member);
    };
    // Without a segment every member stays: no filtered copy is made.
    if (members && !segmentedOption) {
        for (const auto& member : *members) add(member);
        return;
    }
    for (const auto& member : membersOfSegment(members)) add(member);
}

std::string ZVMyGroupViewModel::sectionTitle(int section) const {
    if (section < 0 || section >= static_cast<int>(_sectionsArray.size())) return {};
    const auto& title = _sectionsArray[static_cast<std::size_t>(section)];
    const auto it = _dataSource.find(title);
    return it != _dataSource.end() && !it->second.empty() ? title : std::string();
}

int ZVMyGroupViewModel::numberOfRows(int section) const {
    const auto it = _dataSource.find(sectionTitle(section));
    return it == _dataSource.end() ? 0 : static_cast<int>(it->second.size());
}

std::optional<ZVUser> ZVMyGroupViewModel::user(const sdk::IndexPath& at) const {
    const auto it = _dataSource.find(sectionTitle(at.section));
    if (it == _dataSource.end() || at.row < 0 || at.row >= static_cast<int>(it->second.size())) return std::nullopt;
    return it->second[static_cast<std::size_t>(at.row)];
}

std::vector<ZVUser> ZVMyGroupViewModel::users(const std::vector<sdk::IndexPath>& at) const {
    std::vector<ZVUser> out;
    for (const auto& path : at)
        if (auto member = user(path)) out.push_back(std::move(*member));
    return out;
}

std::shared_ptr<ZVPersonCellViewModel> ZVMyGroupViewModel::cellViewModel(const sdk::IndexPath& at) {
    const auto member = user(at);
    if (!member) return nullptr;
    for (const auto& model : cellViewModels)
        if (model->user.code == member->code) return model;
    auto model = std::make_shared<ZVPersonCellViewModel>(*member);
    cellViewModels.push_back(model);
    return model;
}

void ZVMyGroupViewModel::fetchNextPage(const std::shared_ptr<sdk::ViewController>& from) {
    if (!paginatedTableHandler.canFetchNextPage()) return;
    paginatedTableHandler.nextPage();
    if (auto d = delegate.lock()) d->loadNextPage(from);
}

void ZVMyGroupViewModel::didSelectUser(const sdk::IndexPath& at) {
    const auto member = user(at);
    if (!member) return;
    if (auto d = delegate.lock()) d->didSelectUser(*member);
}

void ZVMyGroupViewModel::setRowSelected(const sdk::IndexPath& at, bool selected) {
    auto model = cellViewModel(at);
    if (!model) return;
    model->isSelected = selected;
    if (model->isSelectedChange) model->isSelectedChange();
    recountSelected();
    if (auto d = delegate.lock()) d->didChangeSelectedCount();
}

void ZVMyGroupViewModel::recountSelected() {
    totalSelected = static_cast<int>(std::count_if(cellViewModels.begin(), cellViewModels.end(),
                                                   [](const auto& model) { return model->isSelected; }));
}

}  // namespace Zadovov
