/*
 * Each method takes a prefab's object from the pool through a PooledEffect and lets a controller
 * play it for a set time, after which it goes back. The blasts and flights pass their input in
 * parms_Dic, which they share and fill right before Play, so a controller has to read what it
 * needs in Init. The break effects pass no parameters: they pick a prefab by the kind of thing
 * that breaks, and PlayBreak takes the time from the object's own clip or particles. Callbacks are
 * set before Play, which copies them.
 */
#include "pieces/effects/AnimPlayManager.h"

#include "board/Board.h"
#include "board/types/PanelTypes.h"
#include "board/types/SubPanelTypes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/GoalPieces.h"
#include "pieces/effects/AnimControls.h"
#include "pieces/effects/EffectControls.h"
#include "pieces/effects/PooledEffect.h"

namespace marlune {
namespace {

constexpr const char* kBlastFolder = "Prefabs/Effect/GameScene";
constexpr const char* kLightFolder = "Prefabs/Effect/FiveBrizzEff";

constexpr float kBlastSeconds = 1;
constexpr float kCollectSeconds = 1.5f;
using BreakTiming = AnimPlayManager::BreakTiming;

struct BreakEffect {
    // Empty for a kind that breaks unseen.
    std::string prefix;
    BreakTiming timing = BreakTiming::Clip;
};

// The prefix lacks the number that PanelDestoryAnim appends, so a new kind needs a prefab for each
// durability at which it is played. The empty result at the end means that there is nothing to
// play.
BreakEffect BreakEffectOf(const PanelDefinition* type) {
    if (IsExactly<IceLayerPanel>(type)) {
        return {"icecube_boom_", BreakTiming::Clip};
    }
    if (IsExactly<WeedsHeapPanel>(type)) {
        return {"cao_boom_", BreakTiming::Particles};
    }
    if (IsExactly<SeaGarbagePanel>(type)) {
        return {"refuse_boom_", BreakTiming::Clip};
    }
    return {};
}

// Gives the time that the effect stays.
float StartBreak(SceneObject& effect, BreakTiming timing) {
    // Say the clip lasts 0.6 seconds and the longest particles 0.9. Clip then gives 0.6, Particles
    // gives 0.9 without playing the clip, and Longer plays both and gives 0.9. With nothing to
    // measure it stays 0.
    float seconds = 0;
    if (const Ref<ClipPlayer> player = effect.GetComponent<ClipPlayer>(); player && timing != BreakTiming::Particles) {
        player->Play();
        seconds = player->ClipLength(player->DefaultClip());
    }
    if (timing == BreakTiming::Clip) {
        return seconds;
    }
    for (const Ref<ParticleSystem>& particles : effect.GetComponentsInChildren<ParticleSystem>()) {
        particles->Play();
        seconds = std::max(seconds, particles->TotalSeconds());
    }
    return seconds;
}

}  // namespace

void AnimPlayManager::PieceBlastAnim(Vec3 position) {
    parms_Dic.Fill({{"BLAST_POS", position}});
    PooledEffect(*this, kBlastFolder, "PieceBlastAnim").Play<GamePieceBlastCtrl>(parms_Dic, kBlastSeconds);
}

void AnimPlayManager::HVBlastAnim(Vec3 position, int animType, bool isLOrTHinder, Vec3 leftOrTopPos, bool isROrBHinder,
                                  Vec3 rigthOrBottomPos) {
    parms_Dic.Fill({{"BLAST_POS", position},
                    {"ANIM_TYPE", animType},
                    {"IS_LT_HINDER", isLOrTHinder},
                    {"LEFT_OR_TOP_POS", leftOrTopPos},
                    {"IS_RT_HINDER", isROrBHinder},
                    {"RIGHT_OR_BOTTOM_POS", rigthOrBottomPos}});
    PooledEffect(*this, kBlastFolder, "HVBlastAnim").Play<GameHVBlastCtrl>(parms_Dic, kBlastSeconds);
}

void AnimPlayManager::BoomBlastAnim(Vec3 position) {
    parms_Dic.Fill({{"BLAST_POS", position}});
    PooledEffect(*this, kBlastFolder, "BoomBlastAnim").Play<FixedPosBlastCtrl>(parms_Dic, kBlastSeconds);
}

void AnimPlayManager::BoomMergeBlastAnim(Vec3 position) {
    parms_Dic.Fill({{"BLAST_POS", position}});
    PooledEffect(*this, kBlastFolder, "BoomMergeBlastAnim").Play<FixedPosBlastCtrl>(parms_Dic, kBlastSeconds);
}

void AnimPlayManager::MagicCaneAttackAnim(Vec3 position, Ref<SceneObject> target, std::function<void(Vec3)> callback) {
    PooledEffect effect(*this, kBlastFolder, "MagicCaneAttackAnim");
    const Ref<SceneObject> shot = effect.Object();
    if (shot) {
        shot->SetPosition(position);
    }
    // Without a prefab there is no shot to ask, so the callback gets the start position. A null
    // callback is not wrapped, since calling it from the lambda would throw.
    if (callback) {
        effect.afterRelease = [shot, position, callback] { callback(shot ? shot->Position() : position); };
    }
    parms_Dic.Fill({{"BEGIN_POS", position}, {"TARGET_GO", target}});
    effect.Play<AnimControl>(parms_Dic, kBlastSeconds);
}

void AnimPlayManager::CollectElemAnim(Vec3 beginPos, Vec3 targetPos, std::shared_ptr<Picture> sprite, Action callback) {
    PooledEffect effect(*this, kBlastFolder, "CollectElemAnim");
    if (effect.Object()) {
        effect.Object()->GetOrAddComponent<SpriteRenderer>().picture = std::move(sprite);
    }
    // Runs once the object is back in the pool, whereas DoChangeSpecialPieceAnim has its callback
    // run while the effect is still out.
    effect.afterRelease = std::move(callback);
    parms_Dic.Fill({{"BEGIN_POS", beginPos}, {"TARGET_POS", targetPos}});
    effect.Play<CollectElemCtrl>(parms_Dic, kCollectSeconds);
}

void AnimPlayManager::DoFiveBrizzEffAnim(Vec3 beginPos, Vec3 targetPos, float animTime) {
    PooledEffect effect(*this, kLightFolder, "FiveBrizzEffect", PooledEffect::Parent::None);
    parms_Dic.Fill({{"BEGIN_POS", beginPos}, {"TARGET_POS", targetPos}});
    effect.Play<FiveBrizzLightEffCtrl>(parms_Dic, animTime);
}

void AnimPlayManager::DoChangeSpecialPieceAnim(Vec3 position, float animTime, Action callback) {
    PooledEffect effect(*this, kLightFolder, "ChangeSpecialPiece");
    effect.beforeRelease = std::move(callback);
    parms_Dic.Fill({{"BLAST_POS", position}});
    // This controller comes from EffectControls.h and is a different class from the
    // GamePieceBlastCtrl of PieceBlastAnim.
    effect.Play<GamePieceBlastControl>(parms_Dic, animTime);
}

void AnimPlayManager::PanelDestoryAnim(const BoardPanel& bp) {
    const BreakEffect effect = BreakEffectOf(bp.pnd());
    if (effect.prefix.empty()) {
        return;
    }
    // The skin only lends the effect its size, and without any of the three PlayBreak does
    // nothing. An ice layer at durability 2 plays "icecube_boom_2".
    const Ref<SceneObject> skin = bp.frontPanel() ? bp.frontPanel() : bp.backPanel();
    PlayBreak("Prefabs/Effect/GameScene/PanelDestoryEff", effect.prefix + std::to_string(bp.durability()),
              effect.timing, bp.master->position, skin ? skin : bp.defaultPanel);
}

void AnimPlayManager::PieceDestoryAnim(const GamePiece& gp) {
    if (IsExactly<LemnaMinorPiece>(gp.pd.Get())) {
        PlayBreak("Prefabs/Effect/GameScene/PieceDestoryEff", "duckweed_boom", BreakTiming::Clip, gp.master->position,
                  gp.thisPiece);
    }
}

void AnimPlayManager::SubPanelImpedeAnim(const Board& moveBd, const SubBoardPanel& sbp) {
    // Compares addresses, so sbp has to be the board's own object and not a copy.
    const bool isLevel = &sbp == moveBd.subPanelTop() || &sbp == moveBd.subPanelBottom();
    // A Horizontal sub panel that is neither the top nor the bottom one of moveBd counts as
    // upright. Other types that are neither play nothing.
    const bool isUpright = sbp.spt == SubPanelType::Horizontal && !isLevel;
    // The object is tested here because its position is read before PlayBreak can turn an empty
    // skin away.
    if (IsExactly<HandraillSubPanel>(sbp.spnd()) && sbp.subPanel && (isLevel || isUpright)) {
        PlayBreak("Prefabs/Effect/GameScene/SubPanleEff", isLevel ? "langan_boom_1" : "langan_boom",
                  BreakTiming::Longer, sbp.subPanel->Position(), sbp.subPanel);
    }
}

void AnimPlayManager::PlayBreak(const std::string& folder, const std::string& name, BreakTiming timing, Vec3 position,
                                Ref<SceneObject> skin) {
    if (!skin) {
        return;
    }
    PooledEffect effect(*this, folder, name);
    if (const Ref<SceneObject> object = effect.Object()) {
        object->SetPosition(position + kTowardViewer);
        object->SetLocalScale(skin->LocalScale());
        // StartBreak runs first, as an argument, so the clip or particles have been started when
        // the controller gets its Init and Play.
        effect.Play<AnimControl>({}, StartBreak(*object, timing));
    }
}

}  // namespace marlune
