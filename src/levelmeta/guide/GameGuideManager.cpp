/*
 * Runs one tutorial step at a time along a chain of rows from the guide table. StartGuide settles
 * the id, resets what the previous step left, opens the dialog and starts the routine for the
 * step's type. A touch or a matching slide on the board then starts the ending routine, which
 * closes the step and either starts the next row or reports the end of the chain. ResetStep serves
 * both the start and the close, so flags, sprites, lifted cells and dialog are cleared in one
 * place. Bus messages set the flags for a finished dialog and for loading.
 */
#include "levelmeta/guide/GameGuideManager.h"

#include <algorithm>

#include "core/GameLayers.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/base/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using enum AllEnum::GameGuideType;

// A step whose progress is above this is due at any progress.
constexpr int kHighestProgress = 9999;
constexpr float kSecondsBetweenSteps = 0.5f;

// What the tutorial has the player buy and summon, and where it goes on when they have done so already.
constexpr int kFirstTank = 1;
constexpr int kGuidedAccessory = 1;
constexpr int kGuidedFish = 7;
constexpr int kAccessoryBoughtProgress = 200;
constexpr int kAccessoryPlacedProgress = 250;
constexpr int kFishSummonedGuide = 305;

// Fetched each time, because logging in to another account replaces the record.
std::shared_ptr<UserGuideInfo> PlayerProgress() {
    return UserDataRoot::Instance().GetUserGuideData().GetUserGuideInfo();
}

void SetProgress(int progress) {
    const auto record = PlayerProgress();
    record->CurrGuideProcess = progress;
    UserDataRoot::Instance().GetUserGuideData().UpdateGuideUserInfo(record);
}

// The result may be null, so IsGuideCheck and StartGuide test it before use.
std::shared_ptr<const GuideBaseInfo> FindStep(int guideId) {
    return ModelDataRoot::Instance().GetGuideData().GetGuideBaseInfo(guideId);
}

}  // namespace

struct GameGuideManager::BindProcesser : Receiver<GameGuideManager> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Open_Game_Guide_Msg, ReceiveOpenGameGuide),
            BIND_TO_MESSAGE(GameMessageDefine::Guide_Message_Show_Over_Msg, ReceiveDialogOver),
            BIND_TO_MESSAGE(GameMessageDefine::Open_Loading_Process_View_Msg, ReceiveLoadingBegan),
            BIND_TO_MESSAGE(GameMessageDefine::Close_Loading_Process_View_Msg, ReceiveLoadingEnded),
        };
    }
    // A message starts its step directly, without the check for being due that GuideJudge makes.
    void ReceiveOpenGameGuide(const Message& msg) { owner->StartGuide(msg.arg1); }
    void ReceiveDialogOver(const Message&) { owner->m_DialogMsgShowOver = true; }
    void ReceiveLoadingEnded(const Message&) { owner->m_IsSceneLoading = false; }
    // A step that is not ending anyway has lost what it points at. Its chain is still due, so it will be offered again.
    void ReceiveLoadingBegan(const Message&) {
        owner->m_IsSceneLoading = true;
        // While the ending routine runs, closing here would reset the step under it before it
        // could go on along the chain.
        if (owner->m_IsGuiding && owner->CountRoutines(kOverRoutine) == 0) {
            owner->CloseStep();
        }
    }
};

// The order of the ids matters: when several are due, a later one replaces the step that an
// earlier one has just started.
void GameGuideManager::GuideJudge(const std::vector<int>& guideIdArr) {
    for (const int guideId : guideIdArr) {
        GuideJudge(guideId);
    }
}

void GameGuideManager::GuideJudge(int guideId) {
    if (IsGuideCheck(guideId)) {
        StartGuide(guideId);
    }
}

bool GameGuideManager::IsGuideCheck(int guideId) const {
    const auto step = FindStep(guideId);
    const auto player = PlayerProgress();
    // With the player at 200, a step at 200 is due and one at 250 is not. A step at 10000 is due
    // at any progress, but one at exactly 9999 still needs an equal value. A completed step is not
    // due in either case.
    return step && (step->GuideProgress == player->CurrGuideProcess || step->GuideProgress > kHighestProgress) &&
           !player->IsGuideComplete(step->GuideId);
}

