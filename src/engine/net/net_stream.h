#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The values of one view's observed components at one network tick, on their way out or in.
class NetStream {
public:
    /// A stream to write.
    NetStream() = default;
    /// A stream to read.
    explicit NetStream(Value::List received) : values(std::move(received)), writing(false) {}

    /// True on the owner.
    bool IsWriting() const { return writing; }

    /// Writes `value` on the owner and overwrites it elsewhere. What is missing or does not fit leaves it as it was.
    void Sync(bool& value);
    void Sync(int& value);
    void Sync(float& value);
    void Sync(Vec3& value);
    void Sync(Quat& value);

    const Value::List& Values() const { return values; }

private:
    template <class Carried, class T>
    void Exchange(T& value);

    Value::List values;
    std::size_t next = 0;
    bool writing = true;
};

}  // namespace Tavrisk
