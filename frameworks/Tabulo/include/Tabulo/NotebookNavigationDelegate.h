// NotebookNavigationDelegate.h — how the notebook hands navigation back to the application.
// Every holder keeps it weakly.
#pragma once

namespace Tabulo {

class NotebookNavigationDelegate {
public:
    virtual ~NotebookNavigationDelegate() = default;
    virtual void goToCart() = 0;        // leave the flow and show the consultant's cart
    virtual void goToHomeScreen() = 0;  // leave the flow back to the home screen
    virtual void goToMagazine() = 0;    // leave the flow and open the digital magazine
};

}  // namespace Tabulo
