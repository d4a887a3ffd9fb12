/*
 * Runs the popup from the choice of offer to the claim. Enabling reads the kind that
 * Currency::AddWealth left on the blackboard and fills the view. Get shows a reward ad, whose
 * ending sends the request, and the popup stays open until a reply with a payload arrives.
 */
#include "mainscene/wealth/add/AddWealthViewControl.h"

#include <algorithm>

#include "core/LoggedRequest.h"
#include "core/Messaging.h"
#include "core/ads/AdManager.h"
#include "core/blackboard/PlayerprefsMg.h"
#include "core/bus/MessageLog.h"
#include "core/resource/ImageResManager.h"
#include "data/player/UserDataRoot.h"
#include "engine/base/Saturating.h"
#include "net/ActionParam.h"
#include "net/ProtocolMessageDefine.h"

namespace marlune {
namespace {

using AllEnum::AdTypeTime;
using ProtocolMessageDefine::BS_WatchWealthAd;

// The defaults double as the offer for a kind without a row: an empty title and an amount of 0.
struct Offer {
    AdTypeTime kind{};
    const char* title = "";
    int amount = 0;
};

constexpr Offer kOffers[] = {
    {AdTypeTime::Energy, "增加体力", 5},
    {AdTypeTime::Gold, "增加金币", 0},
    {AdTypeTime::Crystal, "增加水晶", 20},
};
constexpr int kUsualViewsPerDay = 5;

// A MaxTime of 5 and a CurTime of 2 leave 3, while a CurTime of 7 would give -2 and is raised to
// 0. The subtraction saturates, so extreme values cannot overflow. Without a record for the kind,
// the usual number is shown.
int ViewsLeft(AdTypeTime kind) {
    const auto userAdInfo = UserDataRoot::Instance().GetUserAllAdData().GetUserAdInfo(kind);
    return userAdInfo ? std::max(SaturatingSub(userAdInfo->MaxTime, userAdInfo->CurTime), 0) : kUsualViewsPerDay;
}

}  // namespace

struct AddWealthViewControl::BindProcesser : Receiver<AddWealthViewControl> {
    HandlerTable Handlers() override { return {BIND_TO_MESSAGE(BS_WatchWealthAd, ReceiveMessageWatchWealthAd)}; }

    void ReceiveMessageWatchWealthAd(const Message& msg) {
        LogMessageReceived(msg);
        // A reply without a payload leaves the popup open, so the player can press Get again.
        if (msg.obj) {
            owner->Close();
        }
    }
};

void AddWealthViewControl::onViewControlAwake() {
    View().ButtonAddAction("Get", [this] { GetClick(); });
    View().ButtonAddAction("Exit", [this] { Close(); });
}

void AddWealthViewControl::onViewControlEnable() {
    m_Binding.Bind<BindProcesser>(*this);
    UpdatePanel();
}

// Only the crystal popup reports its closing. Doing so on disabling covers both the Exit button
// and a claim that went through.
void AddWealthViewControl::onViewControlDisable() {
    if (m_Kind == AdTypeTime::Crystal) {
        SendAnalyticsEvent("Diamondsaddicon_Close");
    }
}

void AddWealthViewControl::UpdatePanel() {
    m_Kind = PlayerprefsMg::Require(PlayerprefsStr::COMMON_Add_WEALTH_INFO).Type;
    const auto row = std::ranges::find(kOffers, m_Kind, &Offer::kind);
    const Offer offer = row == std::end(kOffers) ? Offer() : *row;
    View().SetInfo(offer.title, "今天剩余次数 " + std::to_string(ViewsLeft(m_Kind)),
                   ImageResManager::Instance().GetImage(ImageResType::IRT_COM_Wealth, static_cast<int>(m_Kind)),
                   offer.amount);
}

// Without a ready ad the click does nothing.
void AddWealthViewControl::GetClick() {
    AdManager& ads = AdManager::Instance();
    if (IsClosing() || !ads.isReadyAd(AdPlayType::Reward)) {
        return;
    }
    // Every ending of the ad asks for the currency, a skipped or failed one too.
    ads.showAd(AdPlayType::Reward, [kind = m_Kind](AdResultType) {
        // The kind was copied into the callback, so the request does not depend on this controller
        // still being there when the ad ends.
        SendLoggedRequest(BS_WatchWealthAd, {{"AdType", kind}});
    });
}

// Exit and the reply can both ask for this, so the second one is ignored.
void AddWealthViewControl::Close() {
    if (!IsClosing()) {
        CloseScreen();
    }
}

}  // namespace marlune
