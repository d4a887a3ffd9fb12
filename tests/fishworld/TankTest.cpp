/*
 * Plays the real game through scripts and checks the tanks, a visit to a friend, the level, the
 * sea map and the preview tool. Play runs script lines such as login and tank, after which the
 * tests read the scene through World and player.Until, the server's side through Account and the
 * sent messages through CountSent. An account must exist and be logged in before a tank or a visit
 * can be opened. Some tests edit the client's own records and then have the scene built from them.
 */
#include <fmt/format.h>
#include <set>

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/loading/FSceneManager.h"
#include "data/player/PlayerLookup.h"
#include "data/player/UserDataRoot.h"
#include "data/tables/ModelDataRoot.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resource/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishworld/behaviour/BGFishManager.h"
#include "fishworld/behaviour/FTFish.h"
#include "fishworld/behaviour/SmallFish.h"
#include "fishworld/preview/PreviewFishesSceneManager.h"
#include "fishworld/preview/XmlTool.h"
#include "fishworld/tanks/AccessoryCtrl.h"
#include "fishworld/tanks/CameraParamLoad.h"
#include "fishworld/tanks/FTFishInteractCtrl.h"
#include "fishworld/tanks/friend/FriendFishTankView.h"
#include "fishworld/tanks/friend/TipFollowFish.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"
#include "playtest/Screen.h"
#include "support/PlayedGameTest.h"

namespace marlune {
namespace {

class TankTest : public PlayedGameTest {
protected:
    static std::vector<Ref<SceneObject>> Fish() { return World::Find("Fishs")->Children(); }

    static bool IsPlaying(const std::string& clipKey) {
        return std::ranges::any_of(World::FindComponents<AudioSource>(), [&](const Ref<AudioSource>& source) {
            // The clip is looked at only on a source that is playing.
            return source->IsPlaying() && source->Clip()->Key() == clipKey;
        });
    }

    // Waits until one of the objects is where a touch reaches it.
    std::pair<Ref<SceneObject>, Vec2> Reachable(const std::vector<Ref<SceneObject>>& objects) {
        std::pair<Ref<SceneObject>, Vec2> found;
        const auto isReachable = [&](const Ref<SceneObject>& object) {
            const std::optional<Vec2> point = screen::PointOn(*object);
            // This is written on every try, but the search stops at the first success, so what
            // remains is the object that can be reached together with its point.
            found = {object, point.value_or(Vec2(0))};
            return point.has_value();
        };
        // Fish move and can be hidden behind others or the interface, so the search is repeated
        // until a touch would land.
        player.WaitFor([&] { return std::ranges::any_of(objects, isReachable); }, "something to take hold of");
        return found;
    }

    void VisitAFriend() {
        // The account needs at least one friend; at() throws if there is none.
        const int id = Account().friends.at(0).id;
        Play(fmt::format("send 24059 JsonFriendInfoChange=[]\nsend 24067 Millisecond= UserFriendId={}\nwait 0.2", id));
        PlayerprefsMg::Set(PlayerprefsStr::OPEN_FRIEND_FISH_TANK_INFO, {id});
        // Waiting for the loading view to go as well keeps later taps from landing on it.
        Play("switch 07.FriendFishTankScene H\nuntil FriendFishTankView(Clone)\ngone LoadingView_H(Clone)");
    }

