// OperationAnswers.h — answers chosen by an operation's variables: a fixture that is not a plain
// GraphQL answer lists cases, each with the variables it is for, the collection it reads or
// changes, how it pages, searches and filters, and the answer it gives (see the README).
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

#include "GraphQLGateway.h"
#include "LocalBackend.h"
#include "Personas.h"

namespace LocalBackend {

class StateStore;

struct OperationRequest {
    std::string name;
    nlohmann::json variables = nlohmann::json::object();
    std::optional<Persona> persona;
};

// The longest a case's "add" or "append" grows a list, past which the change is refused with the
// gateway's error ("BAD_USER_INPUT").
inline constexpr std::size_t kMaxGrownListItems = 256;

// Whether a fixture lists cases ({"answers": [...]}) rather than being the answer itself.
bool isCaseFixture(const nlohmann::json& fixture);

// The answer of the first case the request matches, the collections changed as it says; the
// gateway's error answer when no case matches or a case cannot be followed.
GraphQLAnswer answerFromCases(const LocalBackendConfig& config, StateStore& state, const OperationRequest& request,
                              const nlohmann::json& fixture);

// A selector of a collection's items by what the back end works out of each (not a field it
// reads): made once for a request from the value a variable holds (and for whom it is answered),
// it tells whether each item is kept. A case's "selectors" names it for a variable:
// {"<variable>": "<selector>"}; a variable with no value (null, empty) keeps all.
using ItemPredicate = std::function<bool(const nlohmann::json& item)>;
using ItemSelector =
    std::function<ItemPredicate(const LocalBackendConfig& config, const nlohmann::json& asked, const OperationRequest& request)>;

// Registers a selector under its name from its own source file.
struct ItemSelectorRegistration {
    ItemSelectorRegistration(std::string name, ItemSelector selector);
};

// The gateway's error answer.
std::string graphQLErrorsBody(const std::string& message, const std::string& code);

}  // namespace LocalBackend
