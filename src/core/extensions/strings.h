#pragma once

#include "core/game.h"
#include "engine/time/clock.h"

namespace game::Extensions {

// "KingKong" is "king_kong" and "Stage12" is "stage_12"; and the way back.
std::string ToSnakeCase(std::string_view text);
std::string ToPascalCase(std::string_view text);

// Pieces that are no whole number are skipped, and clear `isAllSuccess`.
std::vector<int> TryGetNumbersByString(std::string_view text, char separator, bool& isAllSuccess);
// 0 for a text that is no number.
int ToInt(std::string_view text);
float ToFloat(std::string_view text);

// A date's packed form as a decimal text. A damaged one reads as the fallback.
std::string ToBinaryString(DateTime time);
DateTime ToDateTime(std::string_view text, DateTime fallback = {});

// Fills the mask with the span's minutes and seconds; hours are dropped, and a negative span counts as none.
std::string ToTotalMMSS(TimeSpan span, std::string_view mask = "{0:D2}:{1:D2}");

}  // namespace game::Extensions
