#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/census.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

using namespace Tavrisk;

namespace {

bool Check() {
    const std::vector<std::string> faults = CheckContent(Content::Shipped());
    for (const std::string& fault : faults) LogError("{}", fault);
    return faults.empty();
}

bool Census() {
    const std::vector<std::string> unused = UnusedComponents(Content::Shipped());
    for (const std::string& name : unused) fmt::print("{}\n", name);
    return unused.empty();
}

bool Run(const std::string& file, const PlaytestOptions& options) {
    if (file == "-") return RunScript(std::cin, "standard input", options);
    std::ifstream script(file);
    if (!script) throw PlaytestFailure("cannot read " + file);
    return RunScript(script, file, options);
}

bool Monkey(int frames, const PlaytestOptions& options) {
    const MonkeyReport report = RunMonkey(options, frames);
    fmt::print("{}\n", report.ToJsonLine());
    return report.errors == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs Tavrisk without a window, as fast as it can.", "tavrisk-playtest");
    PlaytestOptions options;
    bool passed = false;
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--data-dir", options.dataDir, "Where saves live (default: a fresh temporary folder)");
    app.add_option("--server", options.server, "The online server, HOST or HOST:PORT");

    app.add_subcommand("check", "Validates all content")->callback([&] { passed = Check(); });
    app.add_subcommand("census", "Prints each game component that no scene or template uses")->callback([&] {
        passed = Census();
    });

    std::string file;
    CLI::App* run = app.add_subcommand("run", "Runs a script");
    run->add_option("FILE", file, "The script, or - for standard input")->required();
    run->add_option("--scene", options.scene, "Boots, then opens this scene in the offline room");
    run->callback([&] { passed = Run(file, options); });

    int frames = 0;
    CLI::App* monkey = app.add_subcommand("monkey", "Touches the screen at random");
    monkey->add_option("--frames", frames, "How long")->required()->check(CLI::NonNegativeNumber);
    monkey->add_option("--scene", options.scene, "Boots, then opens this scene in the offline room");
    monkey->callback([&] { passed = Monkey(frames, options); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
    }
    return passed ? 0 : 1;
}
