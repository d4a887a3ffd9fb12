/*
 * Wires a panel of buttons to the ad manager, so that ads can be tried by hand. OnStarted runs one
 * setup step for each ad network, and each step ties buttons to a format and a network through
 * ShowAdOnClick. Nothing is shown until a button is clicked.
 */
#include "core/development/PlayAdDemo.h"

#include "core/ads/AdManager.h"
#include "core/log/QXDebug.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace marlune {
namespace {

void ShowAdOnClick(Button& button, AdPlayType format, AdType network, const std::string& logLine = "") {
    // Captures by value, because the click comes long after these parameters are gone.
    button.onClick.Add([=] {
        if (!logLine.empty()) {
            QXDebug::Log(logLine);
        }
        AdManager::Instance().showAdRanking(format, network);
    });
}

}  // namespace

void PlayAdDemo::sendToAndroid(const std::string& functionName, const std::string& data) {
    AdManager::sendToAndroid(functionName, data);
}

void PlayAdDemo::ListFields(FieldList& fields) {
    fields.Add("insertBtn_admob", insertBtn_admob);
    fields.Add("rewardBtn_admob", rewardBtn_admob);
    fields.Add("insertBtn_gdt", insertBtn_gdt);
    fields.Add("rewardBtn_gdt", rewardBtn_gdt);
    fields.Add("insertBtn_union", insertBtn_union);
    fields.Add("rewardBtn_union", rewardBtn_union);
    fields.Add("insertBtn_ads", insertBtn_ads);
    fields.Add("rewardBtn_ads", rewardBtn_ads);
    fields.Add("rewardRankingBtn", rewardRankingBtn);
    fields.Add("insertRankingBtn", insertRankingBtn);
    fields.Add("loadUionBtn", loadUionBtn);
}

// The button references used here are followed without a null check, so they must be filled in
// before this runs.
void PlayAdDemo::OnStarted() {
    AddButtonAction_EngineAds();
    AddButtonAction_GoogleAdmob();
    AddButtonAction_Union();
    AddButtonAction_GDT();
    // Names a format but no network, unlike the buttons wired through ShowAdOnClick. The result
    // callback is empty, so the outcome of the ad is ignored here.
    rewardRankingBtn->onClick.Add([] { AdManager::Instance().showAd(AdPlayType::Reward, [](AdResultType) {}); });
    loadUionBtn->onClick.Add([] { AdManager::Instance().loadUnion(); });
}

void PlayAdDemo::AddButtonAction_EngineAds() {
    QXDebug::Log("AddButtonAction_EngineAds");
    // Switches on the reward button's object, in case the scene has it inactive. The insert button
    // keeps the state that the scene gave it.
    rewardBtn_ads->Object().SetActive(true);
    ShowAdOnClick(*rewardBtn_ads, AdPlayType::Reward, AdType::EngineAdsSdk, "rewardBtn_ads OnClick");
    // This text is logged on every click, not during setup.
    ShowAdOnClick(*insertBtn_ads, AdPlayType::Insert, AdType::EngineAdsSdk, "PlayAdDemo init insertBtn");
}

void PlayAdDemo::AddButtonAction_GoogleAdmob() {
    // Logged once during setup, before any click.
    QXDebug::Log("rewardBtn_admob OnClick");
    rewardBtn_admob->Object().SetActive(true);
    // Without a log line, a click goes straight to the ad manager.
    ShowAdOnClick(*rewardBtn_admob, AdPlayType::Reward, AdType::GoogleAdSdk);
    ShowAdOnClick(*insertBtn_admob, AdPlayType::Insert, AdType::GoogleAdSdk);
}

void PlayAdDemo::AddButtonAction_Union() {
    QXDebug::Log("AddButtonAction_Union");
    rewardBtn_union->Object().SetActive(true);
    ShowAdOnClick(*rewardBtn_union, AdPlayType::Reward, AdType::UnionAdSdk, "rewardBtn_union OnClick");
    ShowAdOnClick(*insertBtn_union, AdPlayType::Insert, AdType::UnionAdSdk);
}

void PlayAdDemo::AddButtonAction_GDT() {
    QXDebug::Log("AddButtonAction_GDT");
    ShowAdOnClick(*rewardBtn_gdt, AdPlayType::Reward, AdType::GDTAdSdk);
}

}  // namespace marlune
