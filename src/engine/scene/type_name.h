#pragma once

#include <string>
#include <typeinfo>

namespace Tavrisk {

/// A class's name without namespaces, template arguments or pointer marks.
std::string TypeName(const std::type_info& type);

}  // namespace Tavrisk
