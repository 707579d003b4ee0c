/*
 * Keeps a queue of tiles moving along one axis. OnStart lays the row, and OnFrame moves it and
 * replaces at most one passed tile per frame.
 */
#include "game/levels/scenery/infinite_terrain.h"

namespace Tavrisk {

const Register<InfiniteTerrain> types;

void InfiniteTerrain::Describe(Type<InfiniteTerrain>& type) {
    using T = InfiniteTerrain;
    type.Fields<&T::templates, &T::scaleX, &T::scaleZ, &T::direction, &T::queueSize, &T::randomize, &T::speed>();
}

void InfiniteTerrain::OnStart() {
    for (int i = 0; i < queueSize; ++i) LayTile(Position() + Axis() * (TileLength() * static_cast<float>(i)));
}

void InfiniteTerrain::OnFrame() {
    // Tiles destroyed elsewhere are dropped first, so front() is a live one.
    std::erase_if(queue, [](const Ref<Object>& tile) { return !tile; });
    for (const Ref<Object>& tile : queue) tile->Move(Axis() * (speed * Clock::Delta()));
    if (queue.empty() || !HasPassed(*queue.front())) return;
    const Ref<Object> passed = queue.front();
    queue.pop_front();
    passed->Destroy();
    // Measured from the passed tile to keep the row gapless: with five tiles of 40, one at -21 is
    // followed by one at 179, right after the last at 139.
    LayTile(passed->Position() + Axis() * (TileLength() * static_cast<float>(queueSize)));
}

bool InfiniteTerrain::HasPassed(const Object& tile) const {
    const Vec3 offset = tile.Position() - Position();
    return (AlongX() ? offset.x : offset.z) < -TileLength() / 2;
}

void InfiniteTerrain::LayTile(Vec3 position) {
    const int kinds = static_cast<int>(templates.size());
    if (kinds == 0) return;
    const int kind = randomize ? Random().Range(0, kinds) : count++ % kinds;
    queue.push_back(Instantiate(templates[kind], position, Rotation()));
}

}  // namespace Tavrisk
