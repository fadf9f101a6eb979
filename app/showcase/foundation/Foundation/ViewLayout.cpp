// ViewLayout.cpp — the remembered parents, the constraint kinds, corners and pictures.
#include "Foundation/ViewLayout.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <sdk/media/ScreenRenderer.h>

namespace VizShowcase::ViewLayout {
namespace zv_view_layout {
namespace {

// Pins views to parents, keeping the parent given to each view in one table for the whole process.
// constraintsTo() records the parent and passes on to constraint(), which looks it up, lets make()
// build the constraints, activates them and keeps them in `last`; a chain therefore has to begin
// with constraintsTo(). The table holds weak references, so it keeps neither views nor parents
// alive, while `last` does own the latest constraints. The corner and picture helpers do not touch
// this state.
struct Parents {
    std::mutex mutex;
    std::vector<std::pair<std::weak_ptr<const sdk::View>, std::weak_ptr<sdk::View>>> entries;
    std::vector<std::shared_ptr<sdk::Constraint>> last;
};

Parents& parents() {
    static Parents instance;
    return instance;
}

// Removes the view's earlier entry together with those of views already gone, then adds the new
// one, so a view has at most one parent here and dead entries do not pile up. The view must
// already be owned by a shared_ptr, which shared_from_this() needs.
void remember(const sdk::View& view, const std::shared_ptr<sdk::View>& parent) {
    auto& p = parents();
    std::lock_guard lock(p.mutex);
    std::erase_if(p.entries, [&view](const auto& entry) {
        auto v = entry.first.lock();
        return !v || v.get() == &view;
    });
    p.entries.emplace_back(view.shared_from_this(), parent);
}

// Gives null both for a view that was never recorded and for one whose parent has since been
// destroyed.
std::shared_ptr<sdk::View> remembered(const sdk::View& view) {
    auto& p = parents();
    std::lock_guard lock(p.mutex);
    // An entry of a destroyed view no longer locks, so a new view at the same address does not
    // inherit its parent.
    for (const auto& [v, parent] : p.entries)
        if (auto owner = v.lock(); owner && owner.get() == &view) return parent.lock();
    return nullptr;
}

std::vector<std::shared_ptr<sdk::Constraint>> make(sdk::View& view, sdk::View& parent, ConstraintKind kind, bool safe, double c) {
    using K = ConstraintKind;
    // The safe area matters to edges, top and topOrMore alone; the other kinds ignore `safe`.
    auto top = [&]() { return safe ? parent.safeAreaLayoutGuide()->topAnchor() : parent.topAnchor(); };
    switch (kind) {
        case K::edges: {
            // With c = 16 the top and leading sides get 16 and the trailing and bottom sides -16,
            // an inset of 16 all round. With c = -8 all four get -8.
            const double d = c <= 0 ? c : -c;
            auto first = view.topAnchor().constraintEqualTo(top(), c);
            first->identifier = "topAnchor";
            return {first, view.leadingAnchor().constraintEqualTo(parent.leadingAnchor(), c),
                    view.trailingAnchor().constraintEqualTo(parent.trailingAnchor(), d),
                    view.bottomAnchor().constraintEqualTo(parent.bottomAnchor(), d)};
        }
        case K::top: return {view.topAnchor().constraintEqualTo(top(), c)};
        // Outside `edges` the constant keeps its sign: -16 here puts the view's bottom 16 above
        // the parent's.
        case K::bottom: return {view.bottomAnchor().constraintEqualTo(parent.bottomAnchor(), c)};
        case K::leading: return {view.leadingAnchor().constraintEqualTo(parent.leadingAnchor(), c)};
        case K::trailing: return {view.trailingAnchor().constraintEqualTo(parent.trailingAnchor(), c)};
        // The constant is added to the parent's size: a parent 200 high with c = -40 gives a
        // height of 160.
        case K::height: return {view.heightAnchor().constraintEqualTo(parent.heightAnchor(), c)};
        case K::width: return {view.widthAnchor().constraintEqualTo(parent.widthAnchor(), c)};
        case K::centerX: return {view.centerXAnchor().constraintEqualTo(parent.centerXAnchor(), c)};
        case K::centerY: return {view.centerYAnchor().constraintEqualTo(parent.centerYAnchor(), c)};
        // From here some kinds tie opposite sides, placing the view after or before the remembered
        // one instead of inside it.
        case K::topToBottom: return {view.topAnchor().constraintEqualTo(parent.bottomAnchor(), c)};
        case K::leadingToTrailing: return {view.leadingAnchor().constraintEqualTo(parent.trailingAnchor(), c)};
        case K::leadingToTrailingOrMore: return {view.leadingAnchor().constraintGreaterThanOrEqualTo(parent.trailingAnchor(), c)};
        case K::trailingToLeading: return {view.trailingAnchor().constraintEqualTo(parent.leadingAnchor(), c)};
        case K::trailingToLeadingOrMore: return {view.trailingAnchor().constraintGreaterThanOrEqualTo(parent.leadingAnchor(), c)};
        case K::topToBottomOrMore: return {view.topAnchor().constraintGreaterThanOrEqualTo(parent.bottomAnchor(), c)};
        case K::bottomOrMore: return {view.bottomAnchor().constraintGreaterThanOrEqualTo(parent.bottomAnchor(), c)};
        case K::bottomOrLess: return {view.bottomAnchor().constraintLessThanOrEqualTo(parent.bottomAnchor(), c)};
        case K::topOrMore: return {view.topAnchor().constraintGreaterThanOrEqualTo(top(), c)};
        // Left and right stay put in right-to-left layouts, where leading and trailing swap.
        case K::left: return {view.leftAnchor().constraintEqualTo(parent.leftAnchor(), c)};
        case K::right: return {view.rightAnchor().constraintEqualTo(parent.rightAnchor(), c)};
    }
    return {};
}

}  // namespace
}  // namespace zv_view_layout

sdk::View& constraintsTo(sdk::View& view, const std::shared_ptr<sdk::View>& parent, ConstraintKind kind, bool useSafeArea,
                         double constant) {
    // Recorded first, since constraint() finds the parent only through the table. A second call
    // with another parent replaces it for the calls that follow.
    zv_view_layout::remember(view, parent);
    return constraint(view, kind, useSafeArea, constant);
}

sdk::View& constraint(sdk::View& view, ConstraintKind kind, bool useSafeArea, double constant) {
    auto parent = zv_view_layout::remembered(view);
    if (!parent) {
        std::fprintf(stderr, "Ops! Faltou o parentView. Utilize constraintsTo(parentView... primeiro.\n");
        std::abort();
    }
    auto made = zv_view_layout::make(view, *parent, kind, useSafeArea, constant);
    sdk::Constraint::activate(made);
    auto& p = zv_view_layout::parents();
    // Locked only now: remembered() takes the same mutex, which is not recursive, so holding it
    // from the start would deadlock.
    std::lock_guard lock(p.mutex);
    // Each call replaces the list, so after a chain of three calls it holds the constraints of the
    // third.
    p.last = std::move(made);
    return view;
}

// The reference is to the shared list itself, whose contents the next constraint() call replaces;
// copy it to keep one call's constraints.
const std::vector<std::shared_ptr<sdk::Constraint>>& lastConstraints() { return zv_view_layout::parents().last; }

void roundCorners(sdk::View& view, unsigned corners, double radius, double borderWidth, const sdk::Color& borderColor) {
    view.setClipsToBounds(true);
    view.layer()->cornerRadius = radius;
    view.layer()->maskedCorners = corners;
    view.layer()->borderWidth = borderWidth;
    view.layer()->borderColor = borderColor;
}

sdk::Image asImage(const sdk::View& view) {
    sdk::ScreenRenderOptions options;
    options.clearBackground = true;
    return sdk::ScreenRenderer::render(view, options);
}

}  // namespace VizShowcase::ViewLayout
