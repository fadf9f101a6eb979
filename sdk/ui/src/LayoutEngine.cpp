// LayoutEngine.cpp — collects a region's views, constraints, intrinsic sizes and stack
// arrangements as linear rows, solves them and writes the frames back.
#include "LayoutEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/LayoutSolver.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/View.h>

namespace sdk::layout {

namespace {

// A region's rows fall apart into groups that share no variable (most often the horizontal and
// the vertical placement, and within each the parts of the screen no constraint ties together).
// Each group is solved on its own, which gives the values solving them together gives: a pivot
// for a row of one group never touches the rows of another. The groups a view's regions were
// last solved from are kept with their solutions, by their rows with the variables numbered
// within the group: a group whose rows come again (most of them, when a screen is laid out anew
// because a little of it changed) takes its solution without solving again.
struct Solutions {
    struct Entry {
        std::uint64_t hash = 0;       // of all of it
        std::uint64_t formHash = 0;   // of the shape and the numbers, not the constants
        int variables = 0;
        std::vector<int> shape;       // per row: relation, term count, the terms' variables
        std::vector<double> numbers;  // per row: priority, the terms' coefficients
        std::vector<double> constants;  // per row
        std::vector<double> values;   // per variable of the group
        std::uint64_t lastUsed = 0;
        bool sameForm(const Entry& o) const {
            return formHash == o.formHash && variables == o.variables && shape == o.shape && numbers == o.numbers;
        }
    };
    std::vector<Entry> entries;
    std::uint64_t passes = 0;
    // The widths the region's wrapping labels were last given: the next layout measures them at
    // those widths first, and solves again only for a label whose width changed.
    std::unordered_map<const Label*, std::pair<std::weak_ptr<View>, double>> labelWidths;
    bool labelsResolved = false;  // the last solve measured its labels at their widths

    const std::vector<double>* find(const Entry& key) {
        for (Entry& e : entries) {
            if (e.hash == key.hash && e.sameForm(key) && e.constants == key.constants) {
                e.lastUsed = passes;
                return &e.values;
            }
        }
        return nullptr;
    }

    void keep(Entry entry) {
        entry.lastUsed = passes;
        entries.push_back(std::move(entry));
    }

    // After a pass that used `groups` groups: what has not been used for a while goes, so that
    // what is kept stays within a few passes' worth.
    void trim(std::size_t groups) {
        const std::size_t limit = std::max<std::size_t>(16, 3 * groups);
        if (entries.size() <= limit) return;
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.lastUsed > b.lastUsed; });
        entries.resize(limit);
    }
};

// Each thread's table of the views it laid out, by address: an entry whose view is gone (or whose
// address now holds another view) is forgotten.
struct HeldSolutions {
    std::weak_ptr<View> view;
    Solutions solutions;
};

struct SolutionsTable {
    std::unordered_map<const View*, HeldSolutions> byView;
    std::size_t sweepAt = 64;
};

// Solved tableaux of the larger groups, kept by their form (their rows less the constants),
// whatever view they were solved for: a group of that form, in the next layout or in a cell of
// the same kind, changes the constants of the kept tableau and solves on from its solution, in a
// few pivots where a solve from nothing takes some thousands. Each thread keeps a few, the
// last used.
struct Tableau {
    Solutions::Entry form;  // its shape and numbers; its constants as the solver last took them
    std::unique_ptr<LayoutSolver> solver;
    std::size_t bytes = 0;  // its footprint when kept
    std::uint64_t lastUsed = 0;
};

struct Tableaux {
    static constexpr std::size_t kept = 8;
    static constexpr std::size_t budget = 2 << 20;  // bytes, of them all
    // Smaller groups are left to solve anew: each costs little, and the tableaux kept are few.
    static constexpr std::size_t fewestRows = 48;
    std::vector<Tableau> items;
    std::size_t bytes = 0;
    // Forms a kept tableau could not solve (most often: rows that leave some view free to stand
    // anywhere in a range, where only a solve from nothing says where), not kept again.
    std::vector<std::uint64_t> unsolved;
    std::uint64_t clock = 0;

    static Tableaux& current() {
        thread_local Tableaux tableaux;
        return tableaux;
    }

    // Solves the group `key` describes from a kept tableau of its form into `values`; false when
    // none is kept or the kept one cannot take the new constants (it is then dropped).
    bool solve(const Solutions::Entry& key, std::vector<double>& values) {
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (!it->form.sameForm(key)) continue;
            if (!it->solver->changeConstants(key.constants)) {
                if (unsolved.size() >= 64) unsolved.erase(unsolved.begin());
                unsolved.push_back(key.formHash);
                bytes -= it->bytes;
                items.erase(it);
                return false;
            }
            it->form.constants = key.constants;
            it->lastUsed = ++clock;
            values.resize(static_cast<std::size_t>(key.variables));
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = it->solver->value(static_cast<int>(i));
            return true;
        }
        return false;
    }

    // Keeps a tableau solved from nothing for the group `key` describes, in place of the least
    // recently used ones while there are too many or they hold too much.
    void keep(const Solutions::Entry& key, std::unique_ptr<LayoutSolver> solver) {
        if (key.constants.size() < fewestRows) return;
        if (std::find(unsolved.begin(), unsolved.end(), key.formHash) != unsolved.end()) return;
        const std::size_t size = solver->footprint();
        if (size > budget) return;
        while (!items.empty() && (items.size() >= kept || bytes + size > budget)) {
            auto oldest = std::min_element(items.begin(), items.end(),
                                           [](const Tableau& a, const Tableau& b) { return a.lastUsed < b.lastUsed; });
            bytes -= oldest->bytes;
            items.erase(oldest);
        }
        Tableau tableau{Solutions::Entry{}, std::move(solver), size, ++clock};
        tableau.form.formHash = key.formHash;
        tableau.form.variables = key.variables;
        tableau.form.shape = key.shape;
        tableau.form.numbers = key.numbers;
        tableau.form.constants = key.constants;
        bytes += size;
        items.push_back(std::move(tableau));
    }
};

