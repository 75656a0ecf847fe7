/*
 * Reports the use of an empty handle through Fail, naming the target's type.
 */
#include "engine/object/handle.h"

#include "engine/diagnostics/log.h"

namespace engine {

void AnyHandle::FailEmpty(std::string_view typeName) {
    Fail(fmt::format("a Handle<{}> was used while empty: it was never set, or its target is destroyed", typeName));
}

}  // namespace engine
