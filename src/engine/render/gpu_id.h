#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Ties data in main memory to its copy on the graphics card without knowing of the card: the copy is
// made when first drawn, made anew when the revision moves on, and freed once this id is gone.
class GpuId {
public:
    GpuId() = default;
    // A copy of the data gets a copy of its own on the card.
    GpuId(const GpuId&) {}
    GpuId& operator=(const GpuId&) {
        Touch();
        return *this;
    }

    void Touch() { ++*revision; }
    // Its address is the key of the copy, and its life that of the data.
    const std::shared_ptr<std::uint64_t>& Revision() const { return revision; }

private:
    std::shared_ptr<std::uint64_t> revision = std::make_shared<std::uint64_t>(1);
};

}  // namespace engine
