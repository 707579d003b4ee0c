/*
 * Lays out the tracks of a push block from linked points and connects the block to the fighter's
 * pushing state. Points complete their links in `OnCreate`, and in `OnStart` the start point makes
 * the block while the others copy its track settings. Each point then lays a piece towards each
 * neighbour, so a link is covered from both ends.
 */
#include "game/levels/mechanisms/block.h"

#include "engine/render/particles.h"
#include "game/core/game_manager.h"
#include "game/core/utils.h"
#include "game/player/puzzles/state_mc_block_move.h"

namespace Tavrisk {

const Register<BlockPoint, Block> types;

void BlockPoint::Describe(Type<BlockPoint>& type) {
    using T = BlockPoint;
    type.Fields<&T::left, &T::right, &T::top, &T::bottom, &T::blockType, &T::blockTemplate, &T::blockTrackTemplate,
                &T::blockTrackEndTemplate, &T::deltaTrackY, &T::accessible, &T::onReached, &T::onExit>()
        .Operations<&T::SetAccessible>();
}

void BlockPoint::OnCreate() {
    // Done at creation because `OnStart` lays track by these links, including those written only
    // on the neighbour.
    if (left) left->right = this;
    if (right) right->left = this;
    if (top) top->bottom = this;
    if (bottom) bottom->top = this;
}

void BlockPoint::OnStart() {
    // Must come before the tracks: `JoinStartPoint` copies the template and height that `LayTrack`
    // uses.
    blockType == BlockTypeEnum::START ? CreateBlock() : JoinStartPoint();
    if (right) LayTrack(blockTrackTemplate, 0);
    if (left) LayTrack(blockTrackTemplate, 180);
    if (top) LayTrack(blockTrackTemplate, -90);
    if (bottom) LayTrack(blockTrackTemplate, 90);
}

void BlockPoint::CreateBlock() {
    const Ref<Object> made = Instantiate(blockTemplate, Position(), Rotation());
    const Ref<Block> block = made ? made->GetBelow<Block>() : nullptr;
    if (!block) return;
    block->currentPoint = this;
    block->startPoint = this;
}

void BlockPoint::JoinStartPoint() {
    // Only the direct parent is looked at; without a start point there, the point keeps its own
    // settings.
    const Ref<BlockPoint> start = Self().Parent() ? Self().Parent()->Get<BlockPoint>() : nullptr;
    if (!start) return;
    blockTrackTemplate = start->blockTrackTemplate;
    deltaTrackY = start->deltaTrackY;
    if (blockType == BlockTypeEnum::END) LayTrack(start->blockTrackEndTemplate, 0);
}

void BlockPoint::LayTrack(const TemplateId& piece, float yaw) {
    // The pitch of 90 lays the piece flat. The angles are absolute, so turning the point does not
    // turn its tracks: yaw 0 reaches along +x, 180 along -x.
    Instantiate(piece, Position() + deltaTrackY * kUp, FromEuler({90, yaw, 0}));
}

void Block::Describe(Type<Block>& type) {
    using T = Block;
    type.Base<HandledMechanism>().Fields<&T::root, &T::dustFX, &T::fxPosFactor, &T::currentPoint>();
}

void Block::OnStart() {
    dustFXInstance = Instantiate(dustFX, Utils::POSITION_HIDDEN);
    if (!dustFXInstance) return;
    dustFXParticleSystem = dustFXInstance->Get<ParticleSystem>();
    dustFXInstance->SetParent(root);
}

Ref<PuzzleState> Block::WorkingState() const { return GameManager::LocalPlayer<State_MC_BlockMove>(); }

// The cast relies on `WorkingState` returning this type of state; change the two together.
void Block::Link(PuzzleState& state) { static_cast<State_MC_BlockMove&>(state).block = this; }

void Block::OnGrabbed(Object& /*fighter*/) {
    // Raised for the point where the block already stands, before any push.
    if (currentPoint) currentPoint->onReached();
    RemoveMarker();
}

}  // namespace Tavrisk
