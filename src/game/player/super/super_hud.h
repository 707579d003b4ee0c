#pragma once

#include "engine/ui/graphics.h"
#include "game/player/super/super_combo.h"

namespace Tavrisk {

class Animator;
class Button;
class ParticleSystem;
struct CharSuperAttack;

/// The HUD button that lights up on a full super gauge and spends it.
class SuperAttackButton : public Component {
public:
    /// Shows the sprites; the image beside it when unset.
    Ref<Image> image;
    Sprite jetPackSuperBtn;
    Sprite jetPackSuperBtn_Disabled;
    bool forceJetPackSuper = false;
    /// Raised by the first full gauge only.
    SceneEvent onSuperGaugeFilled;
    bool onSuperEventTriggered = false;

    void TriggerSuper();
    void SetSuperEventAsTriggered() { onSuperEventTriggered = true; }

    static void Describe(Type<SuperAttackButton>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowReady();
    void ShowWaiting();
    void SetReady(bool ready) const;

    std::shared_ptr<CharSuperAttack> superAtk;
    Ref<Button> button;
    Ref<Animator> anim;
};

/// The picture of one shape.
struct ShapeIcon {
    SuperShape shape = SuperShape::NONE;
    Sprite sprite;

    static void Describe(Type<ShapeIcon>& type);
};

/// The strip that shows the current super's shapes while it can be cast.
class SuperAttackCombo : public Component {
public:
    using Shape = SuperShape;

    /// The end caps. The left one's width is that of every slot.
    Ref<Object> panelLeft;
    Ref<Object> panelRight;
    TemplateId panelMiddleTemplate;
    std::vector<ShapeIcon> shapeList;
    Ref<Object> shapeContainerTransform;
    std::vector<Ref<Object>> blockObjects;

    static void Describe(Type<SuperAttackCombo>& type);

private:
    void OnFrame() override;

    void Draw(const std::vector<Shape>& shapeSequence);
    Sprite SpriteOf(Shape shape) const;

    bool drawn = false;
};

/// One slot of the strip.
class SuperAttackShape : public Component {
public:
    Ref<Image> shape;
    Ref<ParticleSystem> particleSystem;

    static void Describe(Type<SuperAttackShape>& type);
};

/// An icon that flashes once and then removes itself.
class SuperAttackFlashShape : public Component {
public:
    /// Keeps the icon.
    bool goTo = false;

    static void Describe(Type<SuperAttackFlashShape>& type);

private:
    void OnFrame() override;
};

}  // namespace Tavrisk
