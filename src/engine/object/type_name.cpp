#include "engine/object/type_name.h"

namespace engine {

// The signature ends like "[with T = game::Singleton<game::Joystick>; ...]".
std::string_view detail::TypeNameIn(std::string_view signature) {
    std::string_view name = signature.substr(signature.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
