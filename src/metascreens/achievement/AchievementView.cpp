/*
 * Runs one banner show: the panel slides in, stays, and is hidden, and then the manager's flag is
 * raised so that the next medal can follow. Closing the view resets the manager instead, which
 * empties its queue.
 */
#include "metascreens/achievement/AchievementView.h"

#include "core/log/QXDebug.h"
#include "engine/device/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "metascreens/achievement/AchievementManager.h"
#include "metascreens/achievement/AchievementViewControl.h"

namespace marlune {
namespace {

constexpr float kSlideSeconds = 0.8f;
// With the slide, one show lasts 0.8 + 1.2 = 2 seconds.
constexpr float kStaySeconds = 1.2f;

}  // namespace

void AchievementView::SetAchievementInfo(std::shared_ptr<Picture> icon, const std::string& name) {
    if (icon) {
        go_Panel->Require<Image>("Icon").picture = std::move(icon);
    }
    if (!name.empty()) {
        go_Panel->Require<Text>("Name").SetText(name);
    }
    ShowView();
}

void AchievementView::onViewAwake() {
    SetViewControl<AchievementViewControl>();
    go_Panel = Child("BG");
}

void AchievementView::onViewDisable() {
    m_Show.Kill();
    if (const Ref<AchievementManager> manager = AchievementManager::Existing()) {
        manager->Reset();
    }
}

void AchievementView::ShowView() {
    m_Show.Kill();
    // Starts one display width to the right, so on a display 1080 wide the banner travels from x =
    // 1080 to 0.
    Object().SetAnchoredPosition({Display::Width(), 0});
    go_Panel->SetActive(true);
    m_Show = Sequence(Object())
                 .Append(Tween::AnchoredMove(Object(), Vec2(0), kSlideSeconds).SetEase(Ease::InOutQuad))
                 .AppendInterval(kStaySeconds)
                 .OnComplete(this, [this] { HideView(); });
}

void AchievementView::HideView() {
    go_Panel->SetActive(false);
    QXDebug::Log("成就展示完毕");
    AchievementManager::Instance().SetAchievementShowComplete(true);
}

}  // namespace marlune
