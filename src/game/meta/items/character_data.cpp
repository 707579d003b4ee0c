/*
 * Searches id lists and extends them without duplicates: AddId asks ContainsId first, so true
 * means the list grew.
 */
#include "game/meta/items/character_data.h"

#include <algorithm>

namespace Tavrisk {

bool ContainsId(const IdList& ids, std::string_view id) { return std::ranges::find(ids, id) != ids.end(); }

bool AddId(IdList& ids, const std::string& id) {
    if (ContainsId(ids, id)) return false;
    ids.push_back(id);
    return true;
}

}  // namespace Tavrisk
