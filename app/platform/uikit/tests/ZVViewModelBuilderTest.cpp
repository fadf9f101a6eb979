// ZVViewModelBuilderTest.cpp — registered view models by option, a plain one otherwise.
#include <gtest/gtest.h>

#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov::zv_view_model_builder_test {
namespace {

// Checks that a view model built for a menu entry comes from the factory registered under the
// entry's option text, and that an option with no factory still yields a non-null one. The two
// entries differ only in their option, so that alone decides the outcome. The registered factory
// copies the entry's title into its own type, which lets the test tell the two results apart by
// type as well as by content.
class Entry final : public ZVTabMenuItem {
public:
    explicit Entry(std::string option) : option_(std::move(option)) {}
    std::string id() const override { return "id"; }
    std::string title() const override { return "Pedidos"; }
    std::optional<std::string> startingMenuId() const override { return std::nullopt; }
    std::string optionRawText() const override { return option_; }
    bool isNativeOption() const override { return true; }
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override { return {}; }

private:
    std::string option_;
};

class OrdersViewModel final : public ZVViewModel {
public:
    std::string title;
};

TEST(ZVViewModelBuilder, RegisteredOptionsGetTheirViewModelOthersAPlainOne) {
    ZVViewModelBuilder::registerFactory("orders", [](const ZVTabMenuItem& item) {
        auto vm = std::make_shared<OrdersViewModel>();
        vm->title = item.title();
        return vm;
    });
    auto orders = std::dynamic_pointer_cast<OrdersViewModel>(ZVViewModelBuilder::build(Entry("orders")));
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->title, "Pedidos");
    auto plain = ZVViewModelBuilder::build(Entry("campaignsResellers"));
    ASSERT_NE(plain, nullptr);
    // The cast would also give null for a null pointer, so the assertion above is what shows that
    // a view model was built.
    EXPECT_EQ(std::dynamic_pointer_cast<OrdersViewModel>(plain), nullptr);
    // Registration goes through a static call, so the "orders" factory would otherwise still be
    // there for later tests in this process.
    ZVViewModelBuilder::unregisterAllForTesting();
}

}  // namespace
}  // namespace Zadovov::zv_view_model_builder_test
