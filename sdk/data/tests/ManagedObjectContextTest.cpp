// Tests of inserting, fetching, predicates, deleting, saving and rolling back store objects.
#include <algorithm>

#include <gmock/gmock.h>

#include "ObjectStoreTestSupport.h"

namespace sdk::managed_object_context_test {
namespace {

using test::insertPush;
using test::openContainer;

// Builds one entry for each object, in the order given, so the result has the same length as the
// input. A nil attribute becomes "<nil>" instead of being skipped, which makes a missing value
// show up as a mismatch in its own position.
std::vector<std::string> titles(const ManagedObjectContext::Objects& objects, const char* key = "title") {
    std::vector<std::string> out;
    for (const auto& o : objects) out.push_back(o->value<std::string>(key).value_or("<nil>"));
    return out;
}

// A failed fetch is recorded as a non-fatal test failure and then yields an empty list. Because of
// that record, a test that expects no rows cannot pass merely because the fetch went wrong.
std::vector<std::string> fetchTitles(ManagedObjectContext& context, FetchRequest request) {
    auto result = context.fetch(request);
    EXPECT_TRUE(result.isSuccess()) << (result ? "" : result.error().localizedDescription);
    return result ? titles(result.value()) : std::vector<std::string>{};
}

TEST(ManagedObjectContext, InsertsFetchesSortsAndPagesSavedObjects) {
    auto container = openContainer();
    auto context = container->viewContext();
    // The dates run 300, 100, 200, 400 while the titles run b, a, d, c, so insertion order, date
    // order and title order all differ. Keep them different when changing the rows, or a wrong
    // sort could still give the expected list.
    insertPush(*context, "1", "b", 300);
    insertPush(*context, "2", "a", 100);
    insertPush(*context, "3", "d", 200);
    insertPush(*context, "4", "c", 400);
    ASSERT_TRUE(context->hasChanges());
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_FALSE(context->hasChanges());

    FetchRequest request("CDPush");
    EXPECT_EQ(fetchTitles(*context, request), (std::vector<std::string>{"b", "a", "d", "c"}));  // insertion order
    // The false asks for descending order: 400, 300, 200, 100 gives c, b, d, a.
    request.sortDescriptors = {{"pushDate", false}};
    EXPECT_EQ(fetchTitles(*context, request), (std::vector<std::string>{"c", "b", "d", "a"}));
    // Paging applies to the sorted list: from c, b, d, a the offset skips c and the limit then
    // takes b and d. Applied before the sort, the same numbers would pick from b, a, d, c and give
    // different rows.
    request.fetchLimit = 2;
    request.fetchOffset = 1;
    EXPECT_EQ(fetchTitles(*context, request), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(context->count(FetchRequest("CDPush")).value(), 4u);

    auto first = context->fetch(FetchRequest("CDPush")).value().front();
    EXPECT_EQ(first->value<std::string>("pushId"), "1");
    EXPECT_EQ(first->value<Date>("pushDate"), Date{300});
    EXPECT_EQ(first->value<bool>("read"), false);
    EXPECT_EQ(first->value<int>("status"), 0);  // the model's default
    // No url was set and none is expected from the model, so the read gives nullopt, unlike status
    // above, which was not set either but reads as 0.
    EXPECT_EQ(first->value<std::string>("url"), std::nullopt);
    // One object per row while it is in use.
    EXPECT_EQ(context->fetch(FetchRequest("CDPush")).value().front(), first);
}

TEST(ManagedObjectContext, PredicateFormatsSelectTheRightObjects) {
    auto container = openContainer();
    auto context = container->viewContext();
    // The rows are chosen to separate the cases below: only the first is passed true as its last
    // argument and counts as read, the titles differ in letter case and accents, and the fourth
    // has no type, so it stands for nil.
    insertPush(*context, "1", "Pedido enviado", 100, true)->setValue("type", "order");
    insertPush(*context, "2", "Nueva campaña", 200)->setValue("type", "news");
    insertPush(*context, "3", "PEDIDO entregado", 300)->setValue("type", "order");
    insertPush(*context, "4", "Canción", 400);
    ASSERT_TRUE(context->save().isSuccess());

    struct Case {
        std::string_view format;
        std::vector<PredicateArgument> args;
        std::vector<std::string> expected;
    };
    // Expected titles are in insertion order, since the requests carry no sort. The nil type of
    // "Canción" matters: both "type != 'order'" and "NOT (type == 'order')" must select it,
    // whereas a plain SQL comparison with NULL would drop the row. For "pushDate <= 100 OR type ==
    // nil", the first row matches by its date and the fourth by its missing type.
    const std::vector<Case> cases = {
        {"type == %@", {"order"}, {"Pedido enviado", "PEDIDO entregado"}},
        {"pushId == %@ AND read == NO", {"1"}, {}},
        {"pushId == %@ AND read == NO", {"3"}, {"PEDIDO entregado"}},
        {"%K == %@", {"pushId", "2"}, {"Nueva campaña"}},
        {"pushId IN %@", {std::vector<std::string>{"2", "4", "9"}}, {"Nueva campaña", "Canción"}},
        {"pushId IN {'1', '3'}", {}, {"Pedido enviado", "PEDIDO entregado"}},
        {"title CONTAINS[c] %@", {"pedido"}, {"Pedido enviado", "PEDIDO entregado"}},
        {"title CONTAINS %@", {"pedido"}, {}},
        {"title CONTAINS[cd] %@", {"CANCION"}, {"Canción"}},
        {"title BEGINSWITH %@", {"Nueva"}, {"Nueva campaña"}},
        {"title ENDSWITH[c] 'ENTREGADO'", {}, {"PEDIDO entregado"}},
        {"title LIKE[c] 'pedido*'", {}, {"Pedido enviado", "PEDIDO entregado"}},
        {"pushDate > %@", {Date{250}}, {"PEDIDO entregado", "Canción"}},
        {"pushDate <= %@ OR type == nil", {Date{100}}, {"Pedido enviado", "Canción"}},
        {"NOT (type == 'order')", {}, {"Nueva campaña", "Canción"}},
        {"type != 'order'", {}, {"Nueva campaña", "Canción"}},
        {"!(read == YES) && type != nil", {}, {"Nueva campaña", "PEDIDO entregado"}},
        {"status == %d", {0}, {"Pedido enviado", "Nueva campaña", "PEDIDO entregado", "Canción"}},
        {"TRUEPREDICATE", {}, {"Pedido enviado", "Nueva campaña", "PEDIDO entregado", "Canción"}},
        {"FALSEPREDICATE", {}, {}},
        {"title MATCHES %@", {"Pedido .*"}, {"Pedido enviado"}},
    };
    for (const auto& c : cases) {
        // All cases run through the same assertions, so the trace is what tells which format
        // failed.
        SCOPED_TRACE(std::string(c.format));
        FetchRequest request("CDPush");
        request.predicate = Predicate(c.format, c.args);
        // Checked before fetching so that a format that does not parse is reported with its own
        // message. ASSERT leaves the whole test, so the cases after it are not run.
        ASSERT_TRUE(request.predicate->isValid()) << request.predicate->error()->localizedDescription;
        EXPECT_EQ(fetchTitles(*context, request), c.expected);
        // The same predicate evaluated in memory agrees with the store.
        auto all = context->fetch(FetchRequest("CDPush")).value();
        // Filters an unrestricted fetch by hand. That fetch gives the rows in insertion order too,
        // so the two lists can be compared directly without sorting, and a difference means that
        // the store and evaluate() read the predicate differently.
        std::vector<std::string> inMemory;
        for (const auto& o : all)
            if (request.predicate->evaluate(*o)) inMemory.push_back(*o->value<std::string>("title"));
        EXPECT_EQ(inMemory, c.expected);
    }
}

TEST(ManagedObjectContext, AnArgumentHoldingQuotesIsJustData) {
    auto container = openContainer();
    auto context = container->viewContext();
    // The text holds a single quote, a double quote, a statement separator and a comment mark, so
    // it would break or change a statement it was pasted into. It must be stored and matched as an
    // ordinary pushId.
    const std::string hostile = "O'Brien\"); DROP TABLE \"CDPush\"; --";
    insertPush(*context, hostile, "quoted", 1);
    insertPush(*context, "plain", "plain", 2);
    ASSERT_TRUE(context->save().isSuccess());

    FetchRequest request("CDPush");
    request.predicate = Predicate("pushId == %@", {hostile});
    EXPECT_EQ(fetchTitles(*context, request), std::vector<std::string>{"quoted"});
    // Read as part of the condition, this text would make it true for both rows. Compared as a
    // value it equals no pushId, so the result must be empty.
    request.predicate = Predicate("pushId == %@", {"' OR '1'='1"});
    EXPECT_TRUE(fetchTitles(*context, request).empty());
    // Counts without a predicate to show that both rows are still there after the two fetches.
    EXPECT_EQ(context->count(FetchRequest("CDPush")).value(), 2u);
}

TEST(ManagedObjectContext, UnknownKeysAndMalformedFormatsAreErrors) {
    auto container = openContainer();
    auto context = container->viewContext();
    insertPush(*context, "1", "a", 1);
    ASSERT_TRUE(context->save().isSuccess());

    struct Case {
        std::string_view name;
        FetchRequest request;
        long code;
    };
    // Building a bad predicate does not throw or stop anything here: the request simply carries
    // it, and the error is expected only when the request is run.
    auto with = [](Predicate p) {
        FetchRequest r("CDPush");
        r.predicate = std::move(p);
        return r;
    };
    FetchRequest badSort("CDPush");
    badSort.sortDescriptors = {{"nope"}};
    // Two codes are told apart. A name that cannot be used as a key gives unknownKeyError, whether
    // it stands in the format, comes through %K, is a to-many relationship or is in a sort
    // descriptor. A format that does not parse, lacks an argument or gets one of the wrong kind
    // gives invalidPredicateError; the text "12" is not turned into a number for userCode.
    const std::vector<Case> cases = {
        {"unknown key", with(Predicate("nope == %@", {"x"})), Predicate::unknownKeyError},
        {"key from an argument", with(Predicate("%K == %@", {"title\" OR 1=1 --", "x"})), Predicate::unknownKeyError},
        {"to-many key", with(Predicate("menuItems == nil")), Predicate::unknownKeyError},
        {"unknown sort key", badSort, Predicate::unknownKeyError},
        {"missing argument", with(Predicate("title == %@")), Predicate::invalidPredicateError},
        {"unbalanced", with(Predicate("(title == 'a'")), Predicate::invalidPredicateError},
        {"no operator", with(Predicate("title 'a'")), Predicate::invalidPredicateError},
        {"text for a number", with(Predicate("userCode == %@", {"12"})), Predicate::invalidPredicateError},
        {"IN without a list", with(Predicate("title IN %@", {"a"})), Predicate::invalidPredicateError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        auto result = context->fetch(c.request);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().code, c.code) << result.error().localizedDescription;
        // Counting must refuse the same requests as fetching, and not answer with 0.
        EXPECT_TRUE(context->count(c.request).isFailure());
    }
    EXPECT_TRUE(context->fetch(FetchRequest("NoSuchEntity")).isFailure());
    // An unknown entity gives a null pointer here and not an error result, so callers have to
    // check it before use. The count below shows that the attempt left no extra object behind.
    EXPECT_EQ(context->insertNewObject("NoSuchEntity"), nullptr);
    EXPECT_EQ(context->count(FetchRequest("CDPush")).value(), 1u);
}

TEST(Predicate, EvaluatesPlainValuesWithSelf) {
    // The password rule of the account screens.
    const std::string rule = "^(?=.*[a-z])(?=.*[A-Z])(?=.*\\d)(?=.*[$@$!%*?&])[A-Za-z\\d$@$!%*?&]{8,}";
    // The pattern arrives as an argument, so its backslashes and quotes need no escaping for the
    // predicate format. "Abcdef1!" has exactly the eight characters required, with a lower-case
    // letter, a capital, a digit and a sign; the next text fails only for want of a capital.
    Predicate p("SELF MATCHES %@", {rule});
    EXPECT_TRUE(p.evaluate(AttributeValue("Abcdef1!")));
    EXPECT_FALSE(p.evaluate(AttributeValue("abcdef1!")));
    EXPECT_FALSE(p.evaluate(AttributeValue("Abcdef1!x ")));  // the whole text must match
    // A value that is not text does not match a pattern: the answer is false, not an error.
    EXPECT_FALSE(p.evaluate(AttributeValue(12)));
    EXPECT_TRUE(Predicate("SELF BEGINSWITH[c] 'ab'").evaluate(AttributeValue("ABC")));
    EXPECT_TRUE(Predicate("SELF IN {1, 2, 3}").evaluate(AttributeValue(2)));
    EXPECT_FALSE(Predicate("title == 'a'").evaluate(AttributeValue("a")));  // no object to read keys of
    // The format has a placeholder but no argument is given, so the predicate is invalid from its
    // construction, before anything is evaluated.
    EXPECT_FALSE(Predicate("SELF == %@").isValid());
}

TEST(ManagedObjectContext, UnsavedChangesCountInFetches) {
    auto container = openContainer();
    auto context = container->viewContext();
    auto a = insertPush(*context, "1", "a", 1);
    auto b = insertPush(*context, "2", "b", 2);
    ASSERT_TRUE(context->save().isSuccess());

    // These three changes cover each kind of pending work, and none of them is saved in this test.
    // The store therefore goes on holding a and b as first saved, while the context's own view is
    // b and c.
    insertPush(*context, "3", "c", 3);   // inserted, not saved
    context->deleteObject(a);            // deleted, not saved
    b->setValue("type", "order");        // changed, not saved
    FetchRequest request("CDPush");
    request.sortDescriptors = {{"pushDate", true}};
    EXPECT_EQ(fetchTitles(*context, request), (std::vector<std::string>{"b", "c"}));
    // The new type exists only on the object in memory, so finding b shows that predicates are
    // tested against pending values and not just against the stored row.
    request.predicate = Predicate("type == 'order'");
    EXPECT_EQ(fetchTitles(*context, request), std::vector<std::string>{"b"});
    EXPECT_EQ(context->count(request).value(), 1u);
    // Now only the stored rows count: a is back although it is marked as deleted, and c is absent.
    // The predicate has to be cleared first, as b's stored row does not have the type "order" and
    // a has none either.
    request.includesPendingChanges = false;
    request.predicate.reset();
    EXPECT_EQ(fetchTitles(*context, request), (std::vector<std::string>{"a", "b"}));
}

TEST(ManagedObjectContext, HasChangesAndRollbackRestoreTheSavedState) {
    auto container = openContainer();
    auto context = container->viewContext();
    auto a = insertPush(*context, "1", "a", 1);
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_FALSE(context->hasChanges());

    a->setValue("title", "a");  // the same value: no change
    EXPECT_FALSE(context->hasChanges());
    a->setValue("title", "changed");
    EXPECT_TRUE(context->hasChanges());
    EXPECT_TRUE(a->isUpdated());
    // Only the attribute that differs from the saved state is listed, with its new value; the
    // other attributes of the object do not appear.
    EXPECT_EQ(a->changedValues(), (std::map<std::string, AttributeValue>{{"title", "changed"}}));
    // Inserted after the change to a, so that one rollback has to undo both an update and an
    // insertion. The test still holds b afterwards, and such an object must report itself as
    // deleted, having no saved state to go back to.
    auto b = insertPush(*context, "2", "b", 2);
    context->rollback();
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(a->value<std::string>("title"), "a");
    EXPECT_TRUE(b->isDeleted());
    EXPECT_EQ(fetchTitles(*context, FetchRequest("CDPush")), std::vector<std::string>{"a"});

    // A deletion that was not saved is undone as well: the same object is usable again and appears
    // in fetches.
    context->deleteObject(a);
    EXPECT_TRUE(context->hasChanges());
    context->rollback();
    EXPECT_FALSE(a->isDeleted());
    EXPECT_EQ(fetchTitles(*context, FetchRequest("CDPush")), std::vector<std::string>{"a"});

    // Saving without changes succeeds and writes nothing.
    EXPECT_TRUE(context->save().isSuccess());
}

TEST(ManagedObjectContext, AnInvalidObjectFailsTheSaveAndKeepsTheChanges) {
    auto model = test::testModel(R"({"entities": [{"name": "Item", "attributes": [
        {"name": "name", "type": "string", "optional": false},
        {"name": "small", "type": "integer16"},
        {"name": "payload", "type": "transformable"}]}]})");
    auto container = openContainer({}, model);
    auto context = container->viewContext();
    auto item = context->insertNewObject("Item");
    // The mandatory name is left out on purpose while small is valid, so the error can only be
    // about name, which userInfo must report.
    item->setValue("small", 7);
    auto saved = context->save();
    ASSERT_TRUE(saved.isFailure());
    EXPECT_EQ(saved.error().code, CoreDataError::validationMissingMandatoryProperty);
    EXPECT_EQ(saved.error().userInfo.at("NSValidationErrorKey"), "name");
    // A failed save does not discard anything, which lets the steps below mend the same item and
    // save again without inserting a new one.
    EXPECT_TRUE(context->hasChanges());

    item->setValue("name", "x");
    // The largest 16-bit integer is 32767, so 70000 does not fit. Setting it is not what fails:
    // the range is enforced by the save.
    item->setValue("small", 70000);
    EXPECT_EQ(context->save().error().code, CoreDataError::managedObjectValidation);
    // Puts small back in range first, so that the payload is the only thing wrong at the next
    // save. The payload is text that has to be well-formed JSON: "{not json" is refused and the
    // object with an array is accepted.
    item->setValue("small", 7);
    item->setValue("payload", "{not json");
    EXPECT_EQ(context->save().error().code, CoreDataError::managedObjectValidation);
    item->setValue("payload", R"({"a":[1,2]})");
    // An unknown key makes setValue return false and leaves the item as it was, so the save that
    // follows still succeeds.
    EXPECT_FALSE(item->setValue("nope", 1));
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_EQ(context->count(FetchRequest("Item")).value(), 1u);
}

