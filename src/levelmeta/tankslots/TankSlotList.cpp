/*
 * Builds the row of tank items, keeps the selection and runs the idle hint. A tap reaches
 * ToggleClick through the listener that ArmToggle installs, while ClickToggle calls it directly;
 * ToggleClick repaints the row, stores the index and posts the tank id. CreateItems has to run
 * before any call that takes an index, as Item looks it up in gridList.
 */
#include "levelmeta/tankslots/TankSlotList.h"

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/FieldList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace marlune {
namespace {

constexpr float kIdleSeconds = 5;
// Past this the idle count stops, and a scrollbar shown by scrolling stays.
constexpr float kIdleCountEnd = -10;
constexpr const char* kTip = "BG/Panel/Tip";
constexpr const char* kShownScrollbar = "BG/Panel/Scroll/Scrollbar";

}  // namespace

void TankSlotList::CreateItems(int count) {
    SceneObject& grid = Object().Child("BG/Panel/Scroll/Grid");
    grid.ChildAt(0).SetActive(false);
    for (int index = 0; index < count; ++index) {
        SceneObject& item = grid.ChildAt(0).Clone(grid);
        item.SetName(std::to_string(index));
        gridList.emplace_back(item);
    }
}

Toggle& TankSlotList::ArmToggle(int index) {
    Toggle& toggle = Item(index).Require<Toggle>(m_Frame + "/Toggle");
    // Arming an item again must not stack listeners, or one tap would select twice. ClickToggle
    // arms too, so listeners that a caller added to the toggle are gone after it.
    toggle.onValueChanged.Clear();
    toggle.onValueChanged.Add(this, [this, index](bool isOn) {
        ToggleClick(index, isOn);
        if (isOn) {
            PlayClickSound();
        }
    });
    return toggle;
}

void TankSlotList::ClickToggle(int index) {
    Toggle& toggle = ArmToggle(index);
    toggle.SetOnQuietly(!toggle.IsOn());
    ToggleClick(index, toggle.IsOn());
}

void TankSlotList::ListFields(FieldList& fields) {
    fields.Add("frame", m_Frame);
}

void TankSlotList::OnCreated() {
    tipTimer = kIdleSeconds;
    // Copies the value of one scrollbar to the other and reveals that one; the idle count in
    // OnFrame hides it again.
    Object().Require<Scrollbar>("BG/Scrollbar").onValueChanged.Add(this, [this](float value) {
        Object().Require<Scrollbar>(kShownScrollbar).SetValue(value);
        Object().Child(kShownScrollbar).SetActive(true);
    });
}

void TankSlotList::OnFrame() {
    if (Input::PointerHeld()) {
        tipTimer = kIdleSeconds;
        Object().Child(kTip).SetActive(false);
    }
    // With no touch, the hint appears after 5 seconds and is set again on each frame until the
    // count passes -10, about 15 seconds after the last touch.
    if (tipTimer > kIdleCountEnd) {
        tipTimer -= Time::DeltaTime();
        if (tipTimer <= 0) {
            Object().Child(kTip).SetActive(true);
            Object().Child(kShownScrollbar).SetActive(false);
        }
    }
}

// With isOn false no item keeps its mark, but select is left as it was, so SelectedTankId still
// gives the last chosen tank.
void TankSlotList::ToggleClick(int index, bool isOn) {
    for (const Ref<SceneObject>& item : gridList) {
        const bool isSelected = isOn && item == Item(index);
        item->Child(m_Frame + "/Select").SetActive(isSelected);
        for (const char* label : {"UnLock/Name", "UnLock/Num"}) {
            item->Require<Text>(label).color = isSelected ? selectColor : unSelectColor;
        }
    }
    if (isOn) {
        select = index;
        PostToClient(GameMessageDefine::Common_Set_Select_Fish_Tank_Id_Msg, SelectedTankId());
    }
}

}  // namespace marlune
