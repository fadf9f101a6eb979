// Finder.cpp — finding views by text or identifier and acting on them as a user does.
#include <sdk/ui/Describe.h>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/TextInput.h>

namespace sdk::finder {

namespace {

// Searches a view tree depth first and drives what it finds through the same entry points a touch
// or key press would use. The find functions share this walk, which shows each visible view to a
// callback, parent before children, until the callback returns true; hidden or nearly transparent
// branches are skipped. A found view can then be passed to tap, which climbs from it through its
// superviews and tries tapOne on each until one responds. Nothing is kept between calls.
bool walk(const std::shared_ptr<View>& v, const std::function<bool(const std::shared_ptr<View>&)>& visit) {
    if (!v || v->isHidden() || v->alpha() <= 0.01) return false;
    v->willBeDescribed();
    if (visit(v)) return true;
    auto subs = v->subviews();
    for (const auto& s : subs) {
        if (walk(s, visit)) return true;
    }
    return false;
}

// Returns true only when the view acted on the tap; false lets tap try the superview. The specific
// control types come before the general Control branch, and the first type that matches decides
// the result. Cells pass the interaction check because their table or collection makes the final
// choice.
bool tapOne(const std::shared_ptr<View>& v) {
    if (!v->isUserInteractionEnabled && !std::dynamic_pointer_cast<TableViewCell>(v) &&
        !std::dynamic_pointer_cast<CollectionViewCell>(v)) {
        return false;
    }
    if (auto b = std::dynamic_pointer_cast<Button>(v)) return b->tap();
    if (auto s = std::dynamic_pointer_cast<Switch>(v)) return s->toggle();
    if (auto f = std::dynamic_pointer_cast<TextField>(v)) return f->becomeFirstResponder();
    if (auto bar = std::dynamic_pointer_cast<SearchBar>(v)) return bar->becomeFirstResponder();
    if (auto c = std::dynamic_pointer_cast<Control>(v)) {
        if (!c->isEnabled()) return false;
        c->sendActions(ControlEvent::touchUpInside);
        return true;
    }
    // Recognisers are tried before cell selection, so one that fires on a cell keeps the row from
    // being selected. If fire refuses, for instance because the delegate said no, the next
    // recogniser gets its turn.
    for (const auto& g : v->gestureRecognizers()) {
        if (std::dynamic_pointer_cast<TapGestureRecognizer>(g) && g->isEnabled) {
            if (g->fire(GestureRecognizer::State::ended)) return true;
        }
    }
    if (auto cell = std::dynamic_pointer_cast<TableViewCell>(v)) {
        // The cell need not be a direct child of its table, so the nearest TableView above it is
        // looked up. A cell for which the table has no index path counts as not tapped.
        for (auto p = v->superview(); p; p = p->superview()) {
            if (auto table = std::dynamic_pointer_cast<TableView>(p)) {
                auto path = table->indexPathForCell(*cell);
                return path && table->userSelectRow(*path);
            }
        }
    }
    if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(v)) {
        for (auto p = v->superview(); p; p = p->superview()) {
            if (auto collection = std::dynamic_pointer_cast<CollectionView>(p)) {
                auto path = collection->indexPathForCell(*cell);
                return path && collection->userSelectItem(*path);
            }
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<View> findByText(const std::shared_ptr<View>& root, const std::string& text, bool exact) {
    std::shared_ptr<View> found;
    walk(root, [&](const std::shared_ptr<View>& v) {
        auto t = v->describedText();
        // An exact search for an empty string matches the first visible view without text, while a
        // partial search passes over such views.
        if (exact ? t == text : (!t.empty() && t.find(text) != std::string::npos)) {
            found = v;
            return true;
        }
        return false;
    });
    return found;
}

std::shared_ptr<View> findByIdentifier(const std::shared_ptr<View>& root, const std::string& identifier) {
    std::shared_ptr<View> found;
    walk(root, [&](const std::shared_ptr<View>& v) {
        if (v->accessibilityIdentifier == identifier) {
            found = v;
            return true;
        }
        return false;
    });
    return found;
}

std::vector<std::shared_ptr<View>> findAll(const std::shared_ptr<View>& root,
                                           const std::function<bool(const View&)>& match) {
    std::vector<std::shared_ptr<View>> out;
    walk(root, [&](const std::shared_ptr<View>& v) {
        // The callback returns false even after a match, which keeps the walk going; the results
        // come out parent before child.
        if (match(*v)) out.push_back(v);
        return false;
    });
    return out;
}

bool tap(const std::shared_ptr<View>& view) {
    if (!view || view->isHidden()) return false;
    // A tap on a label inside a button or a cell reaches the nearest ancestor that responds.
    for (auto v = view; v; v = v->superview()) {
        // A hidden ancestor met before anything has responded ends the tap, since a view inside it
        // is not on screen either.
        if (v->isHidden()) return false;
        if (tapOne(v)) return true;
    }
    return false;
}

bool type(const std::shared_ptr<TextField>& field, const std::string& text) {
    if (!field) return false;
    bool all = true;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 character, so the field receives whole
        // characters as from a keyboard. For é the lead byte is 0xC3, and 0xC3 >> 5 is 6, hence
        // two bytes. A byte that cannot lead counts as one, so the loop still advances.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A character cut off at the end of the text is passed on with the bytes it has.
        if (i + len > text.size()) len = text.size() - i;
        // A refused character makes the result false but does not stop the typing; the rest is
        // still sent.
        if (!field->insertText(text.substr(i, len))) all = false;
        i += len;
    }
    return all;
}

bool selectRow(const std::shared_ptr<TableView>& table, const IndexPath& indexPath) {
    return table && table->userSelectRow(indexPath);
}

bool selectItem(const std::shared_ptr<CollectionView>& collection, const IndexPath& indexPath) {
    return collection && collection->userSelectItem(indexPath);
}

}  // namespace sdk::finder
