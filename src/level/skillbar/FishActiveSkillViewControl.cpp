/*
 * Keeps the line-up's energy and runs its skill releases, between the board, the view and the
 * skill objects. Its state sits in parallel lists indexed by line-up entry, while the view, the
 * messages and the board speak in positions; FighterAt translates. Energy comes from destroyed
 * pieces or by message, and both ways end in AddSkillEnergy. A tap on a full gauge starts
 * skillRelease, which holds m_IsUseSkill from SkillReleaseStart to SkillReleaseOver and so keeps a
 * second release out. The lists must be filled before clicks and pieces are connected.
 */
#include "level/skillbar/FishActiveSkillViewControl.h"

#include "board/BrizzGameManager.h"
#include "board/QuorlRelay.h"
#include "core/Messaging.h"
#include "core/overlays/ToastManager.h"
#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/EquationTools.h"
#include "data/tables/LevelGains.h"
#include "data/tables/ModelDataRoot.h"
#include "data/tables/SkillSummary.h"
#include "engine/base/Log.h"
#include "engine/base/Saturating.h"
#include "level/CurrentLevel.h"
#include "level/props/GamePropManager.h"
#include "level/rules/GameWinCondition.h"
#include "level/skills/SkillFactory.h"
#include "pieces/NormalPiece.h"

namespace marlune {
namespace {

using AllEnum::FishPassiveSkillType;

// Must be above zero: a vacant entry has 0 energy, and IsFull would call 0 of 0 full.
constexpr double kVacantEnergyMax = 100;

using levelgains::kSkillChargeRates;
using levelgains::kSkillWindDownSeconds;
using levelgains::kSkillWindUpSeconds;

// An unlocked fish that is not chosen for battle leaves its position as vacant as a locked one
// does.
bool Fights(const UserBattleFishInfo& entry) {
    return entry.IsUnLockFlag && entry.IsBattleFlag;
}

// What the fish in the player's tank of this sea area add up to.
double TankBonus(FishPassiveSkillType type) {
    const auto tank =
        UserDataRoot::Instance().GetUserAllFishTankData().GetUserFishTankInfo(CurrentGoals().CurSeaAreaID());
    double bonus = 0;
    // Without a tank, or without a skill of this type in it, the bonus is 0, which changes neither
    // the rate nor the gauge.
    for (std::size_t i = 0; tank && i < tank->FishPassiveSkillTypeList.size(); ++i) {
        if (tank->FishPassiveSkillTypeList[i] == type) {
            bonus = tank->FishPassiveSkillValue.at(i);
        }
    }
    return bonus;
}

}  // namespace

struct FishActiveSkillViewControl::BindProcesser : Receiver<FishActiveSkillViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Add_Fish_Skill_Energy_Msg, ReceiveEnergy),
            BIND_TO_MESSAGE(GameMessageDefine::Game_Fish_Skill_Over_Msg, ReceiveSkillsOver),
        };
    }
    void ReceiveEnergy(const Message& msg) {
        LogLevelMessage(msg);
        // arg1 carries the position, and obj the share of the gauge to add, as a fraction.
        owner->AddSkillEnergybyProp(static_cast<Position>(msg.arg1), msg.obj.As<float>());
    }
    void ReceiveSkillsOver(const Message& msg) {
        LogLevelMessage(msg);
        // Only the clicks go. A release that is already running is a routine and carries on.
        owner->CancelAllSkillBtnClick();
    }
};

// The last level may have been left in the middle of a release.
void FishActiveSkillViewControl::onViewControlEnable() {
    m_IsUseSkill = false;
    m_UsingActiveSkill = nullptr;
    // Comes first, because the clicks and the piece handler below index the lists that it fills.
    InitBattleInfo();
    SetAllSkillOnClick();
    QuorlRelay::dlgOnPieceDestory.Add(this, &FishActiveSkillViewControl::SkillEnergyGet);
    m_Binding.Bind<BindProcesser>(*this);
}

