// The display over the player's tank: its name, how full it is, red dots, and the buttons to every other tank screen.
#pragma once

#include <map>

#include "core/ui/ViewBase.h"
#include "tankscreens/hud/IFishTankView.h"

namespace marlune {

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

    std::map<std::string, Ref<SceneObject>> m_RedDots;
    Ref<Text> ext_Fish;
    Ref<Text> ext_Acccessory;
    Ref<Text> text_FishTank;
};

}  // namespace marlune
