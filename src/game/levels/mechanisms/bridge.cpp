/*
 * Raises a bridge block by block, and later drops it the same way. `Spawn` and `Unspawn` only set
 * flags and start the effects; `OnFrame` then advances one phase through `Advance`, which reports
 * once when the last block has set off.
 */
#include "game/levels/mechanisms/bridge.h"

#include "engine/animation/animator.h"
#include "game/core/utils.h"
#include "game/levels/mechanisms/mechanism_parts.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<Bridge> types;

/// The rumble goes on for this long after the last block has set off.
constexpr float kSettleTime = 1.5f;

}  // namespace

void Bridge::Describe(Type<Bridge>& type) {
    using T = Bridge;
    type.Fields<&T::blocks, &T::initialDelay, &T::delay, &T::shakeStrength, &T::spawnAtStart, &T::shuffle, &T::blocker,
                &T::particleSystem, &T::playParticles, &T::started, &T::ended>()
        .Operations<&T::Spawn, &T::Unspawn, &T::StopRise>();
}

void Bridge::OnStart() {
    Utils::SetActive(blocker, true);
    // Starting below zero makes the initial delay: with 2 and a `delay` of 0.5, block 0 sets off
    // after 2 seconds and block 3 after 3.5.
    rise.time = -initialDelay;
    fall.time = -initialDelay;
    if (shuffle) Utils::Shuffle(blocks);
    // Skips `Begin`, so this rise starts no sound or particles.
    if (spawnAtStart) started = true;
}

void Bridge::Spawn() {
    riseEnded = false;
    started = true;
    Begin();
}

void Bridge::Unspawn() {
    Utils::SetActive(blocker, true);
    unspawn = true;
    Begin();
}

void Bridge::Begin() {
    PlayOwnSound(Self());
    ended = false;
    if (playParticles) SetEmitting(particleSystem, true);
}

void Bridge::OnFrame() {
    // Falling takes precedence, so `Unspawn` also halts a rise that is still going.
    if (unspawn) {
        if (Advance(fall, "Fall")) CallAfter<&Bridge::Remove>(kSettleTime);
    } else if (started && !riseEnded && Advance(rise, "Rise")) {
        Utils::SetActive(blocker, false);
        CallAfter<&Bridge::StopRise>(kSettleTime);
    }
}

bool Bridge::Advance(Phase& phase, std::string_view clip) {
    phase.time += Clock::Delta();
    // A loop, so that a long frame starts all blocks that have come due. An empty list counts as
    // finished at once.
    for (; phase.count < std::ssize(blocks) && phase.time > delay * static_cast<float>(phase.count); ++phase.count) {
        if (blocks[phase.count]) blocks[phase.count]->Play(clip);
    }
    CameraFollow::ShakeMain(shakeStrength);
    if (ended || phase.count < std::ssize(blocks)) return false;
    ended = true;
    if (playParticles) SetEmitting(particleSystem, false);
    return true;
}

}  // namespace Tavrisk