// The solutions of a view that shared pointers hold; none for one that none does (a view on the
// stack is laid out afresh each time).
Solutions* solutionsOf(View& view) {
    std::shared_ptr<View> held = view.weak_from_this().lock();
    if (!held) return nullptr;
    thread_local SolutionsTable table;
    auto it = table.byView.find(&view);
    if (it != table.byView.end()) {
        if (it->second.view.lock() == held) return &it->second.solutions;
        it->second = HeldSolutions{held, {}};
        return &it->second.solutions;
    }
    if (table.byView.size() >= table.sweepAt) {
        std::erase_if(table.byView, [](const auto& entry) { return entry.second.view.expired(); });
        table.sweepAt = std::max<std::size_t>(64, 2 * table.byView.size());
    }
    return &table.byView.emplace(&view, HeldSolutions{held, {}}).first->second.solutions;
}

using Term = LayoutSolver::Term;
using Relation = LayoutSolver::Relation;

// A linear expression's terms: a few held in place (a box's side, an anchor, most rows), more
// on the heap. A region builds thousands of them for each layout of a screen.
class Terms {
public:
    Terms() = default;
    Terms(std::initializer_list<Term> terms) {
        for (const Term& t : terms) push_back(t);
    }
    Terms(const Terms& o) { append(o); }
    Terms& operator=(const Terms& o) {
        if (this != &o) {
            clear();
            append(o);
        }
        return *this;
    }
    Terms(Terms&& o) noexcept : inPlace_(o.inPlace_), heap_(std::move(o.heap_)), count_(o.count_) { o.count_ = 0; }
    Terms& operator=(Terms&& o) noexcept {
        if (this != &o) {
            inPlace_ = o.inPlace_;
            heap_ = std::move(o.heap_);
            count_ = o.count_;
            o.count_ = 0;
            o.heap_.clear();
        }
        return *this;
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Term* begin() { return count_ <= kInPlace ? inPlace_.data() : heap_.data(); }
    Term* end() { return begin() + count_; }
    const Term* begin() const { return count_ <= kInPlace ? inPlace_.data() : heap_.data(); }
    const Term* end() const { return begin() + count_; }

    void push_back(const Term& t) {
        if (count_ < kInPlace) {
            inPlace_[count_++] = t;
            return;
        }
        if (count_ == kInPlace) heap_.assign(inPlace_.begin(), inPlace_.end());
        heap_.push_back(t);
        ++count_;
    }
    void append(const Terms& o) {
        for (const Term& t : o) push_back(t);
    }
    void clear() {
        count_ = 0;
        heap_.clear();
    }
    std::vector<Term> toVector() const { return std::vector<Term>(begin(), end()); }

private:
    static constexpr std::size_t kInPlace = 4;
    std::array<Term, kInPlace> inPlace_{};
    std::vector<Term> heap_;  // all the terms once there are more than kInPlace
    std::size_t count_ = 0;
};

// A linear expression over the solver's variables.
struct Lin {
    Terms terms;
    double c = 0;

    static Lin constant(double v) { return Lin{{}, v}; }
    static Lin variable(int v) { return Lin{{Term{v, 1}}, 0}; }
    Lin& operator+=(const Lin& o) {
        terms.append(o.terms);
        c += o.c;
        return *this;
    }
    Lin operator+(const Lin& o) const {
        Lin r = *this;
        r += o;
        return r;
    }
    Lin operator+(double v) const {
        Lin r = *this;
        r.c += v;
        return r;
    }
    Lin operator*(double k) const {
        Lin r = *this;
        for (auto& t : r.terms) t.coefficient *= k;
        r.c *= k;
        return r;
    }
    Lin operator-(const Lin& o) const { return *this + o * -1.0; }
};

// An item's rectangle in the region root's bounds coordinates.
struct Box {
    Lin x, y, w, h;
};

struct Row {
    Lin lin;
    Relation relation;
    float priority;
};

bool isEdge(LayoutAttribute a) { return a != LayoutAttribute::width && a != LayoutAttribute::height; }

double round3(double v) { return std::round(v * 3) / 3; }

// Above every preference, below what is required.
constexpr float kNotNegative = LayoutSolver::required - 1;
// A hidden arranged view of a filling stack reaches across the stack at the least priority there
// is: whatever of its own content needs more keeps it, and the stack keeps its size.
constexpr float kHiddenStretch = 1;

Relation relationOf(LayoutRelation r) {
    switch (r) {
        case LayoutRelation::lessThanOrEqual: return Relation::lessThanOrEqual;
        case LayoutRelation::greaterThanOrEqual: return Relation::greaterThanOrEqual;
        case LayoutRelation::equal: return Relation::equal;
    }
    return Relation::equal;
}

class Region {
public:
    // A view that no shared pointer holds (one on the stack) may still be laid out.
    explicit Region(View& root) : root_(root), rootShared_(root.weak_from_this().lock()) {}

    // Root fixed at its bounds (a layout pass), or sized by the solver (a fitting size).
    void collectFixedRoot() {
        Rect b = root_.bounds();
        boxes_[&root_] = Box{Lin::constant(b.x()), Lin::constant(b.y()), Lin::constant(b.width()),
                             Lin::constant(b.height())};
        views_.push_back(&root_);
        collect(root_);
    }

