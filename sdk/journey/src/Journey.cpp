// Journey.cpp — reading journeys and walking them on the headless screen.
#include <sdk/journey/Journey.h>

#include "FingerReach.h"
#include "TextInputs.h"
#include "JourneyHands.h"
#include "JourneyPictures.h"

#include <algorithm>
#include <chrono>
#include <cxxabi.h>
#include <typeinfo>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string_view>
#include <thread>

#include <sys/resource.h>

#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/Clock.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/LoadableLibrary.h>
#include <sdk/foundation/Signpost.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/KeyboardKeys.h>
#include <sdk/ui/LayoutPasses.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

#include "SystemSteps.h"

namespace sdk::journey {

namespace {

constexpr const char* kDomain = "sdk.journey";

Error parseError(int line, const std::string& source, const std::string& why) {
    return Error{kDomain, 1, "journey line " + std::to_string(line) + " (" + source + "): " + why, {}};
}

// One word of a step: a bare word, or a quoted text (with \" and \\ escapes), which a "~"
// right before its opening quote marks as a contained text and a "#" as an identifier (one that
// holds blanks).
struct Word {
    std::string text;
    bool quoted = false;
    bool contained = false;
    bool identifier = false;
};

bool words(const std::string& line, std::vector<Word>& out, std::string& why) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        Word word;
        if ((line[i] == '~' || line[i] == '#') && i + 1 < line.size() && line[i + 1] == '"') {
            (line[i] == '~' ? word.contained : word.identifier) = true;
            ++i;
        }
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    word.text += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word.text += c;
                }
            }
            if (!closed) {
                why = "a quoted text is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word.text += line[i++];
        }
        out.push_back(std::move(word));
    }
    return true;
}

bool targetFrom(const Word& word, Target& target) {
    if (word.quoted && word.identifier) {
        target = Target{Target::Kind::identifier, word.text};
        return !target.value.empty();
    }
    if (word.quoted) {
        target = Target{word.contained ? Target::Kind::containedText : Target::Kind::text, word.text};
        return !target.value.empty();
    }
    if (word.text.size() > 1 && word.text[0] == '#') {
        target = Target{Target::Kind::identifier, word.text.substr(1)};
        return true;
    }
    return false;
}

