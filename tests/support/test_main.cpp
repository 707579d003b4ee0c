#include <gtest/gtest.h>

#include "engine/scene/log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Tavrisk::SetConsoleLogLevel(Tavrisk::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
