#pragma once

#include "engine/scene/ref.h"

namespace Tavrisk {

class Text;

/// Pays the player and saves; a negative amount pays nothing. Answers what was paid.
int AddGemsAndSave(int amount);
/// Pays the player and reports it with the current level; saving is left to the caller.
void AddGemsFoundInLevel(int amount);
/// Writes the balance into `text`, when there is one.
void ShowGems(Ref<Text> text);

}  // namespace Tavrisk
