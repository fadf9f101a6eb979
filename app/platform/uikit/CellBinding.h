// CellBinding.h — how table and collection cells meet their view models: a cell loads a view
// model, an assembler names the cell's reuse identifier and configures a dequeued cell.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include <sdk/ui/View.h>

#include <VizCommon/Reusable.h>

namespace Zadovov {

// A view that refreshes itself from a view model (cells keep it weakly).
template <class VM>
class Loadable {
public:
    using ViewModel = VM;
    virtual ~Loadable() = default;
    virtual void load(const std::shared_ptr<VM>& viewModel) = 0;
};

class UIAssemblerType {
public:
    virtual ~UIAssemblerType() = default;
    // The cell class's name without its namespace: the reuse identifier.
    virtual std::string identifier() const = 0;
    // Loads the view model into `view` when it is of the assembler's cell class; otherwise nothing.
    virtual void configure(const std::shared_ptr<sdk::View>& view) const = 0;
};

// Binds one cell class to one view model.
template <class Cell>
class UIAssembler final : public UIAssemblerType {
public:
    using ViewModel = typename Cell::ViewModel;
    explicit UIAssembler(std::shared_ptr<ViewModel> viewModel) : viewModel(std::move(viewModel)) {}

    std::string identifier() const override { return VizCommon::reuseIdentifier<Cell>(); }
    void configure(const std::shared_ptr<sdk::View>& view) const override {
        if (auto cell = std::dynamic_pointer_cast<Cell>(view)) cell->load(viewModel);
    }

    std::shared_ptr<ViewModel> viewModel;
};

// An item that knows how it is shown.
class UIRepresentableType {
public:
    virtual ~UIRepresentableType() = default;
    virtual std::shared_ptr<UIAssemblerType> assembler() const = 0;
};

// The rows screens keep in their lists.
class CellRepresentableType : public UIRepresentableType {};

// A synchronous unit of work that yields a value or an error.
template <class T, class E>
struct ZVWorkerResponse {
    std::pair<std::optional<T>, std::optional<E>> response;
};

template <class T, class E>
class ZVWorker {
public:
    std::function<ZVWorkerResponse<T, E>()> work;
};

}  // namespace Zadovov
