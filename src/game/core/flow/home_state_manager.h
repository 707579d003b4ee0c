#pragma once

#include "engine/audio/audio_source.h"

namespace Tavrisk {

class Animator;
class Zorp_CameraPath;

/// One section of a menu scene.
struct HomeState {
    int waypointId = 0;
    Ref<Animator> buttonAnimator;
    Ref<Animator> sectionButtonsAnimator;
    /// Shown while the section is current; an empty list leaves what is shown as it is.
    std::vector<Ref<Object>> toActivate;

    void OnEnter() const;
    void OnExit() const;

    static void Describe(Type<HomeState>& type);
};

/// Is told of every change of section.
class HomeStateObserver : public Component {
public:
    virtual void OnStateEnter(int stateId) = 0;
    virtual void OnStateExit(int stateId) = 0;
};

/// Switches a menu scene between its numbered sections, moving the camera and showing each one's objects.
class HomeStateManager : public Component {
public:
    Ref<Zorp_CameraPath> cameraPath;
    /// The section entered at the start; -1 for none.
    int initState = -1;
    float speedIntroPath = 1;
    float speedDefaultPath = 1.5f;
    /// Objects with an animator play "Show" and "Hide" instead of being switched.
    bool animateSubStates = false;
    std::vector<HomeState> homeStates;
    std::vector<Ref<HomeStateObserver>> observers;
    SoundId swooshSound;
    SoundId backSound;
    Ref<Object> diamondTutorialIntro;
    Ref<Object> diamondsTutorialPurchase;
    int currentId = -1;

    /// An id without a section leaves the menu in none.
    void SetHomeState(int id);
    void NotifyObserversEnter(int stateId);
    void NotifyObserversExit(int stateId);
    static void OpenUrl(const std::string& url);

    static void Describe(Type<HomeStateManager>& type);

private:
    void OnStart() override;

    void EnterSection(int id);
    void LeaveSection();
    void ShowObjects(const std::vector<Ref<Object>>& objects);
    void Show(Ref<Object> object, bool show) const;

    Ref<AudioSource> audioSource;
    std::vector<Ref<Object>> activated;
};

}  // namespace Tavrisk
