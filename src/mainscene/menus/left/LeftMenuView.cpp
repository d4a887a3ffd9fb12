/*
 * Builds the list of sea areas from one template item, slides the panel that holds it, and
 * alternates the two banners. Items must be created before they are filled, selected or asked
 * about their lock, because those calls look them up with at(), which throws for an index out of
 * range. The lock state lives in the scene, as the active flag of an item's Lock child, while the
 * selection is kept in m_SelectedIndex. The slide runs as a routine and the banners as a sequence
 * that starts its own successor, so disabling the view has to stop both.
 */
#include "mainscene/menus/left/LeftMenuView.h"

#include "core/AudioManager.h"
#include "core/Messaging.h"
#include "data/player/PlayerLookup.h"
#include "data/tables/FishTankData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "levelmeta/map/SceneLevelManager.h"
#include "mainscene/menus/left/LeftMenuViewControl.h"

namespace marlune {
namespace {

// The panel overshoots, swings back and settles.
constexpr std::array<float, 3> kStopsOut{400, 340, 360};
constexpr std::array<float, 3> kStopsIn{-50, 25, 0};
constexpr float kSecondsPerStop = 0.2f;
// Item 0 scrolls to 1, item 3 to 1 - 0.3333 = 0.6667 and item 9 to about 0, so index 9 is the last
// that the range covers.
constexpr float kScrollPerItem = 0.1111f;

constexpr Vec2 kBannerRunUp{270, 0};
constexpr float kBannerSlideSeconds = 2;
constexpr float kBannerHoldSeconds = 5;

constexpr std::pair<const char*, const char*> kButtons[] = {
    {"Activity", "Offer/Activity"},
    {"Gift", "Offer/Gift"},
    {"Up", "SeaAreaPanel/BG/Up"},
    {"Down", "SeaAreaPanel/BG/Down"},
};

}  // namespace

void LeftMenuView::CreateSeaAreaItem(int num, std::function<void(int index)> action) {
    for (int index = 0; index < num; ++index) {
        SceneObject& item = m_ItemTemplate->Clone(m_ItemTemplate->Parent());
        item.SetName(std::to_string(index));
        Button& button = item.Require<Button>();
        button.onClick.Add(PlayClickSound);
        button.onClick.Add(this, [action, index] { action(index); });
        item.SetActive(true);
        m_Items.emplace_back(item);
    }
}

void LeftMenuView::SetSeaAreaItemInfo(int index, std::shared_ptr<Picture> icon) {
    FillItem(index, false);
    m_Items.at(index)->Require<Image>("Icon").picture = std::move(icon);
}

// The early return comes before the scroll, so an item that is selected already is not scrolled
// to. A locked item leaves the old selection in place and also gives false.
bool LeftMenuView::SelectGrid(int index, bool move) {
    if (index == m_SelectedIndex) {
        return true;
    }
    if (!GetLockInfo(index)) {
        if (m_SelectedIndex >= 0) {
            m_Items.at(m_SelectedIndex)->Child("Frame/Select").SetActive(false);
        }
        m_SelectedIndex = index;
        m_Items.at(index)->Child("Frame/Select").SetActive(true);
    }
    if (move) {
        m_Panel->Require<Scrollbar>("BG/Scrollbar").SetValue(1 - m_SelectedIndex * kScrollPerItem);
    }
    return false;
}

bool LeftMenuView::GetLockInfo(int index) const {
    return m_Items.at(index)->Child("Lock").IsActiveSelf();
}

void LeftMenuView::OnShowComplete() {
    ViewBase::OnShowComplete();
    if (Object().IsActive()) {
        StartMenuTweens();
    }
}

void LeftMenuView::onViewAwake() {
    SetViewControl<LeftMenuViewControl>();
    m_Panel = Child("SeaAreaPanel");
    m_ItemTemplate = m_Panel->Child("BG/Scroll/Grid/SeaAreaItem");
    m_ItemTemplate->SetActive(false);
    m_Banners = {Child("Offer/Activity"), Child("Offer/Gift")};
    for (const auto& [name, path] : kButtons) {
        NameButton(name, path).onClick.Add(PlayClickSound);
    }
    Button& handle = m_Panel->Require<Button>("Function");
    handle.onClick.Add(this, &LeftMenuView::FunctionCLick);
    handle.onClick.Add(PlayClickSound);
}

void LeftMenuView::onViewEnable() {
    // A slide cut short by onViewDisable can leave the panel anywhere, so it goes back to 0, the
    // last of kStopsIn, to match the cleared flag.
    m_Panel->SetAnchoredPosition(Vec2(0));
    m_IsPanelOut = false;
    for (const Ref<SceneObject>& banner : m_Banners) {
        banner->SetActive(false);
    }
}

void LeftMenuView::onViewDisable() {
    StopAllRoutines();
    Tween::KillAllOf(*m_Panel);
    m_BannerTurn.Kill();
}

void LeftMenuView::FillItem(int index, bool isLocked) const {
    const SceneObject& item = *m_Items.at(index);
    item.Require<Text>("Info").SetText(lookup::TankKind(index + 1)->Name);
    item.Child("Lock").SetActive(isLocked);
    item.Child("Icon").SetActive(!isLocked);
    item.Child("Frame/Select").SetActive(false);
}

void LeftMenuView::FunctionCLick() {
    SendAnalyticsEvent(m_IsPanelOut ? "Sidebar_Close" : "Sidebar_Click");
    // The flag still holds the state before the slide: opening passes false and stops the map from
    // being dragged, closing passes true.
    SetMapDragEnabled(m_IsPanelOut);
    // A slide that a second tap had left running would end later and undo the next one.
    StopAllRoutines();
    StartRoutine(SlidePanel(!m_IsPanelOut), m_IsPanelOut ? "HideSeaArea" : "ShowSeaArea");
}

// Three stops of 0.2 s make 0.6 s in all. Each wait is as long as its tween, so one move ends
// before the next begins.
Routine LeftMenuView::SlidePanel(bool isOut) {
    for (const float stop : isOut ? kStopsOut : kStopsIn) {
        Tween::AnchoredMove(*m_Panel, Axis::X, stop, kSecondsPerStop);
        co_await WaitSeconds(kSecondsPerStop);
    }
    m_IsPanelOut = isOut;
}

// Banner 0 slides in for 2 s over the other one, which is hidden only then. It holds for 5 s, and
// at 7 s ShowBanner(1) swaps the roles.
void LeftMenuView::ShowBanner(std::size_t index) {
    const std::size_t other = (index + 1) % m_Banners.size();
    const Vec2 end = Child("Offer/End").AnchoredPosition();
    SceneObject& banner = *m_Banners.at(index);
    banner.SetAnchoredPosition(end - kBannerRunUp);
    banner.SetActive(true);
    banner.SetAsLastSibling();

    // Ends a turn that is still running, so that two sequences do not move the banners at once.
    m_BannerTurn.Kill();
    m_BannerTurn = Sequence(*this);
    m_BannerTurn.Append(Tween::AnchoredMove(banner, end, kBannerSlideSeconds).SetEase(Ease::OutBack))
        .AppendCall(this, [this, other] { m_Banners.at(other)->SetActive(false); })
        .AppendInterval(kBannerHoldSeconds)
        .OnComplete(this, [this, other] { ShowBanner(other); });
}

}  // namespace marlune
