// Plays the board's own short effects, each on a pooled object. Positions are in the world. When an effect's prefab is
// missing, the loader logs that, nothing shows, and the caller's callback still runs after the play time.
#pragma once

#include <memory>

#include "core/SingletonComponent.h"
#include "pieces/effects/AnimControl.h"

namespace marlune {

class Board;
class BoardPanel;
class GamePiece;
class Picture;
class SubBoardPanel;

class AnimPlayManager : public SingletonComponent<AnimPlayManager> {
public:
    using Action = AnimControl::Action;

    void PieceBlastAnim(Vec3 position);
    // animType 0 is a row and 1 a column. An arm that is hindered stops at its position.
    void HVBlastAnim(Vec3 position, int animType, bool isLOrTHinder, Vec3 leftOrTopPos, bool isROrBHinder,
                     Vec3 rigthOrBottomPos);
    void BoomBlastAnim(Vec3 position);
    void BoomMergeBlastAnim(Vec3 position);
    // The level puts its controller on the prefab, where it reads "BEGIN_POS" and "TARGET_GO". The callback gets the
    // place where the shot ended.
    void MagicCaneAttackAnim(Vec3 position, Ref<SceneObject> target, std::function<void(Vec3)> callback);
    void CollectElemAnim(Vec3 beginPos, Vec3 targetPos, std::shared_ptr<Picture> sprite, Action callback);
    // A light that flies to the target and then glitters there.
    void DoFiveBrizzEffAnim(Vec3 beginPos, Vec3 targetPos, float animTime);
    void DoChangeSpecialPieceAnim(Vec3 position, float animTime, Action callback);

    // These three play nothing for the kinds that have no such effect.
    void PanelDestoryAnim(const BoardPanel& bp);
    void PieceDestoryAnim(const GamePiece& gp);
    void SubPanelImpedeAnim(const Board& moveBd, const SubBoardPanel& sbp);

    // What times a break effect: its clip, its particles, or the longer of the two. Under the first, particles play
    // by themselves as the effect shows, and the clip has to last as long as they do.
    enum class BreakTiming { Clip, Particles, Longer };

private:
    // Plays the prefab at the size of the skin that breaks.
    void PlayBreak(const std::string& folder, const std::string& name, BreakTiming timing, Vec3 position,
                   Ref<SceneObject> skin);

    EffectParms parms_Dic;
};

}  // namespace marlune
