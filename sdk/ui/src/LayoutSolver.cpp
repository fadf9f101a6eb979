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
    // Back into the row's own storage, grown (to twice what it held) only when too small: the
    // buffer keeps its room, so a merge makes no allocation once rows stop growing.
    const std::size_t n = static_cast<std::size_t>(out - merged.data());
    if (cells.items.capacity() < n) cells.items.reserve(std::max(n, 2 * cells.items.capacity()));
    cells.items.assign(merged.data(), out);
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
    Tag tag;
    const bool isRequired = priority >= required;
    // The marker's coefficient in the row as built, before a sign change (which turns the whole
    // row, constant and all, so it changes nothing of how the two relate).
    double sign = 1;
    if (relation == Relation::greaterThanOrEqual || (relation == Relation::equal && !isRequired)) sign = -1;
    if (tryAdd(terms, constant, relation, priority, tag)) {
        added_.push_back(Offered{tag.marker, sign, constant, {}, relation});
        return true;
    }
    // (Only a required constraint is refused: a preference gives way through its errors.)
    added_.push_back(Offered{Symbol{}, sign, constant, terms, relation});
    ++refused_;
    // Nothing of it is left in the tableau: its symbols are handed back too, so that what follows
    // is numbered, and solved, as if it had never been offered.
    nextSymbol_ = symbolsBefore;
    return false;
}

