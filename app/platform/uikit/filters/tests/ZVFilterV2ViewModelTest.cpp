// ZVFilterV2ViewModelTest.cpp — finding, copying and applying filters; loading, grouping and
// choosing options; against the local back end's stored definitions and fake structures.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "platform/uikit/filters/ZVFilterV2ViewModel.h"
#include "FilterTestSupport.h"

namespace Zadovov::zv_filterv2_view_model_test {
namespace {

using test::FakeRequestFilter;
using test::FakeStructureClient;
using test::FakeUser;
using test::LocalDocumentDatabase;

// Drives the list view model from loading to applying, then the detail view model from loading
// options through grouping them to choosing rows, and last the builder of structure options. The
// view models report through callbacks, which the tests log or count to check both what happened
// and in which order. Reads finish on the main queue, so a test waits for a log length or a flag
// before it looks at the result. Filters and options are shared pointers, so a choice made through
// a detail view model shows in the filter the test holds.
class RecordingDelegate final : public ZVFilterV2ViewModelDelegate {
public:
    std::vector<std::shared_ptr<Filter>> applied;
    std::optional<StructureFilter> structure;
    // Tells one apply from several, since the other two fields keep only what the last call
    // brought.
    int calls = 0;
    void filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>& didApply,
                         const std::optional<StructureFilter>& s) override {
        ++calls;
        applied = didApply;
        structure = s;
    }
};

// Writes both callbacks of a view model into one log, so their relative order can be checked. The
// callbacks point to this object, which must stay in place as long as the view model may call
// them.
struct Events {
    std::vector<std::string> log;
    void bind(ZVFilterV2ViewModel& vm) {
        // One callback reports both ends of the progress: true is logged as "progress", false as
        // "done".
        vm.onProgressStart = [this](bool on) { log.push_back(on ? "progress" : "done"); };
        vm.onDataSourceChanged = [this] { log.push_back("changed"); };
    }
};

std::vector<std::string> names(const std::vector<std::shared_ptr<Filter>>& filters) {
    std::vector<std::string> out;
    for (const auto& f : filters) out.push_back(f->name());
    return out;
}
std::vector<std::string> optionNames(const std::vector<std::shared_ptr<DetailFilter>>& options) {
    std::vector<std::string> out;
    for (const auto& o : options) out.push_back(o->name());
    return out;
}

TEST(ZVFilterV2ViewModel, RightAfterConstructionEverythingIsEmpty) {
    auto request = std::make_shared<FakeRequestFilter>(ZVFilterScreen::orders);
    // Making the view model starts no read and fills no list; that waits for loadFilters(). The
    // user and the structures source may be null.
    auto vm = ZVFilterV2ViewModel::make(request, std::make_shared<ZVFilterDocumentDatabaseClient>(), nullptr, nullptr);
    EXPECT_EQ(vm->requestFilter, request);
    EXPECT_NE(vm->documentDatabaseClient, nullptr);
    EXPECT_TRUE(vm->filters.empty());
    EXPECT_TRUE(vm->structureFilters.empty());
    EXPECT_FALSE(vm->onDataSourceChanged || vm->onProgressStart || vm->didSelectFilter);
    EXPECT_EQ(vm->delegate.lock(), nullptr);
}

TEST(ZVFilterV2ViewModel, ReadsTheStoredFiltersLeavingOutMisPedidos) {
    LocalDocumentDatabase db;
    auto vm = ZVFilterV2ViewModel::make(std::make_shared<FakeRequestFilter>(ZVFilterScreen::orders), db.client, nullptr,
                                        nullptr);
    Events events;
    events.bind(*vm);
    vm->loadFilters();
    // A stored read gives three events, and the progress ends before the change is announced.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return events.log.size() == 3; }));
    EXPECT_EQ(events.log, (std::vector<std::string>{"progress", "done", "changed"}));
    // The name must match exactly to be left out: "Mis pedidos" is gone, while the one with a
    // trailing blank stays. So five stored filters become four.
    EXPECT_EQ(names(vm->filters), (std::vector<std::string>{"Estado", "Periodo", "Mis pedidos ", "Tipo"}));
}

TEST(ZVFilterV2ViewModel, AppliedFiltersOpenAsCopiesWithoutAReadAndCancellingChangesNothing) {
    auto request = std::make_shared<FakeRequestFilter>(ZVFilterScreen::orders);
    auto applied = std::make_shared<ZVFilter>(
        "Estado", 1, std::nullopt, false, false, "status", "status", ZVFilterCellType::multipleOption,
        std::vector<std::shared_ptr<DetailFilter>>{std::make_shared<ZVDetailFilter>("Abierto", 1, "1", std::nullopt, true)},
        ZVFilterScreen::orders);
    // A request filter that already holds filters is the source for the list, so the database is
    // not asked.
    request->applied = {applied};
    // Nothing answers at this address, so a list that still fills cannot have come from a read.
    auto unreachable = std::make_shared<ZVFilterDocumentDatabaseClient>(sdk::docdb::Firestore::make("http://127.0.0.1:1"));
    auto vm = ZVFilterV2ViewModel::make(request, unreachable, nullptr, nullptr);
    Events events;
    events.bind(*vm);
    vm->loadFilters();
    // Checked without pumping the main queue: opening applied filters finishes inside
    // loadFilters() and shows no progress.
    EXPECT_EQ(events.log, (std::vector<std::string>{"changed"}));
    ASSERT_EQ(vm->filters.size(), 1u);
    EXPECT_NE(vm->filters[0], applied);
    vm->filters[0]->options()[0]->setIsSelected(false);
    EXPECT_TRUE(applied->options()[0]->isSelected());  // dropped without apply: the applied one is intact

    auto delegate = std::make_shared<RecordingDelegate>();
    // The view model holds its delegate weakly, so the local pointer above has to keep it alive
    // until the apply.
    vm->delegate = delegate;
    vm->applyFilters();
    EXPECT_EQ(delegate->calls, 1);
    ASSERT_EQ(request->applied.size(), 1u);
    // Applying hands over the view model's own objects, not new copies. From here on, a change to
    // vm->filters[0] is also a change to the applied filter.
    EXPECT_EQ(request->applied[0], vm->filters[0]);
    // The filter is applied even though its only option is no longer selected, which is how a
    // cleared choice reaches the request filter.
    EXPECT_FALSE(request->applied[0]->options()[0]->isSelected());
}

TEST(ZVFilterV2ViewModel, CampaignResellersGetTheirCyclesFilterBuiltInCode) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    // This screen needs neither a database client nor a structures source, so both are null.
    auto vm = ZVFilterV2ViewModel::make(std::make_shared<FakeRequestFilter>(ZVFilterScreen::campaignsResellers), nullptr,
                                        nullptr, nullptr);
    Events events;
    events.bind(*vm);
    vm->loadFilters();
    // Progress is reported here as well, but all three events have come by the time loadFilters()
    // returns.
    EXPECT_EQ(events.log, (std::vector<std::string>{"progress", "done", "changed"}));
    ASSERT_EQ(vm->filters.size(), 1u);
    EXPECT_EQ(vm->filters[0]->name(), "cycles");
    EXPECT_EQ(vm->filters[0]->screen(), ZVFilterScreen::campaignsResellers);
    ASSERT_EQ(vm->filters[0]->options().size(), 1u);
    EXPECT_EQ(vm->filters[0]->options()[0]->name(), "Todos");
    // The option has to be the reseller kind, which carries field and ordering besides the usual
    // values.
    EXPECT_NE(std::dynamic_pointer_cast<ZVCampaignsResellersDetailFilter>(vm->filters[0]->options()[0]), nullptr);
}

