// Reads an element's present look back into the records of a remote layout. A missing element gives an empty record.
#pragma once

#include "engine/ui/ui.h"
#include "publisher/rii/layout/rii_ui_config.h"

namespace game {

RiiImageSource ExportResourcesPath(const Sprite* sprite);
RiiElementLook ExportLook(const SceneObject& element);
RCRiiTextConfigDTO ExportText(const Label& label);
RCRiiButtonElementConfigDTO ExportElement(const Graphic* graphic);

}  // namespace game
