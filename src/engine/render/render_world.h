#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace Tavrisk {

class Camera;
class Environment;
class Light;
class Renderer;

/// The live things of one engine that take part in the picture, `PerEngine<RenderWorld>()`.
class RenderWorld : public System {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Each takes itself out when it is disabled, so none of these dangles.
    const std::vector<Renderer*>& Renderers() const { return renderers; }

    void OnStage(Stage stage) override;

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    /// Set by the first drawing: until then renderers cost nothing per frame.
    bool drawn = false;

private:
    template <class Visit>
    void ForEachSmoother(Visit visit);

    std::vector<Renderer*> renderers;
    int physicsSteps = 0;
};

}  // namespace Tavrisk