void GameGuideManager::StartGuide(int guideId) {
    // The id may be swapped here, and the swapped one is what gets looked up and saved. If it has
    // no row, the method returns before it touches the running step.
    guideId = SpecialJudge(guideId);
    const auto step = FindStep(guideId);
    if (!step) {
        return;
    }
    m_GuideBaseInfo = step;
    // The reset has to come before the dialog is shown, because it closes the dialog and clears
    // the flag that says its messages are over.
    ResetStep(true);
    PlayerprefsMg::Set(PlayerprefsStr::GAME_GUIDE_INFO, {.GuideId = guideId});
    m_GameGuideView.Show();
    StartStepRoutine();
}

bool GameGuideManager::IsAwaitingPlayer() const {
    if (!m_IsGuiding || !m_DialogMsgShowOver || CountRoutines(kOverRoutine) > 0) {
        return false;
    }
    // A dialog step has nothing to point with. The routines of the other types set a picture only
    // when their hint appears, so a picture on either sprite shows that the waiting is over.
    return m_GuideBaseInfo->GuideType == GGT_Dialog || m_SpFinger->picture || m_SpArrows->picture;
}

void GameGuideManager::OnCreated() {
    m_GuideCamera = Object().Require<Camera>("GuideCamera");
    m_SpFinger = Object().Require<SpriteRenderer>("Guide/Sp_Finger");
    m_SpArrows = Object().Require<SpriteRenderer>("Guide/Sp_Arrows");
    m_GuideCamera->Object().SetActive(false);
    m_GuideLayer = GameLayers::GetLayerMask(GameLayers::LY_GUIDE);
}

void GameGuideManager::OnActivated() {
    m_Binding.Bind<BindProcesser>(*this);
}

// This runs before the dialog's frame step, so the touch that completes the last message does not also end the step.
void GameGuideManager::OnFrame() {
    if (m_IsGuiding && m_DialogMsgShowOver && Input::PointerPressed()) {
        OnTouchBegan();
    }
    // The touch is judged before this frame's time is added, so a second tap is compared with the
    // time gathered up to the frame before.
    if (m_FirstDown) {
        m_LastDownTime += Time::DeltaTime();
    }
}

// Skips what the player has already done. With the accessory owned and placed, progress becomes
// 250 and the level 3 guide starts; owned but not placed, it becomes 200 and the fish tank
// accessory guide starts. The fish case changes only the id. Without the tank, the id comes back
// as it was.
int GameGuideManager::SpecialJudge(int guideId) {
    const auto tank = UserDataRoot::Instance().GetUserAllFishTankData().GetUserFishTankInfo(kFirstTank);
    if (tank && guideId == GuideIDDefine::START_INTO_SHOP_GUIDE) {
        const auto owned = std::ranges::find(tank->UserAccInfoList, kGuidedAccessory, &UserAccessoryInfo::AccessoryId);
        if (owned != tank->UserAccInfoList.end()) {
            const bool isPlaced = (*owned)->IsIntoFlag;
            SetProgress(isPlaced ? kAccessoryPlacedProgress : kAccessoryBoughtProgress);
            return isPlaced ? GuideIDDefine::START_GAME_LEVEL_3_GUIDE : GuideIDDefine::START_INTO_FISHTANK_ACC_GUIDE;
        }
    }
    if (tank && guideId == GuideIDDefine::START_INTO_WISH_GUIDE &&
        std::ranges::count(tank->UserFishInfoList, kGuidedFish, &UserFishInfo::FishID) > 0) {
        return kFishSummonedGuide;
    }
    return guideId;
}

