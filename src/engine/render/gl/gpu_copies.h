#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/gpu_id.h"

namespace engine {

// The copies on the graphics card of one kind of data.
template <class Copy>
class GpuCopies {
public:
    // `refresh` fills the copy when it is new or its data has changed.
    template <class Refresh>
    Copy& Get(const GpuId& id, Refresh refresh) {
        // The weak pointer keeps the address from being used again while the entry lives.
        Entry& entry = entries[id.Revision().get()];
        if (entry.revision != *id.Revision()) {
            entry.source = id.Revision();
            entry.revision = *id.Revision();
            refresh(entry.copy);
        }
        return entry.copy;
    }

    // 0 without a copy.
    std::uint64_t RevisionOf(const GpuId& id) const {
        const auto entry = entries.find(id.Revision().get());
        return entry == entries.end() ? 0 : entry->second.revision;
    }

    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        Copy copy;
        std::weak_ptr<std::uint64_t> source;
        std::uint64_t revision = 0;
    };

    std::unordered_map<const void*, Entry> entries;
};

}  // namespace engine
