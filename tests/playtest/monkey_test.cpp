/*
 * Runs the monkey and checks that its report repeats for the same seed, shows no errors and,
 * starting from the menus, counts mostly frames of play.
 */
#include "playtest/monkey.h"

#include <gtest/gtest.h>

namespace Tavrisk {
namespace {

TEST(MonkeyTest, TheSeedAloneDecidesTheDigest) {
    const auto run = [](std::uint64_t seed) { return RunMonkey({.seed = seed, .scene = "Practice"}, 1500); };
    const MonkeyReport first = run(1);
    EXPECT_EQ(first.errors, 0);
    // Comparing the whole JSON line catches a difference in any value it holds, not just in the
    // digest.
    EXPECT_EQ(run(1).ToJsonLine(), first.ToJsonLine());
    EXPECT_NE(run(2).digest, first.digest);
}

TEST(MonkeyTest, FromTheMenusItFindsALevelAndSpendsMostOfItsTimePlaying) {
    const MonkeyReport report = RunMonkey({.scene = "WorldChooser"}, 12000);
    EXPECT_EQ(report.errors, 0);
    EXPECT_GT(report.framesPlayed, report.frames / 2);
}

}  // namespace
}  // namespace Tavrisk
