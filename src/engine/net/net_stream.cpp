/*
 * Turns values into list entries when writing and back when reading, so that one sequence of
 * `Sync` calls serves both directions.
 */
#include "engine/net/net_stream.h"

namespace Tavrisk {

template <class Carried, class T>
void NetStream::Exchange(T& value) {
    if (writing) {
        values.emplace_back(static_cast<Carried>(value));
    } else if (next < values.size()) {
        // An entry of the wrong kind is still used up, so the values after it keep their places.
        if (const Carried* received = values[next++].If<Carried>()) value = static_cast<T>(*received);
    }
}

void NetStream::Sync(bool& value) { Exchange<bool>(value); }
void NetStream::Sync(int& value) { Exchange<std::int64_t>(value); }
void NetStream::Sync(float& value) { Exchange<double>(value); }
void NetStream::Sync(Vec3& value) { Exchange<Vec3>(value); }
void NetStream::Sync(Quat& value) { Exchange<Quat>(value); }

}  // namespace Tavrisk
