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

constexpr const char* kName = "Name";
constexpr const char* kLevel = "LevelValue/Level/Text";
constexpr const char* kPrice = "PriceValue/BG/Text";
constexpr const char* kCapacity = "BattleValue/BG/Text";
constexpr const char* kActiveSkill = "Panel/ActiveSkill/Text";
constexpr const char* kPassiveSkill = "Panel/PassiveSkill/Text";

// A finger this far from where the drag began turns the model by one degree at each move.
constexpr float kPixelsForEachDegree = 200;

void ShowBackdropAndGrowth(const SceneObject& info, int seaAreaId, float growth, bool isFullGrown) {
    ShowPicture(info, "Icon/Mask/BG", ImageResManager::Instance().GetImage(ImageResType::IRT_MS_SeaArea, seaAreaId));
    info.Require<Image>("Panel/GrowValue/BG/Value").SetFillAmount(growth);
    info.Child("Panel/GrowValue/Max").SetActive(isFullGrown);
}

}  // namespace

void FishTankFishIllustrationView::WireInfoPanel() {
    const std::string info = "Frame/Right/Info/";
    m_Info = Child(info);
    go_MoreActibeSkill = Child(info + "Panel/MoreActiveSkill");
    go_ActibeSkillTip = Child(info + "Panel/ActiveSkill/Type/Image");
    AddButton("Left", info + "Icon/Left");
    AddButton("Right", info + "Icon/Right");
    btn_Level = AddButton("Level", info + "Level");
    btn_Advanced = AddButton("Level", info + "Advanced");
    btn_Battle = AddButton("Battle", info + "Battle");
    btn_UnBattle = AddButton("Battle", info + "UnBattle");
    btn_ActiveSkill = AddButton("ActiveSkill", info + "Panel/ActiveSkill/Type");
    btn_ActiveSkill->onClick.Add(this, [this] {
        go_MoreActibeSkill->SetActive(!go_MoreActibeSkill->IsActiveSelf());
        go_ActibeSkillTip->SetActive(false);
    });

    EventTrigger& modelWindow = Require<EventTrigger>(info + "Icon/Mask/Icon");
    modelWindow.onBeginDrag.Add(this, [this](const PointerEvent& event) { m_DragStartX = event.position.x; });
    modelWindow.onDrag.Add(this, [this](const PointerEvent& event) {
        m_Preview.Turn(-(event.position.x - m_DragStartX) / kPixelsForEachDegree);
    });
}

void FishTankFishIllustrationView::ShowFishInfo() {
    m_Preview.Clear();
    ShowBackdropAndGrowth(*m_Info, 0, 0, false);
    ShowRarity(m_Info->Child("Rare"), 0);
    for (const char* text : {kName, kLevel, kPrice, kCapacity, kActiveSkill, kPassiveSkill}) {
        SetInfoText(text, "");
    }
    m_Info->Child("Icon/Hint").SetActive(true);
    go_ActibeSkillTip->SetActive(false);

    SetActionsInteractable(false);
    btn_Level->SetInteractable(false);
    btn_ActiveSkill->SetInteractable(false);
    ShowInfoButtons(false, false, false);
}

void FishTankFishIllustrationView::ShowFishInfo(const UserFishInfo& userFishInfo, float speed, bool maxLevel) {
    m_Preview.Show(userFishInfo.FishID);
    ShowBackdropAndGrowth(*m_Info, userFishInfo.FishTankID, speed, maxLevel);
    if (!ShowRarity(m_Info->Child("Rare"), userFishInfo.RareRatioLevel)) {
        QXDebug::Error("非法小鱼稀有度");
    }
    SetInfoText(kName, userFishInfo.Name);
    SetInfoText(kLevel, std::to_string(userFishInfo.Level));
    SetInfoText(kPrice, std::to_string(userFishInfo.SelOutValuation));
    SetInfoText(kCapacity, std::to_string(userFishInfo.CurFightingCapacity));
    SetInfoText(kActiveSkill, ActiveSkillText(userFishInfo));
    SetInfoText("Panel/MoreActiveSkill/Text", MoreActiveSkillText(userFishInfo));
    SetInfoText(kPassiveSkill, PassiveSkillText(userFishInfo));
    m_Info->Child("Icon/Hint").SetActive(false);
    go_MoreActibeSkill->SetActive(false);
    go_ActibeSkillTip->SetActive(userFishInfo.IsAdvencedTip);

    SetActionsInteractable(true);
    btn_Level->SetInteractable(!maxLevel);
    btn_ActiveSkill->SetInteractable(true);
    ShowInfoButtons(userFishInfo.IsNeedAdvenced(), userFishInfo.IsBattle, userFishInfo.IsBreadFlag());
}

void FishTankFishIllustrationView::SetInfoText(std::string_view path, std::string text) const {
    m_Info->Require<Text>(path).SetText(std::move(text));
}

void FishTankFishIllustrationView::ShowInfoButtons(bool needsAdvance, bool isBattle, bool canCall) const {
    btn_Level->Object().SetActive(!needsAdvance);
    btn_Advanced->Object().SetActive(needsAdvance);
    btn_Battle->Object().SetActive(!isBattle);
    btn_UnBattle->Object().SetActive(isBattle);
    btn_Call->Object().SetActive(canCall);
}

void FishTankFishIllustrationView::SetActionsInteractable(bool interactable) const {
    for (const Ref<Button>& button : {btn_Battle, btn_Move, btn_Sell}) {
        button->SetInteractable(interactable);
    }
}

}  // namespace marlune
