/*
 * Runs the registered benchmarks with the console log level at Warning; an unrecognized argument
 * ends the run with 1.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/log.h"

int main(int argc, char** argv) {
    Tavrisk::SetConsoleLogLevel(Tavrisk::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