// A number of seconds as a person writes it: decimal digits with at most one decimal point
// ("2", "0.5", ".5"); no sign, exponent, hexadecimal, infinity or "nan". At most an hour.
bool number(const std::string& word, double& out) {
    bool digits = false, point = false;
    for (char c : word) {
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    if (!digits) return false;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    if (!end || *end != '\0' || !std::isfinite(v) || v > 3600) return false;
    out = v;
    return true;
}

// A text as a quoted word: quotes and backslashes escaped, so that it reads back as itself.
std::string quotedText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string trimmed(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Whether the view and every view above it are visible.
bool onScreen(const std::shared_ptr<View>& view) {
    for (auto v = view; v; v = v->superview()) {
        if (v->isHidden() || v->alpha() <= 0.01) return false;
    }
    return true;
}

// The segment of a segmented control a text target names: the one of that title, or the first
// whose title holds the text.
std::optional<std::size_t> namedSegment(const SegmentedControl& segments, const Target& target) {
    if (target.kind == Target::Kind::identifier) return std::nullopt;
    for (std::size_t i = 0; i < segments.numberOfSegments(); ++i) {
        const auto title = segments.titleForSegment(i);
        if (target.kind == Target::Kind::text ? title == target.value
                                              : !title.empty() && title.find(target.value) != std::string::npos)
            return i;
    }
    return std::nullopt;
}

bool names(const View& v, const Target& target) {
    // A segmented control also answers to the title of each of its segments.
    if (const auto* segments = dynamic_cast<const SegmentedControl*>(&v); segments && namedSegment(*segments, target)) return true;
    switch (target.kind) {
        case Target::Kind::identifier: return v.accessibilityIdentifier == target.value;
        case Target::Kind::text: return v.describedText() == target.value;
        case Target::Kind::containedText: {
            auto text = v.describedText();
            return !text.empty() && text.find(target.value) != std::string::npos;
        }
    }
    return false;
}

// A finger on what the target names: on a segmented control named by a segment's title, that
// segment; anything else as the finder taps it.
bool tapTarget(const std::shared_ptr<View>& v, const Target& target) {
    if (auto segments = std::dynamic_pointer_cast<SegmentedControl>(v)) {
        if (auto segment = namedSegment(*segments, target)) return segments->tapSegment(*segment);
    }
    return finder::tap(v);
}

// Every visible view the target names, in the order of the tree.
std::vector<std::shared_ptr<View>> findAll(const std::shared_ptr<View>& root, const Target& target) {
    if (!root) return {};
    return finder::findAll(root, [&](const View& v) { return names(v, target); });
}

std::shared_ptr<View> find(const std::shared_ptr<View>& root, const Target& target) {
    for (const auto& v : findAll(root, target))
        if (onScreen(v)) return v;
    return nullptr;
}

// The text fields a target names: by identifier or text, else those whose placeholder it is.
// The text inputs a `type` or `clear` step names: the inputs among the views the target finds
// (by identifier or visible text), else, for a text, the inputs whose placeholder it is.
std::vector<std::shared_ptr<View>> findInputs(const std::shared_ptr<View>& root, const Target& target) {
    std::vector<std::shared_ptr<View>> inputs;
    for (const auto& v : findAll(root, target))
        if (isTextInput(*v)) inputs.push_back(v);
    if (!inputs.empty() || target.kind == Target::Kind::identifier || !root) return inputs;
    return finder::findAll(root, [&](const View& v) {
        if (!isTextInput(v)) return false;
        const std::string placeholder = placeholderOf(v);
        if (placeholder.empty()) return false;
        return target.kind == Target::Kind::text ? placeholder == target.value
                                                 : placeholder.find(target.value) != std::string::npos;
    });
}

// What the keys are to a step on `view`: a step that types (or empties) reaches the input being
// edited through the keys, with no touch of the input itself; anything else is under them.
enum class Typing { no, yes };

// The first of `views` on the screen that a finger could reach. When every one on the screen is
// covered, nothing, with what covers the first in `coveredBy`; `coveredBy` stays empty when none
// is on the screen at all.
std::shared_ptr<View> reachable(const std::shared_ptr<Window>& window, const std::vector<std::shared_ptr<View>>& views,
                                std::string& coveredBy, Typing typing = Typing::no) {
    const auto edited = typing == Typing::yes && window ? window->firstResponder() : nullptr;
    // The input being edited, or the bar or field around it or in it (a search bar's field).
    auto isEdited = [&edited](const std::shared_ptr<View>& v) {
        if (!edited) return false;
        for (auto a = edited; a; a = a->superview())
            if (a == v) return true;
        for (auto a = v; a; a = a->superview())
            if (a == edited) return true;
        return false;
    };
    for (const auto& v : views) {
        if (!onScreen(v)) continue;
        auto reach = fingerReach(window, v, isEdited(v) ? Keys::passedOver : Keys::cover);
        if (reach.reachable) return v;
        if (coveredBy.empty()) coveredBy = reach.coveredBy;
    }
    return nullptr;
}

// The text field being edited when the keys drawn under it show `target` as their return key
// ("buscar" under a search field): a finger on that key presses the field's return.
std::shared_ptr<TextField> fieldWithReturnKey(const std::shared_ptr<Window>& window, const Target& target) {
    if (!window || target.kind != Target::Kind::text) return nullptr;
    auto field = std::dynamic_pointer_cast<TextField>(window->firstResponder());
    if (!field || !field->isEditing() || field->inputView) return nullptr;
    return KeyboardKeyTexts::current().returnKey(field->returnKeyType) == target.value ? field : nullptr;
}

// The search bar being edited when its keys show `target` as their return key: a finger on that
// key presses its search button.
std::shared_ptr<SearchBar> searchBarWithReturnKey(const std::shared_ptr<Window>& window, const Target& target) {
    if (!window || target.kind != Target::Kind::text) return nullptr;
    auto bar = std::dynamic_pointer_cast<SearchBar>(window->firstResponder());
    if (!bar || !bar->isFirstResponder()) return nullptr;
    const auto key = bar->searchTextField()->returnKeyType == ReturnKeyType::defaultKey ? ReturnKeyType::search
                                                                                        : bar->searchTextField()->returnKeyType;
    return KeyboardKeyTexts::current().returnKey(key) == target.value ? bar : nullptr;
}

// A finger spins the picker named by `step.target` (or the one holding the target) until the row
// titled `step.text` is chosen in its first component that has one; the picker's delegate hears
// the choice as from a person.
bool spinPicker(const std::shared_ptr<Window>& window, const std::shared_ptr<View>& root, const Step& step, std::string& failure) {
    std::vector<std::shared_ptr<View>> pickers;
    for (const auto& v : findAll(root, step.target)) {
        for (auto s = v; s; s = s->superview())
            if (std::dynamic_pointer_cast<PickerView>(s)) {
                pickers.push_back(s);
                break;
            }
    }
    std::string coveredBy;
    auto picker = std::dynamic_pointer_cast<PickerView>(reachable(window, pickers, coveredBy));
    if (!picker) {
        failure = coveredBy.empty() ? "no picker " + step.target.spelled() + " on the screen"
                                    : "the picker " + step.target.spelled() + " is under " + coveredBy + ", out of a finger's reach";
        return false;
    }
    std::vector<std::string> seen;
    for (int component = 0; component < picker->numberOfComponents(); ++component) {
        for (int row = 0; row < picker->numberOfRows(component); ++row) {
            const auto title = picker->rowTitle(row, component);
            if (!title) continue;
            if (*title == step.text) return picker->userSelectRow(row, component);
            if (seen.size() < 8) seen.push_back(*title);
        }
    }
    failure = "the picker " + step.target.spelled() + " has no row \"" + step.text + "\"";
    if (!seen.empty()) {
        failure += " (it shows";
        for (const auto& t : seen) failure += " \"" + t + "\"";
        failure += ")";
    }
    return false;
}

// The navigation the person sees on a screen that can go back: a tab bar's selected tab, or the
// front-most child of a container (a keyboard's content, a screen embedding another).
std::shared_ptr<NavigationController> shownNavigation(const std::shared_ptr<ViewController>& shown) {
    if (!shown) return nullptr;
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(shown); nav && nav->viewControllers().size() >= 2)
        return nav;
    if (auto tabs = std::dynamic_pointer_cast<TabBarController>(shown)) return shownNavigation(tabs->selectedViewController());
    const auto& children = shown->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->isViewLoaded() || !onScreen((*it)->view())) continue;
        if (auto nav = shownNavigation(*it)) return nav;
    }
    return std::dynamic_pointer_cast<NavigationController>(shown);
}

struct PictureLibrary {
    const detail::PictureBackend* backend = nullptr;
    std::string why;
};

// The library that pictures the screens, loaded at the first snapshot (once for the process).
const PictureLibrary& pictureLibrary() {
    static const PictureLibrary library = [] {
        PictureLibrary loaded;
        loaded.backend = loadLibraryTable<detail::PictureBackend>(detail::pictureLibraryFile, detail::pictureLibrarySymbol,
                                                                  reinterpret_cast<const void*>(&parse), loaded.why);
        return loaded;
    }();
    return library;
}

std::string safeName(const std::string& name) {
    std::string out;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        out += ok ? c : '_';
    }
    return out.empty() ? "screen" : out.substr(0, 64);
}

// How far a list scrolls past its content at each end: its adjusted content inset (its own inset
// and the bars' part). A table holds those inside its content (its rows start below the top one
// and its content size ends with the bottom one), so it scrolls no further than its content.
EdgeInsets scrollingInset(const ScrollView& list) {
    if (dynamic_cast<const TableView*>(&list)) return {};
    return list.adjustedContentInset();
}

// Whether a list's content reaches past its visible part, so that a finger can drag it.
bool scrollsItsContent(const ScrollView& list) {
    const EdgeInsets inset = scrollingInset(list);
    return list.isScrollEnabled && list.contentSize().height + inset.top + inset.bottom > list.bounds().height() + 0.5;
}