TEST(ZVFilterV2ViewModel, StructuresBecomeOneFilterAndTheLastSelectedNameIsApplied) {
    auto request = std::make_shared<FakeRequestFilter>(ZVFilterScreen::indicators);
    auto structures = std::make_shared<FakeStructureClient>();
    structures->answer = std::vector<StructureFilter>{{"1", "North", {}, {}}, {"2", "South", {}, {}}};
    auto user = std::make_shared<FakeUser>();
    auto vm = ZVFilterV2ViewModel::make(request, nullptr, user, structures);
    Events events;
    events.bind(*vm);
    vm->loadFilters();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return events.log.size() == 3; }));
    // The structures are asked for under the user's commercial code written as text: 5001 becomes
    // "5001".
    EXPECT_EQ(structures->parentIds, (std::vector<std::string>{"5001"}));
    ASSERT_EQ(vm->filters.size(), 1u);
    EXPECT_EQ(vm->filters[0]->name(), "Estructuras");
    EXPECT_EQ(optionNames(vm->filters[0]->options()), (std::vector<std::string>{"Seleccionar", "North", "South"}));
    EXPECT_TRUE(vm->filters[0]->options()[0]->isSelected());
    // The request filter receives only the two fetched structures. "Seleccionar" exists solely as
    // an option, so the options number three.
    EXPECT_EQ(request->structures.size(), 2u);

    auto delegate = std::make_shared<RecordingDelegate>();
    vm->delegate = delegate;
    vm->applyFilters();
    EXPECT_FALSE(delegate->structure.has_value());  // "Seleccionar" stands for none
    // Setting the flags directly does not clear the other options, so "Seleccionar" is switched
    // off by hand. It takes index 0, which puts "South" at index 2.
    vm->filters[0]->options()[0]->setIsSelected(false);
    vm->filters[0]->options()[2]->setIsSelected(true);
    vm->applyFilters();
    ASSERT_TRUE(delegate->structure.has_value());
    EXPECT_EQ(delegate->structure->name, "South");
}

