/*
 * Turns the compiler's spelling of a run of consecutive enum values into a table of values and
 * names, which both Find overloads search from the front.
 */
#include "engine/object/enum_names.h"

#include <algorithm>

#include "engine/text/format.h"

namespace engine {

// The signature ends like "= {(game::Side)-1, game::Side::Left, game::Side::Right, (game::Side)2, ...}]".
EnumTable::EnumTable(std::string_view signature) {
    std::string_view list = signature.substr(signature.find("= {") + 3);
    list = list.substr(0, list.rfind('}'));
    int value = FIRST_VALUE;
    for (std::string_view spelling : Split(list, ',')) {
        spelling = Trim(spelling);
        if (!spelling.starts_with('(')) entries.push_back({value, spelling.substr(spelling.rfind(':') + 1)});
        // Values without an enumerator are left out but still counted: in the sample above the
        // first spelling is -1, so Left gets 0 and Right 1.
        ++value;
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry == entries.end() ? nullptr : &*entry;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace engine
