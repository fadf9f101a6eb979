// Reusable.h — cells registered and dequeued under their own type name.
#pragma once

#include <string>
#include <typeinfo>

#include <sdk/ui/Lists.h>

namespace VizCommon {

// The unqualified name of a type ("ZVMenuCell" for Zadovov::ZVMenuCell).
std::string unqualifiedTypeName(const std::type_info& type);

template <class T>
std::string reuseIdentifier() {
    return unqualifiedTypeName(typeid(T));
}

// Registers the cell class under its reuse identifier.
template <class Cell>
void registerCell(sdk::TableView& table) {
    table.registerCell<Cell>(reuseIdentifier<Cell>());
}

// Registers the interface file named after the cell under that same identifier.
template <class Cell>
void registerNib(sdk::TableView& table) {
    const auto id = reuseIdentifier<Cell>();
    table.registerNib(id, id);
}

}  // namespace VizCommon
