#pragma once

#include "engine/render/gl/scene_painter.h"

namespace Tavrisk {

struct PictureRequest;

/// Takes the 3D pictures that the interface shows: live previews, and icons of models, which are kept.
class PictureStudio {
public:
    PictureStudio(ScenePainter& painter, MeshStore& meshes) : painter(painter), meshes(meshes) {}

    /// The texture that holds the picture, or 0 when there is nothing to show.
    GLuint Take(const PictureRequest& request);

private:
    GLuint TakeLive(const PictureRequest& request);
    GLuint TakeIcon(const PictureRequest& request);
    /// The subject's bounds, held still while it only breathes and fidgets.
    Bounds SteadyBounds(const Object& subject, const Bounds& now);
    void Expose(DrawList& list, const Bounds& bounds, const PictureRequest& request, const GlTarget& target);

    ScenePainter& painter;
    MeshStore& meshes;
    std::optional<GlTarget> multisampled;
    /// By size.
    std::map<std::pair<int, int>, GlTarget> livePictures;
    std::map<std::string, GlTarget> icons;
    /// By the subject's serial number, relative to its position.
    std::map<std::uint64_t, Bounds> framing;
};

}  // namespace Tavrisk
