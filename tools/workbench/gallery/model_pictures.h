#pragma once

#include <string_view>

#include "workbench/gallery/contact_sheet.h"

// The requests are those of RunGallery. A wrong one throws std::runtime_error.
namespace workbench {

// Each model from the front and as the game shows it, with its triangle count and size.
void PictureModels(ContactSheet& sheet, std::string_view prefixes);
// The same of each state's creature, under the state's name.
void PictureHeroes(ContactSheet& sheet);
// The creatures of the road's first states (`request` is how many; 6), each followed by the prey and hunters that
// its levels bring first.
void PictureRoad(ContactSheet& sheet, std::string_view request);
void PictureClips(ContactSheet& sheet, std::string_view request);

}  // namespace workbench
