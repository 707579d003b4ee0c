/*
 * Reads a playtest script line by line and turns the lines into calls on a running game. RunScript
 * creates the Playthrough and feeds it the lines in turn; RunScriptLine looks up the first word in
 * a table that RegisterScriptCommand fills during static initialisation, and passes on the
 * remainder as Words. A command fails by throwing, which RunScript catches, logs with the line's
 * number and turns into false.
 */
#include "playtest/script.h"

#include <future>
#include <istream>

namespace Tavrisk {
namespace {

// Built on first use, so that commands registered from other source files do not depend on the
// order of static initialisation.
std::map<std::string, RegisterScriptCommand::Command, std::less<>>& Commands() {
    static std::map<std::string, RegisterScriptCommand::Command, std::less<>> commands;
    return commands;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

/// Online the game runs on while its script is silent, or the server would give it up for lost.
bool ReadWhilePlaying(std::istream& script, std::string& line, Playthrough& game) {
    // The reading thread writes `line` until `get` returns, so nothing in the loop may touch it.
    auto read = std::async(std::launch::async, [&] { return static_cast<bool>(std::getline(script, line)); });
    while (read.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) game.Step();
    return read.get();
}

}  // namespace

Words::Words(std::string_view line) : rest(Trimmed(line)) {
    bool quoted = false;
    int depth = 0;
    std::string word;
    // The added space ends the last word; within an open quote or bracket it joins the word
    // instead, which is then left over and fails the line. `"Big Door" [1, 2] 3` gives three
    // words, the first still in its quotes.
    for (const char c : rest + ' ') {
        quoted ^= c == '"';
        if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (c != ' ' || quoted || depth > 0) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    if (!word.empty()) throw PlaytestFailure("a quote or bracket is not closed");
}

std::string Words::Text(std::size_t index) const {
    // `"7"` and `7` both come out as 7 here, but Number takes only the unquoted one.
    const Value value = AsValue(index);
    return value.If<std::string>() ? value.Text() : words[index];
}

float Words::Number(std::size_t index) const {
    if (!AsValue(index).IsNumber()) throw PlaytestFailure("expected a number, found " + words[index]);
    return static_cast<float>(AsValue(index).Number());
}

Value Words::AsValue(std::size_t index) const {
    if (index >= words.size()) throw PlaytestFailure("too few words");
    try {
        return ParseJson(words[index]);
    } catch (const ContentError&) {
        return words[index];
    }
}

RegisterScriptCommand::RegisterScriptCommand(const char* name, Command command) { Commands()[name] = command; }

void RunScriptLine(Playthrough& game, std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) return;
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw PlaytestFailure("unknown command");
    command->second(game, Words(line.substr(name.size())));
}

bool RunScript(std::istream& script, const std::string& name, PlaytestOptions options) {
    constexpr std::string_view kSceneLine = "# scene:";
    std::string line;
    std::getline(script, line);
    // A scene already in the options wins over the script's; either must be settled before the
    // Playthrough is built from them.
    if (options.scene.empty() && line.starts_with(kSceneLine)) options.scene = Trimmed(line.substr(kSceneLine.size()));
    Playthrough game(options);
    const auto readNext = [&] {
        return options.server.empty() ? static_cast<bool>(std::getline(script, line))
                                      : ReadWhilePlaying(script, line, game);
    };
    int number = 1;
    try {
        // The line read above for its scene runs first, as it may be a command; a scene line
        // starts with # and does nothing.
        for (RunScriptLine(game, line); readNext();) {
            ++number;
            RunScriptLine(game, line);
        }
    } catch (const std::exception& failure) {
        LogError("{}:{}: {}: {}", name, number, line, failure.what());
        return false;
    }
    return game.Errors() == 0;
}

}  // namespace Tavrisk
