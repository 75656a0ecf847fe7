/*
 * Reads values out of a JSON document and reports a mistake together with the place where it
 * stands. Indexing and listing build the path of each child from that of its parent, and the typed
 * readers check kind and range before they convert. A null `value` stands for an absent member,
 * which the readers with a fallback accept and Number and Text refuse.
 */
#include "bake/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/baker.h"

namespace bake {

void Field::Fail(const std::string& problem) const {
    throw Fault(place, problem);
}

// Stops at the first unknown key, with a message listing both sets of allowed keys. An absent
// field has no members and passes.
void Field::Allow(std::vector<std::string_view> keys, std::initializer_list<std::string_view> more) const {
    keys.insert(keys.end(), more);
    for (const auto& [key, member] : Members()) {
        if (std::ranges::count(keys, key) == 0) member.Fail(fmt::format("unknown key; try {}", fmt::join(keys, ", ")));
    }
}

// The path is extended even when the member is missing, so a later failure can name it: "r" within
// "shapes[2]" becomes "shapes[2].r".
Field Field::operator[](const std::string& key) const {
    if (value && !value->is_object()) Fail("expected an object");
    const Document* member = value && value->contains(key) ? &value->at(key) : nullptr;
    return {member, place.empty() ? key : place + "." + key};
}

float Field::Number(float lowest, float highest) const {
    if (!IsNumber()) Fail("expected a number");
    const float number = value->get<float>();
    if (number < lowest || number > highest) Fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return number;
}

float Field::NumberOr(float fallback, float lowest, float highest) const {
    return value ? Number(lowest, highest) : fallback;
}

// The fallback is not checked against the range. A value written as 2.0 is refused, because JSON
// stores it as a floating-point number.
int Field::IntegerOr(int fallback, int lowest, int highest) const {
    if (!value) return fallback;
    if (!value->is_number_integer()) Fail("expected a whole number");
    return static_cast<int>(Number(static_cast<float>(lowest), static_cast<float>(highest)));
}

bool Field::Flag() const {
    return value && value->is_boolean() ? value->get<bool>() : IntegerOr(0, 0, 1) == 1;
}

std::string Field::Text() const {
    if (!IsText()) Fail("expected a text");
    return value->get<std::string>();
}

// An absent list counts as empty, so it fails as soon as `fewest` is 1 or more.
std::vector<Field> Field::Items(size_t fewest, size_t most) const {
    if (value && !value->is_array()) Fail("expected a list");
    const size_t count = value ? value->size() : 0;
    if (count < fewest || count > most) {
        Fail(fewest == most ? fmt::format("expected a list of {}", most)
                            : fmt::format("expected a list of {} to {}", fewest, most));
    }
    std::vector<Field> items;
    for (size_t index = 0; index < count; ++index) {
        items.emplace_back(value->at(index), fmt::format("{}[{}]", place, index));
    }
    return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
    std::vector<std::pair<std::string, Field>> members;
    if (!value) return members;
    if (!value->is_object()) Fail("expected an object");
    for (const auto& member : value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

}  // namespace bake
