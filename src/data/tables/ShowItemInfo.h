// One thing that is given or shown to the player: a reward, a mail's attachment, an item in a dialog.
#pragma once

#include "data/DataEnums.h"
#include "engine/reflect/FieldList.h"

namespace marlune {

class Picture;

struct ShowItemInfo {
    static constexpr std::string_view kTypeName = "ShowItemInfo";

    AllEnum::AssetsType AssetsType{};
    int ImageId = 0;  // the kind of fish, accessory or prop
    int Number = 0;

    // Answers true for a fish's scales, which are shown as that fish under a rarity badge.
    bool GetItemSprite(std::shared_ptr<Picture>& picture) const;

    bool operator==(const ShowItemInfo&) const = default;
    void ListFields(FieldList& fields);
};

}  // namespace marlune
