/*
 * Sets up the fish book's widgets and takes it through being shown and hidden. onViewAwake stores
 * the references and ends with the panels hidden; once the view is shown, a short delay leads to
 * the slide-in, and the call panel appears after it. onViewDisable puts the panels back, so the
 * next showing starts from the same state. FlyCoins is separate and plays when fish have been
 * sold.
 */
#include "tankscreens/book/FishTankFishIllustrationView.h"

#include "core/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tankscreens/book/FishTankFishIllustrationViewControl.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

constexpr int kCoinCount = 10;
constexpr float kCoinScatter = 5;

// The coin first drifts up to 5 units along each axis, then heads for the target. The random
// times, 0.7 to 1.2 seconds in total, keep the coins from moving as one, and each clone is
// destroyed on arrival.
void FlyCoin(SceneObject& coin, Vec3 target) {
    const auto scatter = [] { return Random::Range(-kCoinScatter, kCoinScatter); };
    const Vec3 scattered = coin.Position() + Vec3{scatter(), scatter(), scatter()};
    Sequence(coin)
        .Append(Tween::Move(coin, scattered, Random::Range(0.4f, 0.6f)).SetEase(Ease::InOutQuad))
        .Append(Tween::Move(coin, target, Random::Range(0.3f, 0.6f)).SetEase(Ease::InOutQuad))
        .OnComplete(&coin, [&coin] { coin.Destroy(); });
}

}  // namespace

void FishTankFishIllustrationView::FlyCoins() {
    // The icon belongs to another view, so it is looked up at each call; if it is not found, no
    // coin is made.
    const Ref<SceneObject> coinIcon = Object().Find("../../Top/WealthView(Clone)/Top/Coin/Icon");
    for (int i = 0; coinIcon && i < kCoinCount; ++i) {
        SceneObject& coin = go_Coin->Clone(Object());
        coin.SetPosition(btn_Sell->Object().Position());
        // The template is kept inactive, so its clone has to be switched on.
        coin.SetActive(true);
        FlyCoin(coin, coinIcon->Position());
    }
}

void FishTankFishIllustrationView::SetCallTime(int second) {
    ShowCallTime(*go_Start, *go_Calling, *text_Calling, second);
}

void FishTankFishIllustrationView::OnShowComplete() {
    ViewBase::OnShowComplete();
    CallAfter(PanelPair::kDelay, [this] { ShowViewAnimation(); });
}

void FishTankFishIllustrationView::onViewAwake() {
    SetViewControl<FishTankFishIllustrationViewControl>();
    m_UnknownButtonError = "非法给按钮添加绑定事件";
    go_LeftPanel = Child("Frame/Left");
    go_RightPanel = Child("Frame/Right");
    m_Panels.Attach(*go_LeftPanel, *go_RightPanel);
    go_Start = Child("Start");
    go_Calling = Child("Calling");
    text_Calling = Require<Text>("Calling/Tip/Text");
    go_CallPanel = Child("CallPanel");
    go_Coin = Child("Coin");
    go_Grid = Child("Frame/Left/Contents/BG/Grid");
    sb_Grid = Require<Scrollbar>("Frame/Left/Contents/Scrollbar");

    dd_Select = Require<Dropdown>("Frame/Left/Select");
    // Only the sound; the controller adds the sorting through SortSelectAddAction.
    dd_Select->onValueChanged.Add([](int) { PlayClickSound(); });
    btn_Move = AddButton("Move", "Frame/Left/Move");
    btn_Sell = AddButton("Sell", "Frame/Left/Sell");
    btn_Call = AddButton("Call", "CallPanel/Call");
    AddButton("Exit", "Frame/Right/Exit");
    FindInfoWidgets();
    WireInfoPanel();

    go_Coin->SetActive(false);
    HidePanels();
}

void FishTankFishIllustrationView::onViewEnable() {
    m_Preview.Open();
    go_MoreActibeSkill->SetActive(false);
    // ToggleClick turns Call off, and this makes it usable again at the next showing.
    btn_Call->SetInteractable(true);
}

void FishTankFishIllustrationView::onViewDisable() {
    m_Preview.Close();
    HidePanels();
}

// Gives the button its sound here, so actions bound to the name later need not play it.
Ref<Button> FishTankFishIllustrationView::AddButton(const std::string& name, std::string_view path) {
    Button& button = NameButton(name, path);
    button.onClick.Add(PlayClickSound);
    return button;
}

void FishTankFishIllustrationView::ShowViewAnimation() {
    m_Panels.SlideIn(Ease::OutQuad).AppendCall(this, [this] { go_CallPanel->SetActive(true); });
}

void FishTankFishIllustrationView::HidePanels() const {
    m_Panels.Reset();
    go_CallPanel->SetActive(false);
}

}  // namespace marlune