// Numbers take the kind of their attribute, on a new object as on a saved one, and survive the
// store; a value of another kind is kept and refused when saving.
TEST(ManagedObjectContext, NumbersTakeTheirAttributesKindOnNewAndSavedObjects) {
    auto model = test::testModel(R"({"entities": [{"name": "Item", "attributes": [
        {"name": "flag", "type": "boolean"}, {"name": "small", "type": "integer16"},
        {"name": "real", "type": "double"}, {"name": "single", "type": "float"}, {"name": "name", "type": "string"}]}]})");
    struct Case {
        const char* key;
        AttributeValue given;
        AttributeValue stored;
    };
    // Each row gives the value passed in and the value expected back. A fraction loses its
    // decimals for an integer (2.9 becomes 2), a number other than zero becomes true for a
    // boolean, and 0.1 in a float attribute comes back as the double nearest to 0.1f, which is not
    // 0.1. An empty value stays empty.
    const Case cases[] = {
        {"flag", 5, true},
        {"flag", 0.0, false},
        {"flag", true, true},
        {"small", 2.9, 2},
        {"small", true, 1},
        {"small", 7, 7},
        {"real", 3, 3.0},
        {"real", 0.25, 0.25},
        {"single", 0.1, static_cast<double>(0.1f)},
        {"single", 2, 2.0},
        {"name", "text", "text"},
        {"name", AttributeValue(), AttributeValue()},
    };
    for (bool saveFirst : {false, true}) {
        // Each round gets its own store file, since the checks below expect exactly one Item in
        // it.
        auto container = openContainer(test::makeTempDir(saveFirst ? "saved" : "new") + "/store.sqlite", model);
        auto context = container->viewContext();
        auto item = context->insertNewObject("Item");
        if (saveFirst) {
            ASSERT_TRUE(context->save().isSuccess());
        }
        // Follows whether the item has been saved yet. In the first round only the first case
        // meets a new object, because the save inside the loop turns it into a saved one; in the
        // second round every case starts from a saved object.
        bool isNew = !saveFirst;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " given " + c.given.description() + (saveFirst ? " on a saved object" : ""));
            ASSERT_TRUE(item->setValue(c.key, c.given));
            EXPECT_EQ(item->attributeValue(c.key).storage(), c.stored.storage());
            EXPECT_EQ(item->isInserted(), isNew);
            ASSERT_TRUE(context->save().isSuccess());
            isNew = false;
            EXPECT_FALSE(item->isInserted());
            // Resetting makes the next fetch build the object from the store, so the second
            // comparison checks what was written and not what was still in memory. The item must
            // then be replaced by the fetched one, which the next case goes on with.
            context->reset();
            auto fetched = context->fetch(FetchRequest("Item")).value();
            ASSERT_EQ(fetched.size(), 1u);
            item = fetched.front();
            EXPECT_EQ(item->attributeValue(c.key).storage(), c.stored.storage());
        }
        // Setting a saved object's value again changes nothing; a new object stays new.
        ASSERT_TRUE(item->setValue("small", item->attributeValue("small")));
        // The last value stored for small is 7. The double 7.0 is converted to the attribute's
        // kind before it is compared, so it counts as the same value and leaves no change.
        ASSERT_TRUE(item->setValue("small", 7.0));
        EXPECT_FALSE(item->hasChanges());
        EXPECT_FALSE(context->hasChanges());
        auto fresh = context->insertNewObject("Item");
        // Setting nil where there was nil records no changed value, yet the object must still
        // count as inserted, or the next save would miss it.
        ASSERT_TRUE(fresh->setValue("flag", AttributeValue()));
        EXPECT_TRUE(fresh->isInserted());
        EXPECT_TRUE(fresh->changedValues().empty());
        // A number for a text attribute is accepted by setValue and kept as 12, not turned into
        // "12"; the save is where it is refused.
        ASSERT_TRUE(fresh->setValue("name", 12));
        EXPECT_EQ(fresh->attributeValue("name").storage(), AttributeValue(12).storage());
        EXPECT_EQ(context->save().error().code, CoreDataError::managedObjectValidation);
    }
}

