// Describe.h — the screen as indented text, and a finder that taps, types and selects like a user.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

class View;
class Window;
class TextField;
class TableView;
class CollectionView;
struct IndexPath;

// The visible tree as indented text: one line a view with its type, accessibility identifier,
// visible text and state words; hidden subtrees are skipped.
std::string describe(const View& view);
std::string describe(const std::shared_ptr<View>& view);

namespace detail {
// The view's dynamic type as descriptions name it ("Label", "Zadovov::ZVHomeView").
std::string typeNameOf(const View& view);
}  // namespace detail

namespace finder {

// The first visible view (depth first) whose visible text equals `text` (or contains it when
// `exact` is false), else nullptr.
std::shared_ptr<View> findByText(const std::shared_ptr<View>& root, const std::string& text, bool exact = true);
std::shared_ptr<View> findByIdentifier(const std::shared_ptr<View>& root, const std::string& identifier);
std::vector<std::shared_ptr<View>> findAll(const std::shared_ptr<View>& root,
                                           const std::function<bool(const View&)>& match);
// Does what a user's tap does: a button sends touch-up-inside, a switch toggles, a segmented
// control is left alone, a view with a tap recogniser fires it, a table or collection cell selects
// its row. Returns whether anything responded.
bool tap(const std::shared_ptr<View>& view);
// Types `text` at the end of the field's text, one character at a time, asking its delegate each time.
// Returns whether every character was accepted.
bool type(const std::shared_ptr<TextField>& field, const std::string& text);
// Selects a row as a user's tap does (highlight, will-select, did-select).
bool selectRow(const std::shared_ptr<TableView>& table, const IndexPath& indexPath);
bool selectItem(const std::shared_ptr<CollectionView>& collection, const IndexPath& indexPath);

}  // namespace finder

}  // namespace sdk
