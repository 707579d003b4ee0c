#pragma once

#include "game/levels/interaction/clickable_element.h"

// What is hidden in a level for the player to find.
namespace Tavrisk {

class Renderer;

/// A level's wanted poster, which pays once and is then gone for good.
class Poster : public ClickableElement {
public:
    Ref<Object> goToLocation;
    Ref<Object> rootObj;
    /// The picture; the first renderer on or below the object when unset.
    Ref<Renderer> meshRenderer;
    /// The gems it pays; the orbs are twice as many.
    int scoreBonus = 25;
    bool found = false;

    Ref<Object> OnClicked() override;
    void OnIndicatorClicked() override;
    void OnLocationReached() override;
    void AddReward();

    static void Describe(Type<Poster>& type);

private:
    void OnStart() override;

    std::string id;
};

/// Counts a rescued rabbit when the `Health` beside it dies.
class Cage : public Component {
public:
    bool autoRescueScreen = true;

    void RescueRabbit();
    /// Announces the rescue of Tobrek, who does not count.
    void RescueRabbitUnique();

    static void Describe(Type<Cage>& type);

private:
    void OnStart() override;
};

}  // namespace Tavrisk
