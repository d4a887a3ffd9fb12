// Opens and closes the fish book.
#pragma once

#include "core/log/QXDebug.h"
#include "core/ui/ViewBaseCreator.h"

namespace marlune {

class FishTankFishIllustrationViewCreator : public SingleScreenCreator {
public:
    FishTankFishIllustrationViewCreator()
        : SingleScreenCreator(GameMessageDefine::Open_FishTank_FishIll_View_Msg,
                              GameMessageDefine::Close_FishTank_FishIll_View_Msg,
                              {ScreenFolder::kFishTankPopUp, UIViewName::UIVN_FISH_TANK_FishTankFishIllustrationView}) {
    }

protected:
    void Open(const Message&) override {
        QXDebug::Log("显示鱼缸场景鱼视图");
        m_Screen.Show();
    }
    void Close(const Message&) override {
        QXDebug::Log("关闭鱼缸场景鱼视图");
        m_Screen.Close();
    }
};

}  // namespace marlune