    void Rub(std::initializer_list<float> rows) {
        for (const float y : rows) {
            // One stroke across nearly the whole width of the 1920 wide screen, at the given
            // height.
            player.Drag({1, y}, {1919, y}, 0.7);
        }
    }
};

TEST_F(TankTest, TheFishOfTheSecondTankStayNearTheirBox) {
    Play("account midgame tanks=2 fish=12\nlogin\ntank 2\nwait 60");
    // The second tank has its own camera place, angle and music; the default tank's camera stands
    // at (0, 9, 0).
    EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(-8.6f, 22, 0));
    EXPECT_EQ(Camera::Main()->fieldOfView, 70);
    EXPECT_TRUE(IsPlaying(AudioManager::GetResPath(AudioBgmResType::ABRT_GS_FISHTANKSCENE) + "/2"));
    ASSERT_EQ(Fish().size(), 12u);
    for (const auto& record : lookup::Tank(2)->UserFishInfoList) {
        const SceneObject& fish = player.Until(fmt::format("{}_{}", record->FishID, record->FishSoleId));
        // Bounds takes a centre and a full size, so x may run from -95 to 95 and z from 40 to 140.
        EXPECT_TRUE((Bounds{{0, 5, 90}, {190, 85, 100}}.Contains(fish.Position()))) << fish.Name();
    }
}

TEST_F(TankTest, ADraggedFishKeepsItsHeightAndSwimsOnWhenLetGo) {
    Play("account midgame\nlogin\ntank 1");
    const auto [fish, point] = Reachable(Fish());
    InputFeed::PressPointer(point);
    player.RunFrames();
    const Vec3 held = fish->Position();
    InputFeed::MovePointer(point + Vec2(100, 50));
    player.Wait(1);
    const Vec3 dropped = fish->Position();
    // A drag moves the fish in a level plane: right on the screen is x and up on the screen is
    // depth, so the height stays exactly as it was when taken hold of.
    EXPECT_EQ(dropped.y, held.y);
    EXPECT_GT(dropped.x, held.x + 3);
    EXPECT_GT(dropped.z, held.z + 1);

    InputFeed::ReleasePointer(point + Vec2(100, 50));
    player.Wait(1);
    // Once released, the fish must leave the spot within a second and not hang where it was
    // dropped.
    EXPECT_GT(glm::distance(fish->Position(), dropped), 1);
}

TEST_F(TankTest, ADraggedAccessoryIsSavedOnceAndStandsThereAfterARestart) {
    Play("account midgame\nlogin\ntank 1\nwait 1");
    const auto [accessory, point] = Reachable(World::Find("FTAccessoryManager")->Children());
    // The id is noted as a plain number, as the restart builds the accessories anew and they have
    // to be found again by it.
    const int soleId = accessory->Require<AccessoryCtrl>().AccessorySoleId;
    const Vec3 before = accessory->Position();
    // The drag goes towards the middle of the screen, 960, so that a side wall does not cut it
    // short.
    player.Drag(point, point + Vec2(point.x < 960 ? 150 : -150, 20));
    const Vec3 after = accessory->Position();
    EXPECT_GT(glm::distance(after, before), 8);
    // The accessory passes many positions during the drag, but one message goes out for the whole
    // of it.
    EXPECT_EQ(CountSent(ProtocolMessageDefine::BS_AccessoryPosition), 1);

    Play("restart\nlogin\ntank 1\nwait 1");
    const auto controls = World::FindComponents<AccessoryCtrl>();
    const auto same = std::ranges::find_if(controls, [&](const auto& one) { return one->AccessorySoleId == soleId; });
    ASSERT_NE(same, controls.end());
    // A small tolerance, since the position has been to the server and back.
    EXPECT_LT(glm::distance((*same)->Object().Position(), after), 0.1);
}

TEST_F(TankTest, AnAccessoryThatIsTakenBackHidesUntilItIsPutInAgain) {
    Play("account midgame\nlogin\ntank 1");
    const auto shown = [] {
        // Active children are counted, because an accessory that is taken back stays in the list,
        // hidden.
        return std::ranges::count_if(World::Find("FTAccessoryManager")->Children(),
                                     [](const Ref<SceneObject>& accessory) { return accessory->IsActive(); });
    };
    const auto before = shown();

    // The same place in the panel offers Receive while the accessory stands in the tank and Put
    // once it is out, so the script waits for the button to change.
    Play("tap Func/Accessory\ntap BG/Grid/0\ntap Info/Func/Receive\nuntil Func/Put");
    EXPECT_EQ(shown(), before - 1);
    Play("tap Func/Put\nuntil Info/Func/Receive");
    EXPECT_EQ(shown(), before);
}

TEST_F(TankTest, NoDragTakesAnAccessoryThroughTheWalls) {
    Play("account midgame\nlogin\ntank 1\nwait 1");
    const auto [accessory, point] = Reachable(World::Find("FTAccessoryManager")->Children());
    // The pointer goes to the nearer side of the screen, which presses the accessory against that
    // wall.
    player.Drag(point, {point.x < 960 ? 1 : 1919, 300});
    player.Wait(2);
    // With the centre at (0, -30, 104), x may reach 80 either way and the height must stay between
    // -32 and -28.
    EXPECT_TRUE((Bounds{{0, -30, 104}, {160, 4, 76}}.Contains(accessory->Position())));
}

TEST_F(TankTest, AFishOnAPooledObjectSwimsAtOnceEvenInAnEmptiedTank) {
    Play("account midgame fish=1\nlogin\ntank 1");
    // Copied before the account's fish is removed, as it is put back below.
    server::Fish last = Account().fish.back();
    EditAccount([](server::Account& account) { account.fish.pop_back(); });
    ASSERT_TRUE(Fish().empty());
    EditAccount([&](server::Account& account) {
        // A new id gives the fish a new name, so the search below cannot find an object left over
        // from the old one.
        last.id = ++account.lastId;
        account.fish.push_back(last);
    });
    const SceneObject& fish = player.Until(fmt::format("{}_{}", last.kind, last.id));
    const Vec3 before = fish.Position();
    player.Wait(1);
    // Movement and the swimming clip are checked separately: a fish could play its animation on
    // the spot, or glide without it.
    EXPECT_GT(glm::distance(fish.Position(), before), 1);
    EXPECT_TRUE(fish.GetComponentInChildren<ClipPlayer>()->IsPlaying(kSwimClip));
}

// A key of no layer, and one of a layer that the tank has no marker for.
TEST_F(TankTest, AFishWithNoSwimRangeIsLeftOutAndTheRestOfTheTankIsBuilt) {
    // The message is expected here, so it is announced before the tank is built.
    player.AllowError("is left out: this tank has no swim range");
    Play("account midgame\nlogin");
    const auto tank = lookup::Tank(1);
    // Two fish are about to lose their range, and at least one more is needed to show that the
    // rest are still built.
    ASSERT_GT(tank->UserFishInfoList.size(), 2u);
    ASSERT_FALSE(tank->UserAccInfoList.empty());
    // The key holds one bit per layer: 0 names no layer and 8 names the fourth. Both are set
    // before the tank is opened, since that is when its fish are made.
    tank->UserFishInfoList.at(0)->SwimBoardNo = 0;
    tank->UserFishInfoList.at(1)->SwimBoardNo = 8;
    Play("tank 1");
    EXPECT_EQ(Fish().size(), tank->UserFishInfoList.size() - 2);
    EXPECT_FALSE(World::FindComponents<AccessoryCtrl>().empty());

    VisitAFriend();
    const int friendId = Account().friends.at(0).id;
    const auto snapshot = UserDataRoot::Instance().GetFriendFishTankInfoData().GetUserFriendFishTankInfo(friendId);
    ASSERT_FALSE(snapshot->UserAccessoryInfoList.empty());
    // The snapshot is the client's own record, so the edit is seen when the message below makes
    // the view build the tank again.
    snapshot->UserFishInfoList.at(0)->SwimBoardNo = 0;
    PostToClient(GameMessageDefine::Update_User_Friend_FishTank_Info_Mag, friendId);
    player.Wait(0.1);
    EXPECT_EQ(Fish().size(), snapshot->UserFishInfoList.size() - 1);
    // Accessories are counted as well, because one bad fish must not stop what is built after it.
    EXPECT_EQ(World::Find("FTAccessoryManager")->ChildCount(), std::ssize(snapshot->UserAccessoryInfoList));
}

TEST_F(TankTest, AVisitNamesTheFriendShowsHowFullTheTankIsAndLetsNothingBeDragged) {
    Play("account midgame\nlogin");
    VisitAFriend();
    const int id = Account().friends.at(0).id;
    UserDataRoot& data = UserDataRoot::Instance();
    const auto snapshot = data.GetFriendFishTankInfoData().GetUserFriendFishTankInfo(id);
    // The list is cut to three below, so there must be more to begin with for the cut to show.
    ASSERT_GT(Fish().size(), 3u);
    EXPECT_EQ(Fish().size(), snapshot->UserFishInfoList.size());

    snapshot->UserFishInfoList.resize(3);
    // Three fish in a tank for ten fill the bar to 0.3.
    snapshot->CurrContainFish = 10;
    PostToClient(GameMessageDefine::Update_User_Friend_FishTank_Info_Mag, id);
    Play("text InfoPanel/Fish/Text 3/10\nwait 0.1");
    EXPECT_FLOAT_EQ(player.Until("InfoPanel/Fish/Value").Require<Image>().FillAmount(), 0.3f);
    EXPECT_EQ(player.Until("InfoPanel/FishTank/Text").Require<Text>().GetText(),
              data.GetUserAllFriendsData().GetFriendInfo(id)->NiceName);
    EXPECT_EQ(Fish().size(), 3u);
    EXPECT_FALSE(World::Find("WealthView(Clone)"));
    // The friend's accessories are in the scene but lack the component that makes one's own
    // movable, and the fish lack theirs.
    EXPECT_TRUE(World::FindComponents<AccessoryCtrl>().empty());
    EXPECT_TRUE(World::FindComponents<FTFishInteractCtrl>().empty());
}

TEST_F(TankTest, ATipFollowsEachHungryFishOfAFriend) {
    Play("account midgame\nlogin");
    VisitAFriend();
    const auto snapshot =
        UserDataRoot::Instance().GetFriendFishTankInfoData().GetUserFriendFishTankInfo(Account().friends.at(0).id);
    for (const auto& record : snapshot->UserFishInfoList) {
        // Records are compared by pointer, so exactly one of them, the last, becomes hungry.
        record->IsHungry = record == snapshot->UserFishInfoList.back();
    }
    World::FindComponent<FriendFishTankView>()->SetFishIsHungry(*snapshot);
    player.Wait(1);

    const auto tips = World::FindComponents<TipFollowFish>();
    ASSERT_EQ(tips.size(), 1u);
    // Fish stand in the scene in the order of their records, so the last object belongs to the
    // hungry record.
    const Vec2 fish = Camera::Main()->WorldToScreen(Fish().back()->Position());
    // The tip floats 80 above the fish on the screen; the slack of 30 allows for the fish swimming
    // on while the tip follows.
    EXPECT_LT(glm::distance(screen::CentreOf(tips[0]->Object()).value(), fish + Vec2(0, 80)), 30);
    // The bar shows the share of fish that are not hungry: with one hungry fish out of ten it
    // would stand at 0.9.
    EXPECT_FLOAT_EQ(player.Until("Fodder/Value").Require<Image>().FillAmount(), 1 - 1.0f / Fish().size());
}

TEST_F(TankTest, RubbingHalfTheDirtOffCleansAFriendsTankOnce) {
    Play("account midgame\nlogin");
    VisitAFriend();
    // These four strokes, two of them along the screen's edges, are not yet enough. The fifth,
    // through a part still dirty, crosses the limit, and the message is sent once.
    Rub({2, 400, 560, 1078});
    EXPECT_EQ(CountSent(ProtocolMessageDefine::BS_FriendTankCleaning), 0);
    Rub({720});
    EXPECT_EQ(CountSent(ProtocolMessageDefine::BS_FriendTankCleaning), 1);
    Play("text Txt_ToastMessage 清理好友鱼缸成功\ngone FriendFishTankView(Clone)/Mask\nuntil ShowItemInfoView(Clone)");
}

TEST_F(TankTest, FeedingAFriendsFishNeedsFodderAndHungryFish) {
    Play("account midgame props=0\nlogin");
    VisitAFriend();
    // Without fodder the first tap offers to buy some, the second feeds the fish, and the third
    // finds none hungry. The window with the reward is closed in between, as the next tap has to
    // reach the button.
    Play(R"(tap Fodder/Add
            tap FuncPanel/Ok
            sent 24039 GoodsId=5400021
            tap Fodder/Add
            text Txt_ToastMessage 帮好友喂食小鱼成功
            wait 2
            tap ShowItemInfoView(Clone)/BG
            tap Fodder/Add
            text Txt_ToastMessage 好友当前没有饥饿鱼)");
}

TEST_F(TankTest, HomeFromAVisitShowsTheDefaultTankWithItsOwnFishAndCamera) {
    // The visit starts from the second tank, so coming home to the first shows that the default is
    // opened and not the tank last seen.
    Play("account midgame tanks=2\nlogin\ntank 2");
    VisitAFriend();
    Play("tap InfoPanel/Home/Home\nscene 07.FishTankScene_1");
    EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(0, 9, 0));
    EXPECT_EQ(Fish().at(0)->Require<FTFish>().m_UserFishInfo->FishTankID, 1);
}

