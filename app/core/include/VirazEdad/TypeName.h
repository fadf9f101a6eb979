// TypeName.h — the plain, unqualified name of a type ("CartRouterDelegate" for VirazEdad::CartRouterDelegate).
#pragma once

#include <string>
#include <typeinfo>

namespace VirazEdad {

// The demangled name without namespaces or template arguments.
std::string unqualifiedTypeName(const std::type_info& type);

template <class T>
std::string unqualifiedTypeName() {
    return unqualifiedTypeName(typeid(T));
}

}  // namespace VirazEdad
