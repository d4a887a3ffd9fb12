/*
 * Runs the start popup from its opening to the loading of the level. Enabling it reads the level
 * number and then fills the view with the player's record, the advised capacity, the targets and
 * the props. Go sends the ticked props to the server and loads nothing itself; the reply comes
 * through BindProcesser to OnStartAnswered, which shows a refusal or stores the choice and loads
 * the level. Back and the shop leave the popup without starting the level.
 */
#include "levelmeta/start/StartGamePopUpViewControl.h"

#include <fmt/format.h>

#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "core/overlays/ResultToasts.h"
#include "core/overlays/ToastManager.h"
#include "core/resource/ImageResManager.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/EquationTools.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/scene/Scenes.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "levelmeta/map/SeaAreas.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "net/messages/Actions.h"

namespace marlune {
namespace {

using enum ImageResType;

// The props that are chosen before a level have the type ids from 1 to this.
constexpr int kPropCount = 3;
constexpr int kBossSeaAreaPicture = 0;
constexpr int kPropsWereUsed = 1;

constexpr ResultToast kRefusals[] = {
    {0, "开始玩关失败"},
    {2, "开始玩关失败，体力不足"},
    {4, "使用道具失败，钻石不足"},
    {5, "使用道具失败，金币不足"},
};

std::shared_ptr<Picture> LoadIcon(ImageResType kind, int id) {
    return ImageResManager::Instance().GetImage(kind, id);
}

}  // namespace

struct StartGamePopUpViewControl::BindProcesser : Receiver<StartGamePopUpViewControl> {
    HandlerTable Handlers() override { return {BIND_TO_MESSAGE(ProtocolMessageDefine::BS_UseProp, ReceiveUseProp)}; }
    void ReceiveUseProp(const Message& msg) { owner->OnStartAnswered(msg); }
};

void StartGamePopUpViewControl::onViewControlAwake() {
    View().ButtonAddAction("Back", [this] { BackClick(); });
    View().ButtonAddAction("Go", [this] { GoClick(); });
    // The entries are made once, and each enabling only refills them, so ShowProps must stay
    // within the same count.
    View().CreatePropItem(kPropCount);
    // Loaded once and used again for each boss fish that is shown.
    seaAreaIcon = LoadIcon(IRT_MS_SeaArea, kBossSeaAreaPicture);
}

void StartGamePopUpViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    // onViewControlDisable turns dragging on again.
    SetMapDragEnabled(false);
    // Everything below works on levelNum, so it is read before the view is filled.
    levelNum = PlayerprefsMg::Require(PlayerprefsStr::START_LEVEL_INFO).LevelId;

    const auto best = UserDataRoot::Instance().GetUserAllLevelData().GetUserLevelInfo(levelNum);
    // A level without a record gets another text and no stars, and only such a level can show the
    // first-win bonus further down.
    View().SetLevelInfo(best ? fmt::format("历史最高分：{}", best->Score) : "还差一点就通关了");
    levelStarNum = best ? best->StarNum : 0;
    View().SetStarNum(levelStarNum);
    ShowAdvisedCapacity();

    // The table has logged a level that it lacks.
    if (const auto level = ModelDataRoot::Instance().GetLevelData().GetLevelConditionInfo(levelNum)) {
        // Without a table row the targets and the bonus are left as they are, while the props do
        // not depend on the row.
        ShowTargets(*level);
        View().SetFirstPlay(!best && level->IsSpecialReward, level->GoldRewardRate, level->DiamondReward);
    }
    ShowProps();
}

void StartGamePopUpViewControl::onViewControlDisable() {
    SetMapDragEnabled(true);
}

// The advised number depends on the level and its sea area. The status, which the view turns into
// a colour, also takes in the player's current capacity.
void StartGamePopUpViewControl::ShowAdvisedCapacity() {
    const int seaId = SeaAreaOfLevel(levelNum);
    const int capacity = lookup::LineUp()->CurtFightingCapacityTotal;
    View().SetTotalLevelNum(levelNum, EquationTools::GetLevelFightingCapacity(levelNum, seaId),
                            EquationTools::GetFightingCapacityStatus(capacity, levelNum, seaId));
}

void StartGamePopUpViewControl::ShowTargets(const LevelConditionInfo& level) {
    // Both flags are needed for the single fish; a level with just one of them goes on to the
    // target grid. The fish shown is the first in FishIDArray, which must not be empty in this
    // case.
    if (level.IsBoosLevel && level.IsAppointFish) {
        // The player's own copy of the level may name a fish that has no row, and so no picture: the level leaves it
        // out of the tank as well.
        const int boss = level.FishIDArray.front();
        const bool isKnown = ModelDataRoot::Instance().GetFishData().GetFishBaseInfo(boss) != nullptr;
        View().SetConditionInfo(seaAreaIcon, isKnown ? LoadIcon(IRT_FTS_FishIcon, boss) : nullptr);
        return;
    }
    const bool isTimed = level.ConditionType == AllEnum::GameConditionType::GCT_TimeGame;
    // Has to come before the call with the lists, which decides about the lost fish by whether the
    // time entry is active. A timed level passes its seconds, any other kNoTimeLimit.
    View().SetConditionInfo(LoadIcon(IRT_MS_SeaArea, SeaAreaOfLevel(levelNum)),
                            isTimed ? level.TimeGiven : IStartGamePopUpView::kNoTimeLimit);
    std::vector<IStartGamePopUpView::Icon> icons;
    for (const AllEnum::GameCollectElement element : level.CollectElemAList) {
        icons.push_back(LoadIcon(IRT_GS_GameCollectElement, static_cast<int>(element)));
    }
    // There is one icon for each element of CollectElemAList, so CollectNumList needs at least as
    // many numbers.
    View().SetConditionInfo(icons, level.CollectNumList);
}

