/*
 * Shows the state of each line-up slot and remembers which one the player picked. The controller
 * calls SetFishBattleInfo once for each slot and reads the pick when Ok is pressed; nothing is
 * sent from here.
 */
#include "tankscreens/battleslot/FishTankFishBattleView.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/log/QXDebug.h"
#include "data/player/UserAllBattleFishData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tankscreens/battleslot/FishTankFishBattleViewControl.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {

void FishTankFishBattleView::SetFishBattleInfo(const UserBattleFishInfo& slot) {
    const char* colour = BattleColourName(slot.BattlePosType);
    // A position without a colour name has no slot on this screen, so nothing is touched.
    if (colour == nullptr) {
        return;
    }
    const int position = static_cast<int>(slot.BattlePosType);
    SceneObject& widget = Child("Mask/BG/" + std::to_string(position));
    // Dragging is switched off first and comes back only for a slot that shows a fish, so a slot
    // filled again never keeps an old drag.
    m_Drag.Disable(widget);

    Toggle& toggle = widget.Require<Toggle>();
    toggle.SetInteractable(slot.IsBattleFlag);
    // A slot can be filled more than once, and without this each call would add another handler,
    // with another click sound for every pick.
    toggle.onValueChanged.Clear();
    toggle.onValueChanged.Add(this, [this, position](bool isOn) {
        // A toggle going off is ignored, so the pick stays the last slot that was turned on.
        if (isOn) {
            SwitchFishBattle(position);
        }
    });

    if (!slot.IsBattleFlag) {
        QXDebug::Log(fmt::format("无{}位置上阵", colour));
        widget.Child("Icon").SetActive(false);
        widget.Child("Lock").SetActive(true);
    } else if (slot.IsUnLockFlag) {
        QXDebug::Log(fmt::format("设置{}位置上阵信息", colour));
        widget.Child("Lock").SetActive(false);
        ShowPicture(widget, "Icon", FishIcon(slot.FishID));
        m_Drag.Enable(widget, Child("Mask/Grid"), nullptr);
    }
}

void FishTankFishBattleView::onViewAwake() {
    SetViewControl<FishTankFishBattleViewControl>();
    m_UnknownButtonError = "非法绑定按钮事件";
    NameButton("Ok", "Mask/BG/Ok").onClick.Add(PlayClickSound);
    NameButton("Cancel", "Mask/BG/Cancel").onClick.Add(PlayClickSound);
}

void FishTankFishBattleView::SwitchFishBattle(int position) {
    switchFishBattleId = position;
    QXDebug::Log(std::to_string(position));
    PlayClickSound();
}

}  // namespace marlune
