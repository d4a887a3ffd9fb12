// Turns the diary's pages.  "DiaryBook": {"turningTime": 0.5, "maxTrunNum": 2}
//
// The page on show lies under "Info". One that is to be turned in waits, unseen, under "NextInfo", and a new tab's
// under "TempInfo". A turn folds the paper along a line that swings about the foot of the spine. Two masks meet at that
// line: below it "AppearMask" uncovers the page on "Right", which stays still, and above it "DisappearMask" shows the
// back of the leaf, which as the mirror image of what was lifted swings twice as fast.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace marlune {

// Right to left is forward. The Max kinds riffle through blank pages first, for a change of tab.
enum class TurnPage { RightToLeft, LeftToRight, MaxRightToLeft, MaxLeftToRight };

class DiaryBook : public Component {
public:
    // A request is dropped while a turn of its own kind runs.
    void TurningPage(TurnPage turnPage);
    bool IsTurning() const { return isTurning || isMaxTurning; }

    // A shown copy of the template, which the next Max turn brings in. The pages before it take no more touches.
    SceneObject& AddTabPage(const SceneObject& pageTemplate);
    // Leaves a copy of the page on show, so that the page itself can be refilled and turned in.
    void SetAsideForTurn(SceneObject& page);

    void ListFields(FieldList& fields) override;

    // True as a Max turn begins, and false as it ends.
    Event<bool> onMaxTurning;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    Routine TurningRightToLeft(double seconds);
    Routine TurningLeftToRight(double seconds);
    Routine SingleTurn(bool isForward);
    Routine MaxTurning(bool isForward);
    Routine Sweep(float fromDegrees, float toDegrees, double seconds);
    void SetMaxTurning(bool value);
    void SetFold(float degrees);
    void ShowMasks(bool isShown);
    void ResetBook();

    float turningTime = 0.5f;
    int maxTrunNum = 2;
    bool isTurning = false;
    bool isMaxTurning = false;

    Ref<SceneObject> rt_DisappearMask;
    Ref<SceneObject> rt_Left;
    Ref<SceneObject> rt_Shadow;
    Ref<SceneObject> rt_AppearMask;
    Ref<SceneObject> rt_Right;
    Ref<SceneObject> tf_Info;
    Ref<SceneObject> tf_NextInfo;
    Ref<SceneObject> tf_TempInfo;
};

}  // namespace marlune
