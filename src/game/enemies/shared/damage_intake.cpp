/*
 * Supplies the steps from which damage handlers are built, and the hit state that displays their
 * results. The `Damaged` event of `Health` reaches a handler's `TakeDamage`, which filters the
 * hit, lowers armour or health and sends effects and numbers by remote call. `EnemyHitState`
 * receives those calls on the peers and shows them, adding up numbers that come close together.
 * `previousHitID` belongs to each handler, so two handlers on one object filter repeats
 * separately.
 */
#include "game/enemies/shared/damage_intake.h"

#include "game/core/capped_sum.h"
#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/player_gear/combo_manager.h"

namespace Tavrisk {
namespace {

constexpr float kEffectLead = 0.5f;
constexpr float kSummingTime = 0.1f;

// These names must match the remotes that `EnemyHitState` registers. A blast goes out as a dash
// hit, in line with `EffectOf`.
std::string_view EffectCallOf(HitKind kind) {
    if (kind == HitKind::Gun) return "RpcInstantiateGunHit";
    return kind == HitKind::Blade ? "RpcInstantiateSwordHit" : "RpcInstantiateDashHit";
}

void ShowNumber(Vec3 position, int amount, Color color) {
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->DisplayDamage(position, amount, color, false);
}

}  // namespace

HitKind KindOf(const Hit& hit) {
    if (hit.type == DamageType::GUN) return HitKind::Gun;
    if (hit.type == DamageType::DASH) return HitKind::Dash;
    return hit.type == DamageType::SUPER || hit.type == DamageType::EXPLOSION ? HitKind::Blast : HitKind::Blade;
}

void DamageIntake::Describe(Type<DamageIntake>& type) {
    using T = DamageIntake;
    type.Base<State>().Fields<&T::swordHitFX, &T::gunHitFX, &T::dashHitFX, &T::swordHitDelta>();
}

void DamageIntake::Listen() {
    // Removed first, since a second subscription would run `TakeDamage` twice for one hit.
    StopListening();
    if (health) health->Damaged.Add(this, &DamageIntake::OnDamaged);
}

void DamageIntake::StopListening() {
    if (health) health->Damaged.Remove(this, &DamageIntake::OnDamaged);
}

// Only the last admitted id is remembered: of the hits 7, 7, 8, 7 the second is refused and the
// others pass. An id of -1 is never a repeat. A hit refused because the state is not allowed
// leaves the stored id as it was.
bool DamageIntake::Admits(const Hit& hit) {
    if (!IsAllowed() || IsRepeat(hit)) return false;
    previousHitID = hit.id;
    return true;
}

bool DamageIntake::IsFriendly(const Hit& hit) const {
    const Ref<Health> player = GameManager::LocalPlayerHealth();
    return player && hit.sourceId == player->ViewId() && health->teamId == player->teamId;
}

void DamageIntake::LowerArmorWithOverflow(int amount) {
    LowerArmor(amount);
    // With armour at 3, a blow of 5 leaves -2 and takes 2 off health; a blow of 3 leaves 0 and
    // costs no health.
    if (health->currentArmorLife < 0) LowerHealth(-health->currentArmorLife);
}

void DamageIntake::TakeBlastBehindShield(int amount) {
    if (health->hasArmor) return LowerArmor(amount);
    LowerHealth(amount);
    PlayPackSound(&EnemySoundPack::swordHitAudio, SOFT_VOLUME);
}

Vec3 DamageIntake::EffectPoint() const {
    // `Flat` removes the height from the camera's direction, so `swordHitDelta` alone sets how
    // high the effect stands.
    return Position() + kEffectLead * Flat(TowardsCamera(Position())) + static_cast<float>(swordHitDelta) * kUp;
}

Vec3 DamageIntake::EffectPoint(const Hit& hit) const { return hit.type == DamageType::GUN ? hit.point : EffectPoint(); }

const TemplateId& DamageIntake::EffectOf(HitKind kind) const {
    if (kind == HitKind::Gun) return gunHitFX;
    return kind == HitKind::Blade ? swordHitFX : dashHitFX;
}

void DamageIntake::ShowEffect(const TemplateId& effect, Vec3 position, bool attached) {
    const Ref<Object> shown = Instantiate(effect, position, Rotation());
    if (shown && attached) shown->SetParent(Self());
}

void DamageIntake::SendHitEffect(HitKind kind, Vec3 position, std::string_view suffix) {
    SendToAll(std::string(EffectCallOf(kind)).append(suffix), position);
}

void DamageIntake::SendHitEffect(const Hit& hit, std::string_view suffix) {
    SendHitEffect(KindOf(hit), EffectPoint(hit), suffix);
}

void DamageIntake::SendNumber(int amount) {
    const Color color = amount >= 1 ? Health::textColorDamage : Health::textColorNoDamage;
    SendToAll<&EnemyHitState::RpcDisplayDamage>(Position(), amount, Utils::GetArrayFromColor(color));
}

void DamageIntake::CreditCombo(const Hit& hit) { ComboManager::HitNetwork(hit.sourceId); }

// Lowers no health: the handler does that itself, and `shownAmount` is just the number displayed.
void DamageIntake::Suffer(const Hit& hit, int shownAmount) {
    PlayPackSound(&EnemySoundPack::swordHitAudio);
    BlinkWhite();
    SendNumber(shownAmount);
    Push(hit.effect);
    CreditCombo(hit);
}

void EnemyHitState::Describe(Type<EnemyHitState>& type) {
    using T = EnemyHitState;
    type.Base<DamageIntake>()
        .OwnerRemotes<&T::RpcInstantiateGunHit, &T::RpcInstantiateDashHit, &T::RpcInstantiateSwordHit>()
        .OwnerRemotes<&T::RpcDisplayDamage, &T::RpcCleanHandler>();
}

void EnemyHitState::RpcDisplayDamage(Vec3 position, int amount, const std::vector<float>& colorArr) {
    const std::optional<Color> color = Utils::GetColorFromArray(colorArr);
    // A colour that cannot be read drops the number altogether, before it can enter the sum.
    if (!color) return;
    if (!sumsNumbers) {
        ShowNumber(position, amount, *color);
        return;
    }
    // The first number starts the wait and fixes place and colour; later ones only add to the sum.
    // A 2 followed by a 3 within the time shows one 5 where the 2 was.
    pendingAmount = CappedSum(pendingAmount, amount);
    if (!IsRoutineRunning(NameOf<&EnemyHitState::DisplayDamageTimed>()))
        StartRoutine<&EnemyHitState::DisplayDamageTimed>(position, *color);
}

Routine EnemyHitState::DisplayDamageTimed(Vec3 position, Color color) {
    co_await Seconds(kSummingTime);
    // The sum is taken and set to 0 in one step, so that the next number starts a new one.
    ShowNumber(position, std::exchange(pendingAmount, 0), color);
}

}  // namespace Tavrisk
