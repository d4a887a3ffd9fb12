/*
 * Plays through the menus of the sea map and the main scene with short scripts and checks what the
 * player sees, what is sent and what is stored. Each test enters the map from a named account
 * state, then Play taps and waits in step with the game. Answer hands the client a made-up reply,
 * and PostToClient tells it that a record has changed. Results are read back from scene objects,
 * the blackboard, the user's record and the saved preferences.
 */
#include "core/blackboard/PlayerprefsMg.h"
#include "core/resource/HeadIcons.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "net/ProtocolMessageDefine.h"
#include "support/SeaMapTest.h"

namespace marlune {
namespace {

using namespace ProtocolMessageDefine;

class Menus : public SeaMapTest {
protected:
    // Fetched anew at each call, so the music test holds no reference across its restart.
    static const MacineConfigInfo& Settings() {
        return *UserDataRoot::Instance().GetMacineConfigData().GetMacineConfigInfo();
    }

    // The server's own reply is made to fail, so that the test can give one.
    void OpenRankings(int lastPlace) {
        // The injected failure would otherwise count as an unexpected error. The preference is
        // written before the view opens, and the script first waits for the old view to go, so the
        // cases can run in a loop.
        player.AllowError("24066");
        Preferences::SetInt("LastRankLcoalKey", lastPlace);
        Play("gone RankingListView(Clone) \n fault fail 24066 10000 \n tap Grid/Rank \n wait 0.6");
    }
    static ActionResult FriendsRanking(int place, int size, int stars) {
        // The rows are alike, because the test needs just their number.
        const RecordList rows(size, {{"FriendNickName", "鱼"}, {"HeadIcon", ""}, {"TotalStar", 1}});
        return {{"_result", 1}, {"_userRank", place}, {"_userTotalStar", stars}, {"Children_1", rows}};
    }
};

TEST_F(Menus, PlayGoesToTheSeaAreaOfTheNextLevel) {
    EnterMap("midgame level=35");
    // The first tap on area 0 must not enter it; the second does. The level offered at the end is
    // still the account's 35.
    Play(R"(tap SeaAreaPanel/Function
            wait 0.7
            tap Scroll/Grid/0
            not-sent 19801 EventId=Levelspace1_Enter
            tap Scroll/Grid/0
            scene 03.MainScene_1
            tap FunctionPanel/Fishing
            scene 03.MainScene_2
            until StartGamePopUpView(Clone))");
    EXPECT_EQ(PlayerprefsMg::Require(PlayerprefsStr::START_LEVEL_INFO).LevelId, 35);
}

TEST_F(Menus, StayUsableBeyondTheLastLevelAndTank) {
    EnterMap("level61");
    lookup::User()->DefaultFishTankID = 3;
    Play("tap Grid/FishTank \n tap FunctionPanel/Fishing \n wait 1");
    EXPECT_TRUE(IsShown("SceneFuncView(Clone)"));
    // Values past the end are held to the last ones: level 61 becomes 60, and tank 3 becomes map
    // 2.
    EXPECT_EQ(PlayerprefsMg::Require(PlayerprefsStr::START_LEVEL_INFO).LevelId, 60);
    EXPECT_EQ(PlayerprefsMg::Require(PlayerprefsStr::INTO_MAIN_SCENE_INFO).MapId, 2);
    Play("tap FuncPanel/Back \n tap Grid/Setting \n until MacineConfigView(Clone)");
}

TEST_F(Menus, BannersTakeTurnsAndRedDotsFollowTheRecord) {
    EnterMap("midgame");
    Play("until Offer/Activity \n until Offer/Gift \n gone Offer/Activity \n until Offer/Activity \n gone Offer/Gift");
    // True comes first and false second, so the dots are seen to go out as well. The flags are
    // plain writes; the message makes the view read them.
    for (const bool isNew : {true, false}) {
        lookup::User()->MailMessage = isNew;
        lookup::User()->ShopMessage = isNew;
        lookup::User()->SetFishBattleMessage(isNew);
        PostToClient(GameMessageDefine::Update_Main_Scene_Message_Msg);
        for (const char* dot : {"Mail/New", "Shop/New", "Scale/New"}) {
            EXPECT_EQ(IsShown(dot), isNew) << dot;
        }
    }
}

TEST_F(Menus, TheDaysFirstEntryOpensTheMonthlyAndThenTheNewPlayerCheckIn) {
    EnterMap("midgame checkInDue=true");
    const SceneObject& monthly = player.Until("MonthCheckInView(Clone)");
    // A higher sibling index is drawn later, so the new player's view lies on top of the monthly
    // one.
    EXPECT_GT(player.Until("CheckInView(Clone)").SiblingIndex(), monthly.SiblingIndex());

    Play("switch 03.MainScene_1 V \n until SceneFuncView(Clone) \n wait 1");
    EXPECT_EQ(CountSent(BS_CheckInInfoSetting), 1);
    Answer(BS_CheckInInfoSetting, {{"_result", 0}});
    EXPECT_EQ(TextAt("Txt_ToastMessage"), "获取签到信息失败！");
    EXPECT_FALSE(IsShown("MonthCheckInView(Clone)"));
}

TEST_F(Menus, TwentyStepsDownMuteTheMusicAndTheVolumeIsKept) {
    EnterMap("midgame");
    Play("tap Grid/Setting \n wait 0.6");
    for (int step = 0; step < 20; ++step) {
        // Checked before each tap: twenty steps of 0.05 bring 1 down to 0, and the mute may come
        // with the last one, not earlier. The exact comparison with 0 below leaves no room for a
        // rounding rest.
        EXPECT_FALSE(Settings().IsBgmMute);
        player.Tap("SetBgmVolume/Btn_Reduce");
    }
    EXPECT_TRUE(Settings().IsBgmMute);
    EXPECT_EQ(Settings().BgmVolume, 0);

    Play("tap SetBgmVolume/Btn_Add \n restart \n until StartBtn");
    EXPECT_FALSE(Settings().IsBgmMute);
    EXPECT_FLOAT_EQ(Settings().BgmVolume, 0.05f);
    EXPECT_EQ(Settings().EffectVolume, 1);
}

TEST_F(Menus, TheProfileChangesTheAvatarAndRefusesATakenName) {
    EnterMap("midgame");
    Play("tap Grid/Rank \n tap Toggle_Server \n wait 0.6");
    const std::string taken = TextAt("Area/Grid/1/username");
    const std::string stars = TextAt("user_item/start_number");
    Play("tap RankingPanel/Exit \n tap Top/Avatar \n wait 0.6 \n not-sent 24014 \n tap Grid/Head5");
    EXPECT_EQ(player.Until("Avatar/HeadIcon").Require<Image>().picture, GetHeadIcon("5"));
    EXPECT_EQ(TextAt("StartNum/Text"), stars);

    Play("sent 24014 HeadIcon=5 \n tap CopyButton \n gone Toast(Clone)");
    EXPECT_EQ(Device::Clipboard(), lookup::User()->UserIdOutSide);

    const std::string name = lookup::User()->NickName;
    Play("tap ModifictionButton \n tap InputField \n type " + taken);
    Play("tap EditButton \n text Txt_ToastMessage 改昵称已有人使用");
    EXPECT_EQ(TextAt("UserInfo/UserName"), name);
}

// A reply without rows changes only the player's own place: the list shown stays.
TEST_F(Menus, TheServerPlaceIsAShareBeyondTheList) {
    EnterMap("midgame");
    Play("tap Grid/Rank \n tap Toggle_Server \n wait 0.6");
    const std::string first = TextAt("Area/Grid/1/username");
    // Places up to 100 show as they are. Beyond that comes the share of players behind, cut to a
    // whole percent: (1000 - 101) / 1000 is 89.9%, shown as 89%. Stars of -1 or a count of no
    // players give a dash.
    const std::tuple<int, int, int, const char*> cases[] = {
        {150, 1000, 30, "85%"}, {100, 1000, 30, "100"}, {101, 1000, 30, "89%"}, {5, 1000, -1, "-"}, {150, 0, 30, "-"},
    };
    for (const auto& [place, players, stars, text] : cases) {
        Answer(BS_ReceiveRankingList_Global,
               {{"_result", 1}, {"_userRank", place}, {"_allRankNumber", players}, {"_userStageScoreStar", stars}});
        EXPECT_EQ(TextAt("user_item/rankNum"), text);
        EXPECT_TRUE(IsShown("Area/Grid/1/username"));
    }
    EXPECT_EQ(TextAt("Area/Grid/1/username"), first);
}

TEST_F(Menus, TheChangeMarkComparesWithThePlaceLastSeen) {
    EnterMap("midgame");
    struct Case {
        int lastPlace;
        ActionResult reply;
        std::string mark;
        int stored;
    };
    // A last place of 0 counts as the list's length: 20 - 7 gives a rise of 13. From 7 to 9 is a
    // fall of 2, although the list has 120 rows. Without stars there is no mark, yet the place is
    // stored; a failed reply stores 0.
    const Case cases[] = {
        {0, FriendsRanking(7, 20, 12), "↑13", 7},
        {7, FriendsRanking(7, 20, 12), "", 7},
        {7, FriendsRanking(9, 120, 12), "↓2", 9},
        {0, FriendsRanking(7, 20, 0), "", 7},
        {4, {{"_result", 2}}, "", 0},
    };
    for (const Case& row : cases) {
        OpenRankings(row.lastPlace);
        Answer(BS_ReceiveRankingList_Local, row.reply);
        EXPECT_EQ(IsShown("raise_rankNum") ? TextAt("raise_rankNum") : "", row.mark);
        if (!row.mark.empty()) {
            EXPECT_EQ(player.Until("raise_rankNum").Require<Text>().color, row.mark.starts_with("↑") ? kGreen : kRed);
        }
        EXPECT_EQ(Preferences::GetInt("LastRankLcoalKey"), row.stored);
        EXPECT_EQ(IsShown("NoFriendTip"), row.stored == 0);
        player.Tap("RankingPanel/Exit");
    }
}

}  // namespace
}  // namespace marlune
