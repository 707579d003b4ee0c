#pragma once

#include <iosfwd>

#include "playtest/playthrough.h"

namespace Tavrisk {

/// The words of a script line after its command. Quotes and brackets hold a word together.
class Words {
public:
    explicit Words(std::string_view line);

    std::size_t Count() const { return words.size(); }
    /// Without its quotes. Asking for a word that is not there fails the line.
    std::string Text(std::size_t index) const;
    float Number(std::size_t index) const;
    bool IsNumber(std::size_t index) const { return index < Count() && AsValue(index).IsNumber(); }
    /// JSON, or else the word as a text.
    Value AsValue(std::size_t index) const;
    /// The line as it was written.
    const std::string& Rest() const { return rest; }

private:
    std::string rest;
    std::vector<std::string> words;
};

/// Adds a script command; it throws `PlaytestFailure` to fail the script.
/// At namespace scope: `const RegisterScriptCommand wait("wait", [](Playthrough& game, const Words& words) {...});`
struct RegisterScriptCommand {
    using Command = void (*)(Playthrough& game, const Words& words);
    RegisterScriptCommand(const char* name, Command command);
};

/// Runs one line; blank lines and those starting with # do nothing.
void RunScriptLine(Playthrough& game, std::string_view line);
/// Runs a script, whose first line may be "# scene: NAME". False, with the reason logged, on the first line that
/// fails and on any unexpected error line.
bool RunScript(std::istream& script, const std::string& name, PlaytestOptions options);

}  // namespace Tavrisk