// The scroll view a scroll-end step names: the one the target names itself (by its
// identifier), else the one holding a shown view the target names (a row's identifier or a
// visible text inside it): of the lists around it, the nearest whose content is longer than
// itself (a list sized to its rows inside a scrolling page is carried by the page), else the
// nearest. Nothing, with the failure, when there is none.
std::shared_ptr<ScrollView> namedScrollView(const std::shared_ptr<View>& root, const Target& target, std::string& failure) {
    bool shown = false;
    for (const auto& v : findAll(root, target)) {
        if (!onScreen(v)) continue;
        shown = true;
        std::shared_ptr<ScrollView> nearest;
        for (auto s = v; s; s = s->superview()) {
            auto list = std::dynamic_pointer_cast<ScrollView>(s);
            if (!list) continue;
            if (s == v && target.kind == Target::Kind::identifier) return list;
            if (scrollsItsContent(*list)) return list;
            if (!nearest) nearest = list;
        }
        if (nearest) return nearest;
    }
    failure = shown ? target.spelled() + " is in no scroll view: there is no content to scroll"
                    : "nothing with " + target.spelled() + " on the screen";
    return nullptr;
}

// How far below what can be seen of a list at its end its content still reaches, on the
// screen: the lowest edge of a shown view with something to show inside it (not inside a list
// within that scrolls its own), less the bottom of the list's visible part (clear of its insets, within every list
// around it and within the screen). Zero or less when everything it holds can be seen.
double contentBelowEnd(const std::shared_ptr<Window>& window, const std::shared_ptr<ScrollView>& list, std::string& lowest) {
    auto bottomOnScreen = [](const std::shared_ptr<ScrollView>& s) {
        return s->convert(s->bounds(), nullptr).maxY() - scrollingInset(*s).bottom;
    };
    // The keyboard's keys, while it is up, hide what lies under them.
    const auto keys = window->keysFrame();
    double visibleBottom = std::min(bottomOnScreen(list), keys ? keys->minY() : window->bounds().height());
    for (auto s = list->superview(); s; s = s->superview())
        if (auto around = std::dynamic_pointer_cast<ScrollView>(s)) visibleBottom = std::min(visibleBottom, bottomOnScreen(around));
    double deepest = -1e9;
    std::function<void(const std::shared_ptr<View>&)> visit = [&](const std::shared_ptr<View>& v) {
        if (v->isHidden() || v->alpha() <= 0.01) return;
        if (v->bounds().width() <= 0 || v->bounds().height() <= 0) return;
        if (!v->describedText().empty()) {
            const Rect frame = v->convert(v->bounds(), nullptr);
            if (frame.maxY() > deepest) {
                deepest = frame.maxY();
                lowest = v->describedText();
            }
        }
        // A list within that scrolls holds its own content; one as tall as its rows is carried.
        if (const auto* within = dynamic_cast<const ScrollView*>(v.get()); within && scrollsItsContent(*within)) return;
        for (const auto& sub : v->subviews())
            if (sub) visit(sub);
    };
    for (const auto& sub : list->subviews())
        if (sub) visit(sub);
    return deepest - visibleBottom;
}

}  // namespace

bool Runner::scrollToEnd(const Step& step, std::string& failure) {
    auto w = window();
    if (!w) {
        failure = "there is no window";
        return false;
    }
    layOut(*w);
    auto list = namedScrollView(w, step.target, failure);
    if (!list) return false;
    if (auto reach = fingerReach(w, list); !reach.reachable) {
        failure = step.target.spelled() + " is under " + reach.coveredBy + ", out of a finger's reach";
        return false;
    }
    auto bottomOf = [&list] {
        const EdgeInsets inset = scrollingInset(*list);
        return std::max(-inset.top, list->contentSize().height + inset.bottom - list->bounds().height());
    };
    // A finger drags the list up a screenful at a time; at its end, what the end asks for (a next
    // page) comes in, and the list goes on while it grew.
    constexpr int kMostDrags = 400;
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const double y = list->contentOffset().y;
        const double bottom = bottomOf();
        if (y >= bottom - 0.5) {
            settle();
            layOut(*w);
            if (bottomOf() > list->contentOffset().y + 0.5) continue;
            break;
        }
        if (!list->isScrollEnabled) {
            failure = step.target.spelled() + " does not scroll: its end lies " + std::to_string(static_cast<int>(bottom - y)) +
                      " points below what it shows";
            return false;
        }
        const double next = std::min(bottom, y + list->bounds().height() * 0.8);
        const Size before = list->contentSize();
        list->simulateDrag(Point{list->contentOffset().x, next});
        pump(0);
        layOut(*w);
        // Content that changed on the way (a loading row taken away as the last page came, the
        // offset brought back within what is left) is dragged on from where the list now stands.
        if (list->contentSize() != before) continue;
        if (list->contentOffset().y <= y + 0.5) {
            failure = "a drag left " + step.target.spelled() + " where it was, " + std::to_string(static_cast<int>(bottom - y)) +
                      " points short of its end";
            return false;
        }
    }
    std::string lowest;
    const double below = contentBelowEnd(w, list, lowest);
    if (below > 0.5) {
        failure = "at its end " + step.target.spelled() + " still holds content " + std::to_string(static_cast<int>(std::ceil(below))) +
                  " points below what it shows (\"" + lowest.substr(0, 60) + "\"): its content size stops short of it";
        return false;
    }
    return true;
}

std::string Target::spelled() const {
    switch (kind) {
        case Kind::identifier:
            // An identifier that holds a blank or a quote is written quoted.
            return value.find_first_of(" \t\"\\") == std::string::npos ? "#" + value : "#" + quotedText(value);
        case Kind::text: return quotedText(value);
        case Kind::containedText: return "~" + quotedText(value);
    }
    return value;
}

