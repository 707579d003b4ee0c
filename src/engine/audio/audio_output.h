#pragma once

#include <memory>

namespace Tavrisk {

class Engine;

/// The sound device. Without one it logs a warning and stays silent; the game plays the same.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

    /// Makes the device play what `engine` is playing; call it after each `Engine::Step`.
    void Update(Engine& engine);
    /// Holds all sound, while the window is minimised.
    void SetSuspended(bool suspended);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace Tavrisk