// Skills fly their effects from the slots, so they are made once those have stopped moving.
void FishActiveSkillViewControl::onViewShowComplete() {
    m_FishSkillPosArr = View().GetFishSkilPosArr();
    const auto lineUp = lookup::LineUp();
    for (std::size_t i = 0; i < m_FishActiveSkillArr.size(); ++i) {
        const UserBattleFishInfo& entry = *lineUp->BattleFishInfoList.at(i);
        // Skills are stored by entry but slot places by position, hence the two different indices.
        // Until this has run the skills are null and release taps are ignored, though energy is
        // already counted.
        m_FishActiveSkillArr[i] =
            GetActiveSkillByType(entry, m_FishSkillPosArr.at(static_cast<int>(entry.BattlePosType)));
    }
}

// While an essence is aimed the release button takes the press, so that one tap both fills and releases.
void FishActiveSkillViewControl::onViewControlUpdate() {
    const bool isUsingProp = GamePropManager::Instance().IsUsingProp();
    for (int i = 0; i < std::ssize(m_FishBattlePositionTypeArr); ++i) {
        // A gauge stays full until SkillReleaseOver, so the button also stays in front during a
        // release, and OnReleaseTapped turns the extra taps away.
        View().SetReleaseButtonInFront(m_FishBattlePositionTypeArr[i], isUsingProp || IsFull(i));
    }
    View().DebugText(m_CurFishEnergyNum, m_FishEnergyMaxArr, m_FishEnergyGetRate);
}

void FishActiveSkillViewControl::onViewControlDisable() {
    QuorlRelay::dlgOnPieceDestory.RemoveAllOf(this);
}

void FishActiveSkillViewControl::InitBattleInfo() {
    const auto lineUp = lookup::LineUp();
    const std::size_t entries = lineUp->BattleFishInfoList.size();
    const double rate =
        GetEnergyGetRate(lineUp->CurtFightingCapacityTotal, TankBonus(FishPassiveSkillType::FPST_Add_EnergyGet));
    const double reduction = TankBonus(FishPassiveSkillType::FPST_Reduce_EnergyUpper);

    // The lists start out with the values of a vacant entry, and the loop overwrites them only for
    // fish that fight. The position is set for every entry, since vacant slots are drawn too.
    m_FishBattlePositionTypeArr.resize(entries);
    m_FishBattleIdArr.assign(entries, 0);
    m_BattleFishSpriteArr.assign(entries, nullptr);
    m_UnLockFlagArr.assign(entries, false);
    m_ActiveSkillTypeArr.assign(entries, AllEnum::FishActiveSkillType::FAST_None);
    m_FishActiveSkillArr.assign(entries, nullptr);
    m_CurFishEnergyNum.assign(entries, 0);
    m_FishEnergyMaxArr.assign(entries, kVacantEnergyMax);
    m_FishEnergyGetRate.assign(entries, rate);

    for (std::size_t i = 0; i < entries; ++i) {
        const UserBattleFishInfo& entry = *lineUp->BattleFishInfoList[i];
        m_FishBattlePositionTypeArr[i] = entry.BattlePosType;
        if (Fights(entry)) {
            m_UnLockFlagArr[i] = true;
            m_FishBattleIdArr[i] = entry.FishID;
            m_BattleFishSpriteArr[i] =
                ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_FishIcon, entry.FishID);
            m_ActiveSkillTypeArr[i] = entry.ActiveSkillType;
            // The reduction is a fraction: 0.1 brings a gauge of 50 down to 45.
            m_FishEnergyMaxArr[i] = (1 - reduction) * entry.SkillEnergyValue;
        }
    }
    View().InitView(m_FishBattlePositionTypeArr, m_BattleFishSpriteArr, m_UnLockFlagArr);
}

double FishActiveSkillViewControl::GetEnergyGetRate(int curFc, double psAddRate) {
    const GameWinCondition& goals = CurrentGoals();
    const auto status = EquationTools::GetFightingCapacityStatus(curFc, goals.CurLevelID(), goals.CurSeaAreaID());
    // The tank's bonus is added to the base rate, not multiplied with it: 2 and 0.5 give 2.5.
    return BaseEnergyRate(status) + psAddRate;
}

