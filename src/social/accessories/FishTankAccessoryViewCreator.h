// Opens and closes the accessories screen.
#pragma once

#include "core/log/QXDebug.h"
#include "core/ui/ViewBaseCreator.h"

namespace marlune {

class FishTankAccessoryViewCreator : public SingleScreenCreator {
public:
    FishTankAccessoryViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_FishTank_Accessory_View_Msg,
                              GameMessageDefine::Close_FishTank_Accessoty_View_Msg,
                              {ScreenFolder::kFishTankPopUp, UIViewName::UIVN_FISH_TANK_FishTankAccessoryView}) {}

protected:
    void Open(const Message&) override {
        QXDebug::Log("显示鱼缸场景配饰视图");
        m_Screen.Show();
    }
    void Close(const Message&) override {
        QXDebug::Log("关闭鱼缸场景配饰视图");
        m_Screen.Close();
    }
};

}  // namespace marlune
