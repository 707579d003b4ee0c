/*
 * Trigger events keep a flag that says whether the local player is in range. Each frame advances a
 * timer, and a strike follows once the period has passed, the flag is set and this enemy lives.
 * The strike restarts the timer, plays a random move and damages the player.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/encounters/enemy_health.h"

namespace Tavrisk {

/// Strikes the local player at a fixed period while it is inside the trigger beside it.
class EnemyAttack : public Component {
public:
    float timeBetweenAttacks = 0.5f;
    int attackDamage = 10;

    void OnTriggerEnter(Collider& other) override { NoteRange(other, true); }
    void OnTriggerExit(Collider& other) override { NoteRange(other, false); }

    static void Describe(Type<EnemyAttack>& type) {
        type.Fields<&EnemyAttack::timeBetweenAttacks, &EnemyAttack::attackDamage>();
    }

private:
    void OnFrame() override {
        // The timer also runs while nobody is in range, so a player who walks in after a long gap
        // is struck at once.
        timer += Clock::Delta();
        const Ref<Health> player = GameManager::LocalPlayerHealth();
        if (!player) return;
        if (timer >= timeBetweenAttacks && playerInRange && IsAlive()) Attack(*player);
        if (!player->IsAlive()) Trigger("PlayerDead");
    }

    void NoteRange(const Collider& other, bool inside) {
        if (GameManager::LocalPlayerObject() == &other.Self()) playerInRange = inside;
    }

    bool IsAlive() const {
        const Ref<EnemyHealth> enemyHealth = Get<EnemyHealth>();
        // An object without `EnemyHealth` counts as alive, so it can strike as well.
        return !enemyHealth || enemyHealth->currentHealth > 0;
    }

    void Attack(Health& player) {
        // Repeated names act as weights: of nine slots, Attack1 has two, Attack2 three and Attack3
        // four.
        static constexpr std::array kMoves{"Attack1", "Attack1", "Attack2", "Attack2", "Attack2",
                                           "Attack3", "Attack3", "Attack3", "Attack3"};
        // Time beyond the period is dropped: a strike at 0.52 s puts the next one at least 0.5 s
        // later, not 0.48 s.
        timer = 0;
        Trigger(kMoves[Random().Range(0, static_cast<int>(kMoves.size()))]);
        if (player.IsAlive()) player.TakeDamage({.amount = attackDamage});
    }

    void Trigger(std::string_view name) const {
        if (const Ref<Animator> anim = Get<Animator>()) anim->SetTrigger(name);
    }

    bool playerInRange = false;
    float timer = 0;
};

namespace {
const Register<EnemyAttack> types;
}

}  // namespace Tavrisk
