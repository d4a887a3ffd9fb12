/*
 * Puts the tank's values on the widgets and keeps the red dots reachable by button name. Waking
 * attaches the controller and looks up each widget once, and the setters then write to those
 * stored references. The names given to the buttons here are the ones under which the controller
 * adds its actions, so both sides must change together.
 */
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

// In landscape the size is read as given, so 1080 by 1920 gives portrait. In any other orientation
// the two sides are compared the other way round, so the same 1080 by 1920 gives landscape. Equal
// sides give portrait in both cases.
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
    if (const Ref<SceneObject>* dot = RedDot(name)) {
        (*dot)->SetActive(info);
    } else {
        QXDebug::Error("非法显示红点信息");
    }
}

void FishTankView::SetFishTankName(const std::string& name, int id) {
    text_FishTank->SetText(name);
    text_FishTank->Object().SetName(std::to_string(id));
}

// Reads the dots themselves, so the answer is what SetNewMessage last showed; the other four dots
// do not count.
bool FishTankView::GetMessageActive() const {
    return go_FishMessage->IsActiveSelf() || go_AccessoryMessage->IsActiveSelf();
}

void FishTankView::SetCallTime(int second) {
    ShowCallTime(*go_Start, *go_Calling, *text_calling, second);
}

Ref<SceneObject>* FishTankView::RedDot(const std::string& name) {
    // The cast is sound because this overload runs on a non-const view; as_const picks the
    // overload below, which keeps the table in one place.
    return const_cast<Ref<SceneObject>*>(std::as_const(*this).RedDot(name));
}

const Ref<SceneObject>* FishTankView::RedDot(const std::string& name) const {
    const std::pair<const char*, const Ref<SceneObject>*> dots[] = {
        {"Receive", &go_ReceiveMessage}, {"Fish", &go_FishMessage},     {"Accessory", &go_AccessoryMessage},
        {"Shop", &go_ShopMessage},       {"Friend", &go_FriendMessage}, {"Scale", &go_ScaleMessage},
    };
    for (const auto& [button, dot] : dots) {
        if (name == button) {
            return dot;
        }
    }
    // Names without a dot, such as "Home", end here, and SetNewMessage logs them as errors.
    return nullptr;
}

void FishTankView::onViewAwake() {
    SetViewControl<FishTankViewControl>();
    m_UnknownButtonError = "非法绑定按钮事件";
    const std::pair<const char*, Ref<Button>*> funcButtons[] = {
        {"Receive", &btn_Receive}, {"Fish", &btn_Fish},     {"Accessory", &btn_Accessory},
        {"Shop", &btn_Shop},       {"Friend", &btn_Friend}, {"Scale", &btn_Scale},
    };
    for (const auto& [name, field] : funcButtons) {
        // The object names under Func equal the button names, and RedDot knows all six, so its
        // result can be dereferenced here without a check.
        Button& button = NameButton(name, std::string("FuncPanel/Func/Func/") + name);
        *field = Ref<Button>(button);
        *RedDot(name) = button.Object().Child("Image");
    }
    btn_Home = Ref<Button>(NameButton("Home", "InfoPanel/Home/Home"));
    btn_Change = Ref<Button>(NameButton("Change", "InfoPanel/Change"));
    btn_FishTank = Ref<Button>(NameButton("FishTank", "InfoPanel/FishTank"));
    for (const Ref<Button>* button : {&btn_Receive, &btn_Fish, &btn_Accessory, &btn_Shop, &btn_Friend, &btn_Scale,
                                      &btn_Home, &btn_Change, &btn_FishTank}) {
        (*button)->onClick.Add(PlayClickSound);
    }
    ext_Fish = Require<Text>("FuncPanel/Func/Func/Fish/Num");
    ext_Acccessory = Require<Text>("FuncPanel/Func/Func/Accessory/Num");
    text_FishTank = Require<Text>("InfoPanel/FishTank/Text");
    go_Start = Child("Start");
    go_Calling = Child("Calling");
    text_calling = Require<Text>("Calling/Tip/Text");
}

// Waits before the first check, so nothing runs in the first second. The action is taken by value
// because the routine outlives the call that started it. The loop has no end of its own.
Routine FishTankView::RepeatCheck(Action checkAction) {
    while (true) {
        co_await WaitSeconds(1);
        checkAction();
    }
}

}  // namespace marlune
