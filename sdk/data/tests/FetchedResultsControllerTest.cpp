// Tests of the fetched-results controller's contents and its change reports on save.
#include <gmock/gmock.h>

#include <sdk/data/FetchedResultsController.h>

#include "ObjectStoreTestSupport.h"

namespace sdk::fetched_results_controller_test {
namespace {

// Checks what a fetched-results controller holds and what it tells its delegate when the context
// changes. Recorder turns each callback into one string, in call order, so a test compares a whole
// report with a literal list. A change reads as type, title, old place and new place, each place
// as section.row with "-" for none: "insert c ->0.1" came from nowhere and went to section 0, row
// 1. The tests fetch first, then change objects and save, and clear the list between steps so each
// list covers one step.
struct Recorder final : FetchedResultsControllerDelegate {
    std::vector<std::string> calls;
    void controllerWillChangeContent(FetchedResultsController&) override { calls.push_back("will"); }
    void controllerDidChangeObject(FetchedResultsController&, const std::shared_ptr<ManagedObject>& o, std::optional<IndexPath> from,
                                   FetchedResultsChangeType type, std::optional<IndexPath> to) override {
        auto path = [](const std::optional<IndexPath>& p) {
            return p ? std::to_string(p->section) + "." + std::to_string(p->row) : std::string("-");
        };
        // Indexed by the numeric value of the change type, so the order here must follow the enum:
        // 1 is insert, 2 delete, 3 move, 4 update, and slot 0 stays blank.
        const char* names[] = {"", "insert", "delete", "move", "update"};
        calls.push_back(std::string(names[static_cast<int>(type)]) + " " + o->value<std::string>("title").value_or("") + " " +
                        path(from) + ">" + path(to));
    }
    void controllerDidChangeSection(FetchedResultsController&, const FetchedResultsSectionInfo& s, std::size_t index,
                                    FetchedResultsChangeType type) override {
        // Any type other than insert is written as "section- ".
        calls.push_back(std::string(type == FetchedResultsChangeType::insert ? "section+ " : "section- ") + s.name + " " +
                        std::to_string(index));
    }
    void controllerDidChangeContent(FetchedResultsController&) override { calls.push_back("did"); }
};

// One controller is carried through all the steps, so the rows expected at each step depend on the
// order left by the one before.
TEST(FetchedResultsController, ReportsInsertsUpdatesMovesAndDeletesWhenTheContextSaves) {
    auto container = test::openContainer();
    auto context = container->viewContext();
    auto a = test::insertPush(*context, "1", "a", 10);
    auto b = test::insertPush(*context, "2", "b", 20);
    ASSERT_TRUE(context->save().isSuccess());

    FetchRequest request("CDPush");
    request.sortDescriptors = {{"pushDate"}};
    auto controller = FetchedResultsController::make(request, context);
    auto recorder = std::make_shared<Recorder>();
    controller->delegate = recorder;
    ASSERT_TRUE(controller->performFetch().isSuccess());
    ASSERT_EQ(controller->fetchedObjects().size(), 2u);
    EXPECT_EQ(controller->object({0, 1}), b);
    // Without a section key path everything sits in section 0. The extra parentheses keep the
    // macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(controller->indexPath(a), (IndexPath{0, 0}));

    // Date 15 falls between a (10) and b (20), hence row 1 in the report.
    auto c = test::insertPush(*context, "3", "c", 15);
    EXPECT_TRUE(recorder->calls.empty());  // nothing until the save
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"will", "insert c ->0.1", "did"}));

    recorder->calls.clear();
    b->setValue("body", "read");
    // The order was a, c, b (10, 15, 20) and becomes c, b, a (15, 20, 30). So a moves from row 0
    // to 2, while b, whose sort key is unchanged, is an update even though its row slips from 2 to
    // 1. c also shifts, from 1 to 0, but was not edited and is not reported.
    a->setValue("pushDate", Date{30});
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"will", "move a 0.0>0.2", "update b 0.2>0.1", "did"}));

    recorder->calls.clear();
    context->deleteObject(c);
    ASSERT_TRUE(context->save().isSuccess());
    // A deletion gives the row held before the save, and the title must still be readable from the
    // deleted object.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"will", "delete c 0.0>-", "did"}));

    recorder->calls.clear();
    ASSERT_TRUE(context->save().isSuccess());  // nothing to save, nothing reported
    context->insertNewObject("Menu");
    ASSERT_TRUE(context->save().isSuccess());  // another entity: nothing changes here
    EXPECT_TRUE(recorder->calls.empty());

    // A batch delete is reported without a save. Both rows refer to the list as it was before: a
    // is given as row 1, not renumbered to 0 after b has gone.
    EXPECT_EQ(context->execute(BatchDeleteRequest(FetchRequest("CDPush"))).value(), 2u);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"will", "delete b 0.0>-", "delete a 0.1>-", "did"}));
    EXPECT_TRUE(controller->fetchedObjects().empty());
}

TEST(FetchedResultsController, GroupsObjectsIntoSectionsByKeyPath) {
    auto container = test::openContainer();
    auto context = container->viewContext();
    test::insertPush(*context, "1", "a", 1)->setValue("type", "news");
    test::insertPush(*context, "2", "b", 2)->setValue("type", "order");
    test::insertPush(*context, "3", "c", 3)->setValue("type", "news");
    ASSERT_TRUE(context->save().isSuccess());

    FetchRequest request("CDPush");
    // The section key has to be the leading sort key so that objects of one section lie next to
    // each other; the date then orders the rows inside it.
    request.sortDescriptors = {{"type"}, {"pushDate"}};
    auto controller = FetchedResultsController::make(request, context, "type");
    auto recorder = std::make_shared<Recorder>();
    controller->delegate = recorder;
    ASSERT_TRUE(controller->performFetch().isSuccess());
    ASSERT_EQ(controller->sections().size(), 2u);
    EXPECT_EQ(controller->sections()[0].name, "news");
    EXPECT_EQ(controller->sections()[0].numberOfObjects(), 2u);
    EXPECT_EQ(controller->object({1, 0})->value<std::string>("title"), "b");

    test::insertPush(*context, "4", "d", 4)->setValue("type", "alert");
    ASSERT_TRUE(context->save().isSuccess());
    // "alert" sorts before "news", so the new section takes index 0 and is announced before its
    // first row. The sections pushed down to 1 and 2 are not reported.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"will", "section+ alert 0", "insert d ->0.0", "did"}));

    // An unknown section key path gets through make and shows up as a failure of performFetch.
    auto bad = FetchedResultsController::make(request, context, "nope");
    EXPECT_TRUE(bad->performFetch().isFailure());
}

TEST(FetchedResultsController, WorksWithoutSortDescriptorsAndWithAGoneDelegate) {
    auto container = test::openContainer();
    auto context = container->viewContext();
    auto controller = FetchedResultsController::make(FetchRequest("CDPush"), context);
    {
        // The test's own reference to the recorder ends with this block, before the fetch and the
        // save that would call it.
        auto recorder = std::make_shared<Recorder>();
        controller->delegate = recorder;
    }
    ASSERT_TRUE(controller->performFetch().isSuccess());
    test::insertPush(*context, "1", "a", 1);
    test::insertPush(*context, "2", "b", 2);
    ASSERT_TRUE(context->save().isSuccess());
    // The fetch found nothing, so both objects came in through the save, and they stand in the
    // order they were inserted.
    ASSERT_EQ(controller->fetchedObjects().size(), 2u);
    EXPECT_EQ(controller->fetchedObjects()[0]->value<std::string>("title"), "a");
}

}  // namespace
}  // namespace sdk::fetched_results_controller_test
