/*
 * Fills the panel about one fish, or blanks it when none is on show. FindInfoWidgets and
 * WireInfoPanel run once, from onViewAwake, and the rest relies on the references they store. The
 * two ShowFishInfo overloads go through the same helpers for backdrop, rarity and buttons, so each
 * one overwrites what the other left. A widget added to one of them therefore needs a value in the
 * other as well.
 */
#include "core/log/QXDebug.h"
#include "core/resource/ImageResManager.h"
#include "data/player/UserFishInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tankscreens/book/FishTankFishIllustrationView.h"
#include "tankscreens/book/SkillTexts.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

constexpr const char* kInfoPanel = "Frame/Right/Info";
// Stands in for a fish's FishTankID when the backdrop is drawn without a fish.
constexpr int kNoSeaArea = 0;
// A finger this far from where the drag began turns the model by one degree at each move.
constexpr float kPixelsForEachDegree = 200;

}  // namespace

// The paths are relative to the info panel and must match the names in the scene.
void FishTankFishIllustrationView::FindInfoWidgets() {
    const SceneObject& info = Child(kInfoPanel);
    m_Hint = info.Child("Icon/Hint");
    go_Rare = info.Child("Rare");
    go_Rare1 = go_Rare->Child("1");
    go_Rare2 = go_Rare->Child("2");
    go_Rare3 = go_Rare->Child("3");
    go_Rare4 = go_Rare->Child("4");
    go_Speed = info.Child("Panel/GrowValue/Max");
    go_MoreActibeSkill = info.Child("Panel/MoreActiveSkill");
    go_ActibeSkillTip = info.Child("Panel/ActiveSkill/Type/Image");
    img_Icon = info.Require<Image>("Icon/Mask/BG");
    img_Speed = info.Require<Image>("Panel/GrowValue/BG/Value");
    text_Name = info.Require<Text>("Name");
    text_Level = info.Require<Text>("LevelValue/Level/Text");
    text_Price = info.Require<Text>("PriceValue/BG/Text");
    text_Battle = info.Require<Text>("BattleValue/BG/Text");
    text_ActiveSkill = info.Require<Text>("Panel/ActiveSkill/Text");
    text_MoreActibeSkill = info.Require<Text>("Panel/MoreActiveSkill/Text");
    text_PassiveSkill = info.Require<Text>("Panel/PassiveSkill/Text");
}

// Level and Advanced share one name, as do Battle and UnBattle, so the controller binds one action
// for each pair. ShowInfoButtons sees to it that one button of a pair is active at a time.
void FishTankFishIllustrationView::WireInfoPanel() {
    const std::string info = std::string(kInfoPanel) + "/";
    btn_Left = AddButton("Left", info + "Icon/Left");
    btn_Right = AddButton("Right", info + "Icon/Right");
    btn_Level = AddButton("Level", info + "Level");
    btn_Advanced = AddButton("Level", info + "Advanced");
    btn_Battle = AddButton("Battle", info + "Battle");
    btn_UnBattle = AddButton("Battle", info + "UnBattle");
    btn_ActiveSkill = AddButton("ActiveSkill", info + "Panel/ActiveSkill/Type");
    // Adds to the action that the controller binds: this part opens or closes the longer text and
    // removes the mark, the controller clears the fish's flag.
    btn_ActiveSkill->onClick.Add(this, [this] {
        go_MoreActibeSkill->SetActive(!go_MoreActibeSkill->IsActiveSelf());
        go_ActibeSkillTip->SetActive(false);
    });

    m_EventTrigger = Require<EventTrigger>(info + "Icon/Mask/Icon");
    m_EventTrigger->onBeginDrag.Add(this, [this](const PointerEvent& event) { m_DragStartX = event.position.x; });
    // The distance is taken from where the drag began, not from the last event, so the turn grows
    // with it. From 300, a move to 500 gives -1 and a move to 100 gives 1, and each further event
    // turns the model again.
    m_EventTrigger->onDrag.Add(this, [this](const PointerEvent& event) {
        m_Preview.Turn(-(event.position.x - m_DragStartX) / kPixelsForEachDegree);
    });
}

