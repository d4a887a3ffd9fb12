/*
 * Checks the sign-in calendars of the first week and of the month, from the progress bar's
 * arithmetic up to whole visits. The bar tests call FillAfter directly. The others open the
 * screens by script, after setting the server's account where a case needs it, and then either
 * sign for real or post a made-up reply that the account knows nothing of.
 */
#include <limits>

#include "core/Messaging.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "metascreens/MetaScreenTest.h"
#include "metascreens/monthcheckin/MonthCheckInView.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

class CheckInTest : public MetaScreenTest {
protected:
    void OpenBoth() { Play("tap Grid/CheckIn\nuntil MonthCheckInView(Clone)\nuntil CheckInPanel\nwait 1.5"); }
    // With the first week over, only the month's calendar opens.
    void OpenMonthAfter(int daysSigned) {
        EditAccount([daysSigned](server::Account& account) {
            account.checkInDays = 7;
            account.month.days = daysSigned;
        });
        Play("tap Grid/CheckIn\nuntil MonthCheckInView(Clone)\nwait 1.5");
    }
    float Fill() { return player.Until("Middle/Slider/Value").Require<Image>().FillAmount(); }
};

TEST(MonthBarTest, ItReachesEachSlotOnItsDay) {
    // The slots sit at 0.19, 0.51 and 0.84 of the bar, with straight lines between them: day 15 is
    // halfway from 10 to 20, so (0.19 + 0.51) / 2 = 0.35. Past the last threshold the bar is full.
    const std::pair<int, float> cases[] = {{0, 0},       {5, 0.095f}, {10, 0.19f}, {15, 0.35f},
                                           {25, 0.675f}, {30, 0.84f}, {31, 1}};
    for (const auto& [days, fill] : cases) {
        EXPECT_NEAR(MonthCheckInView::FillAfter(days, {10, 20, 30}), fill, 1e-6) << days;
    }
}

TEST(MonthBarTest, AnyNumbersFromTheServerStayOnTheBar) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    for (const int days : {kMin, -1, 0, 5, kMax}) {
        // Unordered or equal thresholds at the ends of int would make a plain int difference
        // overflow, or a division by zero. The check below is one range, which a NaN fails too.
        for (const std::vector<int>& thresholds :
             {std::vector{kMin, kMax, kMax}, std::vector{kMax, kMin, 0}, std::vector{-1, kMin, kMax}}) {
            const float fill = MonthCheckInView::FillAfter(days, thresholds);
            EXPECT_TRUE(fill >= 0 && fill <= 1) << days << " " << thresholds[0] << " " << fill;
        }
    }
}

TEST_F(CheckInTest, ClosingTheWeekSignsTodayAndPaysOnce) {
    const int coins = Account().coins;
    OpenBoth();
    EXPECT_TRUE(IsShown("Day1/Warn"));
    // Exit is tapped twice in a row, yet a single sign request goes out. The second visit closes
    // the panel again, so the coins at the end prove that 500 was paid once for both.
    Play("tap CheckInPanel/Exit\ntap CheckInPanel/Exit\ngone CheckInPanel\ntap BG/Top/Exit\ngone BG/Top");
    EXPECT_EQ(CountSent(28002), 1);

    OpenBoth();
    EXPECT_TRUE(IsShown("Day1/Mask"));
    EXPECT_FALSE(IsShown("Day2/Mask") || IsShown("Warn"));
    Play("tap CheckInPanel/Exit\ngone CheckInPanel");
    EXPECT_EQ(Account().coins, coins + 500);
}

