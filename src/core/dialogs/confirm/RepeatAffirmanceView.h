// The widgets of the dialog that asks for a second confirmation.
#pragma once

#include "core/dialogs/confirm/IRepeatAffirmanceView.h"
#include "core/ui/ViewBase.h"

namespace marlune {

class Button;
class Image;
class Text;

// Holds references to the panel's parts, which stay unset until onViewAwake has found them.
class RepeatAffirmanceView : public ViewBase<IRepeatAffirmanceView> {
public:
    void SetGridInfo(const ShowItemInfo& showItemInfo, int price, bool isCall) override;
    void SetTipText(const std::string& info) override;

private:
    void onViewAwake() override;
    // Can be const because it switches the objects referred to and leaves the references alone.
    void ShowItem(bool isShown) const;

    Ref<Button> btn_Ok;
    Ref<Button> btn_Cancel;
    Ref<Image> img_Icon;
    Ref<Text> text_Price;
    Ref<Text> text_Num;
    // The parent of text_Num, so hiding it hides the number too.
    Ref<SceneObject> go_Num;
    Ref<SceneObject> go_Item;
    Ref<Text> text_Title;
    Ref<Text> text_Tip;
};

}  // namespace marlune