    void collectSizedRoot(Size target, float hp, float vp) {
        int w = newVariable(), h = newVariable();
        boxes_[&root_] = Box{Lin::constant(0), Lin::constant(0), Lin::variable(w), Lin::variable(h)};
        rootSize_ = {w, h};
        views_.push_back(&root_);
        fixedRows_.push_back(Row{Lin::variable(w) + -target.width, Relation::equal, hp});
        fixedRows_.push_back(Row{Lin::variable(h) + -target.height, Relation::equal, vp});
        fixedRows_.push_back(Row{Lin::variable(w), Relation::greaterThanOrEqual, LayoutSolver::required});
        fixedRows_.push_back(Row{Lin::variable(h), Relation::greaterThanOrEqual, LayoutSolver::required});
        collect(root_);
    }

    bool hasWork() const { return !solved_.empty(); }

    // The safe areas and margins this solution was built on were measured from the frames before
    // it; when the frames it wrote move a view's safe area or margins, the region must be solved
    // again.
    bool safeAreasMoved() const {
        auto moved = [](const EdgeInsets& now, const EdgeInsets& used) {
            return std::fabs(now.top - used.top) > 0.5 || std::fabs(now.bottom - used.bottom) > 0.5 ||
                   std::fabs(now.left - used.left) > 0.5 || std::fabs(now.right - used.right) > 0.5;
        };
        for (const auto& [owner, insets] : usedSafeAreas_) {
            if (shown(*owner) && moved(owner->safeAreaInsets(), insets)) return true;
        }
        for (const auto& [owner, insets] : usedMargins_) {
            if (shown(*owner) && moved(owner->effectiveLayoutMargins(), insets)) return true;
        }
        return false;
    }

    // Builds and solves the rows; multi-line labels get their heights for the widths they were
    // given, which takes a second pass when a width changed what the first assumed.
    void solve() {
        Solutions* solutions = solutionsOf(root_);
        // A region whose wrapping labels took a second solve last time starts from the widths
        // they were given then: while those stay, one solve gives what the two gave.
        if (solutions && solutions->labelsResolved) recallLabelWidths(*solutions);
        buildRows();
        run();
        // The labels whose heights the rows took at a width (the others took their own).
        std::vector<const Label*> atWidth;
        for (const auto& entry : labelWidths_) atWidth.push_back(entry.first);
        bool again = false;
        for (View* v : solved_) {
            auto* label = dynamic_cast<Label*>(v);
            if (!label || label->numberOfLines == 1 || label->preferredMaxLayoutWidth > 0) continue;
            double width = std::max(0.0, evaluate(boxes_[v].w));
            auto it = labelWidths_.find(label);
            const bool known = it != labelWidths_.end();
            const double used = known ? it->second : 0;
            if (std::fabs(used - width) > 0.5) {
                labelWidths_[label] = width;
                double wrapped = wrappedHeight(*label, width);
                if (known) {
                    // Measured at the width it had: solved again only when that changes its height.
                    const double before = wrappedHeight(*label, used);
                    if (std::fabs(before - wrapped) > 0.5) again = true;
                } else {
                    double single = TextMeasurement::measure(label->text(), label->font, 0, 1).height;
                    if (std::fabs(single - wrapped) > 0.5) again = true;
                }
            }
        }
        if (again) {
            buildRows();
            run();
            atWidth.clear();
            for (const auto& entry : labelWidths_) atWidth.push_back(entry.first);
        }
        if (solutions) keepLabelWidths(*solutions, atWidth);
    }

    Size solvedRootSize() const {
        return Size{std::max(0.0, value(rootSize_.first)), std::max(0.0, value(rootSize_.second))};
    }

    void writeFrames() {
        for (View* v : solved_) {
            auto parent = v->superview();
            if (!parent) continue;
            const Box& pb = box(*parent);
            double ox = evaluate(pb.x) - parent->bounds().x(), oy = evaluate(pb.y) - parent->bounds().y();
            const Box& b = boxes_[v];
            Rect f{round3(evaluate(b.x) - ox), round3(evaluate(b.y) - oy), round3(std::max(0.0, evaluate(b.w))),
                   round3(std::max(0.0, evaluate(b.h)))};
            if (!(f == v->frame())) v->setFrame(f);
        }
        for (auto& [scroll, vars] : contentVars_) {
            Size s{round3(std::max(0.0, value(vars.first))), round3(std::max(0.0, value(vars.second)))};
            if (s != scroll->contentSize()) scroll->setContentSize(s);
        }
    }

private:
    int newVariable() { return variables_++; }

    // The height a wrapping label's text takes at `width`, as the label measures and draws it: an
    // attributed text with its ranges in their own fonts, which may set it on more lines than
    // its string would take in the label's font.
    static double wrappedHeight(const Label& label, double width) {
        const auto& attributed = label.attributedText();
        if (attributed && !attributed->runs().empty() && !label.text().empty() && width > 0)
            return label.sizeThatFits(Size{width, 0}).height;
        return TextMeasurement::measure(label.text(), label.font, width, label.numberOfLines, label.lineSpacing()).height;
    }

    // Whether a view of the region is shown: neither it nor a view above it within the region is
    // hidden. What a hidden view holds is drawn nowhere, so its margins moving with the frames
    // just written is no reason to solve the region again.
    bool shown(const View& view) const {
        for (const View* v = &view; v; v = v->superview().get()) {
            if (v->isHidden()) return false;
            if (v == &root_) break;
        }
        return true;
    }

    // The widths kept from the last solve of this root, for the labels still in the region.
    void recallLabelWidths(const Solutions& solutions) {
        if (solutions.labelWidths.empty()) return;
        for (View* v : solved_) {
            auto* label = dynamic_cast<Label*>(v);
            if (!label) continue;
            auto it = solutions.labelWidths.find(label);
            if (it == solutions.labelWidths.end() || it->second.first.lock().get() != v) continue;
            labelWidths_[label] = it->second.second;
        }
    }

