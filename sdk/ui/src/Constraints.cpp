// Constraints.cpp — constraint records and their activation on the owning view.
#include <sdk/ui/Constraints.h>

#include <sdk/ui/View.h>

namespace sdk {

namespace {
// The anchor methods below all build their constraints here. A null b leaves the second item empty
// with notAnAttribute, which is how a constraint against a plain constant is recorded. Nothing is
// activated: the caller does that through setActive or activate.
std::shared_ptr<Constraint> makeFrom(const LayoutAnchor& a, LayoutRelation rel, const LayoutAnchor* b,
                                     double multiplier, double constant) {
    std::weak_ptr<LayoutItem> second;
    LayoutAttribute secondAttribute = LayoutAttribute::notAnAttribute;
    if (b) {
        second = b->item();
        secondAttribute = b->attribute();
    }
    return Constraint::make(a.item(), a.attribute(), rel, second, secondAttribute, multiplier, constant);
}
}  // namespace

std::shared_ptr<Constraint> LayoutAnchor::constraintEqualTo(const LayoutAnchor& other, double constant) const {
    return makeFrom(*this, LayoutRelation::equal, &other, 1, constant);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintGreaterThanOrEqualTo(const LayoutAnchor& other,
                                                                         double constant) const {
    return makeFrom(*this, LayoutRelation::greaterThanOrEqual, &other, 1, constant);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintLessThanOrEqualTo(const LayoutAnchor& other,
                                                                      double constant) const {
    return makeFrom(*this, LayoutRelation::lessThanOrEqual, &other, 1, constant);
}
// The count of numbers picks the overload: (other, 8) means constant 8 with multiplier 1, while
// (other, 2, 8) means multiplier 2 and constant 8.
std::shared_ptr<Constraint> LayoutAnchor::constraintEqualTo(const LayoutAnchor& other, double multiplier,
                                                            double constant) const {
    return makeFrom(*this, LayoutRelation::equal, &other, multiplier, constant);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintEqualToConstant(double constant) const {
    return makeFrom(*this, LayoutRelation::equal, nullptr, 1, constant);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintGreaterThanOrEqualToConstant(double constant) const {
    return makeFrom(*this, LayoutRelation::greaterThanOrEqual, nullptr, 1, constant);
}
std::shared_ptr<Constraint> LayoutAnchor::constraintLessThanOrEqualToConstant(double constant) const {
    return makeFrom(*this, LayoutRelation::lessThanOrEqual, nullptr, 1, constant);
}

// Both items are held weakly, so a constraint does not keep its views or guides alive. The
// constant member is bound to this object so that a later assignment to it can reach the items.
Constraint::Constraint(std::weak_ptr<LayoutItem> firstItem, LayoutAttribute firstAttribute, LayoutRelation relation,
                       std::weak_ptr<LayoutItem> secondItem, LayoutAttribute secondAttribute, double multiplier,
                       double constant)
    : constant(*this, constant),
      first_(std::move(firstItem)),
      firstAttribute_(firstAttribute),
      relation_(relation),
      second_(std::move(secondItem)),
      secondAttribute_(secondAttribute),
      multiplier_(multiplier) {}

std::shared_ptr<Constraint> Constraint::make(std::weak_ptr<LayoutItem> firstItem, LayoutAttribute firstAttribute,
                                             LayoutRelation relation, std::weak_ptr<LayoutItem> secondItem,
                                             LayoutAttribute secondAttribute, double multiplier, double constant) {
    // Shared ownership is required, not a convenience: setActive calls shared_from_this, which
    // fails on an object no shared_ptr owns.
    return std::make_shared<Constraint>(std::move(firstItem), firstAttribute, relation, std::move(secondItem),
                                        secondAttribute, multiplier, constant);
}

// Activation finds the view that should hold the constraint through the first item and adds it
// there; deactivation uses the holder remembered at that time, so it still works when the first
// item has since gone or moved.
void Constraint::setActive(bool active) {
    if (active == active_) return;
    if (active) {
        auto item = firstItem();
        auto holder = item ? item->owningViewForConstraints() : nullptr;
        // Returns before active_ is set, so the constraint stays inactive and activation can be
        // tried again later.
        if (!holder) return;  // an item that is gone cannot be constrained
        // The flag and holder are stored before the view is called, so a nested setActive(true)
        // returns at once and isActive already agrees.
        active_ = true;
        holder_ = holder;
        holder->addConstraint(shared_from_this());
    } else {
        // The holder may own the last reference: keep this constraint alive until it is done.
        auto self = shared_from_this();
        active_ = false;
        // The holder is weak as well. If it has been destroyed, only the state here is cleared.
        auto holder = holder_.lock();
        holder_.reset();
        if (holder) holder->removeConstraint(self);
    }
}

// Makes "constraint->constant = 20" act as a setter: an unchanged value costs nothing, and a new
// one asks for layout only while the constraint is active. An inactive constraint just stores it.
Constraint::Constant& Constraint::Constant::operator=(double value) {
    if (value == value_) return *this;
    value_ = value;
    if (owner_.isActive()) owner_.markItemsForLayout();
    return *this;
}

// Both ends are marked, because a changed constant may move either of them. An end that is missing
// or already destroyed is skipped.
void Constraint::markItemsForLayout() {
    for (const auto& item : {firstItem(), secondItem()}) {
        if (!item) continue;
        std::shared_ptr<View> view = std::dynamic_pointer_cast<View>(item);
        if (!view) {
            // A guide is not a view, so the view that owns it is marked in its place.
            if (auto guide = std::dynamic_pointer_cast<LayoutGuide>(item)) view = guide->owningView();
        }
        if (view) view->setNeedsConstraintLayout();
    }
}

// Both walk a copy: the list handed in may be a view's own constraints, which change as they go.
void Constraint::activate(const std::vector<std::shared_ptr<Constraint>>& constraints) {
    const auto list = constraints;
    for (const auto& c : list) {
        // Null entries are skipped, and one constraint that cannot be activated does not stop the
        // ones after it.
        if (c) c->setActive(true);
    }
}

void Constraint::deactivate(const std::vector<std::shared_ptr<Constraint>>& constraints) {
    const auto list = constraints;
    for (const auto& c : list) {
        if (c) c->setActive(false);
    }
}

}  // namespace sdk