TEST(ZVFilterV2ViewModel, AFailedStructuresReadEndsTheProgressAndKeepsTheList) {
    // The answer is left unset, which makes the fake report a failure.
    auto structures = std::make_shared<FakeStructureClient>();
    auto vm = ZVFilterV2ViewModel::make(std::make_shared<FakeRequestFilter>(ZVFilterScreen::indicators), nullptr,
                                        nullptr, structures);
    Events events;
    events.bind(*vm);
    vm->loadFilters();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return events.log.size() == 2; }));
    // Two events have arrived; draining the queue gives a wrongly sent "changed" the chance to
    // show up before the log is compared.
    sdk::test::drainMainQueue();
    EXPECT_EQ(events.log, (std::vector<std::string>{"progress", "done"}));
    // Without a user the structures are still requested, with an empty parent id.
    EXPECT_EQ(structures->parentIds, (std::vector<std::string>{""}));
    EXPECT_TRUE(vm->filters.empty());
}

TEST(ZVFilterV2ViewModel, OwnFiltersAreShownAsTheyAreAndApplyTouchesNoRequestFilter) {
    auto own = std::make_shared<ZVFilter>("Reporte", 0, std::nullopt, false, false, "", "", ZVFilterCellType::switchOption,
                                          std::vector<std::shared_ptr<DetailFilter>>{}, ZVFilterScreen::group);
    auto vm = ZVFilterV2ViewModel::make({own}, nullptr);
    Events events;
    events.bind(*vm);
    vm->loadFilters();
    EXPECT_EQ(events.log, (std::vector<std::string>{"changed"}));
    // Filters passed in directly are shown as the same objects, not copied like applied ones, so a
    // change in the view reaches the caller's filter at once.
    EXPECT_EQ(vm->filters[0], own);
    vm->applyFilters();  // no delegate, no request filter: nothing to tell, nothing lost
}

TEST(ZVFilterV2DetailViewModel, LoadsOptionsDropsCode311AndChoosesTheFirstForSingleChoice) {
    LocalDocumentDatabase db;
    // The filter starts without options. Its path "period" names the stored filter whose options
    // are read.
    auto period = std::make_shared<ZVFilter>("Periodo", 2, std::nullopt, true, false, "period", "period",
                                             ZVFilterCellType::singleOption, std::vector<std::shared_ptr<DetailFilter>>{},
                                             ZVFilterScreen::orders);
    auto vm = ZVFilterV2DetailViewModel::make(period, ZVFilterScreen::orders, db.client);
    int changed = 0;
    vm->onDataSourceChanged = [&] { ++changed; };
    vm->loadOptions();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return changed == 1; }));
    EXPECT_EQ(optionNames(period->options()), (std::vector<std::string>{"Hoy", "Semana", "Mes"}));
    // A single-choice filter without a selection gets its first option selected after loading, so
    // it does not open with nothing chosen.
    EXPECT_TRUE(period->options()[0]->isSelected());
    vm->loadOptions();  // loaded already: no read
    // The second call still announces a change, and does so before returning, so a view that
    // reopens a loaded filter is refreshed.
    EXPECT_EQ(changed, 2);

    auto status = std::make_shared<ZVFilter>("Estado", 1, std::nullopt, false, false, "status", "status",
                                             ZVFilterCellType::multipleOption,
                                             std::vector<std::shared_ptr<DetailFilter>>{}, ZVFilterScreen::orders);
    auto statusVm = ZVFilterV2DetailViewModel::make(status, ZVFilterScreen::orders, db.client);
    bool loaded = false;
    statusVm->onDataSourceChanged = [&] { loaded = true; };
    statusVm->loadOptions();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return loaded; }));
    // Only the text code "311" is dropped: "Interno" is gone, while "Numérico", whose code is the
    // number 311, stays. The late-order option still has its empty stored name at this point.
    EXPECT_EQ(optionNames(status->options()), (std::vector<std::string>{"Abierto", "Cerrado", "", "Numérico"}));
    // Multiple choice gets no default selection, unlike the single-choice filter above.
    EXPECT_FALSE(status->hasSelection());
}

