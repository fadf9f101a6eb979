// LayoutSolver.cpp — the simplex tableau behind the layout pass: rows of basic symbols, an
// objective of weighted errors, and the pivots that keep it feasible and optimal.
#include <sdk/ui/LayoutSolver.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace sdk {

namespace {
constexpr double kEpsilon = 1e-8;
bool nearZero(double v) { return std::fabs(v) < kEpsilon; }
}  // namespace

// MARK: Rows

LayoutSolver::Cells::iterator LayoutSolver::Cells::find(const Symbol& s) {
    auto it = std::lower_bound(items.begin(), items.end(), s,
                               [](const std::pair<Symbol, double>& a, const Symbol& b) { return a.first < b; });
    return it != items.end() && it->first == s ? it : items.end();
}

LayoutSolver::Cells::const_iterator LayoutSolver::Cells::find(const Symbol& s) const {
    auto it = std::lower_bound(items.begin(), items.end(), s,
                               [](const std::pair<Symbol, double>& a, const Symbol& b) { return a.first < b; });
    return it != items.end() && it->first == s ? it : items.end();
}

void LayoutSolver::Row::insert(const Symbol& s, double coefficient) {
    auto& items = cells.items;
    auto it = std::lower_bound(items.begin(), items.end(), s,
                               [](const std::pair<Symbol, double>& a, const Symbol& b) { return a.first < b; });
    if (it == items.end() || !(it->first == s)) {
        if (!nearZero(coefficient)) items.insert(it, {s, coefficient});
        return;
    }
    it->second += coefficient;
    if (nearZero(it->second)) items.erase(it);
}

void LayoutSolver::Row::insert(const Row& other, double coefficient, std::vector<Symbol>* appeared) {
    insertWithout(Symbol{}, other, coefficient, appeared);
}

void LayoutSolver::Row::insertWithout(const Symbol& skip, const Row& other, double coefficient,
                                      std::vector<Symbol>* appeared) {
    constant += other.constant * coefficient;
    // A merge of two sorted lists into a buffer that keeps its storage from merge to merge,
    // written through a cursor into room made once for the longest result.
    auto& merged = mergeBuffer();
    const std::size_t room = cells.items.size() + other.cells.items.size();
    if (merged.size() < room) merged.resize(room);
    auto* out = merged.data();
    auto a = cells.items.cbegin(), ae = cells.items.cend();
    auto b = other.cells.items.cbegin(), be = other.cells.items.cend();
    while (a != ae && b != be) {
        if (a->first < b->first) {
            if (!(a->first == skip)) *out++ = *a;
            ++a;
        } else if (b->first < a->first) {
            const double c = b->second * coefficient;
            if (!nearZero(c)) {
                *out++ = {b->first, c};
                if (appeared) appeared->push_back(b->first);
            }
            ++b;
        } else {
            const double c = a->second + b->second * coefficient;
            if (!nearZero(c)) *out++ = {a->first, c};
            ++a;
            ++b;
        }
    }
    for (; a != ae; ++a) {
        if (!(a->first == skip)) *out++ = *a;
    }
    for (; b != be; ++b) {
        const double c = b->second * coefficient;
        if (!nearZero(c)) {
            *out++ = {b->first, c};
            if (appeared) appeared->push_back(b->first);
        }
    }
    merged.resize(static_cast<std::size_t>(out - merged.data()));
    cells.items.swap(merged);
}

std::vector<std::pair<LayoutSolver::Symbol, double>>& LayoutSolver::Row::mergeBuffer() {
    thread_local std::vector<std::pair<Symbol, double>> buffer;
    return buffer;
}

void LayoutSolver::Row::reverseSign() {
    constant = -constant;
    for (auto& [s, c] : cells) c = -c;
}

void LayoutSolver::Row::solveFor(const Symbol& s) {
    auto it = cells.find(s);
    double coefficient = -1.0 / it->second;
    cells.erase(it);
    constant *= coefficient;
    for (auto& [sym, c] : cells) c *= coefficient;
}

void LayoutSolver::Row::solveFor(const Symbol& lhs, const Symbol& rhs) {
    insert(lhs, -1.0);
    solveFor(rhs);
}

double LayoutSolver::Row::coefficientFor(const Symbol& s) const {
    auto it = cells.find(s);
    return it == cells.end() ? 0.0 : it->second;
}

bool LayoutSolver::Row::substitute(const Symbol& s, const Row& row, std::vector<Symbol>* appeared) {
    auto it = cells.find(s);
    if (it == cells.end()) return false;
    const double coefficient = it->second;
    // `row` is the row of `s`, which never holds `s` itself: the cell of `s` is dropped in the merge.
    insertWithout(s, row, coefficient, appeared);
    return true;
}

// MARK: Basis

void LayoutSolver::Basis::put(const Symbol& s, Row row) {
    auto id = static_cast<std::size_t>(s.id);
    if (id >= basic.size()) {
        const std::size_t size = std::max<std::size_t>(id + 1, basic.size() * 2);
        basic.resize(size);
        rows.resize(size);
    }
    if (!basic[id].valid()) ++count;
    basic[id] = s;
    rows[id] = std::move(row);
}

