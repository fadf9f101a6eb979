// Constraints.h — anchor-based layout constraints, recorded as objects (no solver runs).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class View;

enum class LayoutAttribute {
    notAnAttribute, left, right, top, bottom, leading, trailing, width, height, centerX, centerY,
    firstBaseline, lastBaseline
};
enum class LayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

struct LayoutPriority {
    static constexpr float required = 1000;
    static constexpr float defaultHigh = 750;
    static constexpr float defaultLow = 250;
    static constexpr float fittingSizeLevel = 50;
};

// What a constraint can tie: a view or a layout guide.
class LayoutItem {
public:
    virtual ~LayoutItem() = default;
    // The view whose constraints list holds constraints on this item.
    virtual std::shared_ptr<View> owningViewForConstraints() = 0;
};

class Constraint;

// One attribute of one item: the start of a constraint.
class LayoutAnchor {
public:
    LayoutAnchor() = default;
    LayoutAnchor(std::weak_ptr<LayoutItem> item, LayoutAttribute attribute)
        : item_(std::move(item)), attribute_(attribute) {}

    std::shared_ptr<LayoutItem> item() const { return item_.lock(); }
    LayoutAttribute attribute() const { return attribute_; }

    std::shared_ptr<Constraint> constraintEqualTo(const LayoutAnchor& other, double constant = 0) const;
    std::shared_ptr<Constraint> constraintGreaterThanOrEqualTo(const LayoutAnchor& other, double constant = 0) const;
    std::shared_ptr<Constraint> constraintLessThanOrEqualTo(const LayoutAnchor& other, double constant = 0) const;
    // Dimension anchors.
    std::shared_ptr<Constraint> constraintEqualTo(const LayoutAnchor& other, double multiplier, double constant) const;
    std::shared_ptr<Constraint> constraintEqualToConstant(double constant) const;
    std::shared_ptr<Constraint> constraintGreaterThanOrEqualToConstant(double constant) const;
    std::shared_ptr<Constraint> constraintLessThanOrEqualToConstant(double constant) const;

private:
    std::weak_ptr<LayoutItem> item_;
    LayoutAttribute attribute_ = LayoutAttribute::notAnAttribute;
};

class Constraint : public std::enable_shared_from_this<Constraint> {
public:
    Constraint(std::weak_ptr<LayoutItem> firstItem, LayoutAttribute firstAttribute, LayoutRelation relation,
               std::weak_ptr<LayoutItem> secondItem, LayoutAttribute secondAttribute, double multiplier,
               double constant);

    static std::shared_ptr<Constraint> make(std::weak_ptr<LayoutItem> firstItem, LayoutAttribute firstAttribute,
                                            LayoutRelation relation, std::weak_ptr<LayoutItem> secondItem,
                                            LayoutAttribute secondAttribute, double multiplier, double constant);

    std::shared_ptr<LayoutItem> firstItem() const { return first_.lock(); }
    std::shared_ptr<LayoutItem> secondItem() const { return second_.lock(); }
    LayoutAttribute firstAttribute() const { return firstAttribute_; }
    LayoutAttribute secondAttribute() const { return secondAttribute_; }
    LayoutRelation relation() const { return relation_; }
    double multiplier() const { return multiplier_; }

    // The constant: reads as a number; a new value on an active constraint marks the views it
    // places for layout.
    class Constant {
    public:
        Constant(Constraint& owner, double value) : owner_(owner), value_(value) {}
        Constant(const Constant&) = delete;
        Constant& operator=(const Constant& other) { return *this = other.value_; }
        Constant& operator=(double value);
        Constant& operator+=(double delta) { return *this = value_ + delta; }
        Constant& operator-=(double delta) { return *this = value_ - delta; }
        operator double() const { return value_; }
        double value() const { return value_; }

    private:
        Constraint& owner_;
        double value_;
    };
    Constant constant;
    float priority = LayoutPriority::required;
    std::string identifier;

    bool isActive() const { return active_; }
    void setActive(bool active);

    static void activate(const std::vector<std::shared_ptr<Constraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<Constraint>>& constraints);

    // Marks the views this constraint places (its items, their superviews and the views whose
    // constraints are solved with them).
    void markItemsForLayout();

private:
    friend class View;
    std::weak_ptr<LayoutItem> first_;
    LayoutAttribute firstAttribute_;
    LayoutRelation relation_;
    std::weak_ptr<LayoutItem> second_;
    LayoutAttribute secondAttribute_;
    double multiplier_;
    bool active_ = false;
    std::weak_ptr<View> holder_;
};

// A rectangle of a view that constraints can refer to (the safe area, the layout margins).
class LayoutGuide : public LayoutItem, public std::enable_shared_from_this<LayoutGuide> {
public:
    explicit LayoutGuide(std::string identifier = {}) : identifier(std::move(identifier)) {}
    std::string identifier;

    std::shared_ptr<View> owningView() const { return owner_.lock(); }
    void setOwningView(const std::shared_ptr<View>& v) { owner_ = v; }
    std::shared_ptr<View> owningViewForConstraints() override { return owningView(); }

    LayoutAnchor topAnchor() { return {weak(), LayoutAttribute::top}; }
    LayoutAnchor bottomAnchor() { return {weak(), LayoutAttribute::bottom}; }
    LayoutAnchor leadingAnchor() { return {weak(), LayoutAttribute::leading}; }
    LayoutAnchor trailingAnchor() { return {weak(), LayoutAttribute::trailing}; }
    LayoutAnchor leftAnchor() { return {weak(), LayoutAttribute::left}; }
    LayoutAnchor rightAnchor() { return {weak(), LayoutAttribute::right}; }
    LayoutAnchor widthAnchor() { return {weak(), LayoutAttribute::width}; }
    LayoutAnchor heightAnchor() { return {weak(), LayoutAttribute::height}; }
    LayoutAnchor centerXAnchor() { return {weak(), LayoutAttribute::centerX}; }
    LayoutAnchor centerYAnchor() { return {weak(), LayoutAttribute::centerY}; }

private:
    std::weak_ptr<LayoutItem> weak() { return std::static_pointer_cast<LayoutItem>(shared_from_this()); }
    std::weak_ptr<View> owner_;
};

// A guide of the top or bottom layout kind (a screen's top and bottom layout guides, which mark
// where its bars end), told apart from the safe-area and margins guides of a view.
class LayoutSupport : public LayoutGuide {
public:
    using LayoutGuide::LayoutGuide;
};

}  // namespace sdk
