#pragma once

#include <algorithm>

#include "services/localization.h"

namespace Tavrisk {

/// The showcases list things by their own names; "Bow Tie" reads as the entry "Showcase.Bow_Tie" where there is one.
inline std::string ShowcaseName(const std::string& name) {
    constexpr std::string_view kTable = "Showcase";
    std::string entry = name;
    std::ranges::replace(entry, ' ', '_');
    return PerEngine<Localization>().Has(kTable, entry) ? Localize(kTable, entry) : name;
}

}  // namespace Tavrisk
