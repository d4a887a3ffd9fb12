// The screen over a friend's tank: the friend's name, how full the tank is, and a layer of dirt to rub off the glass.
#pragma once

#include "core/ui/ViewBase.h"
#include "engine/base/Event.h"
#include "fishworld/tanks/friend/DirtLayer.h"
#include "fishworld/tanks/friend/IFriendFishTankView.h"

namespace marlune {

class Button;
class Image;
class Text;
struct PointerEvent;

class FriendFishTankView : public ViewBase<IFriendFishTankView> {
public:
    void DelegateAddAction(Action action) override { delClean.Add(this, std::move(action)); }
    void SetFriendFishTankInfo(const UserFriendInfo& userFriendInfo, const UserFriendFishTankInfo& tank) override;
    // Puts a tip over each hungry fish, and shows the share of those that are fed.
    void SetFishIsHungry(const UserFriendFishTankInfo& tank);

protected:
    void onViewAwake() override;
    void onViewEnable() override { m_Dirt.ResetCount(); }
    void onViewDisable() override { RemoveTips(); }

    bool IsClean() const { return isClean; }
    // Also makes the whole layer dirty again, and shows it only while the tank is not clean.
    void IsClean(bool clean);

private:
    void MaskOnDrag(const PointerEvent& event);
    void MaskOnEndDrag(const PointerEvent& event);
    void AddTip(SceneObject& fish);
    void RemoveTips();

    Ref<Image> img_Mask;
    Ref<SceneObject> go_Panel;
    Ref<SceneObject> go_Tip;
    Ref<Text> text_FishTank;
    Ref<Image> img_Fish;
    Ref<Text> text_Fish;
    Ref<Image> img_Accessory;
    Ref<Text> text_Accessory;
    Ref<Image> img_Feeding;
    Ref<SceneObject> rect_Brush;
    Ref<Button> btn_Feeding;
    Ref<Button> btn_Home;
    // The parent of the friend's fish in the scene.
    Ref<SceneObject> go_Fishs;

    DirtLayer m_Dirt;
    bool isClean = true;
    Event<> delClean;
    std::vector<Ref<SceneObject>> tipObjectList;
};

}  // namespace marlune
