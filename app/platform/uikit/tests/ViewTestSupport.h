// ViewTestSupport.h — reading constraints back and putting screens in a window for the UI kit's tests.
#pragma once

#include <memory>
#include <optional>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/View.h>
#include <sdk/ui/Window.h>

namespace Zadovov::test {

// The constant of the active constraint on `first`'s `attribute` (against `second`'s
// `secondAttribute` when given), searched in `first` and its ancestors.
inline std::optional<double> constantOf(const std::shared_ptr<sdk::View>& first, sdk::LayoutAttribute attribute,
                                        const std::shared_ptr<sdk::LayoutItem>& second = nullptr,
                                        sdk::LayoutAttribute secondAttribute = sdk::LayoutAttribute::notAnAttribute) {
    const auto item = std::static_pointer_cast<sdk::LayoutItem>(first);
    for (auto v = first; v; v = v->superview()) {
        for (const auto& c : v->constraints()) {
            if (!c->isActive() || c->firstItem() != item || c->firstAttribute() != attribute) continue;
            if (second && c->secondItem() != second) continue;
            if (secondAttribute != sdk::LayoutAttribute::notAnAttribute && c->secondAttribute() != secondAttribute) continue;
            return c->constant;
        }
    }
    return std::nullopt;
}

inline std::shared_ptr<sdk::LayoutItem> item(const std::shared_ptr<sdk::View>& v) {
    return std::static_pointer_cast<sdk::LayoutItem>(v);
}

// A key window showing `root`.
inline std::shared_ptr<sdk::Window> showInWindow(const std::shared_ptr<sdk::ViewController>& root) {
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    return window;
}

}  // namespace Zadovov::test
