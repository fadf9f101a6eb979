// Pasteboard.cpp — the general pasteboard's items and the record of writes.
#include <sdk/system/Pasteboard.h>

#include <mutex>

#include "DataRootScoped.h"

namespace sdk {
namespace {

// changeCount and writes advance together under the mutex: each call of setItems() adds one to the
// count and one record to the list.
struct PasteboardState {
    mutable std::mutex mutex;
    std::vector<Pasteboard::Item> items;
    int changeCount = 0;
    std::vector<Pasteboard::Write> writes;
};

detail::DataRootScoped<PasteboardState>& scoped() {
    static auto* s = new detail::DataRootScoped<PasteboardState>();
    return *s;
}

// Collects, in item order, the values stored under the type that are held as T. Given a text "a",
// an image and a text "b", asking for text yields "a" and "b".
template <class T>
std::vector<T> valuesOf(const std::vector<Pasteboard::Item>& items, std::string_view type) {
    std::vector<T> out;
    for (const auto& item : items) {
        auto it = item.find(std::string(type));
        if (it == item.end()) continue;
        // get_if gives null when the entry holds another alternative, so a mismatch is skipped
        // instead of throwing.
        if (const T* v = std::get_if<T>(&it->second)) out.push_back(*v);
    }
    return out;
}

template <class T>
std::optional<T> firstOf(const std::vector<Pasteboard::Item>& items, std::string_view type) {
    auto values = valuesOf<T>(items, type);
    if (values.empty()) return std::nullopt;
    return values.front();
}

}  // namespace

Pasteboard& Pasteboard::general() {
    static auto* pasteboard = new Pasteboard();
    return *pasteboard;
}

// The other setters end here, which makes each of them one replacement of the whole content and
// one change.
void Pasteboard::setItems(std::vector<Item> items) {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->items = std::move(items);
    ++s->changeCount;
    // Runs after the increment, so the first write is recorded as number 1. It copies s->items
    // because the parameter has been moved from.
    s->writes.push_back({s->changeCount, s->items});
}

// Returns a copy, so the typed readers below search it without holding the lock.
std::vector<Pasteboard::Item> Pasteboard::items() const {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->items;
}

int Pasteboard::changeCount() const {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->changeCount;
}

std::vector<Pasteboard::Write> Pasteboard::writes() const {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->writes;
}

std::optional<std::string> Pasteboard::string() const { return firstOf<std::string>(items(), plainTextType); }

// No text clears the pasteboard, whatever it held, and that still counts as a change.
void Pasteboard::setString(std::optional<std::string> text) {
    if (!text) return setItems({});
    setItems({Item{{std::string(plainTextType), *text}}});
}

std::vector<std::string> Pasteboard::strings() const { return valuesOf<std::string>(items(), plainTextType); }

// Makes one item per text and stores them in a single write; three texts raise the count by one,
// and so does an empty list.
void Pasteboard::setStrings(const std::vector<std::string>& texts) {
    std::vector<Item> list;
    for (const auto& t : texts) list.push_back(Item{{std::string(plainTextType), t}});
    setItems(std::move(list));
}

std::optional<std::string> Pasteboard::url() const { return firstOf<std::string>(items(), urlType); }

// The address is stored under urlType alone, with no plain-text entry beside it.
void Pasteboard::setURL(std::optional<std::string> url) {
    if (!url) return setItems({});
    setItems({Item{{std::string(urlType), *url}}});
}

std::optional<Image> Pasteboard::image() const { return firstOf<Image>(items(), imageType); }

void Pasteboard::setImage(std::optional<Image> image) {
    if (!image) return setItems({});
    setItems({Item{{std::string(imageType), *image}}});
}

std::vector<Image> Pasteboard::images() const { return valuesOf<Image>(items(), imageType); }

void Pasteboard::setImages(const std::vector<Image>& images) {
    std::vector<Item> list;
    for (const auto& i : images) list.push_back(Item{{std::string(imageType), i}});
    setItems(std::move(list));
}

// The caller picks the type, and the bytes become the only item, replacing earlier content of
// other types too.
void Pasteboard::setData(Data data, const std::string& pasteboardType) {
    setItems({Item{{pasteboardType, std::move(data)}}});
}

std::optional<Data> Pasteboard::data(const std::string& pasteboardType) const {
    return firstOf<Data>(items(), pasteboardType);
}

// Tests for entries, not for their content: after setString("") this is true, because the empty
// text is still an item.
bool Pasteboard::hasStrings() const { return !strings().empty(); }
bool Pasteboard::hasURLs() const { return !valuesOf<std::string>(items(), urlType).empty(); }
bool Pasteboard::hasImages() const { return !images().empty(); }

}  // namespace sdk
