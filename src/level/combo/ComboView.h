// The combo badge and the praise banner. Longer chains reach higher tiers, each with a look of its own.
#pragma once

#include "core/ui/ViewBase.h"
#include "engine/render/TextLayout.h"
#include "level/LevelWidgets.h"
#include "level/combo/IComboView.h"

namespace marlune {

class ComboView : public ViewBase<IComboView> {
public:
    void DisplayComboOn(int combo) override;
    void DisplayComboOver(int combo) override;

    void ListFields(FieldList& fields) override;

private:
    void onViewAwake() override;
    void onViewEnable() override;

    Routine displayComboOn(int combo);
    Routine displayComboOver(int combo);

    // By tier.
    Pictures ComboOnSpriteArrs;
    std::vector<TextStyle> ComboOnFontArrs;
    Pictures ComboOverSpriteArrs;

    Ref<SceneObject> m_ComboOn;
    Ref<Image> Img_ComboText;
    Ref<Text> Txt_ComboNum;
    Ref<SceneObject> m_ComboOver;
    Ref<SceneObject> Img_Background;
    Ref<Image> Img_ComboOver;
};

}  // namespace marlune
