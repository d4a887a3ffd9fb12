/*
 * Shows the tower's progress as the fill of three star images and gives out their places and
 * pictures. The methods that take a level look up its star through StarOf, which also settles what
 * an unknown level does.
 */
#include "level/magictower/MagicTowerLevelView.h"

#include "engine/ui/Image.h"
#include "level/LevelWidgets.h"
#include "level/magictower/MagicTowerLevelViewControl.h"

namespace marlune {
namespace {

constexpr float kUpgradeScale = 1.5f;
constexpr float kUpgradeSeconds = 0.5f;

}  // namespace

void MagicTowerLevelView::onViewAwake() {
    SetViewControl<MagicTowerLevelViewControl>();
    m_Display = Child("MagicTowerLevel");
    // The order matters, because StarOf and the fill loop use the position in this list.
    for (const char* star : {"Star_Item_1", "Star_Item_2", "Star_Item_3"}) {
        m_Stars.emplace_back(m_Display->Child(star).Require<Image>("StarProgress"));
    }
}

MagicTowerLevelViewControl& MagicTowerLevelView::Control() const {
    return static_cast<MagicTowerLevelViewControl&>(*m_control);
}

Ref<Image> MagicTowerLevelView::StarOf(int level) const {
    // Levels count from one and the list from zero: level 3 gives index 2, while 0 and 1 both give
    // index 0.
    return level >= 0 && level <= std::ssize(m_Stars) ? m_Stars[std::max(level - 1, 0)] : nullptr;
}

void MagicTowerLevelView::SetViewActive(bool active, Vec3 position) {
    // The position is ignored when hiding.
    if (active) {
        MoveKeepingDepth(*m_Display, position);
    }
    m_Display->SetActive(active);
}

void MagicTowerLevelView::UpdateStarProgress(int level, float progress) {
    if (!StarOf(level)) {
        return;
    }
    for (int i = 0; i < std::ssize(m_Stars); ++i) {
        // Level 1 with progress 0.4 fills the stars to 1, 0.4 and 0. At level 3 all are full and
        // the progress goes unused.
        const float unlessCurrent = i < level ? 1 : 0;
        m_Stars[i]->SetFillAmount(i == level ? progress : unlessCurrent);
    }
}

Vec3 MagicTowerLevelView::GetStarImagePos(int level) {
    const Ref<Image> star = StarOf(level);
    return star ? star->Object().Position() : Vec3(0);
}

std::shared_ptr<Picture> MagicTowerLevelView::GetStarImageSprite(int level) {
    const Ref<Image> star = StarOf(level);
    return star ? star->picture : nullptr;
}

void MagicTowerLevelView::UpgradeStarEff(int level) {
    if (const Ref<Image> star = StarOf(level)) {
        PopWidget(star->Object(), kUpgradeScale, kUpgradeSeconds);
    }
}

}  // namespace marlune