bool LayoutSolver::tryAdd(const std::vector<Term>& terms, double constant, Relation relation, float priority, Tag& tag) {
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
        if (gatherInfeasible_ && basic.kind != Kind::external && held->constant < 0) infeasible_.push_back(basic);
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

std::size_t LayoutSolver::footprint() const {
    std::size_t bytes = sizeof(*this) + rows_.rows.capacity() * sizeof(Row) + rows_.basic.capacity() * sizeof(Symbol) +
                        columns_.capacity() * sizeof(std::vector<Symbol>) + variables_.capacity() * sizeof(Symbol) +
                        added_.capacity() * sizeof(Offered) + objective_.cells.items.capacity() * sizeof(objective_.cells.items[0]);
    for (const Row& row : rows_.rows) bytes += row.cells.items.capacity() * sizeof(row.cells.items[0]);
    for (const auto& holders : columns_) bytes += holders.capacity() * sizeof(Symbol);
    for (const Offered& offered : added_) bytes += offered.terms.capacity() * sizeof(Term);
    return bytes;
}

bool LayoutSolver::changeConstants(const std::vector<double>& constants) {
    if (constants.size() != added_.size()) return false;
    infeasible_.clear();
    for (std::size_t i = 0; i < constants.size(); ++i) {
        Offered& offered = added_[i];
        const double delta = constants[i] - offered.constant;
        if (delta == 0) continue;
        offered.constant = constants[i];
        if (!offered.marker.valid()) continue;  // refused: nothing of it is in the tableau
        // The rows as they stand hold the old marker m; the new rows hold m' with m = m' + shift.
        const double shift = delta * offered.sign;
        const Symbol& m = offered.marker;
        if (Row* basic = rows_.find(m)) {
            basic->add(-shift);
            if (m.kind == Kind::dummy) {
                // A required row the others implied: it holds only while its constant stays 0.
                if (!nearZero(basic->constant)) return false;
            } else if (basic->constant < 0) {
                infeasible_.push_back(m);
            }
            continue;
        }
        // Each row that holds m once: its column may name a row twice, or one that no longer holds
        // it. (The column is looked up first: a look-up may compact it, marking rows as it goes.)
        const std::vector<Symbol>& holders = column(m);
        if (++stamp_ == 0) {
            std::fill(seen_.begin(), seen_.end(), 0u);
            stamp_ = 1;
        }
        if (seen_.size() < rows_.basic.size()) seen_.resize(rows_.basic.size(), 0u);
        for (const Symbol& b : holders) {
            Row* row = rows_.find(b);
            if (!row) continue;
            std::uint32_t& mark = seen_[static_cast<std::size_t>(b.id)];
            if (mark == stamp_) continue;
            mark = stamp_;
            const double coefficient = row->coefficientFor(m);
            if (coefficient == 0) continue;
            row->add(coefficient * shift);
            if (b.kind != Kind::external && row->constant < 0) infeasible_.push_back(b);
        }
        objective_.add(objective_.coefficientFor(m) * shift);
    }
    if (!dualOptimize()) return false;
    // What was kept holds at the new constants, so each constraint kept would be kept again; a
    // refused one must still contradict those before it.
    for (std::size_t i = 0; i < added_.size(); ++i) {
        if (!added_[i].marker.valid() && !stillRefused(i)) return false;
    }
    return solutionIsTheOnlyOptimum();
}

bool LayoutSolver::solutionIsTheOnlyOptimum() {
    // At an optimum, the solutions that tie with it are reached by raising symbols that are not
    // basic and cost nothing: one that costs is held at 0 by every optimum. Such a symbol moves
    // no variable unless it stands in a variable's row; one that does is held at 0 too when a
    // row at 0 (a restricted basic symbol with nothing to spare) falls below 0 as it rises, and
    // no other free symbol can make up for it there. When every such symbol is held, each
    // variable has its one value.
    costs_.assign(static_cast<std::size_t>(nextSymbol_), 0);
    for (const auto& [s, c] : objective_.cells) {
        if (!nearZero(c)) costs_[static_cast<std::size_t>(s.id)] = 1;
    }
    std::vector<Symbol>& moving = appeared_;
    moving.clear();
    for (std::size_t v = 0; v < variableCount_; ++v) {
        const Row* row = rows_.find(variables_[v]);
        if (!row) {
            // Not basic: nothing holds it but what it costs, and a variable costs nothing.
            if (!column(variables_[v]).empty()) return false;
            continue;
        }
        for (const auto& [s, c] : row->cells) {
            // Free (costs nothing) and not listed yet: listed, and marked so.
            if (s.kind != Kind::dummy && costs_[static_cast<std::size_t>(s.id)] == 0) {
                costs_[static_cast<std::size_t>(s.id)] = 2;
                moving.push_back(s);
            }
        }
    }
    for (const Symbol& s : moving) {
        bool held = false;
        for (const Symbol& b : column(s)) {
            if (b.kind == Kind::external) continue;
            const Row* row = rows_.find(b);
            if (!row || !nearZero(row->constant) || row->coefficientFor(s) >= 0) continue;
            // A row at 0 that `s` would take below 0: it holds `s` unless a free symbol raises it.
            for (const auto& [other, c] : row->cells) {
                if (c > 0 && other.kind != Kind::dummy && costs_[static_cast<std::size_t>(other.id)] != 1) return false;
            }
            held = true;
        }
        if (!held) return false;
    }
    return true;
}

bool LayoutSolver::stillRefused(std::size_t index) {
    const Offered& offered = added_[index];
    // Its row over the symbols that are not basic, as it would be offered now.
    Row row;
    row.constant = offered.constant;
    for (const auto& t : offered.terms) {
        if (nearZero(t.coefficient) || t.variable < 0 || static_cast<std::size_t>(t.variable) >= variableCount_) continue;
        Symbol s = externalSymbol(t.variable);
        if (const Row* basic = rows_.find(s)) row.insert(*basic, t.coefficient);
        else row.insert(s, t.coefficient);
    }
    // Made of required equalities alone (their markers), with a constant they cannot give: it
    // contradicts them, whatever the rest. Those equalities must all come before it, for it to
    // have been refused in its turn and not one of them. (A constant within the tolerance holds.)
    const double k = row.constant;
    const bool contradicts = offered.relation == Relation::equal               ? !nearZero(k)
                             : offered.relation == Relation::lessThanOrEqual ? k > 0 && !nearZero(k)
                                                                             : k < 0 && !nearZero(k);
    if (!contradicts) return false;
    for (const auto& [s, c] : row.cells) {
        if (s.kind != Kind::dummy) return false;
        bool earlier = false;
        for (std::size_t j = 0; j < index && !earlier; ++j) earlier = added_[j].marker == s;
        if (!earlier) return false;
    }
    return true;
}

bool LayoutSolver::dualOptimize() {
    gatherInfeasible_ = true;
    bool feasible = true;
    for (std::size_t guard = 0; guard < 100000 && !infeasible_.empty(); ++guard) {
        const Symbol leaving = infeasible_.back();
        infeasible_.pop_back();
        const Row* found = rows_.find(leaving);
        if (!found || nearZero(found->constant) || found->constant >= 0) continue;
        const Symbol entering = dualEnteringSymbol(*found);
        if (!entering.valid()) {
            feasible = false;
            break;
        }
        Row row = rows_.take(leaving);
        row.solveFor(leaving, entering);
        substitute(entering, row);
        putRow(entering, std::move(row));
    }
    gatherInfeasible_ = false;
    if (!infeasible_.empty()) feasible = false;
    infeasible_.clear();
    return feasible;
}

// The symbol that raises the row's basic symbol at the least cost to the objective.
LayoutSolver::Symbol LayoutSolver::dualEnteringSymbol(const Row& row) const {
    Symbol entering;
    double ratio = std::numeric_limits<double>::max();
    for (const auto& [s, c] : row.cells) {
        if (c > 0 && s.kind != Kind::dummy) {
            const double r = objective_.coefficientFor(s) / c;
            if (r < ratio) {
                ratio = r;
                entering = s;
            }
        }
    }
    return entering;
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
