#include "playtest/monkey.h"

#include <gtest/gtest.h>

namespace Tavrisk {
namespace {

TEST(MonkeyTest, TheSeedAloneDecidesTheDigest) {
    const auto run = [](std::uint64_t seed) { return RunMonkey({.seed = seed, .scene = "ui_gallery"}, 600); };
    const MonkeyReport first = run(1);
    EXPECT_EQ(first.errors, 0);
    EXPECT_EQ(run(1).ToJsonLine(), first.ToJsonLine());
    EXPECT_NE(run(2).digest, first.digest);
}

}  // namespace
}  // namespace Tavrisk
