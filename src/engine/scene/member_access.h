#pragma once

#include "engine/scene/object.h"

namespace Tavrisk {

/// A member as content and scripts name it: "Door.Open", or just "SetActive" for one of the object itself.
struct MemberName {
    explicit MemberName(std::string_view text);

    std::string type;
    std::string member;
};

/// An instance together with its description; shared members need no instance.
struct Instance {
    const TypeInfo* type = nullptr;
    void* self = nullptr;
};

/// The object itself or its named component. With a null object, the class alone. Fails when there is none.
Instance FindInstance(Object* object, const MemberName& name, const Reader& reader);
/// Calls the operation with that many parameters or, failing that, sets the field of that name.
void CallMember(Instance instance, const MemberName& name, Arguments arguments, Reader& reader);

}  // namespace Tavrisk
