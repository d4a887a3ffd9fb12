// The way to the current board and its rules, and the making and sizing of the objects that show it.
#pragma once

#include "engine/scene/SceneObject.h"

namespace marlune {

class BrizzGameManager;
class LevelRules;

class QuorlUtils {
public:
    // Set when a board manager is created. The level reaches its own class with gwc.As<GameWinCondition>().
    static inline Ref<BrizzGameManager> cgm;
    static inline Ref<LevelRules> gwc;

    static bool isPooling();
    // A copy of a template, pooled or new, as a child of the board manager.
    static SceneObject& TakeSkin(SceneObject& skinTemplate);
    // Empties the reference; does nothing when it is empty already.
    static void ReleaseSkin(Ref<SceneObject>& skin);
    // The entry for a durability: the first for 1, and the last for all that the list is too short for.
    static Ref<SceneObject> SkinForDurability(const std::vector<Ref<SceneObject>>& skins, int durability);

    // Of the object's renderer, or else of the first one below it.
    static Bounds findObjectBounds(const SceneObject& obj);
    // Makes the object `ratio` cells large, and fits its collider to it.
    static void autoScaleRatio(SceneObject& obj, float ratio);
    static void autoScale(SceneObject& obj) { autoScaleRatio(obj, 1); }
    static void autoScalePadded(SceneObject& obj);
    static void autoScaleHexagon(SceneObject& obj);
    // Whichever of autoScale and autoScaleHexagon suits the board.
    static void ScaleToCell(SceneObject& obj);
    static void autoSelectScale(SceneObject& obj);
};

}  // namespace marlune