// New objects of two entities made in turn, with some invalid and one deleted before the save:
// the save reports the first invalid object in key order within its entity and writes nothing;
// once they are mended everything but the deleted one is stored and the objects are saved ones.
TEST(ManagedObjectContext, ASaveOfNewObjectsInAnyOrderReportsTheFirstInvalidOneAndWritesNothing) {
    auto model = test::testModel(R"({"entities": [
        {"name": "A", "attributes": [{"name": "name", "type": "string", "optional": false}, {"name": "small", "type": "integer16"}]},
        {"name": "B", "attributes": [{"name": "name", "type": "string", "optional": false}, {"name": "small", "type": "integer16"}]}]})");
    struct Case {
        const char* label;
        std::vector<const char*> entities;  // in the order they are made
    };
    const Case cases[] = {
        {"one entity", {"A", "A", "A", "A"}},
        {"two entities in turn", {"A", "B", "A", "B", "A", "B"}},
        {"two entities, second first", {"B", "A", "B", "A", "A", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto container = openContainer(test::makeTempDir(c.label) + "/store.sqlite", model);
        auto context = container->viewContext();
        // Counts rows in the store only. With pending changes included, the new objects would be
        // counted before any save, and the check that a failed save wrote nothing would be
        // meaningless.
        auto storedCount = [&](const char* entity) {
            FetchRequest request(entity);
            request.includesPendingChanges = false;
            return context->count(request).value();
        };
        std::vector<std::shared_ptr<ManagedObject>> made;
        for (const char* e : c.entities) {
            auto o = context->insertNewObject(e);
            // The number is the position among all objects made, so the names are distinct across
            // both entities, for example A0, B1, A2.
            o->setValue("name", std::string(e) + std::to_string(made.size()));
            made.push_back(o);
        }
        // The second and third A are invalid: the second lacks its name, the third's number is too big.
        std::vector<std::shared_ptr<ManagedObject>> as;
        // Collects the A objects in the order they were made. Each case needs at least three of
        // them, because positions 1 and 2 are used below, and the last object made must not be one
        // of those two, as it gets deleted.
        for (const auto& o : made)
            if (o->entity()->name() == "A") as.push_back(o);
        as[1]->setValue("name", AttributeValue());
        as[2]->setValue("small", 70000);
        // The last one made is deleted before the save.
        context->deleteObject(made.back());

        // Two objects are invalid at once. The error must name as[1], the earlier of them, and the
        // valid objects must not reach the store either, so both counts are 0.
        auto saved = context->save();
        ASSERT_TRUE(saved.isFailure());
        EXPECT_EQ(saved.error().code, CoreDataError::validationMissingMandatoryProperty);
        EXPECT_EQ(saved.error().userInfo.at("NSValidationErrorKey"), "name");
        EXPECT_EQ(saved.error().userInfo.at("NSValidationErrorObject"), as[1]->objectID().uriRepresentation());
        EXPECT_EQ(storedCount("A") + storedCount("B"), 0u);

        // With the first one mended, the same pending set is saved again and the error moves on to
        // the number in as[2].
        as[1]->setValue("name", "mended");
        saved = context->save();
        ASSERT_TRUE(saved.isFailure());
        EXPECT_EQ(saved.error().code, CoreDataError::managedObjectValidation);
        EXPECT_EQ(saved.error().userInfo.at("NSValidationErrorKey"), "small");

        as[2]->setValue("small", 7);
        ASSERT_TRUE(context->save().isSuccess());
        EXPECT_FALSE(context->hasChanges());
        std::size_t storedA = 0, storedB = 0;
        // Leaves out the last object, which was deleted before it was ever stored. The first case
        // thus expects three A rows, and the other two expect three A and two B.
        for (std::size_t i = 0; i + 1 < made.size(); ++i) {
            EXPECT_FALSE(made[i]->isInserted()) << i;
            (made[i]->entity()->name() == "A" ? storedA : storedB)++;
        }
        EXPECT_TRUE(made.back()->isDeleted());
        EXPECT_EQ(storedCount("A"), storedA);
        EXPECT_EQ(storedCount("B"), storedB);
        // A saved object changes like any stored one.
        made.front()->setValue("small", 3);
        EXPECT_TRUE(made.front()->isUpdated());
        ASSERT_TRUE(context->save().isSuccess());
        // After the reset the value 3 has to come from the store. The fetch has no sort, so its
        // front is the first row of that entity, which is the object made first.
        context->reset();
        auto first = context->fetch(FetchRequest(made.front()->entity()->name())).value();
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.front()->value<int>("small"), 3);
    }
}

