#pragma once

#include "engine/audio/audio_source.h"

namespace Tavrisk {

class Animator;
class BossHUD;
class ChallengeDialog;
class ChallengeRewardDialog;
class HUDMessager;
class Health;
class Image;
class LevelTitle;
class MechaHUD;
class Mecha_Interactible;
class PasswordHUD;
class PerkHUD;
class State;
class StateMachine;
class Text;
class TextDialog;

/// The root of a level's HUD: it shows numbers, warnings and pop-ups, pauses, and holds the panels that others drive.
/// Every reference is optional.
class HUDManager : public Component {
public:
    static constexpr int INFINITE_AMMO = -1;

    struct Shared {
        bool gamePaused = false;
        int ammoCount = INFINITE_AMMO;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
    /// The HUD of the scene, or absent.
    static Ref<HUDManager> Find() { return FindWithTag<HUDManager>("HUD"); }

    TemplateId damageCountTemplate;
    TemplateId warningIconTemplate;
    SoundId warningClip;
    /// The parent of numbers and icons; the HUD itself when unset.
    Ref<Object> damageParentTransform;
    Ref<Object> targetIcon;
    Ref<Animator> cinematicAnimator;
    Ref<Text> ammoTxt;
    Ref<Animator> ammoAnim;
    Ref<Object> ammoInfinite;
    Ref<Text> moneyBonusText;
    Ref<Animator> moneyBonusAnim;
    Ref<Animator> cageRescuerAnimator;
    Ref<Text> cageRescuerTitle;
    Ref<Text> cageRescuerText;
    Ref<Object> cageRescueBonusObj;
    SoundId cageRescueAudio;
    SoundId posterFoundAudio;
    Ref<Object> pausePanel;
    std::vector<Ref<Object>> pausePages;
    Ref<Text> pauseLevelTitle;
    Ref<Object> statusContainer;
    Ref<MechaHUD> mechaHUD;
    Ref<PerkHUD> perkHUD;
    Ref<Object> guiCamera;

    // Driven by others.
    Ref<TextDialog> dialog;
    /// States "FadeImage_FadeIn" (to black) and "FadeImage_FadeOut". The image's first child is a full-screen cover.
    Ref<Animator> fadeAnim;
    Ref<Image> fadeImage;
    Ref<Object> gameOver;
    Ref<Object> revival;
    Ref<Object> audioGameOver;
    Ref<Text> timerText;
    Ref<BossHUD> bossBar;
    Ref<PasswordHUD> passwordHUD;
    Ref<LevelTitle> levelTitle;
    Ref<HUDMessager> messager;
    Ref<ChallengeDialog> challengeDialog;
    Ref<ChallengeRewardDialog> challengeRewardDialog;
    Ref<Object> levelClearedScreen;
    Ref<Animator> battleAnimator;
    Ref<Animator> battleMoveLeftAnimator;
    Ref<Animator> battleMoveRightAnimator;
    Ref<Text> hitText;
    Ref<Text> hitTextMsg;
    Ref<Object> staminaTxtObj;

    // The local player, from `RegisterPlayer`.
    Ref<Object> player;
    Ref<Health> playerHealth;
    Ref<StateMachine> playerStateMachine;
    Ref<State> playerStateSuperCharge;
    Ref<Mecha_Interactible> currentMecha;

    /// A floating number above a point. Player numbers of one colour within 0.2 s add up in one number.
    void DisplayDamage(Vec3 worldPosition, int damage, Color color, bool isPlayer);
    /// Has the number shown on every peer through that player's network; an id that is no player's does nothing.
    static void DisplayDamageNetwork(int playerNetId, Vec3 worldPosition, int damage, Color color, bool isPlayer);
    void DisplayWarning(Vec3 worldPosition, float yOffset);
    /// Shows or hides the gun's target icon.
    void ShowFocus(Vec3 worldPosition, bool shown);
    void SetCinematic(bool on);
    /// Shows the bonus line and pays `count` into the run's score, one at a time.
    void AddMoneyBonus(int count, const std::string& text);
    void DisplayPosterFound();
    void DisplayCageRescue();
    void DisplayCageRescueUnique();

    /// Pauses, or resumes when paused.
    void Pause();
    /// Shows one of `pausePages` and hides the others.
    void ShowPausePage(int index);
    void RegisterPlayer(Object& localPlayer);
    Ref<MechaHUD> ActivateMechaMode(bool activate, Ref<Mecha_Interactible> mecha);
    void ExitMecha();
    void UseScreenSpaceMode(bool on);
    void CancelDialog();
    void CloseDialog();
    void ReplaceReviveScreen(Ref<Object> screen) { revival = screen; }
    /// Makes a widget under the HUD, anchored at a viewport point.
    Ref<Object> InstantiateTemplate(const TemplateId& widget, Vec2 viewportPoint);

    static void Describe(Type<HUDManager>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Object> ShowOnWorldPoint(const TemplateId& widget, Vec3 worldPoint);
    void ShowAmmo();
    void ShowRescue(const SoundId& sound, float volume, std::string_view titleEntry, const std::string& text,
                    bool showBonus);
    void Play(const SoundId& sound, float volume = 1);

    float lastPlayerDamageTime = 0;
    Ref<Text> lastPlayerDamageTextAI;
    int lastPlayerDamageCount = 0;
    Color lastPlayerDamageColor = kClear;
    int prevAmmoCount = INFINITE_AMMO;
};

}  // namespace Tavrisk