    void keepLabelWidths(Solutions& solutions, const std::vector<const Label*>& atWidth) const {
        solutions.labelWidths.clear();
        for (const Label* label : atWidth) {
            auto held = const_cast<Label*>(label)->weak_from_this().lock();
            auto it = labelWidths_.find(label);
            if (held && it != labelWidths_.end())
                solutions.labelWidths.emplace(label, std::make_pair(std::weak_ptr<View>(held), it->second));
        }
        solutions.labelsResolved = !solutions.labelWidths.empty();
    }

    Box variableBox() {
        return Box{Lin::variable(newVariable()), Lin::variable(newVariable()), Lin::variable(newVariable()),
                   Lin::variable(newVariable())};
    }

    void collect(View& parent) {
        const Box parentBox = boxes_[&parent];
        Lin ox = parentBox.x + -parent.bounds().x(), oy = parentBox.y + -parent.bounds().y();
        for (const auto& sub : parent.subviews()) {
            View* s = sub.get();
            if (!s || boxes_.count(s)) continue;
            views_.push_back(s);
            if (s->translatesAutoresizingMaskIntoConstraints && !s->autoresizesToFillSuperview) {
                Rect f = s->frame();
                boxes_[s] = Box{ox + f.x(), oy + f.y(), Lin::constant(f.width()), Lin::constant(f.height())};
                continue;  // its own region
            }
            Box b = variableBox();
            boxes_[s] = b;
            solved_.push_back(s);
            if (s->translatesAutoresizingMaskIntoConstraints) {
                // Sized with its superview's bounds, as a cell's content view is.
                fixedRows_.push_back(Row{b.x - ox, Relation::equal, LayoutSolver::required});
                fixedRows_.push_back(Row{b.y - oy, Relation::equal, LayoutSolver::required});
                fixedRows_.push_back(Row{b.w - parentBox.w, Relation::equal, LayoutSolver::required});
                fixedRows_.push_back(Row{b.h - parentBox.h, Relation::equal, LayoutSolver::required});
            }
            collect(*s);
        }
    }

    // The box of a view of the region, or of a view outside it at its current place.
    const Box& box(View& v) {
        auto it = boxes_.find(&v);
        if (it != boxes_.end()) return it->second;
        Point o = v.convert(v.bounds().origin, rootShared_);
        Rect f = v.frame();
        return boxes_[&v] = Box{Lin::constant(o.x), Lin::constant(o.y), Lin::constant(f.width()),
                                Lin::constant(f.height())};
    }

    // Whether constraints on `v` belong to a region nested below this one (and wait for it).
    bool inNestedRegion(const View& v) const {
        if (boxes_.count(&v)) return false;
        return v.isDescendant(root_);
    }

    std::optional<Box> itemBox(LayoutItem* item, LayoutAttribute attribute, LayoutItem* other) {
        if (auto* v = dynamic_cast<View*>(item)) {
            if (inNestedRegion(*v)) return std::nullopt;
            if (auto* scroll = dynamic_cast<ScrollView*>(v); scroll && isEdge(attribute)) {
                // Edges of a scroll view seen from its content are the edges of what scrolls.
                auto* o = dynamic_cast<View*>(other);
                if (!o) {
                    if (auto* g = dynamic_cast<LayoutGuide*>(other)) o = g->owningView().get();
                }
                if (o && o != v && o->isDescendant(*v)) return contentBox(*scroll);
            }
            return box(*v);
        }
        auto* guide = dynamic_cast<LayoutGuide*>(item);
        if (!guide) return std::nullopt;
        auto owner = guide->owningView();
        if (!owner || inNestedRegion(*owner)) return std::nullopt;
        const Box ob = box(*owner);
        if (guide->identifier == "safeAreaLayoutGuide" || guide->identifier == "layoutMarginsGuide") {
            const bool safeArea = guide->identifier == "safeAreaLayoutGuide";
            const EdgeInsets e = safeArea ? owner->safeAreaInsets() : owner->effectiveLayoutMargins();
            (safeArea ? usedSafeAreas_ : usedMargins_).emplace_back(owner, e);
            return Box{ob.x + e.left, ob.y + e.top, ob.w + -(e.left + e.right), ob.h + -(e.top + e.bottom)};
        }
        auto it = guideBoxes_.find(guide);
        if (it != guideBoxes_.end()) return it->second;
        return guideBoxes_[guide] = variableBox();
    }

    Box contentBox(ScrollView& scroll) {
        auto it = contentVars_.find(&scroll);
        if (it == contentVars_.end()) it = contentVars_.emplace(&scroll, std::make_pair(newVariable(), newVariable())).first;
        const Box& b = box(scroll);
        return Box{b.x + -scroll.bounds().x(), b.y + -scroll.bounds().y(), Lin::variable(it->second.first),
                   Lin::variable(it->second.second)};
    }

    static double firstBaselineOffset(LayoutItem* item) {
        if (auto* l = dynamic_cast<Label*>(item)) return l->font.pointSize * 0.95;
        return 0;
    }
    static double lastBaselineOffset(LayoutItem* item) {
        if (auto* l = dynamic_cast<Label*>(item)) return l->font.pointSize * 0.25;
        return 0;
    }

    static Lin anchor(const Box& b, LayoutAttribute a, LayoutItem* item) {
        switch (a) {
            case LayoutAttribute::left:
            case LayoutAttribute::leading: return b.x;
            case LayoutAttribute::right:
            case LayoutAttribute::trailing: return b.x + b.w;
            case LayoutAttribute::top: return b.y;
            case LayoutAttribute::bottom: return b.y + b.h;
            case LayoutAttribute::width: return b.w;
            case LayoutAttribute::height: return b.h;
            case LayoutAttribute::centerX: return b.x + b.w * 0.5;
            case LayoutAttribute::centerY: return b.y + b.h * 0.5;
            case LayoutAttribute::firstBaseline: return b.y + firstBaselineOffset(item);
            case LayoutAttribute::lastBaseline: return b.y + b.h + -lastBaselineOffset(item);
            case LayoutAttribute::notAnAttribute: return Lin::constant(0);
        }
        return Lin::constant(0);
    }

