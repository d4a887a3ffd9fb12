#include "tankscreens/common/PanelPair.h"

#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

constexpr Vec2 kOvershoot{-20, 0};
constexpr Vec2 kLeftPanelRun{-2400, 0};
constexpr Vec2 kRightPanelRun{-750, 0};

// What a hidden panel may show, its hidden marks and alternatives too.
void ForeseeLook(const SceneObject& panel) {
    for (const Ref<Image>& image : panel.GetComponentsInChildren<Image>(Search::IncludeInactive)) {
        if (image->picture) {
            Picture::Foresee(image->picture);
        }
    }
    for (const Ref<Text>& text : panel.GetComponentsInChildren<Text>(Search::IncludeInactive)) {
        Font::Default().Foresee(text->GetText());
    }
}

}  // namespace

void PanelPair::Attach(SceneObject& left, SceneObject& right) {
    m_Left = left;
    m_Right = right;
    left_Normal_Pos = left.AnchoredPosition();
    right_Normal_Pos = right.AnchoredPosition();
    Reset();
    // The panels come from beyond the screen some time after their screen, and what they show is made meanwhile.
    ForeseeLook(left);
    ForeseeLook(right);
}

Sequence PanelPair::SlideIn(Ease rightPanelSettle) {
    SceneObject& left = *m_Left;
    SceneObject& right = *m_Right;
    left.SetAnchoredPosition(left_Normal_Pos + kOvershoot + kLeftPanelRun);
    right.SetAnchoredPosition(right_Normal_Pos + kOvershoot + kRightPanelRun);
    left.SetActive(true);
    // Their screen may have filled them in since.
    ForeseeLook(left);
    ForeseeLook(right);

    panel_Sequence = Sequence(left)
                         .Append(Tween::AnchoredMove(left, left_Normal_Pos + kOvershoot, 0.4f))
                         .Append(Tween::AnchoredMove(left, left_Normal_Pos, 0.1f).SetEase(Ease::OutElastic))
                         .AppendCall(&right, [&right] { right.SetActive(true); })
                         .Append(Tween::AnchoredMove(right, right_Normal_Pos + kOvershoot, 0.25f))
                         .Append(Tween::AnchoredMove(right, right_Normal_Pos, 0.25f).SetEase(rightPanelSettle));
    return panel_Sequence;
}

void PanelPair::Reset() const {
    panel_Sequence.Kill();
    m_Left->SetActive(false);
    m_Right->SetActive(false);
    m_Left->SetAnchoredPosition(left_Normal_Pos);
    m_Right->SetAnchoredPosition(right_Normal_Pos);
}

}  // namespace marlune
