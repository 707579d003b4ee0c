#pragma once

#include "game/levels/mechanisms/handled_mechanism.h"

namespace Tavrisk {

class ParticleSystem;

/// A place on the tracks of a push block. The start point makes the block, and the others are its children.
class BlockPoint : public Component {
public:
    enum class BlockTypeEnum { BASIC, START, END };

    /// Neighbours; a link written one way holds both ways.
    Ref<BlockPoint> left;
    Ref<BlockPoint> right;
    Ref<BlockPoint> top;
    Ref<BlockPoint> bottom;
    BlockTypeEnum blockType = BlockTypeEnum::BASIC;
    /// Set on the start point. A track piece is modelled upright, facing -z and reaching along +x, and is laid flat.
    TemplateId blockTemplate;
    TemplateId blockTrackTemplate;
    TemplateId blockTrackEndTemplate;
    float deltaTrackY = 0.001f;
    /// The block may be pushed onto it.
    bool accessible = true;
    SceneEvent onReached;
    /// Raised on the start point when the fighter lets go of the block.
    SceneEvent onExit;

    void OnReached() { onReached(); }
    void OnExit() { onExit(); }
    bool IsAccessible() const { return accessible; }
    void SetAccessible(bool value) { accessible = value; }

    static void Describe(Type<BlockPoint>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    void CreateBlock();
    void JoinStartPoint();
    void LayTrack(const TemplateId& piece, float yaw);
};

/// A block that the fighter grabs and pushes from point to point.
class Block : public HandledMechanism {
public:
    /// The part that moves, with `startObj` below it.
    Ref<Object> root;
    TemplateId dustFX;
    /// How far behind the moving block its dust rises.
    float fxPosFactor = 0.8f;

    /// Where it stands, or is being pushed to.
    Ref<BlockPoint> currentPoint;
    Ref<BlockPoint> startPoint;
    Ref<Object> dustFXInstance;
    Ref<ParticleSystem> dustFXParticleSystem;

    static void Describe(Type<Block>& type);

private:
    void OnStart() override;
    Ref<PuzzleState> WorkingState() const override;
    bool IsWorkable() const override { return !currentPoint || currentPoint->accessible; }
    void Link(PuzzleState& state) override;
    void OnGrabbed(Object& fighter) override;
};

}  // namespace Tavrisk