// A scene's choice lasts until the camera is activated again. A visit places it for the friend's tank.
TEST_F(TankTest, TheCameraIsPlacedForTheTankOnEveryActivation) {
    Play("account midgame\nlogin\ntank 1");
    SceneObject& camera = Camera::Main()->Object();
    // A choice other than the tank's own, so that the return to (0, 9, 0) after the camera is
    // switched off and on can be told apart.
    camera.Require<CameraParamLoad>().SetCameaParam(4);
    EXPECT_EQ(camera.Position(), Vec3(0, 30, -30));
    camera.SetActive(false);
    camera.SetActive(true);
    EXPECT_EQ(camera.Position(), Vec3(0, 9, 0));

    VisitAFriend();
    const int friendId = Account().friends.at(0).id;
    const auto snapshot = UserDataRoot::Instance().GetFriendFishTankInfoData().GetUserFriendFishTankInfo(friendId);
    // The friend shows tank 2, which is why the camera is expected where it stands for one's own
    // second tank.
    ASSERT_EQ(snapshot->FishTankID, 2);
    EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(-8.6f, 22, 0));
    EXPECT_EQ(Camera::Main()->fieldOfView, 70);
}

TEST_F(TankTest, ALevelHasTwoSchoolsThatStayInItsWater) {
    Play("account midgame\nlogin\nlevel 1\nwait 60");
    const std::vector<Ref<SceneObject>> schools = World::Find("SmallFishManager")->Children();
    ASSERT_EQ(schools.size(), 2u);
    for (const Ref<SceneObject>& school : schools) {
        // Fish are named by number. The first school must have one up to 4 and the second one
        // above it, so the comparison is true on both sides or false on both.
        EXPECT_EQ(std::stoi(school->ChildAt(0).Name()) <= 4, school == schools.front()) << "one from each half";
        EXPECT_GE(school->ChildCount(), 12);
        EXPECT_LE(school->ChildCount(), 24);
        // Each fish has another as its target: the twelfth follows the eleventh. The lower limit
        // of 12 is what makes index 11 valid.
        EXPECT_EQ(school->ChildAt(11).Require<SmallFish>().target.Get(), &school->ChildAt(10));
        EXPECT_TRUE((Bounds{{0, 15, 100}, Vec3(320)}.Contains(school->ChildAt(0).Position())));
    }
}

