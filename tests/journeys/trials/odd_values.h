// Ways to spoil JSON and texts.
#pragma once

#include <nlohmann/json.hpp>

#include "core/game.h"

namespace game {

// Values of the same type as `sound` that no one would mean.
std::vector<Json> AbsurdValuesLike(const Json& sound);
// One value of each other type.
std::vector<Json> MisshapenValuesFor(const Json& sound);

struct SpoiltJson {
    std::string what;  // "/prices/*/reward = -1"
    Json json;
};

// Copies of the document, each with one field absurd in every element of the lists that lead to it.
std::vector<SpoiltJson> WithEachFieldAbsurd(const Json& document);

// One random value of the document is replaced, dropped or doubled.
void MutateJson(Json& document, RandomStream& dice);
// A few random bytes or stretches are changed, dropped or doubled.
void MutateBytes(std::string& text, RandomStream& dice);

template <class List>
const auto& PickFrom(const List& list, RandomStream& dice) {
    return *std::next(std::begin(list), dice.Range(0, static_cast<int>(std::size(list))));
}

}  // namespace game
