/*
 * Small helpers that several level screens share: taking over a button's click, popping or moving
 * a widget, gathering the level's collect pictures and filling a row of icon-and-count slots. A
 * screen builds a TargetSlots once from its row and then calls Show with pictures and counts in
 * the same order, while Find and All hand out the slots.
 */
#include "level/LevelWidgets.h"

#include "core/resource/ImageResManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/CurrentLevel.h"
#include "level/rules/GameWinCondition.h"

namespace marlune {

void ReplaceClick(Button& button, Action action) {
    button.onClick.Clear();
    button.onClick.Add(&button, std::move(action));
}

void ShowOnlyChild(const SceneObject& parent, int index) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        parent.ChildAt(i).SetActive(i == index);
    }
}

void PopWidget(SceneObject& widget, float scale, float seconds, Action then, Vec3 restScale) {
    Tween::Scale(widget, restScale * scale, seconds)
        .SetEase(Ease::Linear)
        .OnComplete(&widget, [&widget, then, restScale] {
            // Set outright, since the tween ends at the enlarged scale. With a scale of 1.2 and a
            // rest scale of 1 the widget grows to 1.2 and then jumps to 1 before the action runs.
            widget.SetLocalScale(restScale);
            if (then) {
                then();
            }
        });
}

void MoveKeepingDepth(SceneObject& widget, Vec3 position) {
    widget.SetPosition({position.x, position.y, widget.Position().z});
}

Pictures CollectTargetPictures() {
    const GameWinCondition& goals = CurrentGoals();
    Pictures pictures;
    // Other target types leave the list empty, which makes TargetSlots::Show hide its whole row.
    if (goals.GetGameTargetType() == AllEnum::GameTargetType::GTT_CollectObject) {
        for (const AllEnum::GameCollectElement element : goals.GetCollectElemArr()) {
            pictures.push_back(ImageResManager::Instance().GetImage(ImageResType::IRT_GS_GameCollectElement,
                                                                    static_cast<int>(element)));
        }
    }
    return pictures;
}

TargetSlots::TargetSlots(SceneObject& row, std::string_view bodyPath) : m_Row(row) {
    for (const Ref<SceneObject>& slot : row.Children()) {
        SceneObject& body = slot->Child(bodyPath);
        m_Slots.push_back({slot, body, body.Require<Image>("Img_PieceColor"), body.Require<Text>("Txt_PieceNum")});
    }
}

void TargetSlots::Show(const Pictures& pictures, const std::vector<int>& counts) const {
    // With 2 pictures and 4 slots the row stays on, slots 0 and 1 are filled and slots 2 and 3 are
    // hidden. Pictures beyond the last slot are not shown.
    m_Row->SetActive(!pictures.empty());
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        const Slot& slot = m_Slots[i];
        slot.root->SetActive(i < pictures.size());
        if (i < pictures.size()) {
            slot.icon->picture = pictures[i];
            // Each shown picture needs a count at the same index, because at() throws when the
            // counts run out first.
            slot.count->SetNumber(counts.at(i));
        }
    }
}

const TargetSlots::Slot* TargetSlots::Find(int index) const {
    // The signed size keeps a negative index from being compared as a huge unsigned one. The
    // pointer leads into m_Slots, so it lasts no longer than this object's list.
    return index >= 0 && index < std::ssize(m_Slots) ? &m_Slots[index] : nullptr;
}

}  // namespace marlune