TEST_F(TankTest, EveryFishOfTheSeaMapSwimsOutToABoundAndTurnsThere) {
    Play("account midgame\ninclude parts/login.inc");
    const Ref<BGFishManager> manager = World::FindComponent<BGFishManager>();
    const std::vector<Ref<SceneObject>> fish = manager->Object().Children();
    ASSERT_FALSE(fish.empty());

    // Headings start at zero, so the first sample of a fish gives a product of zero and is not
    // taken for a turn.
    std::vector<float> headings(fish.size());
    std::set<std::size_t> turned;
    for (int second = 0; second < 120 && turned.size() < fish.size(); ++second) {
        player.Wait(1);
        for (std::size_t index = 0; index < fish.size(); ++index) {
            const float heading = fish[index]->Right().x;
            // exchange stores the new heading and returns the old one. Their product is below zero
            // only if the sign has changed, as from 1 to -1.
            if (std::exchange(headings[index], heading) * heading < 0) {
                // A fish now facing left has just turned at the right bound. It is sampled once a
                // second, so it may be up to 2 away from it.
                EXPECT_NEAR(fish[index]->Position().x, heading < 0 ? manager->Right : manager->Left, 2);
                turned.insert(index);
            }
        }
    }
    EXPECT_EQ(turned.size(), fish.size());
}