// The dialog is closed for a start too, since it begins its messages only when it is activated.
void GameGuideManager::ResetStep(bool isGuiding) {
    // GuideOver and the board routines get here through CloseStep and still have work to do
    // afterwards, so the calling routine must survive. The others have to stop, or they would set
    // pictures again after the clearing below.
    StopOtherRoutines();
    for (const Ref<SpriteRenderer>& sprite : {m_SpFinger, m_SpArrows}) {
        // The swing of a hint loops forever, and would carry the sprite along into the next step.
        Tween::KillAllOf(sprite->Object());
        sprite->picture = nullptr;
        sprite->flipX = false;
        sprite->flipY = false;
    }
    // The field is already empty when the control is let go, so a second reset does not let go of
    // it twice.
    CloseGuideObject(std::exchange(m_UIClickGo, nullptr));
    RestoreBoard();
    m_GameGuideView.Close();
    m_GuideCamera->Object().SetActive(isGuiding);
    m_IsGuiding = isGuiding;
    m_DialogMsgShowOver = false;
    m_FirstDown = false;
    m_LastDownTime = 0;
}

void GameGuideManager::StartStepRoutine() {
    switch (m_GuideBaseInfo->GuideType) {
        case GGT_UIClick:
            StartRoutine(uIClickGuide(), "uIClickGuide");
            break;
        case GGT_PieceIntro:
            StartRoutine(pieceIntroGuide(), "pieceIntroGuide");
            break;
        case GGT_PieceSliding:
            StartRoutine(pieceSlidingGuide(), "pieceSlidingGuide");
            break;
        case GGT_PieceDoubleClick:
            StartRoutine(pieceDoubleClickGuide(), "pieceDoubleClickGuide");
            break;
        // No routine points at anything here. A dialog step ends with the first touch after its
        // messages, in OnTouchBegan.
        case GGT_Dialog:
        case GGT_PieceClick:
            break;
    }
}

void GameGuideManager::OnTouchBegan() {
    const AllEnum::GameGuideType type = m_GuideBaseInfo->GuideType;
    if (type == GGT_Dialog || type == GGT_PieceIntro) {
        FinishStep();
    } else if (type == GGT_UIClick && m_UIClickGo && EventSystem::CurrentSelected() == m_UIClickGo) {
        // This runs under the same name as GuideOver, so IsAwaitingPlayer and the loading handler
        // see the step as ending.
        StartRoutine(FinishStepOnClick(), kOverRoutine);
    } else if (type == GGT_PieceDoubleClick) {
        CountTapOnCell();
    }
}

Routine GameGuideManager::GuideOver() {
    const auto step = m_GuideBaseInfo;
    // A next id of 0 marks the last step of a chain, which closes without the pause.
    if (step->NextGuideId == 0) {
        CloseStep();
        ReportChainEnd(*step);
        co_return;
    }
    co_await WaitSeconds(kSecondsBetweenSteps);
    // Closing before the wait turns m_IsGuiding off, so touches are ignored meanwhile, and a
    // loading screen that opens now does not cancel the rest of the chain.
    CloseStep();
    // The next dialog would be typed, and tapped away, unseen behind the loading screen.
    co_await WaitUntil([this] { return !m_IsSceneLoading; });
    StartGuide(step->NextGuideId);
}

void GameGuideManager::ReportChainEnd(const GuideBaseInfo& lastStep) {
    const ActionParam report{{"guideId", lastStep.GuideId},
                             {"speed", lastStep.GuideProgress},
                             {"pointSpeed", lastStep.IntoNextGuide},
                             {"behindGuideId", lastStep.NextGuideId}};
    SendToBranchServer(ProtocolMessageDefine::BS_User_Guide_Data_Add_Message, report, Waiting::Hidden);
    // A chain whose last step has progress 0 is still reported, but leaves the player's progress
    // where it was.
    if (lastStep.GuideProgress != 0) {
        SetProgress(lastStep.GuideProgress);
    }
}

// The flag is polled every half second, so a hint may start up to that much after the last
// message.
Routine GameGuideManager::WaitForDialog() {
    while (!m_DialogMsgShowOver) {
        co_await WaitSeconds(kPollSeconds);
    }
}

}  // namespace marlune
