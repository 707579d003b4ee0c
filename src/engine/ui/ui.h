#pragma once

// The whole interface layer. A header that only holds a `Ref<Text>` forward-declares the class instead.
#include "engine/ui/canvas.h"    // IWYU pragma: export
#include "engine/ui/controls.h"  // IWYU pragma: export
#include "engine/ui/graphics.h"  // IWYU pragma: export
#include "engine/ui/pointer.h"   // IWYU pragma: export
