/*
 * Runs the prop bar: it launches the props bought for the level, then handles taps on the two
 * energy props. The opening is a timed routine that ends by unlocking the board. A tap on an
 * energy prop sends a begin message to the manager, and the bar counts as busy until the manager
 * reports the use or the player cancels. The counts shown are the player's stacks less the uses of
 * this level.
 */
#include "level/props/GamePropViewControl.h"

#include "board/BrizzGameManager.h"
#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/SharedPopups.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "data/player/PlayerLookup.h"
#include "engine/base/Log.h"
#include "engine/base/Saturating.h"
#include "level/CurrentLevel.h"
#include "level/SpecialPieces.h"
#include "level/props/GamePropManager.h"
#include "pieces/LinePieces.h"
#include "pieces/effects/EffectPlayManager.h"

namespace marlune {
namespace {

using AllEnum::GamePropType;
using enum AllEnum::GamePropType;

// The four waits of the opening, which together end just after play has started.
constexpr float kBeforeIconsSeconds = 1;
constexpr float kBeforeLaunchSeconds = 0.5f;
constexpr float kAfterLaunchSeconds = 0.2f;
constexpr float kBeforeUnlockSeconds = 1.5f;

}  // namespace

struct GamePropViewControl::BindProcesser : Receiver<GamePropViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Use_GN_Prop_Over_Msg, Receive_Use_GN_Prop_Over_Message),
            BIND_TO_MESSAGE(GameMessageDefine::Update_User_Prop_Info_Over_Msg,
                            Receive_Update_User_Prop_Info_Over_Message),
        };
    }
    void Receive_Use_GN_Prop_Over_Message(const Message& msg) {
        LogLevelMessage(msg);
        const GamePropType type = msg.obj.As<GamePropType>();
        Console::Log("使用道具为" + EnumName(type));
        owner->UseGNPropOver(type, Ending::Used);
    }
    // Once the level is over, the server has taken the uses off the stacks, and they would count twice.
    void Receive_Update_User_Prop_Info_Over_Message(const Message& msg) {
        LogLevelMessage(msg);
        if (!owner->IsClosing()) {
            owner->GetAllGNPropNum();
        }
    }
};

void GamePropViewControl::onViewControlEnable() {
    m_IsUsingProp = false;
    GetAllGNPropNum();
    GetAllGWProp();
    // The bought props are read before this, because the routine shows and launches from those
    // flags.
    View().GetPropHost().StartRoutine(OpenGWPropEffect());
    OnGNPropClickListener();
    m_Binding.Bind<BindProcesser>(*this);
}

void GamePropViewControl::GetAllGWProp() {
    m_GW_PropArr = {};
    if (const auto level = PlayerprefsMg::Get(PlayerprefsStr::SELECT_LEVEL_INFO)) {
        for (int i = 0; i < std::ssize(m_GW_PropArr); ++i) {
            // Ids count from one, so id 2 sets the flag at index 1. A repeated id has no further
            // effect, and without a saved level all flags stay false.
            m_GW_PropArr[i] = std::ranges::count(level->GWPropIdList, i + 1) > 0;
        }
    }
}

Routine GamePropViewControl::OpenGWPropEffect() {
    co_await WaitSeconds(kBeforeIconsSeconds);
    View().SetGWPropUIActive(m_GW_PropArr);
    co_await WaitSeconds(kBeforeLaunchSeconds);
    // The launch comes while the icons are still shown, as the flights start from their places.
    // They are hidden 0.2 seconds later.
    LaunchGWProps();
    co_await WaitSeconds(kAfterLaunchSeconds);
    View().SetGWPropUIActive(GWPropFlags());
    co_await WaitSeconds(kBeforeUnlockSeconds);
    // The board is unlocked 1 + 0.5 + 0.2 + 1.5 = 3.2 seconds after the start, unless play has
    // ended by then, in which case it stays as it is.
    if (!HasPlayEnded()) {
        CurrentBoard().SetBoardMoveAble(true);
    }
}

// Each call asks for its own cell. The first prop sends out one horizontal and one vertical piece,
// the second two bombs, and the last a single piece.
void GamePropViewControl::LaunchGWProps() {
    LaunchSpecial(GPT_GW_HV_2Group, CurrentBoard().PieceType<HorizontalPiece>());
    LaunchSpecial(GPT_GW_HV_2Group, CurrentBoard().PieceType<VerticalPiece>());
    LaunchSpecial(GPT_GW_TL_2Group, SpecialType(SpecialKind::Bomb));
    LaunchSpecial(GPT_GW_TL_2Group, SpecialType(SpecialKind::Bomb));
    LaunchSpecial(GPT_GW_FiveBrizz, SpecialType(SpecialKind::Five));
}