// Three options for the three cases of grouping: an ordinary code, the late order with code "198"
// and no name, and an option without a code, which must be grouped with the ordinary ones.
std::shared_ptr<ZVFilter> ordersStatus() {
    auto mk = [](const char* name, std::optional<std::string> code) {
        return std::make_shared<ZVDetailFilter>(name, 0, std::move(code));
    };
    return std::make_shared<ZVFilter>(
        "Estado", 1, std::nullopt, false, false, "status", "status", ZVFilterCellType::multipleOption,
        std::vector<std::shared_ptr<DetailFilter>>{mk("Abierto", "1"), mk("", "198"), mk("Sin código", std::nullopt)},
        ZVFilterScreen::orders);
}

TEST(ZVFilterV2DetailViewModel, OnTheOrdersScreenTheLateOrderStandsApartAndExcludesTheRest) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    auto filter = ordersStatus();
    auto vm = ZVFilterV2DetailViewModel::make(filter, ZVFilterScreen::orders, nullptr);
    int reloads = 0;
    std::vector<sdk::IndexPath> singles;
    vm->reloadTable = [&] { ++reloads; };
    vm->onSingleOptionSelected = [&](const sdk::IndexPath& p) { singles.push_back(p); };
    vm->buildSections();
    // Grouping changes rows but not the order of options(). The late order is options()[1] yet row
    // {1, 0}, and "Sin código" is options()[2] yet row {0, 1}, so the checks below use both
    // numberings.
    ASSERT_EQ(filter->sections().size(), 2u);
    EXPECT_EQ(filter->sections()[0]->title, "Estado del pedido");
    EXPECT_EQ(optionNames(filter->sections()[0]->options), (std::vector<std::string>{"Abierto", "Sin código"}));
    EXPECT_EQ(filter->sections()[1]->title, "");
    EXPECT_EQ(optionNames(filter->sections()[1]->options), (std::vector<std::string>{"Pedido atrasado"}));
    // The late order was stored without a name; by now the option itself bears the text shown to
    // the user.
    EXPECT_EQ(vm->cellViewModel({1, 0})->detailFilter->name(), "Pedido atrasado");

    vm->selectOption({0, 0});
    EXPECT_TRUE(filter->options()[0]->isSelected());
    // Choosing the late order clears "Abierto", chosen just before, and disables every other
    // option, while the late order stays enabled so that it can be switched off again.
    vm->selectOption({1, 0});
    EXPECT_TRUE(filter->options()[1]->isSelected());
    EXPECT_FALSE(filter->options()[0]->isSelected());
    EXPECT_TRUE(filter->options()[0]->isDisabled());
    EXPECT_TRUE(filter->options()[2]->isDisabled());
    EXPECT_FALSE(filter->options()[1]->isDisabled());
    // Grouping and the two choices together come to three reloads.
    EXPECT_EQ(reloads, 3);
    // Only the choice of the late order is reported as a single option; the ordinary choice of {0,
    // 0} is not.
    EXPECT_EQ(singles, (std::vector<sdk::IndexPath>{{1, 0}}));

    // Choosing the late order again switches it off and enables the others. "Abierto" does not get
    // its earlier selection back, so nothing is selected.
    vm->selectOption({1, 0});
    EXPECT_FALSE(filter->hasSelection());
    for (const auto& o : filter->options()) EXPECT_FALSE(o->isDisabled());
    EXPECT_EQ(reloads, 4);
}

