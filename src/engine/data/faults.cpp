/*
 * Writes a fault straight to the log, keeping no count.
 */
#include "engine/data/faults.h"

#include "engine/diagnostics/log.h"

namespace engine {

void Faults::Add(std::string_view message) {
    Log::Error("{}: {}", where, message);
}

}  // namespace engine
