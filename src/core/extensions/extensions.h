// Small stateless operations that every subsystem uses, all in the namespace Extensions.
#pragma once

#include "core/extensions/lists.h"
#include "core/extensions/numbers.h"
#include "core/extensions/scene_objects.h"
#include "core/extensions/strings.h"
#include "core/extensions/vectors.h"
