#pragma once

#include <string_view>

namespace engine {

namespace detail {
std::string_view TypeNameIn(std::string_view signature);
}

// The name of a type without its namespaces. The type need not be complete.
template <class T>
std::string_view TypeName() {
    static const std::string_view name = detail::TypeNameIn(__PRETTY_FUNCTION__);
    return name;
}

}  // namespace engine
