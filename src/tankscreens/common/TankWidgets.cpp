#include "tankscreens/common/TankWidgets.h"

#include <fmt/format.h>

#include "core/resource/ImageResManager.h"
#include "data/tables/PropData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

constexpr int kScalePropBase = 31;

}  // namespace

int FishScalePropId(int fishId) {
    return kFishScaleBase + fishId;
}

int UniversalScalePropId(int rarity) {
    return kScalePropBase + rarity;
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
    parent.Require<Image>(path).picture = std::move(picture);
    parent.Child(path).SetActive(true);
}

bool ShowRarity(const SceneObject& marks, int rarity) {
    const std::string name = std::to_string(rarity);
    ShowOnlyNamed(marks, name);
    return static_cast<bool>(marks.Find(name));
}

void ShowCallTime(const SceneObject& screen, int second) {
    const bool isCalling = second != 0 && second != -1;
    screen.Child("Start").SetActive(!isCalling);
    screen.Child("Calling").SetActive(isCalling);
    if (isCalling) {
        screen.Require<Text>("Calling/Tip/Text")
            .SetText(fmt::format("{0}：{1}：{2}", second / 3600, second % 3600 / 60, second % 60));
    }
}

std::string GreenText(const std::string& text) {
    return fmt::format("<color=#00FF00>{0}</color>", text);
}

std::string OwnedOfNeeded(int owned, int needed, bool isEnough) {
    return fmt::format("<color=#{0}>{1}</color> / {2}", isEnough ? "00FF00" : "FF0000", owned, needed);
}

}  // namespace marlune
