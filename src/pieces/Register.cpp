/*
 * Registers the piece kinds, the effect components and one animator hook under their names. It has
 * to run before something asks for one of them by name. The strings are the keys, so they must
 * keep the exact spelling that data uses, odd ones such as "LostHelthProp" and "DepthOfFiled"
 * included.
 */
#include "pieces/Register.h"

#include "engine/animation/Animator.h"
#include "pieces/BombPieces.h"
#include "pieces/FivePieces.h"
#include "pieces/GoalPieces.h"
#include "pieces/LinePieces.h"
#include "pieces/NormalPiece.h"
#include "pieces/SpecialSix.h"
#include "pieces/effects/AnimControls.h"
#include "pieces/effects/AnimPlayManager.h"
#include "pieces/effects/CameraEffectControl.h"
#include "pieces/effects/ChainLightning.h"
#include "pieces/effects/EffectControls.h"
#include "pieces/effects/EffectPlayManager.h"
#include "pieces/effects/PostEffects.h"

namespace marlune {

void RegisterPieceComponents() {
    // The order of these lines does not settle which kind wins a match or claims a new piece; the
    // order of the components in "EditorPrefabs/PiecesManager" does.
    RegisterComponent<NormalPiece>("NormalPiece");
    RegisterComponent<HorizontalPiece>("HorizontalPiece");
    RegisterComponent<VerticalPiece>("VerticalPiece");
    RegisterComponent<BombPiece>("BombPiece");
    RegisterComponent<SpecialFive>("SpecialFive");
    RegisterComponent<SpecialSix>("SpecialSix");
    // IntensifyLinePiece has no entry of its own: its constructor is protected and needs a line,
    // which these two supply.
    RegisterComponent<IntensifyHorizontalPiece>("IntensifyHorizontalPiece");
    RegisterComponent<IntensifyVerticalPiece>("IntensifyVerticalPiece");
    RegisterComponent<IntensifyBombPiece>("IntensifyBombPiece");
    RegisterComponent<IntensifySpecialFive>("IntensifySpecialFive");
    RegisterComponent<FodderPiece>("FodderPiece");
    RegisterComponent<LemnaMinorPiece>("LemnaMinorPiece");
    RegisterComponent<AddStepPiece>("AddStepPiece");
    RegisterComponent<LostHelthProp>("LostHelthProp");
    RegisterComponent<HermibCrabPiece>("HermibCrabPiece");
    RegisterComponent<APieceTemplate>("APieceTemplate");
    RegisterComponent<TreasurePiece>("TreasurePiece");

    RegisterComponent<AnimPlayManager>("AnimPlayManager");
    // A base class, yet usable bare: it ignores its parameters and reports its end after the time
    // given to Play.
    RegisterComponent<AnimControl>("AnimControl");
    RegisterComponent<GamePieceBlastCtrl>("GamePieceBlastCtrl");
    RegisterComponent<FixedPosBlastCtrl>("FixedPosBlastCtrl");
    RegisterComponent<GameHVBlastCtrl>("GameHVBlastCtrl");
    RegisterComponent<FiveBrizzLightEffCtrl>("FiveBrizzLightEffCtrl");
    RegisterComponent<CollectElemCtrl>("CollectElemCtrl");
    // A plain function and not a component. It clears the animator's "IsPlay" once the normalized
    // time reaches 1.
    Animator::RegisterHook("AnimPlayOver", AnimPlayOver);

    RegisterComponent<EffectPlayManager>("EffectPlayManager");
    // Several names here differ from those above by little more than "Control" for "Ctrl". They
    // are separate types with separate keys, so one cannot stand in for the other.
    RegisterComponent<GamePieceBlastControl>("GamePieceBlastControl");
    RegisterComponent<FixedPosControl>("FixedPosControl");
    RegisterComponent<FlyToTowerEffControl>("FlyToTowerEffControl");
    RegisterComponent<HVBrizzEffControl>("HVBrizzEffControl");
    RegisterComponent<FlyToTargetUIEffControl>("FlyToTargetUIEffControl");
    RegisterComponent<StarFlyToTargetEffControl>("StarFlyToTargetEffControl");
    RegisterComponent<FiveBrizzShowEffControl>("FiveBrizzShowEffControl");

    RegisterComponent<CameraEffectControl>("CameraEffectControl");
    RegisterComponent<PostRenderProcessManager>("PostRenderProcessManager");
    RegisterComponent<DepthOfFiled>("DepthOfFiled");
    RegisterComponent<ChainLightning>("ChainLightning");
}

}  // namespace marlune
