// One toast: a text beside a happy or a sad face. ToastManager makes and reuses them.
#pragma once

#include <string>

#include "core/ui/ViewClass.h"

namespace marlune {

class Image;
class Text;

class ToastView : public ViewClass {
public:
    // Rises to the middle of the screen, and hides itself after showTime seconds.
    void SetShow(const std::string& str, bool isHappy, float showTime);
    void SetHide();

protected:
    void OnCreated() override;

private:
    Ref<Text> Txt_ToastMessage;
    Ref<Image> Img_HappyHead;
    Ref<Image> Img_SadHead;
};

}  // namespace marlune
