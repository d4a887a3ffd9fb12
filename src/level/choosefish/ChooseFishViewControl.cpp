/*
 * Runs the choice of fish between the view and the level's FishManager. On enable it loads the
 * fish on offer from a stored record, fills the view and hooks up the buttons and two messages. A
 * tap goes to the FishManager; the messages then bring up the card and the marker. From there
 * Confirm or Cancel settles the choice, and all these steps share the current index and the flag
 * that keeps the marker following its fish.
 */
#include "level/choosefish/ChooseFishViewControl.h"

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "engine/base/Saturating.h"
#include "level/CurrentLevel.h"
#include "level/GameCameraManager.h"
#include "level/GameSceneManager.h"
#include "level/LevelWiring.h"
#include "level/fish/FishManager.h"

namespace marlune {
namespace {

// A fish's scales are the prop with this number plus its id.
constexpr int kFlakesPropBase = 31000;
constexpr int kChooseFishGuide = 4;

FishManager& LevelFish() {
    return GameSceneManager::Instance().G_FishManager();
}

}  // namespace

// Turns the two messages into calls on the owner. In both, arg1 is the fish's index in the row and
// not its id.
struct ChooseFishViewControl::BindProcesser : Receiver<ChooseFishViewControl> {
    HandlerTable Handlers() override {
        return {
            BIND_TO_MESSAGE(GameMessageDefine::Open_Choose_UI_Msg, Receive_Open_Choose_UI_Message),
            BIND_TO_MESSAGE(GameMessageDefine::Open_Choose_Window_Msg, Receive_Open_Choose_Window_Message),
        };
    }
    void Receive_Open_Choose_UI_Message(const Message& msg) {
        LogLevelMessage(msg);
        owner->ShowFishItemUI(msg.arg1);
    }
    void Receive_Open_Choose_Window_Message(const Message& msg) {
        LogLevelMessage(msg);
        owner->ChooseFishNoSure(msg.arg1);
    }
};

void ChooseFishViewControl::onViewControlEnable() {
    const ChooseFishRecord& record = PlayerprefsMg::Require(PlayerprefsStr::GAME_CHOOSE_FISH_INFO);
    m_FishIdArr = record.FishIdArr;
    m_FishArr = record.FishArr;
    // The lists are filled by appending, so without clearing them a second enable would add the
    // fish again after the old ones.
    m_FishIconArr.clear();
    m_FishNameArr.clear();
    m_RareRatioLevelArr.clear();
    m_FlakesNumArr.clear();
    m_FishDescInfoArr.clear();
    for (const int fishId : m_FishIdArr) {
        const auto row = lookup::FishKind(fishId);
        m_FishIconArr.push_back(ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_FishIcon, fishId));
        m_FishNameArr.push_back(row->Name);
        m_RareRatioLevelArr.push_back(row->RareRatioLevel);
        // Fish 12 has its scales in prop 31012. The saturating sum keeps a huge id from
        // overflowing the int.
        m_FlakesNumArr.push_back(lookup::Prop(SaturatingAdd(kFlakesPropBase, fishId))->PropNum);
        m_FishDescInfoArr.push_back(row->Introduce);
    }
    View().InitView(m_FishIdArr, m_FishIconArr, m_FishNameArr, m_RareRatioLevelArr, m_FlakesNumArr, m_FishDescInfoArr);
    m_IsChooseFlag = false;

    for (int i = 0; i < std::ssize(m_FishArr); ++i) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        View().ChooseFishOnClick(i, [this, i] { CallFish(i); });
    }
    View().SetBtnChooseOkOnClick([this] { Confirm(); });
    View().SetBtnChooseCancelOnClick([this] { Cancel(); });
    // Bound last, when the lists and slots that the handlers use have been filled.
    m_Binding.Bind<BindProcesser>(*this);
}

void ChooseFishViewControl::onViewShowComplete() {
    // The scene manager may not exist here, so it is checked before the level number is read.
    const Ref<GameSceneManager> level = GameSceneManager::Existing();
    if (level && level->CurLevelNo() == 1) {
        LevelWiring::guideJudge(kChooseFishGuide);
    }
}

void ChooseFishViewControl::onViewControlUpdate() {
    if (m_IsChooseFlag) {
        // Runs each frame while the flag is set, because both the fish and the camera's view of it
        // may move.
        View().UpdateChooseFishPos(MarkerPosition());
    }
}

void ChooseFishViewControl::CallFish(int fishIndex) {
    PlayClickSound();
    m_CurChooseIndex = fishIndex;
    m_IsChooseFlag = true;
    // The tap itself opens neither card nor marker. ShowFishItemUI and ChooseFishNoSure do that
    // when their messages arrive.
    LevelFish().ShowChooseFish(fishIndex);
    SendAnalyticsEvent("Fish_Choose");
}

void ChooseFishViewControl::Confirm() {
    PlayClickSound();
    LevelFish().SureChooseFish(m_CurChooseIndex);
    HideMarker();
    SendAnalyticsEvent("Fish_Comfirm");
}

void ChooseFishViewControl::Cancel() {
    PlayClickSound();
    HideMarker();
    // Needs the index that the card was opened with, since the card slides back by that many
    // slots.
    View().CloseChoosedFishItem(m_CurChooseIndex);
    LevelFish().CancleChooseFish(m_CurChooseIndex);
}

void ChooseFishViewControl::ShowFishItemUI(int fishIndex) {
    m_CurChooseIndex = fishIndex;
    // Clears the marker of the previous choice before the card for the new one slides in.
    HideMarker();
    View().ShowChoosedFishItem(fishIndex);
}

void ChooseFishViewControl::ChooseFishNoSure(int fishIndex) {
    m_CurChooseIndex = fishIndex;
    m_IsChooseFlag = true;
    // Showing the marker also makes the card's confirm button usable, which ShowChoosedFishItem
    // had turned off.
    View().SetChooseFishWindow(true, MarkerPosition());
}

void ChooseFishViewControl::HideMarker() {
    // Cleared along with hiding, so that the frame update stops moving the marker.
    m_IsChooseFlag = false;
    View().SetChooseFishWindow(false, Vec3(0));
}

Vec3 ChooseFishViewControl::MarkerPosition() const {
    // Converts the fish's centre from the 3D scene to the flat world of the widgets. The index
    // must lie within m_FishArr, or at() throws.
    return GameCameraManager::Instance().ChangePosForm3DTo2D(m_FishArr.at(m_CurChooseIndex)->CenterPosTf().Position());
}

}  // namespace marlune