void StartGamePopUpViewControl::ShowProps() {
    for (int index = 0; index < kPropCount; ++index) {
        // The indices 0 to 2 stand for the type ids 1 to 3.
        const auto kind = lookup::PropKind(index + 1);
        const bool costsDiamonds = kind->CurrencyType == AllEnum::GameCurrencyType::GCT_Diamond;
        // Every currency but diamonds is shown as coins, and a negative count is shown as 0.
        View().SetPropItem(index, LoadIcon(IRT_MS_PropIcon, kind->PropTypeId),
                           costsDiamonds ? IStartGamePopUpView::kPricedInCrystal : IStartGamePopUpView::kPricedInCoin,
                           kind->PorpPrice, std::max(lookup::Prop(kind->PropTypeId)->PropNum, 0), kind->PropTypeId);
    }
    // The entries are the same ones as on the last showing, so ticks left from then are taken off.
    View().SetPropNotSellet();
    View().SetShopItemInfo(ShopClick);
}

// While the popup hides, the answer could come too late to be heard, and the energy would be lost.
void StartGamePopUpViewControl::GoClick() {
    if (IsClosing()) {
        return;
    }
    if (const Ref<SceneLevelManager> map = SceneLevelManager::Existing()) {
        map->SetIsMove(false);
    }
    // Stays empty when nothing is ticked. The request is sent all the same, because its answer is
    // also what starts the level.
    std::vector<Action24041::LvBuyProps> props;
    for (const int propTypeId : View().GetSelectList()) {
        SendAnalyticsEvent(fmt::format("Item{}_Choose", propTypeId));
        // Each entry names the prop by its type and by the id of the player's own stock, so ticks
        // on types 1 and 3 send two entries.
        props.push_back({.PropsTypeId = propTypeId, .PropId = lookup::Prop(propTypeId)->PropSoleId});
    }
    SendAnalyticsEvent("Action_Click");
    SendToBranchServer(ProtocolMessageDefine::BS_UseProp, {{"LvBuyProps", WriteJson(props)}}, Waiting::Shown);
}

void StartGamePopUpViewControl::BackClick() {
    if (IsClosing()) {
        return;
    }
    SendAnalyticsEvent("LevelWindow_Close");
    // Or the popup would open again on the next return to the map.
    const auto stored = PlayerprefsMg::Get(PlayerprefsStr::GAME_START_LOAD);
    // A stored record keeps its other fields and only loses Load; if there is none, a default one
    // is written.
    GameStartLoadRecord arrival = stored ? *stored : GameStartLoadRecord{};
    arrival.Load = false;
    PlayerprefsMg::Set(PlayerprefsStr::GAME_START_LOAD, arrival);
    // Only asks for the closing, which is done by the receiver of this message.
    PostToClient(GameMessageDefine::Close_Select_Level_View_Msg);
}

void StartGamePopUpViewControl::ShopClick() {
    SendAnalyticsEvent("Shopicon2_Click");
    // The active scene's name is read before the load begins, while it is still the scene that the
    // player comes from.
    PlayerprefsMg::Set(PlayerprefsStr::OPEN_SHOP_TYPE_INFO,
                       {.SceneName = Scenes::ActiveName(), .LoadingViewType = AllEnum::LoadingViewType::LVT_V});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::ShopScene, AllEnum::LoadingViewType::LVT_V);
}

void StartGamePopUpViewControl::OnStartAnswered(const Message& msg) {
    // Any result but success ends here: no scene is loaded and the popup stays open for another
    // try.
    if (ResultOf(msg) != kResultSuccess) {
        ToastResult(msg, kRefusals, "");
        return;
    }
    // A start without props succeeds as well, and then just the toast is left out.
    if (msg.Reply().Get<int>("UsePropsType") == kPropsWereUsed) {
        ShowHappyToast("使用道具成功");
    }
    StartGame();
}

void StartGamePopUpViewControl::StartGame() {
    // Stored before the load, so that the record already names this level and the ticked props
    // when the new scene starts.
    PlayerprefsMg::Set(PlayerprefsStr::SELECT_LEVEL_INFO,
                       {.LevelNo = levelNum, .GWPropIdList = View().GetSelectList()});
    FSceneManager::Instance().LoadNextScene(FSceneDefine::GetGameSceneName(levelNum), AllEnum::LoadingViewType::LVT_V);
    SendAnalyticsEvent(fmt::format("Level_{}_Start", levelNum));
}

}  // namespace marlune
