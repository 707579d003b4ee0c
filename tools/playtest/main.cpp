/*
 * Turns the command line into one playtest job and its outcome into the exit code. Each
 * subcommand's callback runs inside `app.parse`, calls one of the helpers above `main` and stores
 * the result in `passed`. The helpers return true when they find nothing to complain about, and
 * may throw, which `main` logs and counts as failure.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <thread>

#include "playtest/campaign.h"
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

bool PrintCensus(bool ofContent) {
    const Content& content = Content::Shipped();
    // Expects the source tree beside the content folder, so the census only works within a
    // checkout laid out that way.
    const Census census = TakeCensus(content, LiteralsInCode(content.Directory() + "/../src"));
    const std::vector<std::string>& unused = ofContent ? census.deadContent : census.unusedComponents;
    for (const std::string& name : unused) fmt::print("{}\n", name);
    // A single unused name makes the command fail, so that a script can act on the exit code.
    return unused.empty();
}

bool Run(const std::string& file, const PlaytestOptions& options) {
    if (file == "-") return RunScript(std::cin, "standard input", options);
    std::ifstream script(file);
    if (!script) throw PlaytestFailure("cannot read " + file);
    return RunScript(script, file, options);
}

/// The levels with those codes; all of them for no code.
std::vector<LevelId> LevelsNamed(const std::vector<std::string>& codes) {
    const std::vector<LevelId> playable = PlayableLevels();
    std::vector<LevelId> levels;
    for (const std::string& code : codes) {
        levels.push_back(LevelId::FromCode(code));
        // A code can be well formed and still name no playable level, so it is checked against the
        // list before anything is played.
        if (std::ranges::count(playable, levels.back()) == 0) throw PlaytestFailure("there is no level " + code);
    }
    // No codes leaves `levels` empty, which here means the whole campaign and not nothing to play.
    return codes.empty() ? playable : levels;
}

bool Monkey(int frames, const PlaytestOptions& options) {
    const MonkeyReport report = RunMonkey(options, frames);
    fmt::print("{}\n", report.ToJsonLine());
    return report.errors == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs Tavrisk without a window, as fast as it can.", "tavrisk-playtest");
    // The callbacks capture this and the locals below by reference, so they must stay in scope
    // until `app.parse` has returned.
    PlaytestOptions options;
    bool passed = false;
    // Exactly one subcommand is required. Subcommands inherit the fallthrough when they are added,
    // so it must be set before them; it lets "monkey --frames 600 --seed 7" hand `--seed` up to
    // the app.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--data-dir", options.dataDir, "Where saves live (default: a fresh temporary folder)");
    app.add_option("--server", options.server, "The online server, HOST or HOST:PORT; the game then runs in real time");

    app.add_subcommand("check", "Validates all content")->callback([&] { passed = Check(); });

    bool ofContent = false;
    CLI::App* census = app.add_subcommand("census", "Prints each game component that no scene or level reaches");
    census->add_flag("--content", ofContent, "Prints the unreached templates, models, animators and sounds instead");
    census->callback([&] { passed = PrintCensus(ofContent); });

    std::string file;
    CLI::App* run = app.add_subcommand("run", "Runs a script");
    run->add_option("FILE", file, "The script, or - for standard input")->required();
    run->add_option("--scene", options.scene, "Boots, then opens this scene in the offline room");
    run->callback([&] { passed = Run(file, options); });

    std::vector<std::string> codes;
    // `hardware_concurrency` may return 0 when the number is unknown, hence the floor of one job.
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::string shots;
    CLI::App* level = app.add_subcommand("level", "Has the autopilot play levels");
    CLI::Option_group* which = level->add_option_group("levels");
    which->add_option("CODE", codes, "Such as 1-3");
    which->add_flag("--all")->description("The whole campaign");
    // Either codes or `--all` must be given, not both. The flag is stored nowhere: it merely
    // leaves `codes` empty, which `LevelsNamed` takes as all levels.
    which->require_option(1);
    level->add_option("--jobs", jobs, "Levels played at once")->check(CLI::PositiveNumber);
    level->add_option("--shots", shots, "A folder for a picture of every room");
    level->callback([&] {
        SetConsoleLogLevel(LogLevel::Warning);
        passed = PlayLevels(LevelsNamed(codes), options, jobs, shots);
    });

    int frames = 0;
    CLI::App* monkey = app.add_subcommand("monkey", "Touches the screen at random");
    monkey->add_option("--frames", frames, "How long")->required()->check(CLI::NonNegativeNumber);
    // Shares `options.scene` with "run", which cannot clash because only one subcommand is
    // accepted.
    monkey->add_option("--scene", options.scene, "Boots, then opens this scene in the offline room");
    monkey->callback([&] { passed = Monkey(frames, options); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Also the way out for `--help`, which CLI11 throws as a parse error and `exit` prints
        // with code 0. This handler must come first, as the next would catch these too.
        return app.exit(error);
    } catch (const std::exception& failure) {
        // The throw skipped the assignment to `passed`, which is still false, so the exit code is
        // 1.
        LogError("{}", failure.what());
    }
    return passed ? 0 : 1;
}
