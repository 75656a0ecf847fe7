#pragma once

namespace app {

// From now on, tells the player in a passing notice over everything when progress could not be read or saved.
void ShowSaveTroubles();

}  // namespace app
