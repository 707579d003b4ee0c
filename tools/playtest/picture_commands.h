#pragma once

#include <string>

namespace Tavrisk {

/// Draws the current engine into a PNG file; throws `PlaytestFailure` when that cannot be done.
void SaveScreenshot(const std::string& path);

}  // namespace Tavrisk
