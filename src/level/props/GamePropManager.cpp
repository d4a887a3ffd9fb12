/*
 * Carries out the energy props when the prop bar asks for them by message. A begin message marks
 * the prop as in use; the bottle is spent within that same call, while the essence stays pending
 * until OnFrame sees a press on a skill item or a cancel arrives. Both uses end in UsePropOver,
 * which counts them and reports back.
 */
#include "level/props/GamePropManager.h"

#include "board/BrizzGameManager.h"
#include "core/EnumUtils.h"
#include "core/Messaging.h"
#include "data/tables/LevelGains.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "level/CurrentLevel.h"

namespace marlune {
namespace {

using enum AllEnum::GamePropType;

// Climbs from the widget itself through its parents, and gives up at the one called Container or
// at the top. A press on a picture deep inside a skill item therefore still counts for that item.
bool IsExistParentName(Ref<SceneObject> widget, std::string_view name) {
    for (; widget && widget->Name() != "Container"; widget = widget->Parent()) {
        if (widget->Name() == name) {
            return true;
        }
    }
    return false;
}

void AddEnergy(int battlePosition, float share) {
    PostToClient(GameMessageDefine::Add_Fish_Skill_Energy_Msg, battlePosition, Payload(share));
}

}  // namespace

// Goes through the widgets in the order the event system lists them, and the first that belongs to
// a skill item decides. A press elsewhere gives no position, and the essence stays pending.
std::optional<int> GamePropManager::BattlePositionAt(Vec2 screenPoint) const {
    for (const Ref<SceneObject>& widget : EventSystem::WidgetsAt(screenPoint)) {
        for (int position = 0; position < std::ssize(m_SkillItemNameArr); ++position) {
            if (IsExistParentName(widget, m_SkillItemNameArr[position])) {
                return position;
            }
        }
    }
    return std::nullopt;
}

struct GamePropManager::BindProcesser : Receiver<GamePropManager> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Use_GN_Prop_Begin_Msg, Receive_Use_GN_Prop_Begin_Message),
            BIND_TO_MESSAGE(GameMessageDefine::Use_GN_Prop_Cancel_Msg, Receive_Use_GN_Prop_Cancel_Message),
        };
    }
    void Receive_Use_GN_Prop_Begin_Message(const Message& msg) {
        LogLevelMessage(msg);
        owner->UseProp(msg.obj.As<AllEnum::GamePropType>());
    }
    void Receive_Use_GN_Prop_Cancel_Message(const Message& msg) {
        LogLevelMessage(msg);
        owner->UsePropCancel();
    }
};

void GamePropManager::OnInit() {
    m_Binding.Bind<BindProcesser>(*this);
    Object().Child("PropMask").SetActive(false);
}

void GamePropManager::GameOver() {
    m_GamePropView.Close();
    // From here on, begin and cancel messages no longer reach the manager.
    m_Binding.Unbind();
}

// This acts on the press, so the prop is spent by the time the skill bar's button hears the same tap.
void GamePropManager::OnFrame() {
    if (!m_IsUsingProp || m_UsingPropType != GPT_GN_EnergyEssence || !Input::PointerPressed()) {
        return;
    }
    if (const std::optional<int> position = BattlePositionAt(Input::PointerPosition())) {
        UseGNPropEnergyEssence(*position);
    }
}

void GamePropManager::SetUsingProp(bool isUsing) {
    // The board holds a copy of this flag, so changes go through here to keep the two equal.
    m_IsUsingProp = isUsing;
    CurrentBoard().IsUsingProp = isUsing;
}

void GamePropManager::UseProp(AllEnum::GamePropType type) {
    // Stored before the bottle is used, since UsePropOver reads it to choose the counter and to
    // fill its message.
    m_UsingPropType = type;
    SetUsingProp(true);
    if (type == GPT_GN_EnergyBottle) {
        UseGNPropEnergyBottle();
    }
}

void GamePropManager::UseGNPropEnergyBottle() {
    for (int position = 0; position < AllEnum::EnumUtils::GetEnumLength<AllEnum::FishBattlePositionType>();
         ++position) {
        AddEnergy(position, levelgains::kBottleCharge);
    }
    UsePropOver();
}

void GamePropManager::UseGNPropEnergyEssence(int battlePosition) {
    AddEnergy(battlePosition, levelgains::kEssenceCharge);
    UsePropOver();
}

void GamePropManager::UsePropOver() {
    SetUsingProp(false);
    // The use is counted before the message goes out, so a listener that reads the counts finds it
    // included.
    ++(m_UsingPropType == GPT_GN_EnergyBottle ? props2Used : props1Used);
    PostToClient(GameMessageDefine::Use_GN_Prop_Over_Msg, Payload(m_UsingPropType));
}

}  // namespace marlune
