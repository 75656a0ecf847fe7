// The names of enumerators with values from -1 to 126, as the compiler spells them. A scoped enumeration needs no
// declaration to be authored, printed or parsed by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class EnumTable {
public:
    struct Entry {
        int value;
        std::string_view name;
    };
    static constexpr int FIRST_VALUE = -1;
    static constexpr int VALUE_COUNT = 128;

    explicit EnumTable(std::string_view signature);

    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Entry> entries;
};

namespace detail {

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellEnum(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(EnumTable::FIRST_VALUE + Offsets)...>();
}

}  // namespace detail

template <class E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(detail::SpellEnum<E>(std::make_integer_sequence<int, EnumTable::VALUE_COUNT>()));
    return table;
}

// The number as text when the value has no name.
template <class E>
std::string EnumName(E value) {
    const auto* entry = EnumTableOf<E>().Find(static_cast<int>(value));
    return entry ? std::string(entry->name) : std::to_string(static_cast<int>(value));
}

// None when no enumerator has that name, or that number.
template <class E, class NameOrNumber>
std::optional<E> ParseEnum(const NameOrNumber& key) {
    const auto* entry = EnumTableOf<E>().Find(key);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine
