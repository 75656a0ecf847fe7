#pragma once

#include <string_view>

#include "workbench/gallery/contact_sheet.h"

// The requests are those of RunGallery. A wrong one throws std::runtime_error.
namespace workbench {

// Each model from the front and as the game shows it, with its triangle count and size.
void PictureModels(ContactSheet& sheet, std::string_view prefixes);
void PictureClips(ContactSheet& sheet, std::string_view request);

}  // namespace workbench
