#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sources.h"

namespace bake {

// A value in a source document that knows its place. Each reading throws a Fault that names the place when the
// value is not of that kind. The document must outlive it.
class Field {
public:
    explicit Field(const Document& value, std::string place = "") : value(&value), place(std::move(place)) {}

    // The same value under another place.
    Field KnownAs(std::string otherPlace) const { return {value, std::move(otherPlace)}; }
    [[noreturn]] void Fail(const std::string& problem) const;
    // Refuses an object that has a member in neither list.
    void Allow(std::vector<std::string_view> keys, std::initializer_list<std::string_view> more = {}) const;

    // A member that is left out gives an absent field, which reads as the fallback or as an empty list.
    Field operator[](const std::string& key) const;
    explicit operator bool() const { return value != nullptr; }
    bool IsNumber() const { return value && value->is_number(); }
    bool IsObject() const { return value && value->is_object(); }
    bool IsText() const { return value && value->is_string(); }

    float Number(float lowest = -LIMIT, float highest = LIMIT) const;
    float NumberOr(float fallback, float lowest = -LIMIT, float highest = LIMIT) const;
    int IntegerOr(int fallback, int lowest, int highest) const;
    // true, false, 1 or 0; absent is false.
    bool Flag() const;
    std::string Text() const;
    std::string TextOr(const std::string& fallback) const { return value ? Text() : fallback; }
    std::vector<Field> Items(size_t fewest = 0, size_t most = 1000) const;
    std::vector<std::pair<std::string, Field>> Members() const;

private:
    static constexpr float LIMIT = 1e5f;

    Field(const Document* value, std::string place) : value(value), place(std::move(place)) {}

    const Document* value;
    std::string place;
};

}  // namespace bake
