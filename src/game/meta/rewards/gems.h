#pragma once

#include "engine/scene/ref.h"

namespace Tavrisk {

class Text;

/// Pays the player and saves; a negative amount pays nothing. Answers what was paid.
int AddGemsAndSave(int amount);
/// Writes the balance into `text`, when there is one.
void ShowGems(Ref<Text> text);

}  // namespace Tavrisk