LayoutSolver::Row LayoutSolver::Basis::take(const Symbol& s) {
    auto id = static_cast<std::size_t>(s.id);
    Row row = std::move(rows[id]);
    rows[id] = Row{};
    basic[id] = Symbol{};
    --count;
    return row;
}

// MARK: Solver

int LayoutSolver::addVariable() {
    variables_.push_back(newSymbol(Kind::external));
    return static_cast<int>(variableCount_++);
}

LayoutSolver::Symbol LayoutSolver::externalSymbol(int variable) {
    return variables_.at(static_cast<std::size_t>(variable));
}

// Priorities become weights far enough apart that a stronger preference outweighs any sum of
// weaker ones over screen-sized distances.
double LayoutSolver::weightOf(float priority) {
    double p = std::clamp(static_cast<double>(priority), 1.0, 999.0);
    return std::pow(10.0, p * 6.0 / 1000.0);
}

bool LayoutSolver::addConstraint(const std::vector<Term>& terms, double constant, Relation relation,
                                 float priority) {
    const int symbolsBefore = nextSymbol_;
    if (tryAdd(terms, constant, relation, priority)) return true;
    ++refused_;
    // Nothing of it is left in the tableau: its symbols are handed back too, so that what follows
    // is numbered, and solved, as if it had never been offered.
    nextSymbol_ = symbolsBefore;
    return false;
}

bool LayoutSolver::tryAdd(const std::vector<Term>& terms, double constant, Relation relation, float priority) {
    Row row;
    row.constant = constant;
    for (const auto& t : terms) {
        if (nearZero(t.coefficient) || t.variable < 0 || static_cast<std::size_t>(t.variable) >= variableCount_) continue;
        Symbol s = externalSymbol(t.variable);
        if (const Row* basic = rows_.find(s)) row.insert(*basic, t.coefficient);
        else row.insert(s, t.coefficient);
    }
    bool isRequired = priority >= required;
    double weight = weightOf(priority);
    Tag tag;
    std::vector<std::pair<Symbol, double>> objectiveTerms;
    if (relation != Relation::equal) {
        double coefficient = relation == Relation::lessThanOrEqual ? 1.0 : -1.0;
        Symbol slack = newSymbol(Kind::slack);
        tag.marker = slack;
        row.insert(slack, coefficient);
        if (!isRequired) {
            Symbol error = newSymbol(Kind::error);
            tag.other = error;
            row.insert(error, -coefficient);
            objectiveTerms.emplace_back(error, weight);
        }
    } else if (!isRequired) {
        Symbol plus = newSymbol(Kind::error), minus = newSymbol(Kind::error);
        tag.marker = plus;
        tag.other = minus;
        row.insert(plus, -1.0);
        row.insert(minus, 1.0);
        objectiveTerms.emplace_back(plus, weight);
        objectiveTerms.emplace_back(minus, weight);
    } else {
        Symbol dummy = newSymbol(Kind::dummy);
        tag.marker = dummy;
        row.insert(dummy, 1.0);
    }
    if (row.constant < 0) row.reverseSign();

    Symbol subject = chooseSubject(row, tag);
    if (!subject.valid() && allDummies(row)) {
        if (!nearZero(row.constant)) return false;
        subject = tag.marker;
    }
    if (!subject.valid()) {
        // The search for a basis that holds the row pivots the tableau: what it was is kept, to
        // be put back if the row cannot hold.
        Basis rows = rows_;
        Row objective = objective_;
        for (const auto& [s, w] : objectiveTerms) objective_.insert(s, w);  // new, so not basic
        if (!addWithArtificialVariable(row)) {
            rows_ = std::move(rows);
            objective_ = std::move(objective);
            reindexColumns();
            return false;
        }
    } else {
        for (const auto& [s, w] : objectiveTerms) objective_.insert(s, w);
        row.solveFor(subject);
        substitute(subject, row);
        putRow(subject, std::move(row));
    }
    optimize(objective_);
    return true;
}

double LayoutSolver::value(int variable) const {
    if (variable < 0 || static_cast<std::size_t>(variable) >= variableCount_) return 0;
    const Row* row = rows_.find(variables_[static_cast<std::size_t>(variable)]);
    return row ? row->constant : 0.0;
}

LayoutSolver::Symbol LayoutSolver::chooseSubject(const Row& row, const Tag& tag) const {
    for (const auto& [s, c] : row.cells) {
        if (s.kind == Kind::external) return s;
    }
    if (tag.marker.kind == Kind::slack || tag.marker.kind == Kind::error) {
        if (row.coefficientFor(tag.marker) < 0) return tag.marker;
    }
    if (tag.other.kind == Kind::slack || tag.other.kind == Kind::error) {
        if (row.coefficientFor(tag.other) < 0) return tag.other;
    }
    return Symbol{};
}

