/*
 * Runs the countdowns of TimerManager through simulated seconds and checks where they report.
 * Energy goes to the bus while its bar is shown and is added up on the blackboard while it is
 * hidden; the fish call goes to the bus; a free draw raises a flag on the player. Bus values are
 * collected in heard for as long as the test holds its listener. The last test turns to music and
 * its stored settings.
 */
#include "Listener.h"
#include "core/AudioManager.h"
#include "core/TimerManager.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/GameMessageDefine.h"
#include "data/player/UserDataRoot.h"
#include "engine/audio/AudioSource.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

using AllEnum::Timer;
using PlayerprefsStr::WEALTH_SHOW_INFO;

class ManagersTest : public GameRootTest {
protected:
    TimerManager& timers = TimerManager::Instance();
    std::shared_ptr<UserInfo> player = UserDataRoot::Instance().GetUserData().GetUserInfo();
    std::vector<int> heard;
};

TEST_F(ManagersTest, EnergyFallsDueOnTheBlackboardWhileTheBarIsHidden) {
    player->NextEnergySecond = 3;
    // A start value of 0 begins no countdown, so ten seconds later nothing has been stored.
    timers.SetTimeIEnumerator(Timer::Energy, 0);
    RunSeconds(10);
    EXPECT_FALSE(PlayerprefsMg::Get(WEALTH_SHOW_INFO));

    // The first energy is due after 1 second and the next ones every 3, that is after 1, 4 and 7
    // seconds. Stopping then keeps the total at 3.
    timers.SetTimeIEnumerator(Timer::Energy, 1);
    RunSeconds(7);
    timers.StopTimeIEnumerator(Timer::Energy);
    RunSeconds(10);
    EXPECT_EQ(PlayerprefsMg::Require(WEALTH_SHOW_INFO).Energy, 3);
}

TEST_F(ManagersTest, NoEnergyIsLostWhenTheBarClosesOrOpensInThePeriodsLastSecond) {
    const auto bar = Listener::Record(GameMessageDefine::Energy_Timer_Msg, heard);
    player->NextEnergySecond = 2;
    PlayerprefsMg::Set(WEALTH_SHOW_INFO, {.Show = true});
    timers.SetTimeIEnumerator(Timer::Energy, 2);
    RunSeconds(1.5);
    // Closed half a second before the energy is due, so the end at 2 seconds must be stored
    // instead of posted.
    PlayerprefsMg::Set(WEALTH_SHOW_INFO, {.Show = false});
    RunSeconds(2);
    EXPECT_EQ(PlayerprefsMg::Require(WEALTH_SHOW_INFO).Energy, 1);

    // Opened at 3.5 seconds, half a second before the next one is due at 4. The bar hears that 0,
    // nothing is stored, and no further countdown starts by itself.
    PlayerprefsMg::Set(WEALTH_SHOW_INFO, {.Show = true});
    RunSeconds(5);
    EXPECT_EQ(heard, (std::vector{1, 0}));
    EXPECT_EQ(PlayerprefsMg::Require(WEALTH_SHOW_INFO).Energy, 0);
}

TEST_F(ManagersTest, TheFishCallCountsDownToMinusOne) {
    const auto screen = Listener::Record(GameMessageDefine::Call_Timer_Msg, heard);
    timers.SetTimeIEnumerator(Timer::Call, 2);
    RunSeconds(5);
    // Nothing is counting now, so a deadline in the past is ignored and adds no second -1.
    timers.SetTimeIEnumerator(Timer::Call, -4);
    RunSeconds(5);
    EXPECT_EQ(heard, (std::vector{1, 0, -1}));
    EXPECT_EQ(timers.callTimer, 0);
}

// A screen that is counting with it must still hear the end, or it would wait for ever.
TEST_F(ManagersTest, AFishCallOvertakenByItsDeadlineEndsASecondLater) {
    const auto screen = Listener::Record(GameMessageDefine::Call_Timer_Msg, heard);
    timers.SetTimeIEnumerator(Timer::Call, 5);
    RunSeconds(2.5);
    // The count had reached 3. The passed deadline skips 2, 1 and 0 and ends it with a single -1.
    timers.SetTimeIEnumerator(Timer::Call, -30);
    RunSeconds(5);
    EXPECT_EQ(heard, (std::vector{4, 3, -1}));
    EXPECT_EQ(timers.callTimer, 0);
}

TEST_F(ManagersTest, AFreeDrawRaisesTheDotASecondAfterItsLatestCountdownEnds) {
    timers.SetTimeIEnumerator(Timer::Crystal, 50);
    // The next line replaces this countdown. Had it kept running, the dot would be up before the
    // check at 3 seconds.
    timers.SetTimeIEnumerator(Timer::Gold, 0);
    timers.SetTimeIEnumerator(Timer::Gold, 3);
    RunSeconds(3);
    EXPECT_EQ(timers.goldTimer, 0);
    EXPECT_EQ(timers.crystalTimer, 47);
    // Gold has reached 0, but the dot waits one more second; crystal, with 47 left, plays no part.
    EXPECT_FALSE(player->CrystalCallMessage());
    RunSeconds(1);
    EXPECT_TRUE(player->CrystalCallMessage());
}

TEST_F(ManagersTest, MusicFollowsTheStoredSettingsAndWhatWasSkippedWhileMutedStaysSkipped) {
    // The volume is taken when the manager is created, so the old one must go before the setting
    // is changed.
    AudioManager::Instance().Object().DestroyNow();
    UserDataRoot::Instance().GetMacineConfigData().GetMacineConfigInfo()->BgmVolume = 0.25f;
    AudioManager& audio = AudioManager::Instance();
    const AudioSource& music = audio.Object().Require<AudioSource>();

    audio.PlayBGMAudio(AudioBgmResType::ABRT_GS_MAINSCENE, 1);
    audio.SetBgmMute(true);
    // Skipped, not postponed: unmuting does not start this track, so the main scene clip is still
    // the one playing.
    audio.PlayBGMAudio(AudioBgmResType::ABRT_GS_SHOPSCENE, 1);
    audio.SetBgmMute(false);
    // No clip is found for 99, which logs an error and leaves the current music alone.
    audio.PlayBGMAudio(AudioBgmResType::ABRT_GS_SHOPSCENE, 99);
    PlayClickSound();

    EXPECT_EQ(errors.Take("ResName=99"), 1);
    EXPECT_EQ(music.Clip()->Key(), "Audio/Bgm/MainScene/MainBgm/1");
    EXPECT_TRUE(music.IsPlaying() && music.IsLooping() && !music.IsMuted());
    EXPECT_EQ(music.Volume(), 0.25f);
}

}  // namespace
}  // namespace marlune
