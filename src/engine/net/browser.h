#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The player's web browser.
class Browser {
public:
    // Shows a web page. Anything but a plain http(s) address is refused with a warning, and gives false.
    // A headless run only records the address.
    static bool Open(std::string_view address);

    // The addresses accepted in this run, oldest first.
    static const std::vector<std::string>& Opened();
};

}  // namespace engine
