/*
 * Connects a board's dot pattern to the HUD's grid. StartHack holds the fighter, subscribes to the
 * grid's verdict and starts the game with the board's pattern. The verdict returns through
 * OnSuccess or OnFailure, which raise the level's own event and then undo the setup in Exit.
 */
#include "game/levels/puzzles/password_terminal.h"

#include <set>

#include "game/levels/dialogs/talker.h"
#include "game/levels/interaction/fighter_hold.h"
#include "game/levels/puzzles/password_hud.h"

namespace Tavrisk {

const Register<PasswordBoard, PasswordTerminal> types;

void PasswordBoard::Describe(Type<PasswordBoard>& type) {
    type.Fields<&PasswordBoard::passwordStr>().Operations<&PasswordBoard::ShowPassword>();
}

void PasswordBoard::OnBuild(Reader& reader) {
    const std::vector<std::string> entries = PasswordHUD::Split(passwordStr);
    // The length check matters because strings compare by character: "10" also sorts between "0"
    // and "8".
    const auto isDot = [](const std::string& entry) { return entry.size() == 1 && entry >= "0" && entry <= "8"; };
    // A set drops duplicates: "0 1 1" has three entries but a set of two.
    const bool repeats = std::set(entries.begin(), entries.end()).size() != entries.size();
    if (entries.empty() || repeats || !std::ranges::all_of(entries, isDot))
        reader.Fail("a pattern lists dots from 0 to 8, each at most once");
}

void PasswordBoard::ShowPassword() {
    if (const Ref<PasswordHUD> grid = PasswordHUD::Find()) grid->ShowPassword(passwordStr);
}

void PasswordTerminal::Describe(Type<PasswordTerminal>& type) {
    using T = PasswordTerminal;
    type.Fields<&T::passwordBoard, &T::clickable, &T::onSuccess, &T::onFailure>().Operations<&T::StartHack>();
}

void PasswordTerminal::StartHack() {
    const Ref<PasswordHUD> grid = PasswordHUD::Find();
    // Checked before the fighter is held, since without a game no verdict would lead to Exit.
    if (!grid || !passwordBoard) return;
    HoldFighter();
    grid->onSuccess.Add(this, &PasswordTerminal::OnSuccess);
    grid->onFailure.Add(this, &PasswordTerminal::OnFailure);
    grid->StartGame(passwordBoard->passwordStr);
}

void PasswordTerminal::OnSuccess() {
    if (clickable) clickable->SetEnabled(false);
    onSuccess();
    Exit();
}

void PasswordTerminal::OnFailure() {
    onFailure();
    Exit();
}

void PasswordTerminal::Exit() {
    ReleaseFighter();
    const Ref<PasswordHUD> grid = PasswordHUD::Find();
    if (!grid) return;
    grid->TurnOff();
    // The grid belongs to the HUD and outlasts this game, so a remaining subscription would also
    // receive the verdict of the next one.
    grid->onSuccess.RemoveAll(this);
    grid->onFailure.RemoveAll(this);
}

}  // namespace Tavrisk