double FishActiveSkillViewControl::BaseEnergyRate(AllEnum::FightingCapacityStatus status) {
    const auto index = static_cast<std::size_t>(status);
    // A status beyond the table gets the fallback rate instead of a read past its end.
    return index < std::size(kSkillChargeRates) ? kSkillChargeRates[index] : levelgains::kUnknownStatusChargeRate;
}

// Returns the index of the entry, not the position; the two differ when the line-up is not in
// position order. A position that is vacant or not in the line-up gives nullopt.
std::optional<int> FishActiveSkillViewControl::FighterAt(Position position) const {
    for (int i = 0; i < std::ssize(m_FishBattlePositionTypeArr); ++i) {
        if (m_FishBattlePositionTypeArr[i] == position && m_UnLockFlagArr[i]) {
            return i;
        }
    }
    return std::nullopt;
}

void FishActiveSkillViewControl::SkillEnergyGet(PieceDefinition* pd, int slotNum, int, int) {
    if (HasPlayEnded() || !IsExactly<NormalPiece>(pd) || slotNum >= std::ssize(m_FishBattlePositionTypeArr)) {
        return;
    }
    // The piece's slot number is taken as the position that its energy goes to.
    const auto position = static_cast<Position>(slotNum);
    // The fish whose skill is running gathers nothing, while the others go on filling.
    const bool isReleasing = m_IsUseSkill && m_UsingBattlePos == position;
    if (const std::optional<int> fish = FighterAt(position); fish && !isReleasing) {
        AddSkillEnergy(*fish, m_FishEnergyGetRate[*fish]);
    }
}

void FishActiveSkillViewControl::AddSkillEnergy(int fishIndex, double addEnergyNum) {
    // A full gauge takes no more, so the view is told that the skill is ready just once per
    // filling, by the gain that reaches the maximum. That gain may overshoot: 44 plus 3 in a gauge
    // of 45 leaves 47, and the surplus is lost when the release resets it to 0.
    if (IsFull(fishIndex)) {
        return;
    }
    m_CurFishEnergyNum[fishIndex] += addEnergyNum;
    const Position position = m_FishBattlePositionTypeArr[fishIndex];
    View().SetSkillEnergy(position,
                          SaturatingCast<int>(m_CurFishEnergyNum[fishIndex] / m_FishEnergyMaxArr[fishIndex] * 100));
    if (IsFull(fishIndex)) {
        View().SetFishSkill(position, true);
    }
}

void FishActiveSkillViewControl::AddSkillEnergybyProp(Position battlePositionType, float addEnergyRate) {
    if (const std::optional<int> fish = FighterAt(battlePositionType)) {
        // The share is of the fish's own gauge, after the tank's reduction: 0.5 of 45 adds 22.5,
        // and 1 fills it from any level.
        AddSkillEnergy(*fish, m_FishEnergyMaxArr[*fish] * addEnergyRate);
    }
}

void FishActiveSkillViewControl::SetAllSkillOnClick() {
    for (int i = 0; i < std::ssize(m_FishBattlePositionTypeArr); ++i) {
        if (m_UnLockFlagArr[i]) {
            // The index is captured by value, as the loop variable is gone by the time of the tap.
            // It stays valid until InitBattleInfo fills the lists anew.
            View().SetSkillOnClickOfReleaseSkill(m_FishBattlePositionTypeArr[i], [this, i] { OnReleaseTapped(i); });
            View().SetSkillOnClickOfShowDescr(m_FishBattlePositionTypeArr[i], [this, i] { OnDescriptionTapped(i); });
        }
    }
}

