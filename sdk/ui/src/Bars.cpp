// Bars.cpp — the navigation bar's and tab bar's buttons, rebuilt from their items.
#include <sdk/ui/Navigation.h>

#include <sdk/ui/Controls.h>

namespace sdk {

namespace {

std::shared_ptr<View> viewForItem(const std::shared_ptr<BarButtonItem>& item) {
    if (item->customView) return item->customView;
    auto b = Button::make(Button::Type::system);
    std::string title = item->title;
    if (title.empty() && item->image) title = item->image->assetName;
    b->setTitle(title);
    if (item->image) b->setImage(item->image);
    b->setEnabled(item->isEnabled);
    b->accessibilityIdentifier = item->accessibilityIdentifier;
    b->accessibilityLabel = item->accessibilityLabel;
    b->tag = item->tag;
    std::weak_ptr<BarButtonItem> weak = item;
    b->addAction([weak](Control&) {
        if (auto i = weak.lock()) i->tap();
    }, ControlEvent::touchUpInside);
    return b;
}

}  // namespace

void NavigationBar::refresh() {
    auto subs = subviews();
    for (const auto& s : subs) s->removeFromSuperview();
    auto nav = owner_.lock();
    if (!nav) return;
    auto top = nav->topViewController();
    if (!top) return;
    const auto& item = top->navigationItem();
    if (auto back = backButtonTitle()) {
        auto b = Button::make(Button::Type::system);
        b->setTitle(*back);
        b->accessibilityIdentifier = "backButton";
        std::weak_ptr<NavigationController> weak = nav;
        b->addAction([weak](Control&) {
            if (auto n = weak.lock()) n->popViewController(true);
        }, ControlEvent::touchUpInside);
        addSubview(b);
    }
    for (const auto& i : item.leftBarButtonItems) {
        if (i) addSubview(viewForItem(i));
    }
    if (item.titleView) {
        addSubview(item.titleView);
    } else {
        auto title = titleText();
        if (!title.empty()) {
            auto l = std::make_shared<Label>();
            l->setText(title);
            l->accessibilityIdentifier = "navigationTitle";
            addSubview(l);
        }
    }
    for (const auto& i : item.rightBarButtonItems) {
        if (i) addSubview(viewForItem(i));
    }
}

void TabBar::refresh() {
    auto subs = subviews();
    for (const auto& s : subs) s->removeFromSuperview();
    auto tabs = owner_.lock();
    if (!tabs) return;
    const auto& controllers = tabs->viewControllers();
    std::weak_ptr<TabBarController> weak = tabs;
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const auto& item = controllers[i]->tabBarItem();
        auto b = Button::make(Button::Type::custom);
        b->setTitle(item.title.empty() && item.image ? item.image->assetName : item.title);
        b->setSelected(i == tabs->selectedIndex());
        b->setEnabled(item.isEnabled);
        b->accessibilityIdentifier = item.accessibilityIdentifier;
        if (item.badgeValue) b->accessibilityValue = *item.badgeValue;
        b->addAction([weak, i](Control&) {
            if (auto t = weak.lock()) t->userSelectTab(i);
        }, ControlEvent::touchUpInside);
        addSubview(b);
    }
}

}  // namespace sdk
