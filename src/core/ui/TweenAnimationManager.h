// The loops that draw the eye to menu widgets, and the login panel's entrance. A widget can run one loop of each kind.
// A screen starts its loops when it is shown and removes them when it is deactivated. It sits on the persistent root.
#pragma once

#include <utility>
#include <vector>

#include "core/AllEnum.h"
#include "core/SingletonComponent.h"
#include "engine/tween/Tween.h"

namespace marlune {

// Holds an ease curve that is drawn in a prefab.
class TweenAnimation : public Component {
public:
    void ListFields(FieldList& fields) override;

    Curve easeCurve;
};

class TweenAnimationManager : public SingletonComponent<TweenAnimationManager> {
public:
    // A marker that bounces.
    void AddNewTip(SceneObject& tf_Temp);
    // An icon that hops and pulses.
    void AddMove(SceneObject& tf_Temp);
    // An icon that drops and bounces.
    void AddShake(SceneObject& tf_Temp);
    // A button that squashes and shakes every few seconds.
    void AddButton(SceneObject& tf_Temp);
    // Stops the loop and puts the widget back. False when it ran none of that kind.
    bool RemoveTween(SceneObject& tf_Temp, AllEnum::MainAnimation mainAnimation);

    // Fades the widget's image in. With `type` it then sways for good; without, it rises into place.
    static void SetShow(SceneObject& rect, bool type);

    // Lets a panel fall from above to its parent's middle, by the curve of the child "CommonGuideView".
    void DropIntoView(SceneObject& panel) const;

protected:
    void OnQuit() override;

private:
    // Keyed by the widget. Entries of destroyed widgets are dropped when a loop starts.
    template <class Value>
    using WidgetDic = std::vector<std::pair<Ref<SceneObject>, Value>>;
    struct KindDics {
        WidgetDic<Sequence>* sequences;
        WidgetDic<Vec3>* positions;
    };

    KindDics DicsOf(AllEnum::MainAnimation kind);
    Sequence StartLoop(SceneObject& widget, AllEnum::MainAnimation kind);

    WidgetDic<Sequence> newTip_SequenceDic;
    WidgetDic<Vec3> newTip_PositionDic;
    WidgetDic<Sequence> shake_SequenceDic;
    WidgetDic<Vec3> shake_PositionDic;
    WidgetDic<Sequence> move_SequenceDic;
    WidgetDic<Vec3> move_PositionDic;
    WidgetDic<Sequence> button_SequenceDic;
    WidgetDic<Vec3> button_PositionDic;
};

}  // namespace marlune