bool LayoutSolver::allDummies(const Row& row) {
    for (const auto& [s, c] : row.cells) {
        if (s.kind != Kind::dummy) return false;
    }
    return true;
}

bool LayoutSolver::addWithArtificialVariable(const Row& row) {
    Symbol art = newSymbol(Kind::slack);
    putRow(art, row);
    Row artificial = row;
    artificial_ = &artificial;
    optimize(artificial);
    bool success = nearZero(artificial.constant);
    artificial_ = nullptr;
    if (!success) return false;
    if (rows_.find(art)) {
        Row basic = rows_.take(art);
        if (basic.cells.empty()) return true;
        Symbol entering = anyPivotableSymbol(basic);
        if (!entering.valid()) return false;
        basic.solveFor(art, entering);
        substitute(entering, basic);
        putRow(entering, std::move(basic));
    }
    for (const Symbol& b : column(art)) {
        if (Row* held = rows_.find(b)) held->remove(art);
    }
    column(art).clear();
    objective_.remove(art);
    return true;
}

void LayoutSolver::reindexColumns() {
    for (auto& holders : columns_) holders.clear();
    for (const Symbol& basic : rows_.basic) {
        if (!basic.valid()) continue;
        for (const auto& [s, c] : rows_.find(basic)->cells) column(s).push_back(basic);
    }
}

void LayoutSolver::putRow(const Symbol& basic, Row row) {
    for (const auto& [s, c] : row.cells) column(s).push_back(basic);
    rows_.put(basic, std::move(row));
}

std::vector<LayoutSolver::Symbol>& LayoutSolver::growOrCompactColumn(const Symbol& s) {
    auto id = static_cast<std::size_t>(s.id);
    if (id >= columns_.size()) columns_.resize(std::max<std::size_t>(id + 1, columns_.size() * 2));
    auto& holders = columns_[id];
    if (holders.size() > 4 * rows_.size() + 16) {
        // Each holder once, and only those whose rows still hold `s`, in one walk.
        if (++stamp_ == 0) {
            std::fill(seen_.begin(), seen_.end(), 0u);
            stamp_ = 1;
        }
        if (seen_.size() < rows_.basic.size()) seen_.resize(rows_.basic.size(), 0u);
        std::erase_if(holders, [&](const Symbol& b) {
            const Row* row = rows_.find(b);
            if (!row) return true;
            std::uint32_t& mark = seen_[static_cast<std::size_t>(b.id)];
            if (mark == stamp_) return true;
            mark = stamp_;
            return row->cells.find(s) == row->cells.end();
        });
    }
    return holders;
}

void LayoutSolver::substitute(const Symbol& s, const Row& row) {
    // Once substituted, `s` is in no row: its column is emptied as it is walked.
    std::vector<Symbol> holders;
    holders.swap(column(s));
    std::vector<Symbol>& appeared = appeared_;
    for (const Symbol& basic : holders) {
        Row* held = rows_.find(basic);
        if (!held) continue;
        appeared.clear();
        if (!held->substitute(s, row, &appeared)) continue;
        for (const Symbol& cell : appeared) column(cell).push_back(basic);
    }
    holders.clear();
    holders.swap(column(s));  // hands back the storage
    objective_.substitute(s, row);
    if (artificial_) artificial_->substitute(s, row);
}

void LayoutSolver::optimize(Row& objective) {
    // Each pivot lowers the objective; the bound only guards against cycling on degenerate rows.
    for (std::size_t guard = 0; guard < 100000; ++guard) {
        Symbol entering = enteringSymbol(objective);
        if (!entering.valid()) return;
        Symbol leavingSymbol = leavingRow(entering);
        if (!leavingSymbol.valid()) return;  // unbounded: leave the solution where it stands
        Row row = rows_.take(leavingSymbol);
        row.solveFor(leavingSymbol, entering);
        substitute(entering, row);
        putRow(entering, std::move(row));
    }
}

LayoutSolver::Symbol LayoutSolver::enteringSymbol(const Row& objective) {
    for (const auto& [s, c] : objective.cells) {
        if (s.kind != Kind::dummy && c < 0) return s;
    }
    return Symbol{};
}

LayoutSolver::Symbol LayoutSolver::anyPivotableSymbol(const Row& row) {
    for (const auto& [s, c] : row.cells) {
        if (s.kind == Kind::slack || s.kind == Kind::error) return s;
    }
    return Symbol{};
}

LayoutSolver::Symbol LayoutSolver::leavingRow(const Symbol& entering) {
    double ratio = std::numeric_limits<double>::max();
    Symbol found;
    // Ties go to the lowest basic symbol, as a scan of the rows in order would give them.
    for (const Symbol& basic : column(entering)) {
        if (basic.kind == Kind::external) continue;
        const Row* row = rows_.find(basic);
        if (!row) continue;
        double c = row->coefficientFor(entering);
        if (c < 0) {
            double r = -row->constant / c;
            if (r < ratio || (r == ratio && found.valid() && basic < found)) {
                ratio = r;
                found = basic;
            }
        }
    }
    return found;
}

}  // namespace sdk