TEST_F(CheckInTest, ASignReplyOfNoDaysMarksNoneAndASignedDayIsGreyAllOver) {
    OpenBoth();
    // Neither number names a day, and taking one from the smallest int would even overflow.
    for (const int signInNum : {0, std::numeric_limits<int>::min()}) {
        PostToClient(Message{.what = ProtocolMessageDefine::BS_CheckIn,
                             .obj = Payload(ActionResult{{"_result", 1}, {"SignInNum", signInNum}})});
        player.RunFrames();
        EXPECT_FALSE(IsShown("Day1/Mask")) << signInNum;
    }

    Play("tap CheckInPanel/Exit\nuntil Day1/Mask");
    const SceneObject& day = player.Until("Day1");
    const Color grey = day.Require<Image>("Icon").color;
    EXPECT_NE(grey, kWhite);
    EXPECT_EQ(day.Require<Image>("Mask").color, grey);
    EXPECT_EQ(day.Require<Text>("Num").color, kBlack);
}

// Today is signed all the same, so the button no longer signs.
TEST_F(CheckInTest, AMonthReplyOfNoDaysSignedMarksNoDayButClosesTheSign) {
    const std::pair<int, const char*> replies[] = {{ProtocolMessageDefine::BS_MonthCheckIn, "_signInNumber"},
                                                   {ProtocolMessageDefine::BS_CheckMonthCheckIn, "_signInNum"}};
    for (const auto& [what, key] : replies) {
        OpenMonthAfter(0);
        // Enabled again in the second round, because the posted reply reached the client alone and
        // the account still has no signed day.
        Play("enabled Bottom/CheckIn");
        PostToClient(Message{.what = what,
                             .obj = Payload(ActionResult{
                                 {"_result", what == ProtocolMessageDefine::BS_MonthCheckIn ? 1 : 2}, {key, 0}})});
        player.Wait(0.5);
        EXPECT_FALSE(IsShown("Panel/Grid/0/Mask")) << what;
        Play("disabled Bottom/CheckIn\ntap BG/Top/Exit\ngone BG/Top");
    }
}

TEST_F(CheckInTest, TheFifthSignMarksItsDayAndAMakeUpShowsAtTheNextShowing) {
    OpenMonthAfter(4);
    // Cells count from 0: four signed days mask cells up to 3 and leave cell 4 for today. After
    // the fifth sign the bar stands at half of the first slot's 0.19.
    EXPECT_TRUE(IsShown("Panel/Grid/3/Mask") && IsShown("Panel/Grid/4/New"));
    Play("tap Panel/Grid/4\nuntil Panel/Grid/4/Mask\ndisabled Bottom/CheckIn");
    EXPECT_NEAR(Fill(), 0.095f, 1e-6);

    Play("tap Middle/MakeUp\ntext Txt_ToastMessage 补签成功\ndisabled Middle/MakeUp");
    EXPECT_FALSE(IsShown("Panel/Grid/5/Mask"));
    Play("tap BG/Top/Exit\ngone BG/Top\ntap Grid/CheckIn\nuntil Panel/Grid/5/Mask\ndisabled Bottom/CheckIn");
}

TEST_F(CheckInTest, OnlyAReachedSlotCanBeClaimed) {
    // 21 days reach the slots of 10 and 20 but not the one of 30. Claiming the second leaves the
    // first open, so slots need not be claimed in order.
    OpenMonthAfter(21);
    Play("disabled Middle/Item30\ntap Middle/Item20\nsent 28006 SpId=2\nuntil Item20/Mask\ndisabled Middle/Item20");
    EXPECT_TRUE(IsShown("Item10/New"));
    EXPECT_EQ(Account().month.claimed, std::vector{2});
}

TEST_F(CheckInTest, TheSameDayOfAShorterMonthCanBeSignedAgain) {
    OpenMonthAfter(0);
    Play("tap Bottom/CheckIn\ndisabled Bottom/CheckIn\ntap BG/Top/Exit\ngone BG/Top");
    // The sign of 10 December does not carry over. February 2027 has 28 days, so cell 27 is the
    // last.
    Play("clock 2027-02-01 10:00:00\ntap Grid/CheckIn\nenabled Bottom/CheckIn\nuntil Panel/Grid/27");
    EXPECT_FALSE(IsShown("Panel/Grid/28"));
}

}  // namespace
}  // namespace marlune