Result<std::vector<Step>, Error> parse(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        std::vector<Word> w;
        std::string why;
        if (!words(line, w, why)) return Result<std::vector<Step>, Error>::fail(parseError(lineNumber, line, why));
        Step step;
        step.line = lineNumber;
        step.source = line;
        const std::string verb = w[0].quoted ? std::string() : w[0].text;
        auto fail = [&](const std::string& reason) {
            return Result<std::vector<Step>, Error>::fail(parseError(lineNumber, line, reason));
        };
        if (verb == "tap" || verb == "tap-if" || verb == "wait" || verb == "wait-gone" || verb == "expect") {
            step.kind = verb == "tap"         ? Step::Kind::tap
                        : verb == "tap-if"    ? Step::Kind::tapIfShown
                        : verb == "wait"      ? Step::Kind::wait
                        : verb == "wait-gone" ? Step::Kind::waitGone
                                              : Step::Kind::expect;
            if (w.size() < 2 || !targetFrom(w[1], step.target)) return fail(verb + " takes a \"text\" or #identifier");
            const bool limited = step.kind == Step::Kind::wait || step.kind == Step::Kind::waitGone ||
                                 step.kind == Step::Kind::tapIfShown;
            if (limited && w.size() == 3) {
                if (w[2].quoted || !number(w[2].text, step.seconds)) return fail("the wait's limit is a number of seconds");
            } else if (w.size() != 2) {
                return fail("too many words");
            }
        } else if (verb == "type") {
            step.kind = Step::Kind::type;
            if (w.size() != 3 || !targetFrom(w[1], step.target) || !w[2].quoted || w[2].contained) {
                return fail("type takes a field and a \"text\"");
            }
            step.text = w[2].text;
        } else if (verb == "scroll") {
            step.kind = Step::Kind::scroll;
            if (w.size() != 2 || !targetFrom(w[1], step.target)) return fail("scroll takes a \"text\" or #identifier");
        } else if (verb == "scroll-end") {
            step.kind = Step::Kind::scrollEnd;
            if (w.size() != 2 || !targetFrom(w[1], step.target)) return fail("scroll-end takes a #list or a \"text\" in it");
        } else if (verb == "spin") {
            step.kind = Step::Kind::spin;
            if (w.size() != 3 || !targetFrom(w[1], step.target) || !w[2].quoted || w[2].contained)
                return fail("spin takes a picker and a \"row\"");
            step.text = w[2].text;
        } else if (verb == "clear") {
            step.kind = Step::Kind::clear;
            if (w.size() != 2 || !targetFrom(w[1], step.target)) return fail("clear takes a field");
        } else if (verb == "describe" || verb == "back") {
            step.kind = verb == "describe" ? Step::Kind::describe : Step::Kind::back;
            if (w.size() != 1) return fail("too many words");
        } else if (verb == "snapshot") {
            step.kind = Step::Kind::snapshot;
            if (w.size() != 2) return fail("snapshot takes a name");
            step.text = safeName(w[1].text);
        } else if (verb == "browser-sign-in") {
            step.kind = Step::Kind::browserSignIn;
            if (w.size() != 3 || !w[1].quoted || !w[2].quoted || w[1].text.empty())
                return fail("browser-sign-in takes a \"login\" and a \"password\"");
            step.text = w[1].text;
            step.secret = w[2].text;
        } else if (verb == "browser-tap") {
            step.kind = Step::Kind::browserTap;
            if (w.size() != 2 || !w[1].quoted || w[1].contained || w[1].text.empty())
                return fail("browser-tap takes the \"text\" of a button of the system browser's page");
            step.text = w[1].text;
        } else if (verb == "web-tap") {
            step.kind = Step::Kind::webTap;
            if (w.size() != 3 || !targetFrom(w[1], step.target) || !w[2].quoted || w[2].contained || w[2].text.empty())
                return fail("web-tap takes a web view and the \"text\" of its page's button");
            step.text = w[2].text;
        } else if (verb == "sleep") {
            step.kind = Step::Kind::sleep;
            if (w.size() != 2 || w[1].quoted || !number(w[1].text, step.seconds)) return fail("sleep takes a number of seconds");
        } else if (verb == "hold") {
            step.kind = Step::Kind::hold;
            const bool pictured = w.size() == 5 && !w[3].quoted && w[3].text == "snapshot";
            if ((w.size() != 3 && !pictured) || !targetFrom(w[1], step.target) || w[2].quoted || !number(w[2].text, step.seconds) ||
                step.seconds <= 0)
                return fail("hold takes a \"text\" or #identifier, a number of seconds and maybe snapshot <name>");
            if (pictured) step.text = safeName(w[4].text);
        } else {
            bool known = false;
            std::vector<std::string> texts;
            std::vector<bool> quoted;
            for (const auto& word : w) {
                texts.push_back(word.text);
                quoted.push_back(word.quoted);
            }
            if (!detail::parseSystemStep(texts, quoted, step, why, known)) {
                return fail(known ? why
                                  : "unknown step " + (w[0].quoted ? quotedText(w[0].text) : "\"" + w[0].text + "\""));
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

Result<std::vector<Step>, Error> parseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<std::vector<Step>, Error>::fail(Error{kDomain, 2, "no journey file at " + path, {}});
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

Runner::Runner(RunnerOptions options, std::function<std::shared_ptr<Window>()> window)
    : options_(std::move(options)), window_(std::move(window)) {}

std::shared_ptr<Window> Runner::window() const { return window_ ? window_() : Window::keyWindow(); }

void Runner::pump(double seconds) {
    RunLoop::runMainUntilIdle();
    if (seconds <= 0) return;
    if (auto* manual = dynamic_cast<ManualClock*>(&Clock::shared())) {
        manual->advance(seconds);
    } else {
        // Real time: wake as soon as background work posts its answer, at most the step's time.
        RunLoop::waitForMainWork(std::min(seconds, 0.05));
    }
    RunLoop::runMainUntilIdle();
}

namespace {
// How long a quiet screen is watched for work it set to come a moment later.
constexpr double kSettleGraceSeconds = 0.05;
}  // namespace

bool Runner::settle() {
    const auto start = std::chrono::steady_clock::now();
    while (true) {
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        if (waited.count() >= options_.settleSeconds) return false;
        RunLoop::runMainUntilIdle();
        if (RunLoop::waitForBackgroundWork(0) && RunLoop::pendingMainWork() == 0) {
            // Quiet: what the screen set to come a moment later (a bar filled after its first
            // layout, a timer of a few milliseconds) comes within the grace, else it has settled.
            RunLoop::waitForMainWork(kSettleGraceSeconds);
            if (RunLoop::pendingMainWork() == 0 && RunLoop::waitForBackgroundWork(0)) return true;
            continue;
        }
        // Whichever comes first: the background work ending, or an answer posted to the main queue.
        if (RunLoop::pendingMainWork() == 0 && !RunLoop::waitForBackgroundWork(0.005)) RunLoop::waitForMainWork(0.005);
    }
}

namespace {
// The full C++ name of a controller's dynamic type ("Zadovov::ZVHomeViewController").
std::string controllerTypeName(const ViewController& controller) {
    const char* mangled = typeid(controller).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

// Every controller on the screen from `controller` down: it, when it shows in a window, the
// children that show with it, and what it presents.
void collectScreens(const std::shared_ptr<ViewController>& controller, std::set<std::string>& screens, int depth = 0) {
    if (!controller || depth > 64) return;
    auto view = controller->viewIfLoaded();
    const bool shown = controller->isVisible() && view && view->window() && !view->isHidden();
    if (shown) screens.insert(controllerTypeName(*controller));
    if (shown) {
        for (const auto& child : controller->children()) collectScreens(child, screens, depth + 1);
    }
    collectScreens(controller->presentedViewController(), screens, depth + 1);
}

// Every controller whose root view stands, visible, in the window's views under `view`: a
// screen whose view another screen placed among its own without taking it as a child (an
// empty state, a card, a module of a home) shows as much as a child does.
void collectScreenViews(const std::shared_ptr<View>& view, std::set<std::string>& screens, int depth = 0) {
    if (!view || depth > 256 || view->isHidden() || view->alpha() <= 0) return;
    if (auto owner = view->owningViewController()) screens.insert(controllerTypeName(*owner));
    for (const auto& subview : view->subviews()) collectScreenViews(subview, screens, depth + 1);
}
}  // namespace

bool writeScreens(const std::set<std::string>& screens, const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream file(std::filesystem::path(folder) / "screens.txt", std::ios::trunc);
    for (const auto& name : screens) file << name << "\n";
    return static_cast<bool>(file);
}

Outcome Runner::run(const std::vector<Step>& steps) {
    Outcome outcome;
    // A walk that takes pictures measures its texts as the pictures draw them from its first
    // step on, so what was laid out before the first picture is sized as it is drawn; a walk
    // whose pictures are not drawn (ZV_JOURNEY_PICTURES=off) measures them so too, and so lays
    // out every screen as the pictured walk does.
    const bool takesPictures = std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.kind == Step::Kind::snapshot; });
    if (!measuring_ && takesPictures) {
        const auto& pictures = pictureLibrary();
        if (pictures.backend && pictures.backend->installTextMeasurement) measuring_ = pictures.backend->installTextMeasurement();
    }
    auto noteScreens = [&] {
        if (auto w = window()) {
            collectScreens(w->rootViewController(), outcome.screens);
            collectScreenViews(w, outcome.screens);
        }
    };
    noteScreens();
    for (const auto& step : steps) {
        std::string failure;
        const bool done = runStep(step, outcome, failure);
        noteScreens();
        if (!done) {
            outcome.succeeded = false;
            auto w = window();
            outcome.message = "journey: line " + std::to_string(step.line) + " (" + step.source + ") failed: " + failure +
                              "\nthe screen was:\n" + (w ? describe(*w) : std::string("(no window)\n"));
            outcome.warnings = detail::takeFaultWarnings(options_);
            return outcome;
        }
        ++outcome.stepsDone;
        signpost::mark("journey: " + step.source);
        pump(0);
    }
    outcome.warnings = detail::takeFaultWarnings(options_);
    return outcome;
}

namespace {
void markForLayout(View& v) {
    v.setNeedsLayout();
    for (const auto& s : v.subviews()) {
        if (s) markForLayout(*s);
    }
}
}  // namespace

void Runner::layOut(Window& w) {
    // The screen as the next frame would show it: every view placed from its constraints and its
    // container, then what that placing changed (cells measured, bars rebuilt) placed again.
    markForLayout(w);
    w.layoutIfNeeded();
    w.layoutIfNeeded();
}

namespace {
// A screen pictured with a view that has something to show and that its layout never placed (at
// no size, or off the screen) fails the walk, naming the first few such views.
bool placedEverything(const Window& w, std::string& failure) {
    const auto unplaced = unplacedViews(w);
    if (unplaced.empty()) return true;
    constexpr std::size_t kNamed = 6;
    failure = "the screen leaves " + std::to_string(unplaced.size()) + " view(s) with content unplaced:";
    for (std::size_t i = 0; i < unplaced.size() && i < kNamed; ++i) failure += "\n  " + unplaced[i];
    if (unplaced.size() > kNamed) failure += "\n  and " + std::to_string(unplaced.size() - kNamed) + " more";
    return false;
}
}  // namespace

bool Runner::runStep(const Step& step, Outcome& outcome, std::string& failure) {
    auto w = window();
    auto root = std::static_pointer_cast<View>(w);
    if (w && step.kind == Step::Kind::describe) layOut(*w);
    // The target in a finger's reach, or nothing with the failure saying why.
    auto targetInReach = [&]() -> std::shared_ptr<View> {
        std::string coveredBy;
        auto v = reachable(w, findAll(root, step.target), coveredBy);
        if (!v)
            failure = coveredBy.empty() ? "nothing with " + step.target.spelled() + " on the screen"
                                        : step.target.spelled() + " is under " + coveredBy + ", out of a finger's reach";
        return v;
    };
    // The step's seconds pass on the sdk clock, the main queue running meanwhile.
    auto letTimePass = [&] {
        const double start = Clock::shared().uptime();
        while (Clock::shared().uptime() - start < step.seconds) pump(std::min(0.05, step.seconds));
    };
    switch (step.kind) {
        case Step::Kind::tap: {
            // A control that shows but does not take taps yet (greyed while its screen loads)
            // is waited for as a finger waits on it, up to the default wait; one that is not
            // there or out of reach fails at once.
            const double start = Clock::shared().uptime();
            while (true) {
                std::string coveredBy;
                auto v = reachable(w, findAll(root, step.target), coveredBy);
                // The keys' own return key: nothing of its text in reach over them.
                if (!v && (coveredBy.empty() || coveredBy == keysCoverName)) {
                    if (auto field = fieldWithReturnKey(w, step.target)) {
                        field->pressReturn();
                        return true;
                    }
                    if (auto bar = searchBarWithReturnKey(w, step.target)) {
                        bar->clickSearch();
                        return true;
                    }
                }
                if (!v) {
                    failure = coveredBy.empty() ? "nothing with " + step.target.spelled() + " on the screen"
                                                : step.target.spelled() + " is under " + coveredBy + ", out of a finger's reach";
                    return false;
                }
                if (tapTarget(v, step.target)) return true;
                if (Clock::shared().uptime() - start >= options_.defaultWaitSeconds) break;
                pump(0.01);
                w = window();
                root = std::static_pointer_cast<View>(w);
            }
            failure = step.target.spelled() + " is on the screen but does not respond to a tap";
            return false;
        }
        case Step::Kind::tapIfShown: {
            // What may or may not come (an offer that follows some sign-ins): tapped if it is in
            // a finger's reach within the limit, and the walk goes on either way.
            const double limit = step.seconds > 0 ? step.seconds : options_.defaultWaitSeconds;
            const double start = Clock::shared().uptime();
            while (true) {
                std::string coveredBy;
                auto v = reachable(w, findAll(root, step.target), coveredBy);
                if (v && tapTarget(v, step.target)) return true;
                if (Clock::shared().uptime() - start >= limit) return true;
                pump(0.01);
                w = window();
                root = std::static_pointer_cast<View>(w);
            }
        }
        case Step::Kind::type:
        case Step::Kind::clear: {
            std::string coveredBy;
            auto input = reachable(w, findInputs(root, step.target), coveredBy, Typing::yes);
            if (!input) {
                failure = coveredBy.empty() ? "no text input " + step.target.spelled() + " on the screen"
                                            : "the input " + step.target.spelled() + " is under " + coveredBy +
                                                  ", out of a finger's reach";
                return false;
            }
            if (step.kind == Step::Kind::clear) {
                if (!clearInput(input)) {
                    failure = "the input " + step.target.spelled() + " refused to be emptied";
                    return false;
                }
                return true;
            }
            if (!typeInto(input, step.text)) {
                failure = "the input " + step.target.spelled() + " refused some of the text";
                return false;
            }
            return true;
        }
        case Step::Kind::wait: {
            double limit = step.seconds > 0 ? step.seconds : options_.defaultWaitSeconds;
            const double start = Clock::shared().uptime();
            while (true) {
                auto current = std::static_pointer_cast<View>(window());
                auto v = find(current, step.target);
                if (v && onScreen(v)) return true;
                if (Clock::shared().uptime() - start >= limit) break;
                pump(0.01);
            }
            failure = "no screen with " + step.target.spelled() + " within " + std::to_string(limit).substr(0, 5) + " s";
            return false;
        }
        case Step::Kind::waitGone: {
            // What leaves the screen once an answer comes (a list emptied, a sheet closed).
            const double limit = step.seconds > 0 ? step.seconds : options_.defaultWaitSeconds;
            const double start = Clock::shared().uptime();
            while (true) {
                auto v = find(std::static_pointer_cast<View>(window()), step.target);
                if (!v || !onScreen(v)) return true;
                if (Clock::shared().uptime() - start >= limit) break;
                pump(0.01);
            }
            failure = step.target.spelled() + " still on the screen after " + std::to_string(limit).substr(0, 5) + " s";
            return false;
        }
        case Step::Kind::expect: {
            auto v = find(root, step.target);
            if (!v || !onScreen(v)) {
                failure = "nothing with " + step.target.spelled() + " on the screen";
                return false;
            }
            return true;
        }
        case Step::Kind::describe:
            // An application the system holds in the background says so above its window.
            if (options_.out && Application::shared().applicationState() == Application::State::background)
                *options_.out << "(the application is in the background)\n";
            if (options_.out) *options_.out << (w ? describe(*w) : std::string("(no window)\n")) << std::flush;
            return true;
        case Step::Kind::snapshot: {
            if (!w) {
                failure = "there is no window to picture";
                return false;
            }
            // What is on its way to the screen (a picture being fetched or decoded) arrives first,
            // so that the picture of a screen is the same at every walk.
            if (!settle() && options_.out)
                *options_.out << "[journey] the screen was still busy after " << options_.settleSeconds
                              << " s; pictured as it was\n";
            w = window();
            if (!w) {
                failure = "there is no window to picture";
                return false;
            }
            // A measured walk waits and lays the screen out as a pictured walk does, so it walks the
            // same screens at the same moments, and draws nothing: drawing and writing the picture
            // is the walk's camera, not the application.
            if (const char* pictures = std::getenv("ZV_JOURNEY_PICTURES"); pictures && std::string_view(pictures) == "off") {
                layOut(*w);
                if (!placedEverything(*w, failure)) return false;
                ++snapshotCount_;
                return true;
            }
            std::error_code ec;
            std::filesystem::create_directories(options_.outputFolder, ec);
            char number[16];
            std::snprintf(number, sizeof number, "%02d", ++snapshotCount_);
            std::string path = (std::filesystem::path(options_.outputFolder) / (std::string(number) + "-" + step.text + ".png")).string();
            const auto& pictures = pictureLibrary();
            if (!pictures.backend) {
                failure = "the screen cannot be pictured: " + pictures.why;
                return false;
            }
            // Texts are measured as the pictures draw them, and the screen laid out with them.
            if (!measuring_ && pictures.backend->installTextMeasurement) measuring_ = pictures.backend->installTextMeasurement();
            layOut(*w);
            if (!placedEverything(*w, failure)) return false;
            auto written = pictures.backend->writePicture(*w, path, options_.snapshotScale);
            if (!written) {
                failure = written.error().localizedDescription;
                return false;
            }
            outcome.snapshots.push_back(path);
            if (options_.out) *options_.out << "[journey] picture " << path << "\n";
            return true;
        }
        case Step::Kind::scroll: {
            // A finger drags the nearest list holding the target until the target stands in its
            // middle, never past the list's ends. A row the list has not made yet (a table makes
            // the rows it shows) is looked for as a person does: each list on the screen is
            // dragged a screenful at a time, down to its end and then up to its top, until the
            // row shows; a list that does not have it goes back to where it was.
            if (w) layOut(*w);
            auto holding = [&](const std::shared_ptr<View>& within, std::shared_ptr<ScrollView>& list) -> std::shared_ptr<View> {
                for (const auto& v : findAll(within, step.target)) {
                    for (auto s = v->superview(); s && !list; s = s->superview())
                        if (auto sv = std::dynamic_pointer_cast<ScrollView>(s); sv && sv->isScrollEnabled && !sv->isHidden()) list = sv;
                    if (list) return v;
                }
                return nullptr;
            };
            std::shared_ptr<ScrollView> list;
            std::shared_ptr<View> found = holding(root, list);
            if (!found && w) {
                std::vector<std::shared_ptr<ScrollView>> lists;
                for (const auto& v : finder::findAll(root, [](const View& v) {
                         const auto* sv = dynamic_cast<const ScrollView*>(&v);
                         return sv && sv->isScrollEnabled && !sv->isHidden();
                     }))
                    if (onScreen(v)) lists.push_back(std::static_pointer_cast<ScrollView>(v));
                for (const auto& candidate : lists) {
                    const Point start = candidate->contentOffset();
                    // Down to the list's end, then up from where it was to its top.
                    for (const double direction : {1.0, -1.0}) {
                        if (direction < 0) {
                            candidate->simulateDrag(start);
                            pump(0);
                            layOut(*w);
                        }
                        for (int page = 0; page < 200 && !found; ++page) {
                            const Rect visible = candidate->bounds();
                            const EdgeInsets inset = scrollingInset(*candidate);
                            const double top = -inset.top;
                            const double bottom = std::max(top, candidate->contentSize().height + inset.bottom - visible.height());
                            const double y = candidate->contentOffset().y;
                            const double next = std::clamp(y + direction * visible.height() * 0.8, top, bottom);
                            if (direction > 0 ? next <= y : next >= y) break;
                            candidate->simulateDrag(Point{candidate->contentOffset().x, next});
                            pump(0);
                            layOut(*w);
                            list.reset();
                            found = holding(candidate, list);
                        }
                        if (found) break;
                    }
                    if (found) break;
                    // Not in this list: it goes back to where it was.
                    candidate->simulateDrag(start);
                    pump(0);
                    layOut(*w);
                }
            }
            if (!found) {
                failure = "nothing with " + step.target.spelled() + " in a list to scroll";
                return false;
            }
            const Rect frame = found->convert(found->bounds(), list);  // in the list's content
            const Rect visible = list->bounds();
            // The list's ends: it rests clear of the bars as well as of its own insets.
            const EdgeInsets inset = scrollingInset(*list);
            const double minY = -inset.top;
            const double maxY = std::max(minY, list->contentSize().height + inset.bottom - visible.height());
            // While the keyboard is up, the middle is that of the part of the list above its
            // keys: a list whose insets make room for them brings the row above them.
            double seen = visible.height();
            if (const auto keys = w->keysFrame()) {
                const Rect listOnScreen = list->convert(list->bounds(), nullptr);
                if (keys->minY() < listOnScreen.maxY()) seen = std::clamp(keys->minY() - listOnScreen.minY(), 0.0, seen);
            }
            const double y = std::clamp(frame.midY() - seen / 2, minY, maxY);
            // A row that runs sideways (content wider than the list) is dragged across as well.
            double x = list->contentOffset().x;
            const double minX = -inset.left;
            const double maxX = list->contentSize().width + inset.right - visible.width();
            if (maxX > minX) x = std::clamp(frame.midX() - visible.width() / 2, minX, maxX);
            list->simulateDrag(Point{x, y});
            pump(0);
            layOut(*w);
            return true;
        }
        case Step::Kind::scrollEnd:
            return scrollToEnd(step, failure);
        case Step::Kind::spin:
            if (w) layOut(*w);
            return spinPicker(w, root, step, failure);
        case Step::Kind::back: {
            auto top = w ? w->topViewController() : nullptr;
            if (!top) {
                failure = "there is no screen to go back from";
                return false;
            }
            if (top->presentingViewController()) {
                top->dismiss(true);
                return true;
            }
            auto nav = shownNavigation(top);
            if (!nav) nav = top->navigationController();
            if (!nav || nav->viewControllers().size() < 2) {
                failure = "the screen has nothing to go back to";
                return false;
            }
            nav->popViewController(true);
            return true;
        }
        case Step::Kind::browserSignIn: {
            std::string why;
            const auto* hands = detail::handsBackend(why);
            if (!hands || !hands->completeBrowserSignIn) {
                failure = "the browser cannot be reached: " + why;
                return false;
            }
            return hands->completeBrowserSignIn(w, step.text, step.secret, failure);
        }
        case Step::Kind::browserTap: {
            std::string why;
            const auto* hands = detail::handsBackend(why);
            if (!hands || !hands->tapSystemBrowserButton) {
                failure = "the system browser cannot be reached: " + why;
                return false;
            }
            if (!hands->tapSystemBrowserButton(step.text, failure)) return false;
            // She leaves the browser for the application again.
            auto& application = Application::shared();
            application.enterBackground();
            application.becomeActive();
            return true;
        }
        case Step::Kind::webTap: {
            // A finger on a button of the page a web view shows: the web view must be in reach.
            auto v = targetInReach();
            if (!v) return false;
            std::string why;
            const auto* hands = detail::handsBackend(why);
            if (!hands || !hands->tapWebButton) {
                failure = "the page cannot be reached: " + why;
                return false;
            }
            std::string refused;
            if (hands->tapWebButton(v, step.text, refused)) return true;
            failure = step.target.spelled() + ": " + refused;
            return false;
        }
        case Step::Kind::sleep: {
            letTimePass();
            return true;
        }
        case Step::Kind::hold: {
            // A finger held down: the press begins on the long-press recogniser of the view (or
            // of the nearest ancestor that has one), lasts its time, then ends.
            auto v = targetInReach();
            if (!v) return false;
            std::shared_ptr<GestureRecognizer> press;
            for (auto at = v; at && !press; at = at->superview()) {
                if (at->isHidden()) break;
                for (const auto& g : at->gestureRecognizers())
                    if (std::dynamic_pointer_cast<LongPressGestureRecognizer>(g) && g->isEnabled) press = g;
            }
            if (!press || !press->fire(GestureRecognizer::State::began)) {
                failure = step.target.spelled() + " is on the screen but does not respond to a held finger";
                return false;
            }
            letTimePass();
            // A picture asked for is taken while the finger is still down.
            if (!step.text.empty()) {
                Step picture = step;
                picture.kind = Step::Kind::snapshot;
                if (!runStep(picture, outcome, failure)) {
                    press->fire(GestureRecognizer::State::ended);
                    return false;
                }
            }
            press->fire(GestureRecognizer::State::ended);
            return true;
        }
        case Step::Kind::camera: {
            // A code held up before the screen's camera has started is held until it runs, up
            // to the default wait.
            const double start = Clock::shared().uptime();
            while (true) {
                failure.clear();
                if (detail::runSystemStep(step, options_, failure)) return true;
                if (failure != detail::noRunningCamera || Clock::shared().uptime() - start >= options_.defaultWaitSeconds)
                    return false;
                pump(0.01);
            }
        }
        default:
            return detail::runSystemStep(step, options_, failure);
    }
}

std::string usage(const std::string& program) {
    return "usage: " + program +
           " [--journey <file> [--journey-output <folder>] [--journey-backend <url> [--journey-backend-secret-file <file>]]]\n"
           "  Without options, runs the application headless until it ends.\n"
           "  --journey <file>          walks the steps of the file on the application's screens, prints each\n"
           "                            described screen and exits with 0, or 1 naming the step that failed\n"
           "  --journey-output <folder> where the journey's pictures go (default: journey under the data root)\n"
           "  --journey-backend <url>   the local back end that the backend steps talk to\n"
           "  --journey-backend-secret-file <file>\n"
           "                            the file whose first line is the back end's test secret, which its\n"
           "                            control route asks for\n"
           "  --help                    prints this text\n"
           "A journey is one step a line: tap, type, clear, wait, expect, scroll, scroll-end, describe, snapshot,\n"
           "back, sleep, open, backend, web-tap.\n";
}

int ApplicationMainWithJourney(int argc, char** argv, const std::string& delegateClassName) {
    std::string journeyPath, outputFolder, backendURL, backendSecretFile;
    std::vector<char*> rest;
    const std::string program = std::filesystem::path(argc > 0 && argv[0] ? argv[0] : "application").filename().string();
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i] ? argv[i] : "";
        if (i > 0 && (a == "--help" || a == "-h")) {
            std::printf("%s", usage(program).c_str());
            return 0;
        }
        if ((a == "--journey" || a == "--journey-output" || a == "--journey-backend" || a == "--journey-backend-secret-file") &&
            i + 1 >= argc) {
            std::fprintf(stderr, "%s: %s needs a value\n%s", program.c_str(), a.c_str(), usage(program).c_str());
            return 2;
        }
        if (a == "--journey") journeyPath = argv[++i];
        else if (a == "--journey-output") outputFolder = argv[++i];
        else if (a == "--journey-backend") backendURL = argv[++i];
        else if (a == "--journey-backend-secret-file") backendSecretFile = argv[++i];
        else rest.push_back(argv[i]);
    }
    if (journeyPath.empty()) return ApplicationMain(argc, argv, delegateClassName);
    // The secret stays with the walk: read here, it goes into no setting or environment of the
    // application.
    std::string backendSecret;
    if (!backendSecretFile.empty()) {
        std::ifstream in(backendSecretFile);
        if (!in || !std::getline(in, backendSecret)) {
            std::fprintf(stderr, "%s: cannot read the back end's test secret from %s\n", program.c_str(), backendSecretFile.c_str());
            return 2;
        }
        if (!backendSecret.empty() && backendSecret.back() == '\r') backendSecret.pop_back();
    }
    auto steps = parseFile(journeyPath);
    if (!steps) {
        std::fprintf(stderr, "%s\n", steps.error().localizedDescription.c_str());
        return 1;
    }
    auto delegate = Application::makeDelegate(delegateClassName);
    if (!delegate) {
        std::fprintf(stderr, "[sdk.journey] no application delegate class named \"%s\"\n", delegateClassName.c_str());
        return 1;
    }
    if (outputFolder.empty()) outputFolder = (std::filesystem::path(FileManager::dataRoot()) / "journey").string();
    // The running application's preferences are written behind its main queue.
    UserDefaults::setWritesBehind(true);
    // Marked screens are laid out once at the end of each turn of the main queue.
    layout_passes::setEnabled(true);
    auto& app = Application::shared();
    app.setDelegate(delegate);
    // The launch runs as main-queue blocks, so the longest block counts it as well.
    DispatchQueue::main().async([&app] { app.finishLaunching(); });
    DispatchQueue::main().async([&app] { app.becomeActive(); });
    RunLoop::runMainUntilIdle();
    RunnerOptions options;
    options.outputFolder = outputFolder;
    options.out = &std::cout;
    options.backendURL = backendURL;
    options.backendSecret = backendSecret;
    Runner runner(options);
    auto outcome = runner.run(steps.value());
    if (!writeScreens(outcome.screens, outputFolder))
        std::fprintf(stderr, "[sdk.journey] could not write the screens shown into %s\n", outputFolder.c_str());
    for (const auto& warning : outcome.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
    app.terminate();
    RunLoop::runMainUntilIdle();
    if (!outcome.succeeded) {
        std::fprintf(stderr, "%s", outcome.message.c_str());
        return 1;
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // ZV_JOURNEY_MARKS=1 adds the walk's named moments on the steady clock, for a benchmark
    // that started this process and reads them against its own start.
    if (const char* marks = std::getenv("ZV_JOURNEY_MARKS"); marks && std::string(marks) == "1") {
        for (const auto& m : signpost::marks()) std::printf("[journey] mark %.6f %s\n", m.seconds, m.name.c_str());
    }
    // What ran in the longest block, by the type of its function: a lambda names where it was posted.
    std::string kind = RunLoop::longestMainBlockKind();
    if (kind.size() > 240) kind = kind.substr(0, 240) + "...";
    std::printf("[journey] %d steps done; longest main-queue block %.1f ms; peak resident memory %.1f MB; it ran %s\n",
                outcome.stepsDone, RunLoop::longestMainBlockSeconds() * 1000, usage.ru_maxrss / 1024.0,
                kind.empty() ? "nothing" : kind.c_str());
    std::fflush(stdout);
    return 0;
}

namespace detail {
const HandsBackend* handsBackend(std::string& why) {
    struct Loaded {
        const HandsBackend* backend = nullptr;
        std::string why;
    };
    static const Loaded library = [] {
        Loaded loaded;
        loaded.backend = loadLibraryTable<HandsBackend>(handsLibraryFile, handsLibrarySymbol, reinterpret_cast<const void*>(&parse),
                                                        loaded.why);
        return loaded;
    }();
    why = library.why;
    return library.backend;
}
}  // namespace detail

}  // namespace sdk::journey
