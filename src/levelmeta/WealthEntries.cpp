/*
 * Rebuilds a reward list by cloning its first child once for each entry whose amount is not 0.
 */
#include "levelmeta/WealthEntries.h"

#include <fmt/format.h>

#include "core/resource/ImageResManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace marlune {

void ShowWealthEntries(SceneObject& list, const std::vector<WealthEntry>& entries) {
    // Starting at index 1 spares the template at index 0, which the loop below clones.
    list.DestroyChildren(1);
    for (const WealthEntry& entry : entries) {
        if (entry.amount == 0) {
            continue;
        }
        SceneObject& item = list.ChildAt(0).Clone(list);
        item.ChildAt(0).Require<Text>().SetText(fmt::format("+{}{}", entry.amount, entry.unit));
        item.Require<Image>("Type").picture =
            ImageResManager::Instance().GetImage(ImageResType::IRT_COM_Wealth, static_cast<int>(entry.picture));
        // The clone is hidden like its template, so it appears only with its text and picture set.
        item.SetActive(true);
    }
}

}  // namespace marlune
