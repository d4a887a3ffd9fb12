/*
 * Plays the game's social screens with a running client and its server: the fish call, friends,
 * accessories and the summon. A test edits the server's account, lets a reply carry the change to
 * the client, then drives the screen with script lines and checks the scene, the client's stored
 * data and the requests sent. Screens and stored data outlive a closing, so several tests open a
 * screen twice or restart the game to tell fresh state from kept state. The last test runs no game
 * and compares the server's summon pools with what the screen states.
 */
#include "core/Messaging.h"
#include "core/TimerManager.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/GameMessageDefine.h"
#include "core/resource/HeadIcons.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "playtest/Screen.h"
#include "server/model/Content.h"
#include "server/model/NewAccounts.h"
#include "social/call/IFishTankFishCallView.h"
#include "social/summon/SummonPools.h"
#include "support/PlayedGameTest.h"

namespace marlune {
namespace {

using namespace std::chrono_literals;
using namespace ProtocolMessageDefine;
using AllEnum::FriendType;

class SocialScreens : public PlayedGameTest {
protected:
    // `account` adds settings to the midgame account, such as "fullTank=true tanks=2". It must
    // stay on one line, since the script's login follows on the next.
    void EnterTank(const std::string& account = "") { Play("account midgame " + account + "\nlogin\ntank 1"); }
    // The client's live store, not a copy: what a test writes through it is what the screens read.
    static UserAllFriendsData& Friends() { return UserDataRoot::Instance().GetUserAllFriendsData(); }
    // The name of a player's row in the scene: RowOf("Apply", 7) is "Apply_UserID :7". One player
    // has another row name under each kind, which lets a test tell an application from a friend.
    static std::string RowOf(const std::string& kind, int userId) {
        return kind + "_UserID :" + std::to_string(userId);
    }

    // Needs the tank to be entered and no other screen in the way. `partnerButton` is the name of
    // a button under Start/Func, "Random" or "Friend"; the call is running on return.
    void StartCall(const std::string& partnerButton) {
        Play("tap Func/Fish\ntap BG/Grid/0\ntap CallPanel/Call\ntap Start/Func/" + partnerButton);
        player.Until("FishTankFishCallView(Clone)/Calling");
    }

    // The server pushes the change along with its next reply.
    void Change(const std::function<void(server::Account&)>& change) {
        // The event is sent for the sake of its reply, which carries the edit. Without the wait
        // the caller would go on with the client's data from before it.
        EditAccount(change);
        SendAnalyticsEvent("Test");
        player.Wait(0.5);
    }

