// The ad demo scene's panel, with buttons for trying each network and format by hand.
#pragma once

#include <string>

#include "core/ads/AdTypes.h"
#include "engine/scene/Component.h"

namespace marlune {

class Button;

// Needs scene objects for its buttons, but `sendToAndroid` is static and can be called without a
// panel.
class PlayAdDemo : public Component {
public:
    // Both strings are taken by const reference, so temporaries may be passed.
    static void sendToAndroid(const std::string& functionName, const std::string& data);
    void ListFields(FieldList& fields) override;

private:
    void OnStarted() override;
    void AddButtonAction_EngineAds();
    void AddButtonAction_GoogleAdmob();
    void AddButtonAction_Union();
    void AddButtonAction_GDT();

    // Four networks each have an insert and a reward button. The ranking pair and the load button
    // at the end stand outside that pattern.
    Ref<Button> insertBtn_admob;
    Ref<Button> rewardBtn_admob;
    Ref<Button> insertBtn_gdt;
    Ref<Button> rewardBtn_gdt;
    Ref<Button> insertBtn_union;
    Ref<Button> rewardBtn_union;
    Ref<Button> insertBtn_ads;
    Ref<Button> rewardBtn_ads;
    Ref<Button> rewardRankingBtn;
    Ref<Button> insertRankingBtn;
    Ref<Button> loadUionBtn;
};

}  // namespace marlune
