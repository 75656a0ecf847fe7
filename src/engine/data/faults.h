#pragma once

#include <string>
#include <string_view>

namespace engine {

// Takes what is wrong with one piece of content. Each fault is logged as an error line: "file: place: message".
class Faults {
public:
    explicit Faults(std::string fileAndPlace) : where(std::move(fileAndPlace)) {}

    void Add(std::string_view message);
    //     faults.Require(gridStep > 0, "gridStep must be above 0");
    void Require(bool condition, std::string_view message) {
        if (!condition) Add(message);
    }

private:
    std::string where;
};

}  // namespace engine