// Builds a menu of two items (one with a sub-item) and roles.
std::shared_ptr<ManagedObject> insertMenu(ManagedObjectContext& context, const std::string& country) {
    // One call makes one Menu, three MenuItem objects and two MenuItemRole objects, all unsaved
    // until the caller saves the context. The counts in the deletion tests below depend on these
    // numbers.
    auto menu = context.insertNewObject("Menu");
    menu->setValue("country", country);
    std::vector<std::shared_ptr<ManagedObject>> items;
    for (int i = 0; i < 2; ++i) {
        auto item = context.insertNewObject("MenuItem");
        item->setValue("id", country + std::to_string(i));
        // The first item gets 2.0 and the second 1.0, the reverse of their place in the list. A
        // list that came back sorted by this attribute would therefore be noticed.
        item->setValue("order", 2.0 - i);
        auto role = context.insertNewObject("MenuItemRole");
        role->setValue("role", "ZK");
        item->setObjects("roles", {role});
        items.push_back(item);
    }
    auto child = context.insertNewObject("MenuItem");
    child->setValue("id", country + "-child");
    // The child hangs only from the first item and is not put in the menu's own list, so menuItems
    // has two entries although three items exist.
    items[0]->setObjects("screens", {child});
    menu->setObjects("menuItems", items);
    return menu;
}

