// A list of the player's scales and boxes, and two tabs for the chosen scale: upgrading it, and making a fish of it.
#pragma once

#include "core/ui/ViewBase.h"
#include "tankscreens/scales/IFishTankScaleView.h"

namespace marlune {

class Toggle;

class FishTankScaleView : public ViewBase<IFishTankScaleView> {
public:
    void ButtonAddAction(const std::string& name, Action action) override;
    void SetScaleInfo(const std::vector<std::shared_ptr<UserPropInfo>>& userPropInfoList,
                      std::function<void(int)> action, int select) override;
    bool GetIsLevelToggleIsOn() const override;
    void SetLevelInfo(const UserPropInfo& userScaleInfo) override;
    void SetLevelInfo() override;
    void SetSynthesisInfo(const UserPropInfo& userScaleInfo, const UserPropInfo& userUniversalInfo) override;
    void SetSynthesisInfo() override;
    void SetLevelNum(int num, int total) override;
    int GetLevelNum() const override { return LevelNum; }

protected:
    void onViewAwake() override;

private:
    void WireHelp(const SceneObject& tab, std::string_view pagePath, const char* eventId);
    void SwitchToggleLabel(bool isOn);

    Ref<Toggle> m_LevelTab;
    Ref<SceneObject> m_LevelInfo;
    Ref<SceneObject> m_SynthesisInfo;
    int LevelNum = 1;
    Action switchAction;
};

}  // namespace marlune