void FishActiveSkillViewControl::OnReleaseTapped(int fishIndex) {
    if (GamePropManager::Instance().IsUsingProp()) {
        ShowHappyToast("该小鱼能量已满");
        return;
    }
    // The skill can still be null here, as the clicks are connected before onViewShowComplete
    // makes the skills.
    if (m_IsUseSkill || !IsFull(fishIndex) || !m_FishActiveSkillArr[fishIndex] || HasPlayEnded()) {
        return;
    }
    const Position position = m_FishBattlePositionTypeArr[fishIndex];
    PostToClient(GameMessageDefine::Use_Fish_Skill_Begin_Msg, static_cast<int>(position),
                 static_cast<int>(m_ActiveSkillTypeArr[fishIndex]));
    // The routine runs on the view's component and ends with it. SkillReleaseOver is then skipped,
    // so onViewControlEnable clears the flag for the next level.
    View().GetSkillHost().StartRoutine(skillRelease(position));
}

void FishActiveSkillViewControl::OnDescriptionTapped(int fishIndex) {
    if (!GamePropManager::Instance().IsUsingProp()) {
        Console::Log("技能冷却中");
        View().ShowFishSkillDesc(m_FishBattlePositionTypeArr[fishIndex], GetSkillDesc(m_ActiveSkillTypeArr[fishIndex]));
    }
}

std::string FishActiveSkillViewControl::GetSkillDesc(AllEnum::FishActiveSkillType type) {
    return SkillSummary(type);
}

Routine FishActiveSkillViewControl::skillRelease(Position battlePositionType) {
    // value() throws if no fish fights there; only entries with a fighting fish get a release
    // click, so the tap handler passes none of the others.
    m_UsingSkillIndex = FighterAt(battlePositionType).value();
    m_UsingBattlePos = battlePositionType;
    m_UsingSkillType = m_ActiveSkillTypeArr[m_UsingSkillIndex];
    m_UsingActiveSkill = m_FishActiveSkillArr[m_UsingSkillIndex];
    // Held here as well, so that nothing which clears the member can pull the skill from under the release.
    const std::shared_ptr<FishActiveSkillBase> skill = m_UsingActiveSkill;
    // Reads the members set above, so it has to follow them. It raises m_IsUseSkill before the
    // first wait, which shuts out further taps.
    SkillReleaseStart();
    co_await WaitSeconds(kSkillWindUpSeconds);
    // A skill that is not done is asked again at once and then once a frame; the wind-down begins a frame after it is.
    bool isDone = skill->SkillRelease(battlePositionType);
    while (!isDone) {
        // Reached only if the first call was not done, so a skill that finishes at once never
        // shows the mask. SkillReleaseOver hides it again.
        View().SetSkillMask(true);
        isDone = skill->SkillRelease(battlePositionType);
        co_await NextFrame();
    }
    co_await WaitSeconds(kSkillWindDownSeconds);
    SkillReleaseOver();
}

void FishActiveSkillViewControl::SkillReleaseStart() {
    m_IsUseSkill = true;
    CurrentBoard().SetBoardMoveAble(false);
    View().SkillAnimStart(m_UsingBattlePos, m_BattleFishSpriteArr[m_UsingSkillIndex], GetSkillDesc(m_UsingSkillType));
}

void FishActiveSkillViewControl::SkillReleaseOver() {
    // The energy is spent at the end, not at the tap, so a release that is cut short never gets to
    // this reset.
    m_CurFishEnergyNum[m_UsingSkillIndex] = 0;
    m_IsUseSkill = false;
    m_UsingActiveSkill = nullptr;
    View().SkillReleaseOver(m_UsingBattlePos);
    View().SetSkillEnergy(m_UsingBattlePos, 0);
    View().SetFishSkill(m_UsingBattlePos, false);
    View().SetSkillMask(false);
    PostToClient(GameMessageDefine::Use_Fish_Skill_Sucess_Over_Msg, static_cast<int>(m_UsingBattlePos));
    // Counterpart of the board lock in SkillReleaseStart, called after the gauge, the flag and the
    // mask have been reset.
    CurrentGoals().ResumeBoardInput();
}

}  // namespace marlune