TEST(ManagedObjectContext, RelationshipsKeepTheirInverseAndSurviveReopening) {
    const std::string path = test::dataRoot() + "/stores/menu.sqlite";
    {
        // The container, the context and the objects are local to this block. Everything after it
        // works with a newly opened container on the same path, so the relationships checked there
        // were read back from the file.
        auto container = openContainer(path);
        auto context = container->viewContext();
        auto menu = insertMenu(*context, "CHILE");
        auto items = menu->objects("menuItems");
        ASSERT_EQ(items.size(), 2u);
        // insertMenu sets only the to-many side; the pointers back from item to menu and from role
        // to item have to be filled in by the context.
        EXPECT_EQ(items[0]->object("menu"), menu);
        EXPECT_EQ(items[0]->objects("roles").front()->object("menuItem"), items[0]);
        ASSERT_TRUE(context->save().isSuccess());
    }
    auto container = openContainer(path);
    auto context = container->viewContext();
    FetchRequest request("Menu");
    request.predicate = Predicate("country == %@", {"CHILE"});
    auto menus = context->fetch(request).value();
    ASSERT_EQ(menus.size(), 1u);
    auto items = menus[0]->objects("menuItems");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(titles(items, "id"), (std::vector<std::string>{"CHILE0", "CHILE1"}));
    EXPECT_EQ(items[0]->value<double>("order"), 2.0);
    EXPECT_EQ(items[0]->objects("roles").front()->value<std::string>("role"), "ZK");
    EXPECT_EQ(titles(items[0]->objects("screens"), "id"), std::vector<std::string>{"CHILE-child"});
    EXPECT_EQ(items[0]->object("menu"), menus[0]);

    // Moving an item to another menu updates both sides.
    auto other = context->insertNewObject("Menu");
    // Only the item's own side is set. The old menu's list must shrink from 2 to 1 and the new
    // menu's list grow to 1 without either list being touched here.
    items[1]->setObject("menu", other);
    EXPECT_EQ(menus[0]->objects("menuItems").size(), 1u);
    EXPECT_EQ(other->objects("menuItems").size(), 1u);
    ASSERT_TRUE(context->save().isSuccess());
    FetchRequest byMenu("MenuItem");
    // An object can be the argument for a relationship key. It is saved first, and only the moved
    // item should match. These items are not given a title, so just the length of the list
    // matters.
    byMenu.predicate = Predicate("menu == %@", {other});
    EXPECT_EQ(fetchTitles(*context, byMenu).size(), 1u);
}

