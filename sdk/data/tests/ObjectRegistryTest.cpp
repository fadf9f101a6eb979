// Tests of the table a context keeps its handed-out objects in, by key.
#include <algorithm>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "ContextInternal.h"
#include "ObjectStoreTestSupport.h"

namespace sdk::object_registry_test {
namespace {

using KeyTable = ManagedObjectContext::Internal::KeyTable;

class ObjectRegistry : public ::testing::Test {
protected:
    std::shared_ptr<ManagedObject> make(std::int64_t pk) {
        return std::make_shared<ManagedObject>(entity, pk, std::weak_ptr<ManagedObjectContext>());
    }
    std::shared_ptr<const ManagedObjectModel> model = test::testModel();
    std::shared_ptr<const EntityDescription> entity = model->entity("CDPush");
};

// Runs of consecutive keys (as the store hands them out), scattered keys and negative ones,
// removed in a shuffled order: every key left is found, every one removed is not.
TEST_F(ObjectRegistry, FindsEveryKeyLeftAfterRemovalsInAnyOrder) {
    std::vector<std::int64_t> keys;
    for (std::int64_t k = 1; k <= 1500; ++k) keys.push_back(k);
    for (std::int64_t k = 0; k < 500; ++k) keys.push_back(k * 4096 + 7);  // many share their low bits
    for (std::int64_t k = 1; k <= 50; ++k) keys.push_back(-k * 1000003);
    keys.push_back(INT64_MAX);
    keys.push_back(INT64_MIN);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    KeyTable table;
    std::map<std::int64_t, std::shared_ptr<ManagedObject>> held;
    for (auto k : keys) {
        held[k] = make(k);
        table.set(k, held[k]);
    }
    std::mt19937 random(49);
    std::vector<std::int64_t> order = keys;
    std::shuffle(order.begin(), order.end(), random);
    for (std::size_t n = 0; n < order.size(); ++n) {
        table.erase(order[n]);
        held.erase(order[n]);
        if (n % 97 != 0 && n + 1 != order.size()) continue;
        for (auto k : keys) {
            auto found = table.find(k);
            if (held.count(k)) {
                ASSERT_EQ(found, held[k]) << "key " << k << " after " << n + 1 << " removals";
            } else {
                ASSERT_EQ(found, nullptr) << "key " << k << " after " << n + 1 << " removals";
            }
        }
    }
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(table.objects().empty());
}

// Small, nearly full tables, where runs of entries wrap past the last slot: many random sets of
// keys, each removed in a random order.
TEST_F(ObjectRegistry, FindsEveryKeyLeftInSmallFullTablesWhoseRunsWrapAround) {
    std::mt19937_64 random(7);
    std::vector<std::shared_ptr<ManagedObject>> objects;
    for (int i = 0; i < 11; ++i) objects.push_back(make(i));
    for (int round = 0; round < 3000; ++round) {
        KeyTable table;
        std::map<std::int64_t, std::shared_ptr<ManagedObject>> held;
        const int count = 5 + round % 7;  // up to 11 keys: the table keeps its first 16 slots
        while (static_cast<int>(held.size()) < count) {
            std::int64_t k = static_cast<std::int64_t>(random() % 64) - 8;
            if (held.emplace(k, objects[held.size()]).second) table.set(k, held[k]);
        }
        std::vector<std::int64_t> order;
        for (const auto& [k, o] : held) order.push_back(k);
        std::shuffle(order.begin(), order.end(), random);
        for (auto gone : order) {
            table.erase(gone);
            held.erase(gone);
            for (std::int64_t k = -8; k < 56; ++k) {
                auto found = table.find(k);
                auto it = held.find(k);
                ASSERT_EQ(found, it == held.end() ? nullptr : it->second) << "round " << round << ", key " << k;
            }
        }
        ASSERT_TRUE(table.empty());
    }
}

TEST_F(ObjectRegistry, SettingAKeyAgainReplacesItsObject) {
    KeyTable table;
    auto first = make(5), second = make(5);
    table.set(5, first);
    table.set(5, second);
    EXPECT_EQ(table.find(5), second);
    EXPECT_EQ(table.objects().size(), 1u);
    table.erase(5);
    EXPECT_EQ(table.find(5), nullptr);
    EXPECT_TRUE(table.empty());
    table.erase(5);  // a key not there is left alone
    EXPECT_TRUE(table.empty());
}

// Objects are held weakly: one gone reads as missing, lists among none, and only then is its
// entry dropped by a removal of expired entries.
TEST_F(ObjectRegistry, AnObjectThatWentAwayIsMissingAndOnlyItsExpiredEntryIsDropped) {
    KeyTable table;
    auto kept = make(1);
    table.set(1, kept);
    {
        auto gone = make(2);
        table.set(2, gone);
    }
    EXPECT_EQ(table.find(2), nullptr);
    ASSERT_EQ(table.objects().size(), 1u);
    EXPECT_EQ(table.objects().front(), kept);
    EXPECT_FALSE(table.empty());

    table.eraseIfExpired(1);
    EXPECT_EQ(table.find(1), kept);
    table.eraseIfExpired(2);
    table.erase(1);
    EXPECT_TRUE(table.empty());
}

// The context registers what it inserts and fetches: a held object is the one every later
// fetch and look-up gives, across saves and growth of the table; one let go is read again.
TEST(ObjectRegistryInContext, HeldObjectsStayTheOnesFetchedAndReleasedOnesAreReadAgain) {
    auto container = test::openContainer();
    auto context = container->viewContext();
    std::vector<std::shared_ptr<ManagedObject>> held;
    for (int i = 0; i < 3000; ++i) {
        auto push = test::insertPush(*context, "p" + std::to_string(i), "t" + std::to_string(i), i);
        if (i % 3 == 0) held.push_back(push);
    }
    ASSERT_TRUE(context->save().isSuccess());
    auto all = context->fetch(FetchRequest("CDPush")).value();
    ASSERT_EQ(all.size(), 3000u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->value<std::string>("title"), "t" + std::to_string(i));
        if (i % 3 == 0) {
            EXPECT_EQ(all[i], held[i / 3]) << i;
        }
    }
    for (const auto& o : held) EXPECT_EQ(context->existingObject(o->objectID()), o);
    all.clear();
    auto again = context->existingObject(ManagedObjectID{"CDPush", held[1]->objectID().primaryKey + 1});
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isInserted());
    EXPECT_EQ(again->value<std::string>("pushId"), "p4");
}

}  // namespace
}  // namespace sdk::object_registry_test
