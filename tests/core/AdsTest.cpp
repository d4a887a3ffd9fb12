/*
 * Plays ads through the manager against clips in the scene, then swaps in a host that only counts
 * requests and a client that loads at once. Outcomes are appended by one shared callback to a
 * single string, so a comparison checks order and number together, and taking the string empties
 * it for the next step. Tests advance the game by frames or seconds, which is how the delay before
 * a reward becomes visible.
 */
#include "core/ads/AdManager.h"
#include "core/ads/GDTAdSdk.h"
#include "core/ads/UnionAdSdk.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "support/GameRootTest.h"

namespace marlune {
namespace {

using enum AdPlayType;

class AdsTest : public GameRootTest {
protected:
    void ShowWhenReady(AdPlayType format) {
        // A failed ASSERT leaves only this helper, so the calling test goes on without an ad
        // having been asked for.
        ASSERT_TRUE(RunUntil([&] { return ads.isReadyAd(format); }));
        ads.showAd(format, note);
    }
    static bool IsClipOver() { return !World::Find("VideoAd(Clone)"); }
    std::string TakeOutcomes() { return std::exchange(outcomes, ""); }

    AdManager& ads = AdManager::Instance();
    std::string outcomes;
    const AdCallback note = [this](AdResultType outcome) { outcomes += EnumName(outcome) + " "; };
};

TEST_F(AdsTest, AWatchedVideoGivesItsRewardOneFrameAfterItEnds) {
    ads.showAd(Reward, note);
    EXPECT_TRUE(IsClipOver()) << "nothing is loaded yet";

    ShowWhenReady(Reward);
    // One playing clip takes readiness from both formats, not just from the one shown.
    EXPECT_FALSE(IsClipOver() || ads.isReadyAd(Reward) || ads.isReadyAd(Insert));
    ASSERT_TRUE(RunUntil(IsClipOver));
    // The clip object has gone, but the reward is still pending until the next frame.
    EXPECT_EQ(TakeOutcomes(), "");
    RunFrames();
    EXPECT_EQ(TakeOutcomes(), "reward ");
    RunSeconds(1);
    EXPECT_EQ(TakeOutcomes(), "");
}

TEST_F(AdsTest, ARewardThatNobodyWaitedForIsNotPaidToTheNextVideo) {
    ASSERT_TRUE(RunUntil([&] { return ads.isReadyAd(Reward); }));
    ads.showAd(Reward, nullptr);
    ASSERT_TRUE(RunUntil(IsClipOver));
    RunFrames(2);

    ShowWhenReady(Reward);
    // Two frames would be enough to deliver a reward left over from the first video, which had no
    // callback to take it.
    RunFrames(2);
    EXPECT_EQ(TakeOutcomes(), "");
    ASSERT_TRUE(RunUntil(IsClipOver));
    RunFrames();
    EXPECT_EQ(TakeOutcomes(), "reward ");
}

TEST_F(AdsTest, ASkippedOrFailedVideoAndAnInterstitialGiveNoRewardAndTheServiceRecovers) {
    ShowWhenReady(Reward);
    World::Find("Screen/Skip")->Require<Button>().onClick.Raise();
    RunFrames();
    EXPECT_TRUE(IsClipOver());

    RunSeconds(1);
    Device::SetNetworkReachable(false);
    // The video was loaded while the network was still up, so it counts as ready and fails when
    // shown.
    ShowWhenReady(Reward);
    RunSeconds(1);
    EXPECT_FALSE(ads.isReadyAd(Reward));
    Device::SetNetworkReachable(true);

    ShowWhenReady(Insert);
    RunSeconds(10);
    EXPECT_EQ(TakeOutcomes(), "close failed close ");
    EXPECT_TRUE(ads.isReadyAd(Reward));
}

TEST_F(AdsTest, TheHostsNetworkIsUsedOnceItIsRankedFirstAndReportsByText) {
    struct Host : HostActivity {
        bool Send(const std::string& method, const std::string&) override {
            shown += method == "ShowGDTAds";
            return true;
        }
        int shown = 0;
    };
    const auto host = std::make_shared<Host>();
    HostActivity::Install(host);
    ads.AddNetwork(AdType::GDTAdSdk, std::make_shared<GDTAdSdk>());
    RunSeconds(1);

    ads.showAdRanking(Reward, AdType::GDTAdSdk);
    ads.showAd(Reward, note);
    EXPECT_EQ(host->shown, 2);
    // Case matters: "Skipped" is known, while "skipped" and the empty text both count as failed.
    // The reward is reported first yet arrives last, because it is held back until a frame has
    // run.
    for (const char* text : {"reward", "Skipped", "skipped", "", "click"}) {
        ads.receiveGDT(text);
    }
    RunFrames();
    EXPECT_EQ(TakeOutcomes(), "Skipped failed failed click reward ");
}

struct InstantClient : AdNetwork::AdClient {
    struct Video : AdNetwork::VideoAd {
        void Show() override { interactionListener->OnShow(); }
    };

    void LoadRewardVideoAd(const AdNetwork::AdSlot&,
                           const std::shared_ptr<AdNetwork::LoadListener>& listener) override {
        // Answers inside the load call, so no frames are needed between loading and showing.
        listener->OnVideoLoad(videos.emplace_back(std::make_shared<Video>()));
    }

    std::vector<std::shared_ptr<Video>> videos;
};

TEST_F(AdsTest, TheLibrarysVideoRewardsOnlyWhenVerifiedAndIsReplacedWhenClosed) {
    const auto client = std::make_shared<InstantClient>();
    UnionAdSdk network(client);
    for (const auto& [isVerified, expected] : {std::pair(true, "reward close "), {false, "close "}}) {
        network.showAd(Reward, note);
        // Taken before the close, which loads a replacement and makes back() name another video.
        const auto player = client->videos.back()->interactionListener;
        player->OnRewardVerify(isVerified, 3, "金币");
        player->OnClose();
        EXPECT_EQ(TakeOutcomes(), expected);
    }
    // One video for the first show and one after each of the two closes.
    EXPECT_EQ(client->videos.size(), 3u);

    network.LoadRewardAd();
    EXPECT_EQ(errors.Take("unionAd 广告已经加载"), 1);
    network.showAd(Insert, note);
    EXPECT_EQ(errors.Take("请先加载广告"), 1);
}

}  // namespace
}  // namespace marlune