TEST(ManagedObjectContext, DeletingCascadesAlongTheModelsRules) {
    auto container = openContainer();
    auto context = container->viewContext();
    auto menu = insertMenu(*context, "PERU");
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_EQ(context->count(FetchRequest("MenuItem")).value(), 3u);
    // Only the menu is deleted by hand. Its items go with it, and through them the roles and the
    // child, which is reachable only by way of the first item.
    context->deleteObject(menu);
    ASSERT_TRUE(context->save().isSuccess());
    for (const char* entity : {"Menu", "MenuItem", "MenuItemRole"}) {
        SCOPED_TRACE(entity);
        EXPECT_EQ(context->count(FetchRequest(entity)).value(), 0u);
    }
}

TEST(ManagedObjectContext, BatchDeleteRemovesMatchingRowsAndTheirCascade) {
    auto container = openContainer();
    auto context = container->viewContext();
    auto chile = insertMenu(*context, "CHILE");
    insertMenu(*context, "PERU");
    ASSERT_TRUE(context->save().isSuccess());
    // Taken before any deletion, so that the test holds an object that is later removed only
    // through its menu's cascade.
    auto chileItem = chile->objects("menuItems").front();

    FetchRequest peru("Menu");
    peru.predicate = Predicate("country == %@", {"PERU"});
    auto removed = context->execute(BatchDeleteRequest(peru));
    ASSERT_TRUE(removed.isSuccess()) << removed.error().localizedDescription;
    // The result counts the rows matched by the request, not those removed by the cascade: one
    // menu, although three items and two roles went with it.
    EXPECT_EQ(removed.value(), 1u);
    EXPECT_EQ(context->count(FetchRequest("Menu")).value(), 1u);
    EXPECT_EQ(context->count(FetchRequest("MenuItem")).value(), 3u);
    EXPECT_EQ(context->count(FetchRequest("MenuItemRole")).value(), 2u);

    EXPECT_EQ(context->execute(BatchDeleteRequest(FetchRequest("Menu"))).value(), 1u);
    // The batch deletion must also reach objects already in memory, both the menu that was matched
    // and the item that went by cascade.
    EXPECT_TRUE(chile->isDeleted());
    EXPECT_TRUE(chileItem->isDeleted());
    for (const char* entity : {"Menu", "MenuItem", "MenuItemRole"}) EXPECT_EQ(context->count(FetchRequest(entity)).value(), 0u);
    // The context goes on: a fresh menu saves.
    insertMenu(*context, "CHILE");
    EXPECT_TRUE(context->hasChanges());
    ASSERT_TRUE(context->save().isSuccess());
    EXPECT_EQ(context->count(FetchRequest("Menu")).value(), 1u);

    FetchRequest bad("Menu");
    bad.predicate = Predicate("nope == 1");
    EXPECT_TRUE(context->execute(BatchDeleteRequest(bad)).isFailure());
}

