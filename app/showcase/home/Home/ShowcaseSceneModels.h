// ShowcaseSceneModels.h — what the showcase home keeps of a loaded showcase and what its screen
// shows of it.
#pragma once

#include <optional>

#include "Models/ShowcaseHomeModels.h"
#include "State/BannersSection.h"
#include "State/ContextSelectorSection.h"
#include "State/Cycle.h"

namespace VizShowcase::ShowcaseModels {

struct Response {
    BannersSection banner;
    ContextSelectorSection contextSelectorSection;
    Cycle cycle;
    CategorySection categorySection;
    bool operator==(const Response&) const = default;
};

struct ViewModel {
    BannersSection bannerSection;
    ContextSelectorSection contextSelectorSection;
    std::optional<Cycle> cycle;
    CategorySection categorySection;
    bool operator==(const ViewModel&) const = default;
};

}  // namespace VizShowcase::ShowcaseModels
