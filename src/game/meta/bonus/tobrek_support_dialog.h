#pragma once

#include "game/meta/bonus/yorv_bonus.h"

namespace Tavrisk {

class Animator;
class TobrekBonusButton;

/// The supporter's dialog, which offers a choice of bonuses as a level begins.
class TobrekSupportDialog : public Component {
public:
    /// When false the dialog removes itself.
    bool openOnLaunch = true;
    /// The buttons show their other title.
    bool disableAds = false;
    Ref<Object> clickCatcher;
    /// With the triggers "FadeIn" and "FadeOut".
    Ref<Animator> animator;
    SceneEvent onOpen;
    SceneEvent onComplete;
    /// The candidates, from which each button draws one.
    std::vector<YorvBonus> bonuses;
    std::vector<Ref<TobrekBonusButton>> buttons;

    void Open();
    /// Only the first call counts.
    void Close();
    void OnClick() { Close(); }

    static void Describe(Type<TobrekSupportDialog>& type);

private:
    void OnStart() override;
    void DealBonuses();
    void HoldPlay(bool held);

    bool closed = false;
};

}  // namespace Tavrisk