// Rarities count from 1, the array from 0: a rarity of 3 lights go_Rare3 and turns the other marks
// off. With 0 or 5 all four go dark and the result is false.
bool FishTankFishIllustrationView::ShowRarityMarks(int rarity) const {
    const Ref<SceneObject>* marks[] = {&go_Rare1, &go_Rare2, &go_Rare3, &go_Rare4};
    for (int level = 1; level <= std::ssize(marks); ++level) {
        (*marks[level - 1])->SetActive(level == rarity);
    }
    return rarity >= 1 && rarity <= std::ssize(marks);
}

// The longer skill text is not emptied, because its panel is hidden and the button that opens it
// is disabled below.
void FishTankFishIllustrationView::ShowFishInfo() {
    m_Preview.Clear();
    ShowBackdropAndGrowth(kNoSeaArea, 0, false);
    ShowRarityMarks(0);
    for (const Ref<Text>& text :
         {text_Name, text_Level, text_Price, text_Battle, text_ActiveSkill, text_PassiveSkill}) {
        text->SetText("");
    }
    m_Hint->SetActive(true);
    go_MoreActibeSkill->SetActive(false);
    go_ActibeSkillTip->SetActive(false);

    SetActionsInteractable(false);
    btn_Level->SetInteractable(false);
    btn_ActiveSkill->SetInteractable(false);
    // Leaves Level and Battle visible but unusable, and hides Advanced, UnBattle and Call.
    ShowInfoButtons(false, false, false);
}

// The speed goes straight into the fill of the growth bar; maxLevel shows the Max mark and
// disables Level.
void FishTankFishIllustrationView::ShowFishInfo(const UserFishInfo& userFishInfo, float speed, bool maxLevel) {
    m_Preview.Show(userFishInfo.FishID);
    // The fish's FishTankID serves as the sea area id that picks the backdrop.
    ShowBackdropAndGrowth(userFishInfo.FishTankID, speed, maxLevel);
    // A rarity without a mark is logged, and the rest of the panel is still filled in.
    if (!ShowRarityMarks(userFishInfo.RareRatioLevel)) {
        QXDebug::Error("非法小鱼稀有度");
    }
    text_Name->SetText(userFishInfo.Name);
    text_Level->SetNumber(userFishInfo.Level);
    text_Price->SetNumber(userFishInfo.SelOutValuation);
    text_Battle->SetNumber(userFishInfo.CurFightingCapacity);
    text_ActiveSkill->SetText(ActiveSkillText(userFishInfo));
    text_MoreActibeSkill->SetText(MoreActiveSkillText(userFishInfo));
    text_PassiveSkill->SetText(PassiveSkillText(userFishInfo));
    m_Hint->SetActive(false);
    go_MoreActibeSkill->SetActive(false);
    go_ActibeSkillTip->SetActive(userFishInfo.IsAdvencedTip);

    // ToggleClick depends on this running before it sets the buttons for the ticked fish.
    SetActionsInteractable(true);
    btn_Level->SetInteractable(!maxLevel);
    btn_ActiveSkill->SetInteractable(true);
    ShowInfoButtons(userFishInfo.IsNeedAdvenced(), userFishInfo.IsBattle, userFishInfo.IsBreadFlag());
}

void FishTankFishIllustrationView::ShowBackdropAndGrowth(int seaAreaId, float growth, bool isFullGrown) const {
    img_Icon->picture = ImageResManager::Instance().GetImage(ImageResType::IRT_MS_SeaArea, seaAreaId);
    img_Speed->SetFillAmount(growth);
    go_Speed->SetActive(isFullGrown);
}

// Decides only which buttons are visible. Whether they react is set separately, for Call in
// onViewEnable and ToggleClick.
void FishTankFishIllustrationView::ShowInfoButtons(bool needsAdvance, bool isBattle, bool canCall) const {
    btn_Level->Object().SetActive(!needsAdvance);
    btn_Advanced->Object().SetActive(needsAdvance);
    btn_Battle->Object().SetActive(!isBattle);
    btn_UnBattle->Object().SetActive(isBattle);
    btn_Call->Object().SetActive(canCall);
}

// Level is left out because it also depends on the fish's level, so callers set it themselves.
void FishTankFishIllustrationView::SetActionsInteractable(bool interactable) const {
    for (const Ref<Button>& button : {btn_Battle, btn_Move, btn_Sell}) {
        button->SetInteractable(interactable);
    }
}

}  // namespace marlune
