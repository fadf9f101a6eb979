// LayoutSolver.h — an incremental simplex solver of linear equalities and inequalities with
// priorities (the Cassowary method): what the layout pass turns constraints into frames with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sdk {

class LayoutSolver {
public:
    enum class Relation { lessThanOrEqual, equal, greaterThanOrEqual };
    // Priorities at or above this one must hold; lower ones are kept as far as their weight allows,
    // a higher priority always winning over a lower one where they pull apart.
    static constexpr float required = 1000;

    struct Term {
        int variable = 0;
        double coefficient = 1;
    };

    // A new unknown, 0 until constraints move it.
    int addVariable();
    std::size_t variableCount() const { return variableCount_; }

    // Adds  sum(terms) + constant  <relation>  0  at `priority`. Returns false (and keeps nothing)
    // when a required constraint cannot hold together with those already added.
    bool addConstraint(const std::vector<Term>& terms, double constant, Relation relation, float priority);

    // The value of a variable in the current solution.
    double value(int variable) const;

    // How many constraints were refused as unsatisfiable.
    int refusedCount() const { return refused_; }

    // Gives every constraint offered so far a new constant (`constants[i]` for the i-th offered)
    // and solves again from the solution that stands, where solving them all anew would start
    // from nothing: a screen laid out again with other texts keeps its constraints and changes
    // only their constants. The terms, relations and priorities stay. The solution is an optimum
    // of the new rows, and the only one: where others would tie with it (rows that leave the
    // variables room to move at no cost), a solve from nothing could pick another, so the
    // solver gives up. A constraint refused before stays refused where the new constants leave
    // it contradicting those offered before it, as offering them all anew would. Returns false
    // when the solution could be another's, a refusal cannot be told again, or a required
    // constraint that held fails at the new constants: the solver is then left unusable, and
    // the rows are to be offered to a new one.
    bool changeConstants(const std::vector<double>& constants);

    // About how many bytes the tableau holds, for a cache of solvers to keep within a budget.
    std::size_t footprint() const;

private:
    enum class Kind { invalid, external, slack, error, dummy };
    struct Symbol {
        int id = -1;
        Kind kind = Kind::invalid;
        bool operator<(const Symbol& o) const { return id < o.id; }
        bool operator==(const Symbol& o) const { return id == o.id; }
        bool valid() const { return kind != Kind::invalid; }
    };
    // Cells kept sorted by symbol in a flat vector: rows are short and merged whole far more often
    // than single cells change.
    struct Cells {
        std::vector<std::pair<Symbol, double>> items;
        using iterator = std::vector<std::pair<Symbol, double>>::iterator;
        using const_iterator = std::vector<std::pair<Symbol, double>>::const_iterator;
        iterator begin() { return items.begin(); }
        iterator end() { return items.end(); }
        const_iterator begin() const { return items.begin(); }
        const_iterator end() const { return items.end(); }
        bool empty() const { return items.empty(); }
        iterator find(const Symbol& s);
        const_iterator find(const Symbol& s) const;
        void erase(iterator it) { items.erase(it); }
        void erase(const Symbol& s) {
            auto it = find(s);
            if (it != end()) items.erase(it);
        }
    };
    struct Row {
        double constant = 0;
        Cells cells;
        void add(double value) { constant += value; }
        void insert(const Symbol& s, double coefficient);
        // Adds `other` times `coefficient`; the symbols that were not in this row before and are
        // now go to `appeared` when given.
        void insert(const Row& other, double coefficient, std::vector<Symbol>* appeared = nullptr);
        // The same, leaving out this row's cell of `skip` (a symbol `other` does not hold).
        void insertWithout(const Symbol& skip, const Row& other, double coefficient, std::vector<Symbol>* appeared);
        // The buffer merges are written into; it keeps its storage from merge to merge.
        static std::vector<std::pair<Symbol, double>>& mergeBuffer();
        void remove(const Symbol& s) { cells.erase(s); }
        void reverseSign();
        void solveFor(const Symbol& s);
        void solveFor(const Symbol& lhs, const Symbol& rhs);
        double coefficientFor(const Symbol& s) const;
        bool substitute(const Symbol& s, const Row& row, std::vector<Symbol>* appeared = nullptr);
    };
    // The rows of the basic symbols, by symbol id: a pivot looks rows up far more often than the
    // basis changes.
    struct Basis {
        std::vector<Row> rows;
        std::vector<Symbol> basic;  // by id: the symbol whose row is there, invalid for none
        std::size_t count = 0;
        Row* find(const Symbol& s) {
            auto id = static_cast<std::size_t>(s.id);
            return s.id >= 0 && id < basic.size() && basic[id].valid() ? &rows[id] : nullptr;
        }
        const Row* find(const Symbol& s) const {
            auto id = static_cast<std::size_t>(s.id);
            return s.id >= 0 && id < basic.size() && basic[id].valid() ? &rows[id] : nullptr;
        }
        void put(const Symbol& s, Row row);
        Row take(const Symbol& s);
        std::size_t size() const { return count; }
    };

