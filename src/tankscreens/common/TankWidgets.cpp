/*
 * Holds stateless helpers that turn ids into prop numbers and pictures, set up shared pieces of a
 * screen, and format coloured or timed texts.
 */
#include "tankscreens/common/TankWidgets.h"

#include <fmt/format.h>
#include <chrono>

#include "core/resource/ImageResManager.h"
#include "data/tables/PropData.h"
#include "engine/base/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

constexpr int kScalePropBase = 31;

}  // namespace

int FishScalePropId(int fishId) {
    // A damaged id near the top of the int range stops at the limit instead of overflowing.
    return SaturatingAdd(kFishScaleBase, fishId);
}

int UniversalScalePropId(int rarity) {
    return SaturatingAdd(kScalePropBase, rarity);
}

std::shared_ptr<Picture> FishIcon(int fishId) {
    return ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_FishIcon, fishId);
}

std::shared_ptr<Picture> PropIcon(int propTypeId) {
    return ImageResManager::Instance().GetImage(ImageResType::IRT_MS_PropIcon, propTypeId);
}

std::shared_ptr<Picture> ScaleFrame(int rarity) {
    return ImageResManager::Instance().GetImage(ImageResType::IRT_FTS_ScaleRare, rarity);
}

void ShowPicture(const SceneObject& parent, std::string_view path, std::shared_ptr<Picture> picture) {
    // The picture is set before the object is shown, so an old one does not appear first.
    parent.Require<Image>(path).picture = std::move(picture);
    parent.Child(path).SetActive(true);
}

bool ShowRarity(const SceneObject& marks, int rarity) {
    const std::string name = std::to_string(rarity);
    // The other marks are hidden even when none bears this name, so a rarity of 5 among marks "1"
    // to "4" leaves all of them hidden and gives false.
    ShowOnlyNamed(marks, name);
    return static_cast<bool>(marks.Find(name));
}

void HighlightCell(const std::vector<Ref<SceneObject>>& cells, int index, bool isOn) {
    // Also lets -1, no selection, pass without effect.
    if (index >= 0 && index < std::ssize(cells)) {
        cells[index]->Child("BG/Select").SetActive(isOn);
        cells[index]->Child("BG/Green").SetActive(isOn);
    }
}

void CopyButtonLook(const SceneObject& pattern, const SceneObject& button) {
    button.Require<Image>().picture = pattern.Require<Image>().picture;
    button.Require<Button>().pressedPicture = pattern.Require<Button>().pressedPicture;
    button.Require<Button>().disabledPicture = pattern.Require<Button>().disabledPicture;
}

std::string CallTimeText(int second) {
    // Hours are not wrapped into days: 3725 seconds give 1, 2 and 5, and 90000 give 25, 0 and 0.
    const std::chrono::hh_mm_ss time{std::chrono::seconds(second)};
    return fmt::format("{0}：{1}：{2}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void ShowCallTime(SceneObject& start, SceneObject& calling, Text& timeLeft, int second) {
    // Both 0 and -1 stand for no call running.
    const bool isCalling = second != 0 && second != -1;
    start.SetActive(!isCalling);
    calling.SetActive(isCalling);
    if (isCalling) {
        timeLeft.SetText(CallTimeText(second));
    }
}

std::string GreenText(const std::string& text) {
    return fmt::format("<color=#00FF00>{0}</color>", text);
}

std::string OwnedOfNeeded(int owned, int needed, bool isEnough) {
    // The colour follows isEnough alone and the numbers are not compared here, so the caller must
    // pass a flag that agrees with them.
    return fmt::format("<color=#{0}>{1}</color> / {2}", isEnough ? "00FF00" : "FF0000", owned, needed);
}

}  // namespace marlune