TEST_F(TankTest, ThePreviewToolSavesAFishAndAppliesItAfterARestart) {
    // Close is disabled while the fish are frozen, so the script releases them before it closes
    // the panel, and then waits for the notice that the fish was saved.
    Play(R"(open PreviewFishes
            until fishes_Root/10
            tap fishes_Root/5
            text Controls/FishInfo "ID: 5"
            tap Size/Input
            type 30
            tap Size/Set
            tap Speed/Set
            tap Grid/special_Ill
            tap Controls/Freeze
            disabled Controls/Close
            wait 1
            tap Controls/Freeze
            tap Controls/Close
            until SaveTip
            until fishes_Root/5)");
    ASSERT_EQ(XmlTool::LoadXml().size(), 1u);
    // The size typed as 30 is kept as text with two decimals.
    EXPECT_EQ(XmlTool::LoadXml().at(5).size, "30.00");
    Play("restart");
    EXPECT_EQ(player.Until("fishes_Root/5/unify_Size").LocalScale(), Vec3(30));

    // Fish 5 has an entry already and keeps its 30.00, while the unknown fish 900 gets a new one.
    XmlTool::addDataByEditor("Fish_Info", {"5", "", "1.00", "1"});
    XmlTool::addXMLData("Fish_Info", {"900", "", "2.00", "2"});
    EXPECT_EQ(XmlTool::LoadXml().at(5).size, "30.00");
    EXPECT_EQ(XmlTool::LoadXml().at(900).size, "2.00");
    // This overwrites the whole file, so it comes last. An id that is not a number makes loading
    // throw; it is not skipped.
    WriteFile(XmlTool::FilePath(), "<ModifyInfo><Node_Fish_Info fishId='x'/></ModifyInfo>");
    EXPECT_THROW(XmlTool::LoadXml(), std::runtime_error);
}