    // A negative `left` puts the end into the past, so that the call is already over when the
    // change arrives. A positive one has to outlast the half second spent in Change if the
    // countdown is to be seen running.
    void FinishCallIn(std::chrono::seconds left) {
        Change([left](server::Account& account) { account.call.finish = LocalClock::Now() + left; });
    }
};

TEST_F(SocialScreens, ACallEndsOnItsCountdownAndTheFishIsReceived) {
    EnterTank();
    const std::size_t fishBefore = lookup::Tank(1)->UserFishInfoList.size();
    StartCall("Random");
    // Fixes the kind of fish that the call yields, since the name of the model, Fish_1(Clone), is
    // checked below. It has to be set before the call ends.
    Change([](server::Account& account) { account.call.rewardKind = 1; });
    FinishCallIn(4s);

    SceneObject& stand = player.Until("Call(Clone)/ShopItem");
    // The stand can be there before its model is, so the child is waited for separately;
    // ChildAt(0) needs it.
    player.WaitFor([&] { return stand.ChildCount() > 0; }, "the fish");
    const SceneObject& model = stand.ChildAt(0);
    EXPECT_EQ(model.Name(), "Fish_1(Clone)");
    EXPECT_NEAR(stand.Parent()->EulerAngles().y, 0, 0.01) << "the stand is not turned";
    EXPECT_NEAR(model.LocalEulerAngles().y, 45, 1) << "every kind is shown turned the same way";
    player.Until("End/BG/Receive");
    // The sign of the dot product tells whether the model has turned by more than 90 degrees: at
    // 100 degrees the cosine is about -0.17. A model that stood still would give a positive value.
    const Vec3 heading = model.Forward();
    player.Wait(2);
    EXPECT_LT(glm::dot(heading, model.Forward()), 0) << "two seconds turn it by 100 degrees";
    // The countdown's timer must be cleared by the time the result is shown.
    EXPECT_EQ(TimerManager::Instance().callTimer, 0);

    Play("tap End/BG/Receive\ntext Txt_ToastMessage 领取召唤获得的小鱼成功\ngone FishTankFishCallView(Clone)");
    EXPECT_EQ(lookup::Tank(1)->UserFishInfoList.size(), fishBefore + 1);
    // The start buttons are offered again, so receiving the fish has also cleared the finished
    // call.
    Play("tap CallPanel/Call\nuntil Start/Func");
}

// The end is set 30 seconds back, so it reaches the client as a pushed change while its own
// countdown still has time to run.
TEST_F(SocialScreens, ACallWhoseEndOvertakesTheCountdownStillEndsAndApplyingReceivesTheFish) {
    EnterTank();
    StartCall("Random");
    FinishCallIn(-30s);
    // One tap has two effects: request 24074 goes out and the screen closes, and the partner is
    // applied to, which the account shows below.
    Play("tap End/BG/AddButton\nsent 24074\ngone FishTankFishCallView(Clone)");
    // Asserted rather than expected, since the next line reads the first element.
    ASSERT_EQ(Account().applied.size(), 1u);
    EXPECT_EQ(Account().applied[0].id, Friends().GetCallFriendInfo()->UserId);
}

TEST_F(SocialScreens, ACallThatEndedWhileAwayKeepsItsPartnerAndOffersAnotherTank) {
    EnterTank("fullTank=true tanks=2");
    StartCall("Random");
    // Noted before the restart, so that the message shown afterwards is compared with the partner
    // of the original match.
    const std::string partnerId = Friends().GetCallFriendInfo()->UserIdOutSide;
    Play("tap FishTankFishCallView(Clone)/Exit/Exit\ngone FishTankFishCallView(Clone)");
    FinishCallIn(2s);
    // Three seconds outlast the two that the call had left, so it ends while its screen is closed.
    player.Wait(3);

    Play("restart\nlogin\ntank 1\ntap Func/Fish\ntap BG/Grid/0\ntap CallPanel/Call");
    player.UntilText("End/BG/friendMsg", "您跟玩家ID: " + partnerId + "共同召唤了新的鱼");
    // Counted after the restart, when the client has loaded its tanks anew.
    const std::size_t fishBefore = lookup::Tank(2)->UserFishInfoList.size();
    // Tank 1 is full, so Receive opens the choice of a tank instead of placing the fish. The grid
    // counts from zero: Grid/1 is the second tank, the one whose fish are counted.
    Play(R"(tap End/BG/Receive
            tap Grid/1/UnLock/Put
            gone FishTankMoveView(Clone)
            gone FishTankFishCallView(Clone))");
    EXPECT_EQ(lookup::Tank(2)->UserFishInfoList.size(), fishBefore + 1);
}

// The tank is full, so the application leaves the called fish waiting and the call at its end.
TEST_F(SocialScreens, TheCallShowsItsPartnerAfterThePartnerBecameAFriend) {
    EnterTank("fullTank=true tanks=2");
    StartCall("Random");
    FinishCallIn(-30s);
    const std::string partnerId = Friends().GetCallFriendInfo()->UserIdOutSide;
    // The move screen is left without a choice, which keeps the fish waiting. The 11 seconds at
    // the end give the partner time to answer the application.
    Play(R"(tap End/BG/AddButton
            sent 28603
            until FishTankMoveView(Clone)
            tap FishTankMoveView(Clone)/BG/Exit
            gone FishTankMoveView(Clone)
            tap FishTankFishCallView(Clone)/Exit/Exit
            gone FishTankFishCallView(Clone)
            wait 11)");
    // An empty edit, made for its reply alone: that brings the partner's answer to the client.
    Change([](server::Account&) {});
    // Confirms the premise. Were the partner not yet a friend, the checks below would pass without
    // having tested anything.
    ASSERT_EQ(Friends().GetFriendInfos(FriendType::Friend).size(), 1u) << "the partner took the application";

    // A fresh screen, which cannot still show the partner from its last opening.
    Play("restart\nlogin\ntank 1\ntap Func/Fish\ntap BG/Grid/0\ntap CallPanel/Call");
    player.UntilText("End/BG/friendMsg", "您跟玩家ID: " + partnerId + "共同召唤了新的鱼");
    EXPECT_EQ(Friends().GetCallFriendInfo()->UserIdOutSide, partnerId);
}

// The screen is kept between openings. The partner's entry is blank on a device that never saw the match, and a
// random match may name nobody.
TEST_F(SocialScreens, AReopenedCallWithABlankPartnerShowsNoEarlierPartner) {
    EnterTank();
    StartCall("Random");
    FinishCallIn(-30s);
    // A copy of the values, since the loop blanks the stored entry itself and restores it from
    // here at the start of each round.
    const UserFriendInfo matched = *Friends().GetCallFriendInfo();
    const std::string openCall = "tap CallPanel/Call\nuntil End/BG/Receive";
    const std::string closeCall = "tap FishTankFishCallView(Clone)/Exit/Exit\ngone FishTankFishCallView(Clone)";
    Play(closeCall);

    // Each round first opens the screen with the real partner, so that there is an earlier one to
    // show by mistake, and then blanks the entry and opens it again. The two rounds differ in the
    // call type: none at all, or a random call that names nobody.
    for (const auto& [blank, callType] :
         {std::pair{"no partner", CallPartnerType::None}, {"a random call without one", CallPartnerType::Random}}) {
        SCOPED_TRACE(blank);
        *Friends().GetCallFriendInfo() = matched;
        Play(openCall);
        player.UntilText("End/BG/friendMsg", "您跟玩家ID: " + matched.UserIdOutSide + "共同召唤了新的鱼");
        Play(closeCall);

        // This is the stored entry itself, so the changes below are what the screen finds at its
        // next opening.
        const auto partner = Friends().GetCallFriendInfo();
        partner->callType = static_cast<int>(callType);
        partner->UserId = 0;
        partner->HeadIcon.clear();
        partner->UserIdOutSide.clear();
        Play(openCall);
        // Without an id the message names nobody, and without an icon the picture falls back to
        // that of icon "1". The Result part has an icon of its own, which must be replaced as
        // well.
        EXPECT_EQ(player.Until("End/BG/friendMsg").Require<Text>().GetText(), "新的小鱼来啦");
        EXPECT_EQ(player.Until("End/BG/HeadBar/HeadIcon").Require<Image>().picture, GetHeadIcon("1"));
        EXPECT_EQ(player.Until("FishTankFishCallView(Clone)/Result").Require<Image>("Person/Icon").picture,
                  GetHeadIcon("1"))
            << "the next match would fly in the earlier partner";
        Play(closeCall);
    }
}

TEST_F(SocialScreens, RemovingTheFriendWhoIsThePartnerLeavesTheCallWhole) {
    EnterTank("friends=1");
    Play("tap Func/Friend\ntap Close_Button");
    StartCall("Friend");
    const int partnerId = Friends().GetCallFriendInfo()->UserId;
    // The account has a single friend, so the one removed below is certain to be the call's
    // partner.
    ASSERT_EQ(partnerId, Account().friends.at(0).id);

    // The friend is removed while the call is still running. The friends list drops to 0/99, yet
    // the call, opened again, must still be found in its Calling state.
    Play(R"(tap FishTankFishCallView(Clone)/Exit/Exit
            tap Frame/Right/Exit
            tap Func/Friend
            tap show_remove_button
            tap remove_button
            text friendNumber 好友数 : 0/99
            tap Close_Button
            allow 匹配列表为空
            tap Func/Fish
            tap BG/Grid/0
            tap CallPanel/Call
            until FishTankFishCallView(Clone)/Calling)");
    // Both must hold together: the partner is no longer listed as a friend, but the entry that the
    // call refers to still has its id.
    EXPECT_TRUE(Friends().GetFriendInfos(FriendType::Friend).empty());
    EXPECT_EQ(Friends().GetCallFriendInfo()->UserId, partnerId);
}

// The server may name a kind in a search result that the screen draws no rows for.
TEST_F(SocialScreens, ARemovalPushTakesOnlyEntriesThatHaveARow) {
    EnterTank("friends=1");
    Play("tap Func/Friend\ntext friendNumber 好友数 : 1/99");
    const int friendId = Account().friends.at(0).id;
    // Has to differ from the real friend's id, or the push below would name one player twice.
    constexpr int kUnseenId = 4242;
    // Put straight into the client's store under a kind without rows, so the friends screen shows
    // nothing for it.
    auto unseen = std::make_shared<UserFriendInfo>();
    unseen->UserId = kUnseenId;
    unseen->friendType = FriendType::Search_Local;
    Friends().GetAllFriendInfo()->FriendInfoList.push_back(unseen);

    // Posted to the client directly, so no server edit is involved. Of the two ids the first has a
    // row and goes; the second has none and must stay.
    PostToClient(GameMessageDefine::Remove_And_Update_Friend_List, Payload(std::vector{friendId, kUnseenId}));
    Play("text friendNumber 好友数 : 0/99");
    EXPECT_EQ(Friends().GetFriendInfo(friendId), nullptr);
    // Compares pointers, so the very entry put in above must still be there, not another with the
    // same id.
    EXPECT_EQ(Friends().GetFriendInfo(kUnseenId), unseen);
}

TEST_F(SocialScreens, AnApplicantsRowShowsNoStarsAndStaysAfterTheApplicantBecameAFriendWhileTheScreenWasClosed) {
    EnterTank("friends=0");
    Play("tap Func/Friend\ntap ApplyToggle\nuntil add_button");
    const int applicantId = Account().applicants.at(0).id;
    // A Ref turns false once its object is destroyed, which the end of this test waits for; a
    // plain reference could not tell.
    const Ref<SceneObject> row = player.Until(RowOf("Apply", applicantId));
    // Applications come without stars.
    EXPECT_TRUE(row->Child("start_num").IsActiveSelf() && row->Child("starIcon").IsActiveSelf());
    // The star objects are active, but the number reads 0.
    EXPECT_EQ(row->Require<Text>("start_num").GetText(), "0");

    Play("tap Close_Button\ngone FishTankFriendsView(Clone)");
    // As a push that the store merged while the screen was closed would leave it.
    EditAccount([applicantId](server::Account& account) {
        std::erase_if(account.applicants,
                      [&](const server::Application& applicant) { return applicant.id == applicantId; });
        account.friends.push_back({.id = applicantId});
    });
    // The edit above goes through EditAccount and draws no reply, so the client's store is brought
    // to the same state by hand. The old row in the closed screen is told nothing.
    Friends().GetFriendInfo(applicantId)->friendType = FriendType::Friend;
    Play("tap Func/Friend");
    player.Until(RowOf("Friend", applicantId));
    // Reopening adds the Friend row without removing the Apply row, so for now the player has
    // both.
    EXPECT_TRUE(row) << "a row stays until it is removed";
    // Switching to the applications is what clears the outdated row.
    Play("tap ApplyToggle");
    player.WaitFor([&] { return !row; }, "the application to go");
}

TEST_F(SocialScreens, AnApplicantWhoIsAFriendBeforeTheReplyComesStaysOne) {
    EnterTank("friends=0");
    Play("tap Func/Friend\ntap ApplyToggle\nuntil add_button");
    const int applicantId = Account().applicants.at(0).id;
    // Kept to check at the end that the store still holds this same entry and has not replaced it.
    const auto entry = Friends().GetFriendInfo(applicantId);

    // What the merge of an early push does, while the request is on its way.
    player.Until(RowOf("Apply", applicantId)).Require<Button>("agree_button").onClick.Raise();
    // The click above is raised directly instead of tapped, so no frames pass in between and the
    // reply cannot arrive before this change.
    entry->friendType = FriendType::Friend;
    // The empty list names nobody to remove, so the push must not cost the store any entry.
    PostToClient(GameMessageDefine::Remove_And_Update_Friend_List, Payload(std::vector<int>()));

    player.UntilGone(RowOf("Apply", applicantId));
    // Leaves time for the reply to the agreement, which must neither drop the entry nor count the
    // friend again: the list shows 1/99.
    player.Wait(1);
    EXPECT_EQ(Friends().GetFriendInfo(applicantId), entry);
    Play("text friendNumber 好友数 : 1/99");
}

TEST_F(SocialScreens, SearchingForARecommendedPlayerDoesNotJamTheRecommendations) {
    EnterTank();
    Play("tap Func/Friend\ntap SearchToggle\nuntil add_button");
    // Takes a player from the recommendations, so that the search below finds somebody the store
    // already holds under another kind.
    const int userId = Friends().GetFriendInfos(FriendType::Recommend).at(0)->UserId;
    Play("tap Search_InputField\ntype " + std::to_string(userId) + "\ntap SearchButton");
    player.Until(RowOf("Search_Server", userId));

    Play("tap ApplyToggle\ntap switch_button\nwait 1\ntap switch_button");
    // One request comes before the taps and one from each of the two taps on switch_button. Were
    // the recommendations jammed, the taps would send nothing and the count would stay lower.
    EXPECT_EQ(CountSent(BS_Update_Recommend_Friend_Message), 3);
}

TEST_F(SocialScreens, AFullFriendListRefusesToAgreeButStillIgnores) {
    EnterTank("friends=99");
    Change([](server::Account& account) {
        // Counts up from a friend's id to the first that no friend has, so the applicant is a
        // stranger: with friends 5, 6 and 7 it is 8.
        int stranger = account.friends.at(0).id;
        while (server::FindById(account.friends, stranger)) {
            ++stranger;
        }
        account.applicants = {{stranger, LocalClock::Now()}};
    });
    // The order matters: ignoring sends the same request, 28609, as agreeing would, so its absence
    // has to be checked before ignore_button is tapped. IsAgree=0 then tells the two answers
    // apart.
    Play(R"(tap Func/Friend
            text friendNumber 好友数 : 99/99
            tap ApplyToggle
            tap agree_button
            text Txt_ToastMessage 好友数量到达上限啦!
            disabled agree_button
            not-sent 28609
            tap ignore_button
            sent 28609 IsAgree=0
            until ApplyPanel/tip
            gone red_point)");
}

// As many applications as the server keeps fill more than a screen: each has its row, and the last is reached by
// scrolling and answered.
TEST_F(SocialScreens, AsManyApplicationsAsTheServerKeepsCanAllBeScrolledToAndAnswered) {
    const int most = server::Content().social.mostApplications;
    // The ids run on without gaps, so with 50 applications the last is the first id plus 49.
    const int last = server::kFirstSimulatedId + most - 1;
    EnterTank("friends=0");
    Change([most](server::Account& account) {
        // The account can come with applicants of its own, even at friends=0; clearing them makes
        // the count exactly `most`.
        account.applicants.clear();
        for (int index = 0; index < most; ++index) {
            account.applicants.push_back({server::kFirstSimulatedId + index, LocalClock::Now()});
        }
    });
    Play("tap Func/Friend\ntap ApplyToggle");
    SceneObject& row = player.Until(RowOf("Apply", last));
    EXPECT_EQ(Friends().GetFriendInfos(FriendType::Apply).size(), most);
    // If the last row were in reach from the start, the test would pass without any scrolling.
    ASSERT_FALSE(screen::PointOn(row.Child("ignore_button"))) << "below the screen at first";
    // The limit of 100 drags makes a list that does not scroll fail the test instead of hanging
    // it.
    for (int drag = 0; drag < 100 && !screen::PointOn(row.Child("ignore_button")); ++drag) {
        const Vec2 from = player.ReachablePoint("ApplyPanel");
        player.Drag(from, from + Vec2(0, 300), 0.5);
        // Lets the list come to rest, so that the row's position is read while it stands still.
        player.Wait(0.5);
    }
    // Looked up again after the loop, which may also have ended by its limit; an empty result is
    // dereferenced below unless the assertion stops the test.
    const std::optional<Vec2> ignore = screen::PointOn(row.Child("ignore_button"));
    ASSERT_TRUE(ignore) << "the last row is reached";
    player.TapAt(*ignore);
    // The id in the request shows that the tap hit the last row and not a neighbour.
    Play(fmt::format("sent 28609 IsAgree=0 UserIdApplied={}", last));
    player.UntilGone(RowOf("Apply", last));
}

TEST_F(SocialScreens, ANewAccessoryComesFirstKeepsItsHighlightAndOpensAMilestone) {
    EnterTank();
    Change(
        [](server::Account& account) { account.ornaments.push_back({.id = ++account.lastId, .kind = 11, .tank = 1}); });
    // While new, the ornament stands first, at Grid/0. Once put it is no longer new and is sorted
    // by kind, so its highlight has to follow it to Grid/4. Putting it opens the milestone at
    // Slider/1, but the one at Slider/2 stays locked.
    Play(R"(tap Func/Accessory
            until Grid/0/New
            until Slider/1/Lock
            tap BG/Grid/0
            text Content/Num 10
            gone FTAccessoryManager/11
            tap Func/Put
            text Txt_ToastMessage 操作成功
            until Func/Receive
            until FTAccessoryManager/11
            until Grid/4/BG/Select
            until Slider/1/UnLock
            until Slider/2/Lock)");
    // The mark has to be cleared on the server too, or the ornament would come first again after
    // the next login.
    EXPECT_FALSE(Account().ornaments.back().isNew);
}

TEST_F(SocialScreens, TheAccessoriesAreRebuiltOnceForEachTimeAChangeListsTheirTank) {
    EnterTank();
    Play("tap Func/Accessory\nuntil Grid/0");
    // Rebuilds are counted by the Decoration_Choose events that reach the server with them. The
    // short wait lets those still under way arrive.
    const auto countRebuilds = [this] {
        player.Wait(0.2);
        const auto received = player.GetGame().Servers().Received();
        return std::ranges::count_if(received, [](const server::ReceivedRequest& request) {
            return request.values["EventId"].ToString() == "Decoration_Choose";
        });
    };
    // Opening the screen sends such events as well, so the difference is checked, not the total.
    const auto before = countRebuilds();
    // Tank 1, the open one, is listed twice and tank 2 once, so two rebuilds are expected, not one
    // or three.
    PostToClient(GameMessageDefine::Update_User_Fish_Tank_Info_Over_Msg, 0, Payload(std::vector<int>{1, 2, 1}));
    EXPECT_EQ(countRebuilds() - before, 2);
}

// Each place of the grid takes the smallest of those after it, which moves ties about as a stable sort would not.
TEST_F(SocialScreens, TheAccessoryGridOrdersNewOnesFirstAndThenByKindByExchange) {
    EnterTank();
    SharedList<UserAccessoryInfo>& accessories = lookup::Tank(1)->UserAccInfoList;
    // This form of minmax returns copies of the shared pointers, so they stay valid when the
    // insertion below moves the list's elements.
    const auto [fewest, most] = std::ranges::minmax(accessories, {}, &UserAccessoryInfo::AccessoryId);
    // With a single kind in the tank all three new ones would tie, and the order would say nothing
    // about kinds.
    ASSERT_LT(fewest->AccessoryId, most->AccessoryId);
    for (const auto& accessory : accessories) {
        accessory->IsNewGet = 0;
    }
    // Copies an existing accessory, so the new one has a valid kind, and gives it an id of its own
    // to be recognised by.
    const auto newOne = [](const std::shared_ptr<UserAccessoryInfo>& kind, int soleId) {
        auto accessory = std::make_shared<UserAccessoryInfo>(*kind);
        accessory->AccessorySoleId = soleId;
        accessory->IsNewGet = 1;
        return accessory;
    };
    accessories.insert(accessories.begin(), {newOne(most, 9001), newOne(most, 9002), newOne(fewest, 9003)});

    Play("tap Func/Accessory\nuntil Grid/2/New");
    // Read from the client's store, as the screen orders that list itself and not a copy of it.
    const std::vector<int> order{accessories[0]->AccessorySoleId, accessories[1]->AccessorySoleId,
                                 accessories[2]->AccessorySoleId};
    // From 9001, 9002, 9003 the first place takes 9003, the smallest kind, and 9001 goes to where
    // that stood. 9002 ties with 9001 and keeps its place. A stable sort would have given 9003,
    // 9001, 9002.
    EXPECT_EQ(order, (std::vector{9003, 9002, 9001}));
}

TEST_F(SocialScreens, AMilestoneThatTheTankListsNoEffectForShowsNoTip) {
    EnterTank();
    // Leaves the effects of the first two milestones, so 2 is the last with a tip and 4 has none.
    lookup::Tank(1)->FishTankEffectTypeValue.resize(2);
    Play("tap Func/Accessory\ntap Slider/4/Lock\nwait 0.5");
    EXPECT_FALSE(World::Find("Slider/4/Tip"));
    // Shows that a tap on a lock does bring up a tip where an effect is listed, so the missing one
    // above means something.
    Play("tap Slider/2/Lock\ntext Slider/2/Tip/Text 鱼缸容量+2");
}

// A reply can take away the tank that the screen opens for. The screen is cached, so it showed another tank before.
TEST_F(SocialScreens, TheAccessoriesOfATankThatIsGoneOpenEmptyAndTheirButtonsDoNothing) {
    EnterTank();
    Change(
        [](server::Account& account) { account.ornaments.push_back({.id = ++account.lastId, .kind = 11, .tank = 1}); });
    // This first opening fills the cached screen with cells and a selection, which the second must
    // not show again.
    Play(
        "tap Func/Accessory\ntap BG/Grid/0\ntext Content/Num 10\ntap Frame/Right/Exit\ngone "
        "FishTankAccessoryView(Clone)");
    // The account has no tank 99, so the screen opens for a tank that cannot be found.
    PlayerprefsMg::Require(PlayerprefsStr::INTO_FISH_TANK_INFO).OpenFishTankId = 99;

    Play("tap Func/Accessory\nuntil Info/Hint\nwait 0.5");
    const SceneObject& view = player.Until("FishTankAccessoryView(Clone)");
    EXPECT_FALSE(World::Find("BG/Grid/0")) << "the cells of the tank shown before are gone";
    EXPECT_EQ(view.Require<Text>("Frame/Right/Info/Name").GetText(), "");
    // The clicks are raised directly, so they reach the handlers whatever the buttons' state on
    // screen. Exit has to be last, as it closes the view that the others are looked up in.
    for (const char* button :
         {"Info/Func/Put", "Info/Func/Receive", "Info/Icon/Left", "Info/Icon/Right", "Slider/2/Lock", "Exit"}) {
        view.Require<Button>("Frame/Right/" + std::string(button)).onClick.Raise();
    }
    Play("gone FishTankAccessoryView(Clone)\nnot-sent 24038");
}

TEST_F(SocialScreens, TheMapStaysPutUnderTheSummon) {
    Play(R"(account midgame
            include parts/login.inc
            wait 8
            tap Grid/Wish
            wait 1)");
    const Vec3 before = Camera::Main()->Object().Position();
    // The same drag is made twice, under the summon and after it is closed. The second has to move
    // the camera, which proves that the first was held back by the summon and did not merely miss
    // the map.
    Play("drag-at 540 1400 540 700\nwait 1");
    EXPECT_EQ(Camera::Main()->Object().Position(), before);
    Play("tap BG/Exit\ngone FishCrystalView(Clone)\ndrag-at 540 1400 540 700\nwait 1");
    EXPECT_NE(Camera::Main()->Object().Position(), before);
}

TEST(SummonPools, TheServerChargesAndDrawsAsTheScreenSays) {
    const server::Content content;
    ASSERT_EQ(std::ssize(content.summons.pools), kSummonPoolCount);
    for (const server::SummonPool& pool : content.summons.pools) {
        // Matched by id, so the pools may be listed in a different order on the two sides.
        const SummonPoolInfo& stated = *FindSummonPool(pool.id);
        EXPECT_EQ(std::tie(pool.price, pool.tenPrice, pool.ad),
                  std::tie(stated.singlePrice, stated.tenPrice, stated.adCounter));
        // The loop below uses one index for both lists, so they must be equally long. Prizes and
        // odds have to be in the same order too.
        ASSERT_EQ(pool.prizes.size(), stated.odds.size());
        for (std::size_t line = 0; line < pool.prizes.size(); ++line) {
            // Compared as text, so the stated share has to agree in its digits and not just in its
            // value.
            EXPECT_EQ(FormatNumber(pool.prizes[line].chance) + "%", stated.odds[line].share) << stated.odds[line].label;
        }
    }
}

}  // namespace
}  // namespace marlune
