#pragma once

#include "engine/scene/maths.h"

namespace Tavrisk {

struct PixelImage;

/// The pictures that particles and texture recipes are made of. All are white, to be tinted.
enum class Stamp {
    Glow,
    Dot,
    Puff,
    Star,
    Sparkle,
    Ring,
    Spark,
    Square,
    Leaf,
    Flame,
    Plus,
    Heart,
    Burst,
    Paw,
    Crescent,
    Snowflake,
    Bubble,
    Bolt,
    Hexagon,
    Drop,
    Wave,
    Shard,
    Chevron,
    Beam,
    Solid
};

/// The stamp's colour at a point of the square from -1 to 1; clear outside it.
Color SampleStamp(Stamp stamp, Vec2 point);

/// All stamps in one image.
PixelImage PaintStampSheet();
/// Where a stamp is on the sheet: left, bottom, right, top.
Vec4 StampRegion(Stamp stamp);

}  // namespace Tavrisk
