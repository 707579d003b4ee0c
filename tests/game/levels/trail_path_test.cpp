#include <gtest/gtest.h>

#include "engine/navigation/navigation.h"
#include "playtest/playthrough.h"

namespace Tavrisk {
namespace {

// Trails run along x = 0, which is a seam of the mesh; these rooms leave a sliver of a polygon beside it at z = 51.2.
TEST(TrailPath, NeverStartsBackwardsFromASeam) {
    Playthrough game({});
    game.Restart(game.DefineLevel(ParseJson(R"({"world": "desert", "rooms": [
        {"room": "landing"}, {"room": "gauntlet"}, {"room": "sword_friend"}, {"room": "dune_field"}]})")));
    game.Wait(1);
    const Vec3 goal{0, 0, 55};
    for (const float z : {51.26f, 51.29f, 51.32f, 51.35f})
        EXPECT_NEAR(Navigation::FindPath({-0.0016f, 0, z}, goal).Length(), goal.z - z, 0.02f) << z;
}

}  // namespace
}  // namespace Tavrisk
