// ZVMyGroupViewModel.cpp — members, letter sections, ticks and paging of one group page.
#include "features/team/group/ZVMyGroupViewModel.h"

#include <algorithm>

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/uikit/Localization.h"

namespace Zadovov {

// Turns the answers of the server into letter sections and keeps the ticks and paging that go with
// them. An update stores the unfiltered list, and rebuildSections filters it by segment and groups
// it by title. A row is then found in two steps, from section index to title in _sectionsArray and
// from title to members in _dataSource, so both must be rebuilt together. Cell view models are
// made on demand and kept by user code, outside the sections, which lets ticks outlive a rebuild.
// Requests and notices go to the container through the weak delegate.
void ZVMyGroupViewModel::update(const std::optional<std::vector<ZVUser>>& users, bool append) {
    // An absent list leaves paging open, while an empty one ends it, as 0 is less than 15. A full
    // page of 15 keeps it open.
    if (users && static_cast<int>(users->size()) < pageSize) paginatedTableHandler.finish();
    if (append) {
        auto merged = noFilteredData.value_or(std::vector<ZVUser>{});
        if (users) merged.insert(merged.end(), users->begin(), users->end());
        noFilteredData = std::move(merged);
    } else {
        noFilteredData = users;
    }
    // Sections are rebuilt from the whole list, so a new page's members can join sections that
    // already exist.
    rebuildSections(noFilteredData);
}

std::vector<ZVUser> ZVMyGroupViewModel::membersOfSegment(const std::optional<std::vector<ZVUser>>& members) const {
    if (!members) return {};
    if (!segmentedOption) return *members;
    const auto roles = ZVGroupRoles::roles(*segmentedOption);
    if (!roles) return *members;
    std::vector<ZVUser> out;
    for (const auto& member : *members) {
        // A member without a role code cannot match a segment and is left out, but stays in when
        // no segment or role list applies.
        if (!member.roleCode) continue;
        const auto role = member.roleCode->int64Value();
        if (std::find(roles->begin(), roles->end(), role) != roles->end()) out.push_back(member);
    }
    return out;
}

std::optional<std::string> ZVMyGroupViewModel::sectionTitleOf(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // An ASCII first character needs no Unicode tables.
    if (const auto c = static_cast<unsigned char>(name[0]); c < 0x80) {
        // A byte of 0x80 or more may belong to a combining mark, so the name takes the Unicode
        // path. "Añil" goes that way too and still gives "A", because ñ is a character of its own.
        const bool followedByMark = name.size() > 1 && static_cast<unsigned char>(name[1]) >= 0x80;
        if (!followedByMark) {
            if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
            if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c));
            return std::string(otherSection);
        }
    }
    const auto text = icu::UnicodeString::fromUTF8(name);
    if (text.isEmpty()) return std::nullopt;
    // Reads a full code point, even one stored as a surrogate pair. Malformed UTF-8 at the start
    // has become U+FFFD, which is no letter, so the name goes under "#".
    const UChar32 first = text.char32At(0);
    if (!u_isalpha(first)) return std::string(otherSection);
    // The whole first character, as the reader sees it: a letter with the marks written after
    // it ("A" and a combining acute is one "Á"), upper-cased whatever its script.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Falls back to the first code point alone if the iterator cannot be made. Lengths are in
    // UTF-16 units: "A", a combining acute and "na" give following(0) = 2, so letter and mark stay
    // together.
    int32_t length = U16_LENGTH(first);
    if (U_SUCCESS(status) && characters) {
        characters->setText(text);
        if (const int32_t next = characters->following(0); next != icu::BreakIterator::DONE) length = next;
    }
    icu::UnicodeString letter(text, 0, length);
    // The root locale keeps titles independent of the device language. Upper-casing can lengthen
    // the text: "ß" becomes "SS".
    letter.toUpper(icu::Locale::getRoot());
    std::string out;
    letter.toUTF8String(out);
    return out;
}

void ZVMyGroupViewModel::rebuildSections(const std::optional<std::vector<ZVUser>>& members) {
    _dataSource.clear();
    _sectionsArray.clear();
    auto add = [this](const ZVUser& member) {
        // A member with a missing or empty name gets no row, though noFilteredData still holds it.
        if (!member.name) return;
        auto title = sectionTitleOf(*member.name);
        if (!title) return;
        // Sections follow the first appearance of their title, not the map's order: Bea, Ana,
        // Bruno give "B" with two rows, then "A". The key is copied here, so the title may be
        // moved from on the next line.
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
    // An index out of range yields an empty title, which rebuildSections does not use as a key, so
    // the lookup fails and the count is 0.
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

// Finds the row's view model by user code or creates it. A member listed twice shares one model,
// so a tick shows on both rows and counts once.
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
    // Paging moves on before the container is asked, so the container finds the new page in the
    // handler.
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
    // The recount comes before the notice, so the container reads the new totalSelected when it is
    // told.
    recountSelected();
    if (auto d = delegate.lock()) d->didChangeSelectedCount();
}

void ZVMyGroupViewModel::recountSelected() {
    // Counts over the kept view models, not the visible sections, so a ticked member that the
    // current segment hides still counts.
    totalSelected = static_cast<int>(std::count_if(cellViewModels.begin(), cellViewModels.end(),
                                                   [](const auto& model) { return model->isSelected; }));
}

}  // namespace Zadovov
