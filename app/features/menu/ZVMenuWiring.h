// ZVMenuWiring.h — the menu area as the application assembles it: the More tab over the menu
// service and the per-country cache, and the menu environment over the running services.
#pragma once

#include <memory>

#include <sdk/ui/ViewController.h>

namespace Zadovov {

// The "More" tab's navigation controller, over the shared GraphQL client and the menu cache file
// in the documents folder.
std::shared_ptr<sdk::ViewController> makeMoreTab();

}  // namespace Zadovov
