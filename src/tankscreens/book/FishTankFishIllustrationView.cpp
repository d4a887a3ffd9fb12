#include "tankscreens/book/FishTankFishIllustrationView.h"

#include "core/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "tankscreens/book/FishTankFishIllustrationViewControl.h"
#include "tankscreens/common/TankWidgets.h"

namespace marlune {
namespace {

constexpr float kPanelDelay = 0.1f;
constexpr Vec2 kOvershoot{-20, 0};
constexpr Vec2 kLeftPanelRun{-2400, 0};
constexpr Vec2 kRightPanelRun{-750, 0};

constexpr int kCoinCount = 10;
constexpr float kCoinScatter = 5;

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
    const Ref<SceneObject> coinIcon = Object().Find("../../Top/WealthView(Clone)/Top/Coin/Icon");
    for (int i = 0; coinIcon && i < kCoinCount; ++i) {
        SceneObject& coin = Child("Coin").Clone(Object());
        coin.SetPosition(btn_Sell->Object().Position());
        coin.SetActive(true);
        FlyCoin(coin, coinIcon->Position());
    }
}

void FishTankFishIllustrationView::SetCallTime(int second) {
    ShowCallTime(Object(), second);
}

void FishTankFishIllustrationView::OnShowComplete() {
    ViewBase::OnShowComplete();
    CallAfter(kPanelDelay, [this] { ShowViewAnimation(); });
}

void FishTankFishIllustrationView::onViewAwake() {
    SetViewControl<FishTankFishIllustrationViewControl>();
    m_UnknownButtonError = "非法给按钮添加绑定事件";
    go_LeftPanel = Child("Frame/Left");
    go_RightPanel = Child("Frame/Right");
    go_CallPanel = Child("CallPanel");
    m_LeftRest = go_LeftPanel->AnchoredPosition();
    m_RightRest = go_RightPanel->AnchoredPosition();

    dd_Select = Require<Dropdown>("Frame/Left/Select");
    dd_Select->onValueChanged.Add([](int) { PlayClickSound(); });
    btn_Move = AddButton("Move", "Frame/Left/Move");
    btn_Sell = AddButton("Sell", "Frame/Left/Sell");
    btn_Call = AddButton("Call", "CallPanel/Call");
    AddButton("Exit", "Frame/Right/Exit");
    WireInfoPanel();

    Child("Coin").SetActive(false);
    HidePanels();
}

void FishTankFishIllustrationView::onViewEnable() {
    m_Preview.Open();
    go_MoreActibeSkill->SetActive(false);
    btn_Call->SetInteractable(true);
}

void FishTankFishIllustrationView::onViewDisable() {
    m_Preview.Close();
    HidePanels();
    m_PanelAnimation.Kill();
    go_LeftPanel->SetAnchoredPosition(m_LeftRest);
    go_RightPanel->SetAnchoredPosition(m_RightRest);
}

Ref<Button> FishTankFishIllustrationView::AddButton(const std::string& name, std::string_view path) {
    Button& button = NameButton(name, path);
    button.onClick.Add(PlayClickSound);
    return button;
}

// The left panel runs in from the side, and the right one then slides out from behind it.
void FishTankFishIllustrationView::ShowViewAnimation() {
    SceneObject& left = *go_LeftPanel;
    SceneObject& right = *go_RightPanel;
    left.SetAnchoredPosition(m_LeftRest + kOvershoot + kLeftPanelRun);
    right.SetAnchoredPosition(m_RightRest + kOvershoot + kRightPanelRun);
    left.SetActive(true);

    m_PanelAnimation = Sequence(*this)
                           .Append(Tween::AnchoredMove(left, m_LeftRest + kOvershoot, 0.4f))
                           .Append(Tween::AnchoredMove(left, m_LeftRest, 0.1f).SetEase(Ease::OutElastic))
                           .AppendCall(this, [this] { go_RightPanel->SetActive(true); })
                           .Append(Tween::AnchoredMove(right, m_RightRest + kOvershoot, 0.25f))
                           .Append(Tween::AnchoredMove(right, m_RightRest, 0.25f))
                           .AppendCall(this, [this] { go_CallPanel->SetActive(true); });
}

void FishTankFishIllustrationView::HidePanels() const {
    for (const Ref<SceneObject>& panel : {go_LeftPanel, go_RightPanel, go_CallPanel}) {
        panel->SetActive(false);
    }
}

}  // namespace marlune
