#pragma once

// Everything a component needs from the scene. It is part of the precompiled header.
#include "engine/scene/asset.h"        // IWYU pragma: export
#include "engine/scene/component.h"    // IWYU pragma: export
#include "engine/scene/curve.h"        // IWYU pragma: export
#include "engine/scene/engine.h"       // IWYU pragma: export
#include "engine/scene/scene_event.h"  // IWYU pragma: export
