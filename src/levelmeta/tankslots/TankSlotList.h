// The row of tanks in the tank switch popup and in the after-level picker: one of them is selected, and a hint to
// scroll shows when the player has not touched the screen for a while. It sits on the screen's root, and finds
// "BG/Panel/Scroll/Grid", "BG/Scrollbar", "BG/Panel/Scroll/Scrollbar" and "BG/Panel/Tip" below it.
//
//     "TankSlotList": {"frame": "Frame"}      the child of an item that holds its "Toggle" and its "Select" mark
#pragma once

#include <string>

#include "core/overlays/ResultToasts.h"
#include "engine/scene/SceneObject.h"

namespace marlune {

class Toggle;

inline constexpr ResultToast kUnlockTankResults[] = {
    {1, "解锁鱼缸成功"}, {2, "解锁鱼缸失败，未到达关卡"}, {3, "解锁鱼缸失败，金币不足"}};

class TankSlotList : public Component {
public:
    static constexpr Color selectColor = Color::FromBytes(219, 64, 108);
    static constexpr Color unSelectColor = Color::FromBytes(94, 91, 144);

    // Hidden copies of the grid's first child, named by their index.
    void CreateItems(int count);
    SceneObject& Item(int index) const { return *gridList.at(index); }

    // Leaves the item's toggle with only the listeners that select it and click, and gives it for more to be added.
    Toggle& ArmToggle(int index);
    // Inverts the item's toggle without running a listener, and selects the item if that leaves it on.
    void ClickToggle(int index);
    // Selecting an item posts its tank id, which is its index + 1.
    int SelectedTankId() const { return select + 1; }

    void ListFields(FieldList& fields) override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void ToggleClick(int index, bool isOn);

    std::string m_Frame = "Frame";
    std::vector<Ref<SceneObject>> gridList;
    int select = -1;
    float tipTimer = 0;
};

}  // namespace marlune