    void addConstraint(const Constraint& c) {
        auto first = c.firstItem();
        if (!first || c.firstAttribute() == LayoutAttribute::notAnAttribute) return;
        auto second = c.secondItem();
        auto fb = itemBox(first.get(), c.firstAttribute(), second.get());
        if (!fb) return;
        Lin lhs = anchor(*fb, c.firstAttribute(), first.get());
        Lin rhs = Lin::constant(c.constant);
        if (second && c.secondAttribute() != LayoutAttribute::notAnAttribute) {
            auto sb = itemBox(second.get(), c.secondAttribute(), first.get());
            if (!sb) return;
            rhs += anchor(*sb, c.secondAttribute(), second.get()) * c.multiplier();
        }
        Lin row = lhs - rhs;
        if (row.terms.empty()) return;  // between fixed things: nothing to solve
        rows_.push_back(Row{row, relationOf(c.relation()), c.priority});
    }

    Size intrinsicOf(View& v) {
        if (auto* label = dynamic_cast<Label*>(&v)) {
            Size s = label->intrinsicContentSize();
            // A label that shrinks its line to its width still asks for the whole line at its own
            // size: narrowed, it is drawn smaller; given room again, it grows back.
            if (label->shrinksToFitWidth() && !label->text().empty()) {
                s.width = std::max(s.width, TextMeasurement::measure(label->text(), label->font, 0, 1).width);
            }
            auto it = labelWidths_.find(label);
            if (it != labelWidths_.end()) {
                s.height = wrappedHeight(*label, it->second);
            }
            return s;
        }
        Size own = v.intrinsicContentSize();
        if (own.width >= 0 || own.height >= 0) return own;
        return controlSize(v);
    }

    // The sizes the platform's controls have of their own.
    static Size controlSize(const View& v) {
        if (const auto* field = dynamic_cast<const TextField*>(&v)) {
            const std::string& shown = field->text().empty() ? field->placeholder : field->text();
            Size text = TextMeasurement::measure(shown.empty() ? std::string("M") : shown, field->font, 0, 1);
            double line = TextMeasurement::measure("Mg", field->font, 0, 1).height;
            bool rounded = field->borderStyle == TextField::BorderStyle::roundedRect;
            // Its text, or its placeholder, with the 8 points its drawing leaves either side of it,
            // so that the text shows whole.
            const double room = 2 * 8.0;
            return Size{shown.empty() ? (rounded ? room : 0) : text.width + room, line + (rounded ? 13 : 0)};
        }
        if (dynamic_cast<const Switch*>(&v)) return Size{51, 31};
        if (dynamic_cast<const ActivityIndicatorView*>(&v)) return Size{20, 20};
        if (dynamic_cast<const ProgressView*>(&v)) return Size{View::noIntrinsicMetric, 4};
        if (dynamic_cast<const Slider*>(&v)) return Size{View::noIntrinsicMetric, 31};
        if (dynamic_cast<const SegmentedControl*>(&v)) return Size{View::noIntrinsicMetric, 32};
        // A dot's pitch a page, so that a centred indicator has room for its dots.
        if (const auto* pages = dynamic_cast<const PageControl*>(&v)) {
            return Size{pages->numberOfPages() > 0 ? pages->numberOfPages() * 16.0 : View::noIntrinsicMetric, 26};
        }
        return Size{View::noIntrinsicMetric, View::noIntrinsicMetric};
    }

    void addIntrinsic(View& v) {
        if (v.autoresizesToFillSuperview) return;
        Size s = intrinsicOf(v);
        const Box& b = boxes_[&v];
        const double sizes[2] = {s.width, s.height};
        const Lin* vars[2] = {&b.w, &b.h};
        for (int axis = 0; axis < 2; ++axis) {
            // No side is ever negative: a view that would have to be is squeezed to nothing and the
            // room goes to what holds it, before any wish of a lower priority.
            rows_.push_back(Row{*vars[axis], Relation::greaterThanOrEqual, kNotNegative});
            // A hidden view of a filling stack takes the stack's side across instead.
            if (stretchedHidden_.count(std::make_pair(&v, axis))) continue;
            if (sizes[axis] < 0) {
                // A side nothing else decides collapses, as a view with no content does; the
                // last view of a filling stack gives way first, so it takes the room left.
                bool absorbs = absorbers_.count(std::make_pair(&v, axis)) > 0;
                rows_.push_back(Row{*vars[axis], Relation::equal, absorbs ? 1.0f : 2.0f});
                continue;
            }
            Lin d = *vars[axis] + -sizes[axis];
            rows_.push_back(Row{d, Relation::lessThanOrEqual, v.contentHuggingPriority[axis]});
            rows_.push_back(Row{d, Relation::greaterThanOrEqual, v.compressionResistancePriority[axis]});
        }
    }

    // A view's own length along an axis for sharing a stack in proportion: its intrinsic size, or,
    // for a stack of its own, what its shown views ask for along that axis (their sum with the
    // spacing between them along the stack's axis, the largest across it) and its margins.
    double naturalLength(View& v, bool vertical) {
        Size s = intrinsicOf(v);
        const double own = vertical ? s.height : s.width;
        if (own >= 0) return own;
        auto* stack = dynamic_cast<StackView*>(&v);
        if (!stack) return 0;
        std::vector<View*> parts;
        for (const auto& a : stack->arrangedSubviews())
            if (a && !a->isHidden() && a->superview().get() == stack) parts.push_back(a.get());
        const bool along = (stack->axis == StackView::Axis::vertical) == vertical;
        double length = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const double part = naturalLength(*parts[i], vertical);
            length = along ? length + part : std::max(length, part);
            if (along && i + 1 < parts.size()) length += stack->spacingAfter(*parts[i]);
        }
        if (stack->isLayoutMarginsRelativeArrangement) {
            const EdgeInsets m = stack->effectiveLayoutMargins();
            length += vertical ? m.top + m.bottom : m.left + m.right;
        }
        return length;
    }