    struct Tag {
        Symbol marker;
        Symbol other;
    };
    // What a constraint's constant moves in the tableau: its marker, which stands in its row
    // with the coefficient `sign`, so that a constant larger by d is the marker larger by d * sign.
    struct Offered {
        Symbol marker;  // invalid for a refused constraint
        double sign = 1;
        double constant = 0;
        // Of a refused constraint, for telling whether it is still refused: its terms and relation.
        std::vector<Term> terms;
        Relation relation = Relation::equal;
    };
    // Whether the refused constraint `index`, with its constant as it now stands, is made of
    // required equalities offered before it alone, and contradicts them.
    bool stillRefused(std::size_t index);
    // Whether no symbol free to move at no cost to the objective moves a variable.
    bool solutionIsTheOnlyOptimum();

    // Adds the constraint, or refuses it and leaves the tableau as it was.
    bool tryAdd(const std::vector<Term>& terms, double constant, Relation relation, float priority, Tag& tag);
    Symbol newSymbol(Kind kind) { return Symbol{nextSymbol_++, kind}; }
    Symbol externalSymbol(int variable);
    static double weightOf(float priority);
    Symbol chooseSubject(const Row& row, const Tag& tag) const;
    static bool allDummies(const Row& row);
    bool addWithArtificialVariable(const Row& row);
    // The column index built again from the rows, after they were put back.
    void reindexColumns();
    void substitute(const Symbol& s, const Row& row);
    void optimize(Row& objective);
    // Brings the rows whose restricted basic symbol went below 0 back to 0 or above, keeping the
    // objective at its optimum (the dual simplex). False when a row cannot be.
    bool dualOptimize();
    Symbol dualEnteringSymbol(const Row& row) const;
    static Symbol enteringSymbol(const Row& objective);
    static Symbol anyPivotableSymbol(const Row& row);
    // The basic symbol whose row limits `entering` first, invalid when none does.
    Symbol leavingRow(const Symbol& entering);
    // Rows enter the tableau through here, which files them in the column index.
    void putRow(const Symbol& basic, Row row);
    // The column of `s`, rid of stale and repeated entries when it has grown past the tableau.
    // Looked up for every cell a pivot adds, so the common case stays inline.
    std::vector<Symbol>& column(const Symbol& s) {
        auto id = static_cast<std::size_t>(s.id);
        if (id < columns_.size()) {
            auto& holders = columns_[id];
            if (holders.size() <= 4 * rows_.size() + 16) return holders;
        }
        return growOrCompactColumn(s);
    }
    std::vector<Symbol>& growOrCompactColumn(const Symbol& s);

    std::size_t variableCount_ = 0;
    int nextSymbol_ = 0;
    std::vector<Symbol> variables_;
    Basis rows_;
    // For each symbol (by id), the basic symbols whose rows hold it, so that a pivot substitutes
    // into those rows only. Entries are added as cells appear and left behind when cells vanish
    // or rows leave: a reader checks the row still holds the symbol.
    std::vector<std::vector<Symbol>> columns_;
    Row objective_;
    Row* artificial_ = nullptr;
    std::vector<Symbol> appeared_;  // scratch of substitute()
    // Scratch of solutionIsTheOnlyOptimum(), by symbol id: 1 when raising it costs, 2 when it is
    // free and moves a variable, 0 otherwise.
    std::vector<char> costs_;
    std::vector<std::uint32_t> seen_;  // scratch of column(): by basic symbol id, the last walk that met it
    std::uint32_t stamp_ = 0;
    int refused_ = 0;
    std::vector<Offered> added_;  // every constraint offered, in order; an invalid marker for a refused one
    // Rows whose restricted basic symbol went negative, gathered by substitute() while the dual
    // simplex runs (never during the primal one, whose pivots keep every row feasible).
    std::vector<Symbol> infeasible_;
    bool gatherInfeasible_ = false;
};

}  // namespace sdk
