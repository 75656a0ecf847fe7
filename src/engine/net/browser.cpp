/*
 * Checks an address, records it, and passes it to SDL unless the run is headless. The record is
 * made before the attempt, so Opened also lists addresses that SDL then failed to open.
 */
#include "engine/net/browser.h"

#include <SDL.h>

#include <algorithm>

#include "engine/diagnostics/log.h"
#include "engine/loop/application.h"
#include "engine/object/global.h"

namespace engine {
namespace {

Global<std::vector<std::string>> openedAddresses;

bool IsWebAddress(std::string_view address) {
    const bool hasScheme = address.starts_with("http://") || address.starts_with("https://");
    // Taken as unsigned, since bytes above 0x7f could otherwise be negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return hasScheme && !address.ends_with("://") && std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

bool Browser::Open(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("\"{}\" is not a web address, and was not opened.", address);
        return false;
    }
    // The stored copy also supplies the terminating zero that c_str needs and a string_view may
    // lack.
    const std::string& accepted = openedAddresses->emplace_back(address);
    // SDL hands the address to the desktop's opener as one argument; no shell sees it.
    if (Application::Settings().isHeadless || SDL_OpenURL(accepted.c_str()) == 0) return true;
    Log::Warning("Could not open {}: {}", address, SDL_GetError());
    return false;
}

const std::vector<std::string>& Browser::Opened() {
    return *openedAddresses;
}

}  // namespace engine