// A key of a layer that the preview's water has no marker for.
TEST_F(TankTest, ThePreviewToolLeavesOutAKindThatItHasNoSwimRangeFor) {
    // The table is saved in the game's data folder, which is there once the game has started.
    player.GetGame();
    player.CheckLog();
    FishData& tables = ModelDataRoot::Instance().GetFishData();
    // The dereference makes a copy. The change takes effect when the whole list is saved, which
    // must happen before the preview opens.
    std::vector<FishBaseInfo> kinds = *tables.ReadFishBaseInfo();
    const auto kind = std::ranges::find(kinds, 5, &FishBaseInfo::FishId);
    ASSERT_NE(kind, kinds.end());
    kind->SwimBoardNo = 8;
    tables.SaveFishBaseInfo(kinds);
    player.AllowError("is left out: this tank has no swim range");

    Play("open PreviewFishes\nuntil fishes_Root/10");
    const auto& loaded = World::FindComponent<PreviewFishesSceneManager>()->fishList;
    EXPECT_EQ(std::ranges::count_if(loaded, [](const Ref<FTFish>& fish) { return fish->m_UserFishInfo->FishID == 5; }),
              0);
    // The total still counts the kind that was left out, so the list is one shorter.
    EXPECT_EQ(std::ssize(loaded), World::FindComponent<PreviewFishesSceneManager>()->FishTotal - 1);
}

}  // namespace
}  // namespace marlune