// Does nothing unless that prop was bought.
void GamePropViewControl::LaunchSpecial(GamePropType prop, PieceDefinition& type) {
    const int number = static_cast<int>(prop);
    // The flags start at index 0 and the props at number 1. With no cell to be had, the launch is
    // dropped.
    const Ref<Board> cell = m_GW_PropArr.at(number - 1) ? CurrentBoard().GetGwRandomBoard() : nullptr;
    if (!cell) {
        return;
    }
    // The steps are chained through callbacks: the flight's end starts the blast, which in turn is
    // given the conversion. Both capture by value, because they run after this method's locals are
    // gone.
    const auto convert = [cell, special = Ref(type)] { RedressAsSpecial(cell, *special); };
    const auto blast = [cell, convert] {
        EffectPlayManager::Instance().DoGWPropBlastAnim(cell->position, kConversionEffectSeconds, convert);
    };
    EffectPlayManager::Instance().DoGWPropFlyAnim(View().GetGWPropImagePos(number), cell->position, blast,
                                                  kConversionEffectSeconds);
}

void GamePropViewControl::GetAllGNPropNum() {
    const GamePropManager& manager = GamePropManager::Instance();
    const GNPropCounts used{manager.Prop1Used(), manager.Prop2Used()};
    // The counts are rebuilt from zero, so a prop without a stack shows 0.
    m_GN_PropNumArr = {};
    for (const auto& stack : lookup::Props()->UserPropInfoList) {
        if (const int index = GNPropIndex(static_cast<GamePropType>(stack->PropTypeId)); index >= 0) {
            // The stacks still include what was used in this level: a stack of 5 with 2 uses shows
            // 3.
            m_GN_PropNumArr[index] = SaturatingSub(stack->PropNum, used[index]);
        }
    }
    View().UpdateGNPropView(m_GN_PropNumArr);
}

void GamePropViewControl::OnGNPropClickListener() {
    View().SetOnClickOfGNProp(GPT_GN_EnergyEssence, [this] { OnPropTapped(GPT_GN_EnergyEssence, "Item4_Click"); });
    View().SetOnClickOfGNProp(GPT_GN_EnergyBottle, [this] { OnPropTapped(GPT_GN_EnergyBottle, "Item5_Click"); });
    View().SetOnClickOfPropSwitch([this] { OnSwitchTapped(); });
}

// A tap starts the prop when none is in use and cancels it when it is the one in use. While the
// other prop is pending, the tap only makes its sound and is reported.
void GamePropViewControl::OnPropTapped(GamePropType type, const char* eventId) {
    if (IsClosing()) {
        return;
    }
    PlayClickSound();
    if (!m_IsUsingProp) {
        // Set before the call, which clears it again when there is none left and the offer is
        // shown instead.
        m_IsUsingProp = true;
        m_UsingPorpType = type;
        UseGNPorp(type);
    } else if (m_UsingPorpType == type) {
        UseGNPropOver(type, Ending::Cancelled);
    }
    SendAnalyticsEvent(eventId);
}

void GamePropViewControl::OnSwitchTapped() {
    PlayClickSound();
    View().PropSwitchAnim();
    // Switching cancels a pending prop. With none pending the remembered type may be an old one,
    // but a cancel doesn't read it.
    UseGNPropOver(m_UsingPorpType, Ending::Cancelled);
    SendAnalyticsEvent("Item4&5_Change");
}

bool GamePropViewControl::IsCanUserProp(GamePropType type) const {
    const int index = GNPropIndex(type);
    return index >= 0 && m_GN_PropNumArr[index] > 0;
}

void GamePropViewControl::UseGNPorp(GamePropType type) {
    if (IsCanUserProp(type)) {
        // The mask goes up before the message, since the bottle is used up as soon as the manager
        // handles it, and the report of that takes the mask down.
        View().SetPropMask(true);
        PostToClient(GameMessageDefine::Use_GN_Prop_Begin_Msg, Payload(type));
    } else {
        OfferProp(static_cast<int>(type));
        m_IsUsingProp = false;
    }
}

// Both endings free the bar and lift the mask. A cancel tells the manager and leaves the count
// alone; a use was reported by the manager, so just the shown count drops by one.
void GamePropViewControl::UseGNPropOver(GamePropType type, Ending ending) {
    m_IsUsingProp = false;
    if (ending == Ending::Cancelled) {
        PostToClient(GameMessageDefine::Use_GN_Prop_Cancel_Msg);
    } else {
        int& left = m_GN_PropNumArr.at(GNPropIndex(type));
        left = SaturatingSub(left, 1);
        View().UpdateGNPropView(m_GN_PropNumArr);
    }
    View().SetPropMask(false);
}

}  // namespace marlune
