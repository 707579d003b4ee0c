/*
 * Burns the crawler's fuse and plays out its death. A spent fuse sets health to 0 and enters the
 * death state, whose Die sends one remote that starts the body's sinking and, if the crawler is
 * set to explode, another for the blast. The blast strikes living foes first and players after
 * them.
 */
#include "game/enemies/crawler/crawler_states.h"

#include "game/core/utils.h"
#include "game/encounters/area_damage.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<State_ECR_Explode, State_ECR_Death> types;

constexpr float kDeathFade = 0.5f;
constexpr float kBodyLife = 3;

bool IsFoe(const Health& target) { return target.Self().HasTag(Utils::TAG_FOE); }
bool IsPlayer(const Health& target) { return target.isPlayer; }

}  // namespace

void State_ECR_Explode::Describe(Type<State_ECR_Explode>& type) {
    using T = State_ECR_Explode;
    type.Base<CloseRangeState>()
        .Fields<&T::timeBeforeExplosion, &T::blinkTime>()
        .OwnerRemotes<&T::RpcPlayIdleAtkExplode>();
}

void State_ECR_Explode::OnEnter() { SendToAll<&State_ECR_Explode::RpcPlayIdleAtkExplode>(true); }

void State_ECR_Explode::OnUpdate() {
    if (timeBeforeExplosion > 0) {
        BurnFuse();
        return;
    }
    // Nobody killed it, so `onDeath` is not raised.
    health->currentHealth = 0;
    health->SendToAll<&Health::RpcHealthUpdateLifeIndicators>(0, 0);
    stateMachine->Set(EnemyStateId::DEATH);
}

void State_ECR_Explode::BurnFuse() {
    timeBeforeExplosion -= Clock::Delta();
    // This starts at 0, so the first update blinks at once. With a fuse of 3 s and a blink time of
    // 1 s the flashes come at about 0, 1 and 2 s.
    currentBlinkTime -= Clock::Delta();
    if (currentBlinkTime > 0) return;
    health->Blink(Health::BLINK_RED);
    currentBlinkTime = blinkTime;
}

void State_ECR_Death::Describe(Type<State_ECR_Death>& type) {
    using T = State_ECR_Death;
    type.Base<EnemyDeathState>()
        .Fields<&T::sinkTimeout, &T::explodesOnDeath, &T::destroyFX, &T::damagesToEnemy, &T::damagesToPlayer>()
        .Fields<&T::hitDistance, &T::toDestroyOnExplose>()
        .OwnerRemotes<&T::RpcOnDeath, &T::ExplodeCrawler>();
}

void State_ECR_Death::Die() {
    health->Blink(Health::BLINK_WHITE);
    SendToAll<&State_ECR_Death::RpcOnDeath>();
    DropPickups();
    if (explodesOnDeath) SendToAll<&State_ECR_Death::ExplodeCrawler>();
}

void State_ECR_Death::RpcOnDeath() {
    MakePassable();
    CrossFade("death", kDeathFade);
    PlayClip(deathClip);
    StartSinking();
}

void State_ECR_Death::StartSinking() {
    EnableAgent(false);
    isSinking = true;
    // Counted from the death, not from the start of the sinking: with a timeout of 1 s, 2 s are
    // left for the body to sink.
    Self().DestroyAfter(kBodyLife);
}

void State_ECR_Death::OnUpdate() {
    // The flag is set by the death remote, so nothing sinks before that has arrived.
    if (!isSinking) return;
    if (sinkTimeout > 0)
        sinkTimeout -= Clock::Delta();
    else
        Sink();
}

void State_ECR_Death::ExplodeCrawler() {
    Instantiate(destroyFX, Position(), Rotation());
    CameraFollow::ShakeMain();
    // Dead foes are left out, so a body that is still sinking is not struck again.
    const auto isLivingFoe = [](const Health& target) { return IsFoe(target) && target.IsAlive(); };
    DamageArea({.center = Position(), .radius = hitDistance, .accepts = isLivingFoe},
               {.amount = damagesToEnemy, .type = DamageType::SUPER});
    // The fighters are all found before any is hurt, and the blow carries no point.
    for (const Ref<Health>& player :
         OwnedTargetsIn({.center = Position(), .radius = hitDistance, .props = false, .accepts = IsPlayer}))
        if (player) player->TakeDamage({.amount = damagesToPlayer, .type = DamageType::GUN});
    if (toDestroyOnExplose) toDestroyOnExplose->Destroy();
}

}  // namespace Tavrisk
