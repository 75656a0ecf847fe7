// All of the interface that gameplay uses.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/world_label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