    void addStack(StackView& stack) {
        std::vector<View*> arranged, shown;
        for (const auto& a : stack.arrangedSubviews()) {
            if (!a || a->superview().get() != &stack || !boxes_.count(a.get())) continue;
            if (a->translatesAutoresizingMaskIntoConstraints) continue;
            arranged.push_back(a.get());
            if (!a->isHidden()) shown.push_back(a.get());
        }
        if (arranged.empty()) return;
        const Box& sb = box(stack);
        // Arranged relative to its margins, a stack keeps to its margins guide: the margins in
        // effect, which grow by the safe area where the stack reaches under a bar or past the
        // screen's safe edge.
        EdgeInsets m;
        if (stack.isLayoutMarginsRelativeArrangement) {
            m = stack.effectiveLayoutMargins();
            if (auto held = stack.weak_from_this().lock()) usedMargins_.emplace_back(held, m);
        }
        Box area{sb.x + -stack.bounds().x() + m.left, sb.y + -stack.bounds().y() + m.top,
                 sb.w + -(m.left + m.right), sb.h + -(m.top + m.bottom)};
        bool vertical = stack.axis == StackView::Axis::vertical;
        auto start = [&](const Box& b) { return vertical ? b.y : b.x; };
        auto length = [&](const Box& b) { return vertical ? b.h : b.w; };
        auto crossStart = [&](const Box& b) { return vertical ? b.x : b.y; };
        auto crossLength = [&](const Box& b) { return vertical ? b.w : b.h; };
        const float req = LayoutSolver::required;
        // A hidden arranged view takes no room along the stack and stands where the next shown
        // view starts (at the stack's end after the last one); across, it keeps its alignment.
        // Nothing of it moves the stack: its place follows the stack's, and a filling stack
        // stretches it only as far as its own content lets.
        for (std::size_t i = 0; i < arranged.size(); ++i) {
            View* h = arranged[i];
            if (!h->isHidden()) continue;
            const Box& hb = boxes_[h];
            rows_.push_back(Row{length(hb), Relation::equal, req});
            Lin at = shown.empty() ? start(area) : start(area) + length(area);
            for (std::size_t j = i + 1; j < arranged.size(); ++j) {
                if (arranged[j]->isHidden()) continue;
                at = start(boxes_[arranged[j]]);
                break;
            }
            rows_.push_back(Row{start(hb) - at, Relation::equal, req});
            Lin lead = crossStart(hb) - crossStart(area);
            Lin trail = crossStart(hb) + crossLength(hb) - (crossStart(area) + crossLength(area));
            switch (stack.alignment) {
                case StackView::Alignment::fill:
                    rows_.push_back(Row{lead, Relation::equal, req});
                    rows_.push_back(Row{crossLength(hb) - crossLength(area), Relation::equal, kHiddenStretch});
                    break;
                case StackView::Alignment::center:
                    rows_.push_back(Row{crossStart(hb) + crossLength(hb) * 0.5 - (crossStart(area) + crossLength(area) * 0.5),
                                        Relation::equal, req});
                    break;
                case StackView::Alignment::trailing:
                case StackView::Alignment::lastBaseline:
                    rows_.push_back(Row{trail, Relation::equal, req});
                    break;
                default:
                    rows_.push_back(Row{lead, Relation::equal, req});
                    break;
            }
        }
        if (shown.empty()) return;
        const Box& firstBox = boxes_[shown.front()];
        const Box& lastBox = boxes_[shown.back()];
        rows_.push_back(Row{start(firstBox) - start(area), Relation::equal, req});
        rows_.push_back(Row{start(lastBox) + length(lastBox) - (start(area) + length(area)), Relation::equal, req});
        std::optional<Lin> gap;
        if (stack.distribution == StackView::Distribution::equalSpacing ||
            stack.distribution == StackView::Distribution::equalCentering) {
            gap = Lin::variable(newVariable());
        }
        for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
            const Box& a = boxes_[shown[i]];
            const Box& b = boxes_[shown[i + 1]];
            double spacing = stack.spacingAfter(*shown[i]);
            Lin between = start(b) - (start(a) + length(a));
            if (gap) {
                rows_.push_back(Row{between + -spacing, Relation::greaterThanOrEqual, req});
                rows_.push_back(Row{between - *gap, Relation::equal, req});
            } else {
                rows_.push_back(Row{between + -spacing, Relation::equal, req});
            }
        }
        if (stack.distribution == StackView::Distribution::fillEqually) {
            for (std::size_t i = 1; i < shown.size(); ++i) {
                rows_.push_back(Row{length(boxes_[shown[i]]) - length(firstBox), Relation::equal, req});
            }
        } else if (stack.distribution == StackView::Distribution::fillProportionally) {
            double total = 0;
            std::vector<double> natural;
            for (View* v : shown) {
                natural.push_back(naturalLength(*v, vertical));
                total += natural.back();
            }
            if (total > 0) {
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    rows_.push_back(Row{length(boxes_[shown[i]]) - length(area) * (natural[i] / total), Relation::equal,
                                        LayoutSolver::required - 1});
                }
            }
        }
        for (View* v : shown) {
            const Box& b = boxes_[v];
            Lin lead = crossStart(b) - crossStart(area);
            Lin trail = crossStart(b) + crossLength(b) - (crossStart(area) + crossLength(area));
            switch (stack.alignment) {
                case StackView::Alignment::fill:
                    rows_.push_back(Row{lead, Relation::equal, req});
                    rows_.push_back(Row{trail, Relation::equal, req});
                    break;
                case StackView::Alignment::center:
                    rows_.push_back(Row{crossStart(b) + crossLength(b) * 0.5 - (crossStart(area) + crossLength(area) * 0.5),
                                        Relation::equal, req});
                    rows_.push_back(Row{lead, Relation::greaterThanOrEqual, req});
                    break;
                case StackView::Alignment::trailing:
                case StackView::Alignment::lastBaseline:
                    rows_.push_back(Row{trail, Relation::equal, req});
                    rows_.push_back(Row{lead, Relation::greaterThanOrEqual, req});
                    break;
                default:
                    rows_.push_back(Row{lead, Relation::equal, req});
                    rows_.push_back(Row{trail, Relation::lessThanOrEqual, req});
                    break;
            }
        }
    }

    void buildRows() {
        rows_ = fixedRows_;
        guideBoxes_.clear();
        for (View* v : views_) {
            for (const auto& c : v->constraints()) {
                if (c && c->isActive()) addConstraint(*c);
            }
        }
        absorbers_.clear();
        for (View* v : views_) {
            auto* stack = dynamic_cast<StackView*>(v);
            if (!stack || (stack->distribution != StackView::Distribution::fill &&
                           stack->distribution != StackView::Distribution::fillProportionally)) {
                continue;
            }
            const auto& arranged = stack->arrangedSubviews();
            for (auto it = arranged.rbegin(); it != arranged.rend(); ++it) {
                if (*it && !(*it)->isHidden()) {
                    absorbers_.insert(std::make_pair(it->get(), stack->axis == StackView::Axis::vertical ? 1 : 0));
                    break;
                }
            }
        }
        stretchedHidden_.clear();
        for (View* v : views_) {
            auto* stack = dynamic_cast<StackView*>(v);
            if (!stack || stack->alignment != StackView::Alignment::fill) continue;
            for (const auto& a : stack->arrangedSubviews()) {
                if (a && a->isHidden() && a->superview().get() == stack && !a->translatesAutoresizingMaskIntoConstraints)
                    stretchedHidden_.insert(std::make_pair(a.get(), stack->axis == StackView::Axis::vertical ? 0 : 1));
            }
        }
        for (View* v : solved_) addIntrinsic(*v);
        for (View* v : views_) {
            if (auto* stack = dynamic_cast<StackView*>(v)) addStack(*stack);
        }
        placeUnplaced();
    }

    // A view whose place along an axis no row decides stands at its superview's origin on that
    // axis, as an ambiguous position resolves on the phone, rather than at the region root's.
    void placeUnplaced() {
        std::vector<char> used(static_cast<std::size_t>(variables_), 0);
        for (const auto& r : rows_) {
            for (const auto& t : r.lin.terms) {
                if (t.variable >= 0 && t.variable < variables_) used[static_cast<std::size_t>(t.variable)] = 1;
            }
        }
        auto unplaced = [&](const Lin& position) {
            return position.terms.size() == 1 && position.c == 0 && position.terms.begin()->coefficient == 1 &&
                   position.terms.begin()->variable >= 0 &&
                   !used[static_cast<std::size_t>(position.terms.begin()->variable)];
        };
        for (View* v : solved_) {
            auto parent = v->superview();
            if (!parent) continue;
            const Box& b = boxes_[v];
            const bool x = unplaced(b.x), y = unplaced(b.y);
            if (!x && !y) continue;
            const Box& pb = box(*parent);
            if (x) rows_.push_back(Row{b.x - (pb.x + -parent->bounds().x()), Relation::equal, LayoutSolver::required});
            if (y) rows_.push_back(Row{b.y - (pb.y + -parent->bounds().y()), Relation::equal, LayoutSolver::required});
        }
    }

    void run() {
        values_.assign(static_cast<std::size_t>(variables_), 0.0);
        // The groups: variables joined by the rows they share.
        std::vector<int> parent(static_cast<std::size_t>(variables_));
        for (int v = 0; v < variables_; ++v) parent[static_cast<std::size_t>(v)] = v;
        auto rootOf = [&](int v) {
            while (parent[static_cast<std::size_t>(v)] != v) {
                parent[static_cast<std::size_t>(v)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
                v = parent[static_cast<std::size_t>(v)];
            }
            return v;
        };
        auto validVariable = [&](int v) { return v >= 0 && v < variables_; };
        for (const auto& r : rows_) {
            int first = -1;
            for (const auto& t : r.lin.terms) {
                if (!validVariable(t.variable)) continue;
                if (first < 0) {
                    first = rootOf(t.variable);
                    continue;
                }
                int other = rootOf(t.variable);
                if (other != first) {
                    // The lower variable stays the root, so a group is known by its first variable.
                    if (other < first) std::swap(other, first);
                    parent[static_cast<std::size_t>(other)] = first;
                }
            }
        }
        // Each group's rows in the order they were built: required rows first, so the preferences
        // settle around them, then the others.
        std::vector<int> groupOf(static_cast<std::size_t>(variables_), -1);
        std::vector<std::vector<const Row*>> groups;
        std::vector<std::vector<int>> members;
        auto groupOfVariable = [&](int v) {
            int root = rootOf(v);
            int& g = groupOf[static_cast<std::size_t>(root)];
            if (g < 0) {
                g = static_cast<int>(groups.size());
                groups.emplace_back();
                members.emplace_back();
            }
            return g;
        };
        for (int v = 0; v < variables_; ++v) members[static_cast<std::size_t>(groupOfVariable(v))].push_back(v);
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& r : rows_) {
                if ((r.priority >= LayoutSolver::required) != (pass == 0)) continue;
                int g = -1;
                for (const auto& t : r.lin.terms) {
                    if (validVariable(t.variable)) {
                        g = groupOfVariable(t.variable);
                        break;
                    }
                }
                if (g >= 0) groups[static_cast<std::size_t>(g)].push_back(&r);
            }
        }
        Solutions* solutions = solutionsOf(root_);
        if (solutions) ++solutions->passes;
        std::vector<int> local(static_cast<std::size_t>(variables_), -1);
        std::vector<Term> terms;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (groups[g].empty()) continue;  // variables no row holds stay at 0
            const std::vector<int>& vars = members[g];
            for (std::size_t i = 0; i < vars.size(); ++i) local[static_cast<std::size_t>(vars[i])] = static_cast<int>(i);
            Solutions::Entry key = keyOf(groups[g], vars.size(), local);
            const std::vector<double>* known = solutions ? solutions->find(key) : nullptr;
            if (!known) {
                Tableaux& tableaux = Tableaux::current();
                if (!tableaux.solve(key, key.values)) {
                    auto solver = std::make_unique<LayoutSolver>();
                    for (std::size_t i = 0; i < vars.size(); ++i) solver->addVariable();
                    for (const Row* r : groups[g]) {
                        terms.assign(r->lin.terms.begin(), r->lin.terms.end());
                        for (auto& t : terms) t.variable = validVariable(t.variable) ? local[static_cast<std::size_t>(t.variable)] : -1;
                        solver->addConstraint(terms, r->lin.c, r->relation, r->priority);
                    }
                    key.values.resize(vars.size());
                    for (std::size_t i = 0; i < vars.size(); ++i) key.values[i] = solver->value(static_cast<int>(i));
                    tableaux.keep(key, std::move(solver));
                }
                if (solutions) {
                    solutions->keep(std::move(key));
                    known = &solutions->entries.back().values;
                } else {
                    for (std::size_t i = 0; i < vars.size(); ++i) values_[static_cast<std::size_t>(vars[i])] = key.values[i];
                    continue;
                }
            }
            for (std::size_t i = 0; i < vars.size(); ++i) values_[static_cast<std::size_t>(vars[i])] = (*known)[i];
        }
        if (solutions) solutions->trim(groups.size());
    }

    // A group's rows, its variables numbered within it.
    static Solutions::Entry keyOf(const std::vector<const Row*>& rows, std::size_t variables, const std::vector<int>& local) {
        Solutions::Entry key;
        key.variables = static_cast<int>(variables);
        std::uint64_t h = 1469598103934665603ull ^ variables;
        auto mix = [&](std::uint64_t bits) {
            h ^= bits + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        };
        auto bitsOf = [](double v) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            return bits;
        };
        key.constants.reserve(rows.size());
        for (const Row* r : rows) {
            key.shape.push_back(static_cast<int>(r->relation));
            key.shape.push_back(static_cast<int>(r->lin.terms.size()));
            key.numbers.push_back(r->priority);
            key.constants.push_back(r->lin.c);
            mix(static_cast<std::uint64_t>(r->relation));
            mix(bitsOf(r->priority));
            for (const auto& t : r->lin.terms) {
                const int v = t.variable >= 0 && static_cast<std::size_t>(t.variable) < local.size()
                                  ? local[static_cast<std::size_t>(t.variable)]
                                  : -1;
                key.shape.push_back(v);
                key.numbers.push_back(t.coefficient);
                mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
                mix(bitsOf(t.coefficient));
            }
        }
        key.formHash = h;
        for (double c : key.constants) mix(bitsOf(c));
        key.hash = h;
        return key;
    }

    double value(int variable) const {
        return variable >= 0 && static_cast<std::size_t>(variable) < values_.size() ? values_[static_cast<std::size_t>(variable)]
                                                                                    : 0.0;
    }

    double evaluate(const Lin& l) const {
        double v = l.c;
        for (const auto& t : l.terms) v += t.coefficient * value(t.variable);
        return v;
    }

    View& root_;
    std::shared_ptr<View> rootShared_;
    int variables_ = 0;
    std::unordered_map<const View*, Box> boxes_;
    std::unordered_map<const LayoutGuide*, Box> guideBoxes_;
    std::vector<std::pair<std::shared_ptr<View>, EdgeInsets>> usedSafeAreas_;
    std::vector<std::pair<std::shared_ptr<View>, EdgeInsets>> usedMargins_;
    std::unordered_map<ScrollView*, std::pair<int, int>> contentVars_;
    std::unordered_map<const Label*, double> labelWidths_;
    std::vector<View*> views_;
    std::vector<View*> solved_;
    std::set<std::pair<const View*, int>> absorbers_;
    // Hidden arranged views of filling stacks, by the axis across their stack.
    std::set<std::pair<const View*, int>> stretchedHidden_;
    std::vector<Row> fixedRows_;
    std::vector<Row> rows_;
    std::pair<int, int> rootSize_{-1, -1};
    std::vector<double> values_;
};

}  // namespace

bool isRegionRoot(const View& view) {
    return !view.superview() || (view.translatesAutoresizingMaskIntoConstraints && !view.autoresizesToFillSuperview);
}

void solveRegion(View& root) {
    // A view whose safe area depends on where it is placed settles in a second pass, rarely a third.
    for (int pass = 0; pass < 3; ++pass) {
        Region region(root);
        region.collectFixedRoot();
        if (!region.hasWork()) return;
        region.solve();
        region.writeFrames();
        if (!region.safeAreasMoved()) return;
    }
}

Size fittingSize(View& root, Size target, float horizontalPriority, float verticalPriority) {
    Region region(root);
    region.collectSizedRoot(target, horizontalPriority, verticalPriority);
    region.solve();
    return region.solvedRootSize();
}

}  // namespace sdk::layout
