// CodeView.h — the three-step layout of every view, cell and screen built in code.
//
// A view or cell calls setupView() at the end of its most-derived constructor (a constructor
// does not reach overrides of classes below it); screens built on VIPViewController get the
// call from the base once their root view has loaded.
#pragma once

namespace RovadaCore {

class CodeView {
public:
    virtual ~CodeView() = default;

    // Adds the subviews to their parents.
    virtual void buildViewHierarchy() = 0;
    // Lays the subviews out.
    virtual void setupConstraints() = 0;
    // Everything else: colours, texts, targets, data sources. Nothing by default.
    virtual void setupAdditionalConfiguration() {}

    // The three steps, in order, each the conformer's own.
    virtual void setupView() {
        buildViewHierarchy();
        setupConstraints();
        setupAdditionalConfiguration();
    }
};

}  // namespace RovadaCore
