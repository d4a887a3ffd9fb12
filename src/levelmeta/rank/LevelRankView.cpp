/*
 * Shows up to three friends with picture and score, and beside them an invite button or a fourth
 * place; onViewEnable blanks the strip first, and SetMore and SetRankInfo then switch on what they
 * fill.
 */
#include "levelmeta/rank/LevelRankView.h"

#include <array>

#include "core/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelmeta/rank/LevelRankViewControl.h"

namespace marlune {
namespace {

constexpr std::array kPlaces{"BG/Grid/One", "BG/Grid/Two", "BG/Grid/Three"};
constexpr const char* kFourthPlace = "BG/Grid/Four";
constexpr const char* kInviteButton = "BG/Grid/More";

}  // namespace

void LevelRankView::SetMore(bool show) {
    // Switches on one of the two and leaves the other alone, relying on onViewEnable having hidden
    // both.
    Child(show ? kInviteButton : kFourthPlace).SetActive(true);
}

void LevelRankView::SetRankInfo(int place, std::shared_ptr<Picture> headPicture, std::int64_t score) {
    // The caller passes on the whole ranking, so places from 4 on are dropped here.
    if (place < 1 || place > std::ssize(kPlaces)) {
        return;
    }
    const SceneObject& entry = Child(kPlaces[place - 1]);
    entry.Require<Image>("Icon").picture = std::move(headPicture);
    entry.Child("Icon").SetActive(true);
    entry.Require<Text>("Text").SetNumber(score);
}

void LevelRankView::onViewAwake() {
    SetViewControl<LevelRankViewControl>();
    NameButton("More", kInviteButton).onClick.Add(PlayClickSound);
    m_UnknownButtonError = "非法绑定按钮事件";
}

void LevelRankView::onViewEnable() {
    for (const char* place : kPlaces) {
        Child(place).Child("Icon").SetActive(false);
        Child(place).Require<Text>("Text").SetText("");
    }
    Child(kFourthPlace).SetActive(false);
    Child(kInviteButton).SetActive(false);
}

}  // namespace marlune
