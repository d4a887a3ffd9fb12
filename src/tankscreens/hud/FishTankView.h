// The display over the player's tank: its name, how full it is, red dots, and the buttons to every other tank screen.
#pragma once

#include "core/ui/ViewBase.h"
#include "tankscreens/hud/IFishTankView.h"

namespace marlune {

class Button;
class Text;

class FishTankView : public ViewBase<IFishTankView> {
public:
    void SwitchScreen(int widht, int height) override;
    void SetNumberValue(TankCount type, float value, float max) override;
    void SetNewMessage(const std::string& name, bool info) override;
    void SetFishTankName(const std::string& name, int id) override;
    // This display has no place for the fodder.
    void SetFodderNum(int) override {}
    bool GetMessageActive() const override;
    void SetCallTime(int second) override;
    void StartCheckAccessoryIsReceive(Action action) override { StartRoutine(RepeatCheck(std::move(action))); }

protected:
    void onViewAwake() override;

private:
    static Routine RepeatCheck(Action checkAction);

    // The red dot of a button, by the button's name.
    Ref<SceneObject>* RedDot(const std::string& name);
    const Ref<SceneObject>* RedDot(const std::string& name) const;

    Ref<Button> btn_Receive;
    Ref<Button> btn_Fish;
    Ref<Button> btn_Accessory;
    Ref<Button> btn_Shop;
    Ref<Button> btn_Friend;
    Ref<Button> btn_Scale;
    Ref<SceneObject> go_ReceiveMessage;
    Ref<SceneObject> go_FishMessage;
    Ref<SceneObject> go_AccessoryMessage;
    Ref<SceneObject> go_ShopMessage;
    Ref<SceneObject> go_FriendMessage;
    Ref<SceneObject> go_ScaleMessage;
    Ref<Text> ext_Fish;
    Ref<Text> ext_Acccessory;
    Ref<Button> btn_Home;
    Ref<Button> btn_Change;
    Ref<Button> btn_FishTank;
    Ref<Text> text_FishTank;
    Ref<SceneObject> go_Start;
    Ref<SceneObject> go_Calling;
    Ref<Text> text_calling;
};

}  // namespace marlune
