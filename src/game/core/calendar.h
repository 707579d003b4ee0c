#pragma once

#include <string>

namespace Tavrisk {

/// The device's local date as saves hold it, "2027/01/15". Dates are only ever compared for equality.
std::string Today();

}  // namespace Tavrisk
