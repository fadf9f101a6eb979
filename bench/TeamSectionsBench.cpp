// TeamSectionsBench.cpp — the letter sections of a 10,000-member group (names in order, accented
// and lower-case initials, some beginning with digits) built by the group page's view model,
// which keeps the members' order and copies each into its letter's section; beside a bare
// baseline that copies the same members, in the same order, into one list per first byte of their
// name (no letter read, no upper case, no map). Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "features/team/group/ZVMyGroupViewModel.h"

#include "RatioReporter.h"

namespace team_sections_bench {
namespace {

constexpr int kMembers = 10000;

const std::vector<Zadovov::ZVUser>& members() {
    static const std::vector<Zadovov::ZVUser> all = [] {
        const char* first[] = {"ana", "Ángela", "Beatriz", "belén", "Camila", "Ñandú", "Érica", "Inés", "Óscar", "Úrsula",
                               "Zoe",  "9 de Julio", "Laura", "Marta", "Natalia", "Rocío", "Sofía", "Ximena", "Yanina", "Olga"};
        const char* last[] = {"Pérez", "Gómez", "Ríos", "Suárez", "Benítez", "Molina", "Ortiz", "Luna"};
        std::vector<Zadovov::ZVUser> out;
        out.reserve(kMembers);
        for (int i = 0; i < kMembers; ++i) {
            Zadovov::ZVUser user(100000 + i);
            user.name = std::string(first[i % 20]) + " " + last[i % 8] + " " + std::to_string(i);
            out.push_back(std::move(user));
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return *a.name < *b.name; });
        return out;
    }();
    return all;
}

void BM_TeamLetterSections(benchmark::State& state) {
    const auto& all = members();
    for (auto _ : state) {
        Zadovov::ZVMyGroupViewModel page;
        page.rebuildSections(all);
        benchmark::DoNotOptimize(page._sectionsArray.data());
    }
}
BENCHMARK(BM_TeamLetterSections)->Unit(benchmark::kMicrosecond);

// The bare baseline: the same members copied, in order, into one list per first byte of their name.
void BM_BareGroupByFirstByte(benchmark::State& state) {
    const auto& all = members();
    for (auto _ : state) {
        std::array<std::vector<Zadovov::ZVUser>, 256> groups;
        for (const auto& m : all) {
            if (!m.name || m.name->empty()) continue;
            groups[static_cast<unsigned char>(m.name->front())].push_back(m);
        }
        benchmark::DoNotOptimize(groups.data());
    }
}
BENCHMARK(BM_BareGroupByFirstByte)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace team_sections_bench

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv, {{"BM_TeamLetterSections", "BM_BareGroupByFirstByte",
                                                  "team letter sections / members copied into lists by first byte"}});
}
