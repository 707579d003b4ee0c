#pragma once

#include <deque>

#include "engine/scene/scene.h"

namespace Tavrisk {

/// A treadmill of tiles that scroll past its object and are replaced at the far end. Leave its object unturned.
class InfiniteTerrain : public Component {
public:
    enum class SLIDE_DIRECTION { X, Z };

    std::vector<TemplateId> templates;
    /// A tile's length along each direction.
    float scaleX = 40;
    float scaleZ = 40;
    SLIDE_DIRECTION direction = SLIDE_DIRECTION::X;
    int queueSize = 5;
    bool randomize = false;
    /// Only a negative speed brings tiles round again.
    float speed = 1;
    /// Oldest first.
    std::deque<Ref<Object>> queue;

    static void Describe(Type<InfiniteTerrain>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    bool AlongX() const { return direction == SLIDE_DIRECTION::X; }
    Vec3 Axis() const { return AlongX() ? Self().Right() : Forward(); }
    float TileLength() const { return AlongX() ? scaleX : scaleZ; }
    bool HasPassed(const Object& tile) const;
    void LayTile(Vec3 position);

    int count = 0;
};

}  // namespace Tavrisk
