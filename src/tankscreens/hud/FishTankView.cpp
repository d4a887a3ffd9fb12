#include "tankscreens/hud/FishTankView.h"

#include "core/AudioManager.h"
#include "core/log/QXDebug.h"
#include "engine/base/Strings.h"
#include "engine/device/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tankscreens/common/TankWidgets.h"
#include "tankscreens/hud/FishTankViewControl.h"

namespace marlune {

void FishTankView::SwitchScreen(int widht, int height) {
    QXDebug::Log("变换屏幕");
    const bool takesSizeAsGiven = Display::GetOrientation() == Orientation::Landscape;
    const bool isWide = takesSizeAsGiven ? widht > height : height > widht;
    Display::SetOrientation(isWide ? Orientation::Landscape : Orientation::Portrait);
}

void FishTankView::SetNumberValue(TankCount type, float value, float max) {
    (type == TankCount::Fish ? ext_Fish : ext_Acccessory)->SetText(FormatNumber(value) + " / " + FormatNumber(max));
}

void FishTankView::SetNewMessage(const std::string& name, bool info) {
    if (const auto dot = m_RedDots.find(name); dot != m_RedDots.end()) {
        dot->second->SetActive(info);
    } else {
        QXDebug::Error("非法显示红点信息");
    }
}

void FishTankView::SetFishTankName(const std::string& name, int id) {
    text_FishTank->SetText(name);
    text_FishTank->Object().SetName(std::to_string(id));
}

bool FishTankView::GetMessageActive() const {
    return m_RedDots.at("Fish")->IsActiveSelf() || m_RedDots.at("Accessory")->IsActiveSelf();
}

void FishTankView::SetCallTime(int second) {
    ShowCallTime(Object(), second);
}

void FishTankView::onViewAwake() {
    SetViewControl<FishTankViewControl>();
    m_UnknownButtonError = "非法绑定按钮事件";
    for (const std::string name : {"Receive", "Fish", "Accessory", "Shop", "Friend", "Scale"}) {
        Button& button = NameButton(name, "FuncPanel/Func/Func/" + name);
        button.onClick.Add(PlayClickSound);
        m_RedDots[name] = button.Object().Child("Image");
    }
    NameButton("Home", "InfoPanel/Home/Home").onClick.Add(PlayClickSound);
    NameButton("Change", "InfoPanel/Change").onClick.Add(PlayClickSound);
    NameButton("FishTank", "InfoPanel/FishTank").onClick.Add(PlayClickSound);
    ext_Fish = Require<Text>("FuncPanel/Func/Func/Fish/Num");
    ext_Acccessory = Require<Text>("FuncPanel/Func/Func/Accessory/Num");
    text_FishTank = Require<Text>("InfoPanel/FishTank/Text");
}

Routine FishTankView::RepeatCheck(Action checkAction) {
    while (true) {
        co_await WaitSeconds(1);
        checkAction();
    }
}

}  // namespace marlune