TEST(ZVFilterV2DetailViewModel, WithoutALateOrderOneUntitledSectionAndElsewhereNoSections) {
    auto mk = [](const char* name) { return std::make_shared<ZVDetailFilter>(name, 0, std::string("1")); };
    auto filter = std::make_shared<ZVFilter>("Estado", 1, std::nullopt, false, false, "", "",
                                             ZVFilterCellType::multipleOption,
                                             std::vector<std::shared_ptr<DetailFilter>>{mk("A"), mk("B")},
                                             ZVFilterScreen::orders);
    auto vm = ZVFilterV2DetailViewModel::make(filter, ZVFilterScreen::orders, nullptr);
    vm->buildSections();
    ASSERT_EQ(filter->sections().size(), 1u);
    // Without a late order to set apart, both options share the one section.
    EXPECT_EQ(filter->sections()[0]->options.size(), 2u);

    auto empty = std::make_shared<ZVFilter>("Vacío", 1, std::nullopt, false, false, "", "", ZVFilterCellType::multipleOption,
                                            std::vector<std::shared_ptr<DetailFilter>>{}, ZVFilterScreen::orders);
    auto emptyVm = ZVFilterV2DetailViewModel::make(empty, ZVFilterScreen::orders, nullptr);
    bool failed = false;
    // On the orders screen, grouping a filter without options is reported as failed information.
    emptyVm->onInformationFailed = [&] { failed = true; };
    emptyVm->buildSections();
    EXPECT_TRUE(failed);

    auto group = ZVFilterV2DetailViewModel::make(filter, ZVFilterScreen::group, nullptr);
    // The orders run above filled these sections, so they are reset; otherwise the check below
    // could not show that the group screen leaves them alone.
    filter->sections() = ZVFilter::defaultSections();
    group->buildSections();
    EXPECT_TRUE(filter->sections()[0]->options.empty());
    // Without grouped sections the row counts straight into options(), so {0, 1} is "B". In a
    // multiple-choice filter each choice turns the option over: on here, off at the next call.
    group->selectOption({0, 1});
    EXPECT_TRUE(filter->options()[1]->isSelected());
    group->selectOption({0, 1});
    EXPECT_FALSE(filter->options()[1]->isSelected());
    group->selectOption({0, 9});  // outside: nothing
}

TEST(ZVFilterV2DetailViewModel, SingleChoiceKeepsExactlyOne) {
    auto mk = [](const char* name) { return std::make_shared<ZVDetailFilter>(name); };
    auto filter = std::make_shared<ZVFilter>("Periodo", 1, std::nullopt, false, false, "", "", ZVFilterCellType::singleOption,
                                             std::vector<std::shared_ptr<DetailFilter>>{mk("Hoy"), mk("Semana")},
                                             ZVFilterScreen::group);
    auto vm = ZVFilterV2DetailViewModel::make(filter, ZVFilterScreen::group, nullptr);
    vm->selectOption({0, 1});
    // Repeating the choice must not switch it off, unlike in a multiple-choice filter; once
    // chosen, one option stays selected.
    vm->selectOption({0, 1});
    EXPECT_FALSE(filter->options()[0]->isSelected());
    EXPECT_TRUE(filter->options()[1]->isSelected());
}

TEST(ZVFilterBuilder, SeleccionarFirstThenEveryStructureInOrder) {
    auto options = ZVFilterBuilder::structureOptions({{"1", "North", {}, {}}, {"2", "South", {}, {}}});
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->name(), "Seleccionar");
    EXPECT_TRUE(options[0]->isSelected());
    // The order counts the structures from 0 and ignores "Seleccionar", so it is one less than the
    // position in the list: "North" at index 1 has order 0.
    EXPECT_EQ(options[1]->order, 0);
    EXPECT_EQ(options[2]->order, 1);
    // The structure's id "2" is not carried over as the option's code.
    EXPECT_FALSE(options[2]->code().has_value());
}

}  // namespace
}  // namespace Zadovov::zv_filterv2_view_model_test
