#pragma once

#include <iterator>

#include "core/game.h"

namespace game::Extensions {

// Of a list or a text.
template <class Sequence>
bool IsNullOrEmpty(const Sequence& sequence) {
    return std::empty(sequence);
}

// Whether the first element that matches is alive.
template <class T, class Predicate>
bool Contains(const std::vector<Handle<T>>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found != list.end() && *found;
}

// The value under a key of a map, or none.
template <class Map, class Key>
auto* ValueOrNone(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Removes the first equal element; false when there is none.
template <class T>
bool RemoveFirst(std::vector<T>& list, const std::type_identity_t<T>& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// Removes the first element that equals the last.
template <class T>
void RemoveLast(std::vector<T>& list) {
    if (!list.empty()) RemoveFirst(list, T(list.back()));
}

// Removes one equal element for each excluded one, and returns those that were there.
template <class T>
std::vector<T> RemoveSequence(std::vector<T>& list, const std::vector<T>& excluded) {
    std::vector<T> removed;
    for (const T& value : excluded) {
        if (RemoveFirst(list, value)) removed.push_back(value);
    }
    return removed;
}

template <class Collection, class Sequence>
void AddRange(Collection& collection, const Sequence& sequence) {
    std::ranges::copy(sequence, std::inserter(collection, collection.end()));
}

// An empty list gives an empty value.
template <class T>
T RandomValue(const std::vector<T>& list) {
    return list.empty() ? T() : list[Random::Range(0, static_cast<int>(list.size()))];
}
template <class T>
T RandomValue(std::vector<T>& list, bool isNeedRemoveValue) {
    T value = RandomValue(list);
    if (isNeedRemoveValue) RemoveFirst(list, value);
    return value;
}

// Without repeats, at most as many as the list has.
template <class T>
std::vector<T> RandomValues(std::vector<T> list, int count, bool isRepeatAvailable) {
    std::vector<T> picks;
    while (!list.empty() && std::ssize(picks) < count) picks.push_back(RandomValue(list, !isRepeatAvailable));
    return picks;
}
// A key that is drawn twice is kept once.
template <class K, class V>
std::map<K, V> RandomValues(const std::map<K, V>& map, int count, bool isRepeatAvailable) {
    std::vector<K> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    std::map<K, V> picks;
    for (const K& key : RandomValues(std::move(keys), count, isRepeatAvailable)) picks.emplace(key, map.at(key));
    return picks;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count >= 2; --count) {
        std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
}
// A shuffled copy.
template <class T>
std::vector<T> MixValues(std::vector<T> list) {
    Shuffle(list);
    return list;
}

// Destroys the components' objects, last first, and empties the list.
template <class T>
void DestroyAllFromScene(std::vector<Handle<T>>& components) {
    for (; !components.empty(); components.pop_back()) DestroyOwner(components.back());
}

}  // namespace game::Extensions