TEST(ManagedObjectContext, TheContextsChangedPropertiesWinOverTheStores) {
    const std::string path = test::dataRoot() + "/shared.sqlite";
    // Two containers on one file act as independent writers: each has its own context and its own
    // copies of the row.
    auto first = openContainer(path);
    auto second = openContainer(path);
    auto a = insertPush(*first->viewContext(), "1", "original", 1);
    a->setValue("body", "original body");
    ASSERT_TRUE(first->viewContext()->save().isSuccess());

    auto b = second->viewContext()->fetch(FetchRequest("CDPush")).value().front();
    b->setValue("title", "from the other writer");
    b->setValue("body", "other body");
    ASSERT_TRUE(second->viewContext()->save().isSuccess());

    // At this point a still has the title and body it was saved with, while the row has been
    // changed by the other container. The save is expected to write just body and to bring a up to
    // date with the stored title, without reporting the conflict as an error.
    a->setValue("body", "mine");  // a conflict on body; title untouched here
    ASSERT_TRUE(first->viewContext()->save().isSuccess());
    EXPECT_EQ(a->value<std::string>("body"), "mine");
    EXPECT_EQ(a->value<std::string>("title"), "from the other writer");

    // A third container has no objects from the earlier steps, so it shows the row as it is in the
    // file: body from the first writer and title from the second.
    auto third = openContainer(path);
    auto stored = third->viewContext()->fetch(FetchRequest("CDPush")).value().front();
    EXPECT_EQ(stored->value<std::string>("body"), "mine");
    EXPECT_EQ(stored->value<std::string>("title"), "from the other writer");
}

}  // namespace
}  // namespace sdk::managed_object_context_test
