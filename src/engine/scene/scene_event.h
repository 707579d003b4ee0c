#pragma once

#include "engine/scene/codec.h"
#include "engine/scene/event.h"

namespace Tavrisk {

/// The calls that content wires to an event: a list of `[target, "Component.Operation", constants...]`.
class WiredCalls {
public:
    /// `live`: the event has an argument, which an operation that lacks one constant receives.
    void Read(const Value& value, bool live, Reader& reader);
    void Run(const Value* live) const;
    std::size_t Count() const { return calls.size(); }

private:
    struct Call;
    std::vector<std::shared_ptr<Call>> calls;
};

/// An event that content can wire: raising it runs the wired calls, then the listeners added in code.
template <class... Live>
class SceneEventOf : public Event<Live...> {
public:
    static_assert(sizeof...(Live) <= 1);

    void operator()(Live... live) const {
        const Value values[] = {ToValue(live)..., Value()};
        wired.Run(sizeof...(Live) ? values : nullptr);
        Event<Live...>::operator()(live...);
    }
    void ReadFrom(const Value& value, Reader& reader) { wired.Read(value, sizeof...(Live) != 0, reader); }

    WiredCalls wired;
};

using SceneEvent = SceneEventOf<>;

}  // namespace Tavrisk
