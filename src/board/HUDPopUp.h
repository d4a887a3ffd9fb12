// The "+30" that flashes over a cell when it scores.
#pragma once

#include <vector>

#include "engine/render/TextMesh.h"

namespace marlune {

class HUDPopUp : public Component {
public:
    void display(int score);
    // In the look of a colour slot.
    void display(int score, int pieceType);
    // Sizes the label so that three digits in its own lettering span a cell, and hides it.
    void Measure();

    void ListFields(FieldList& fields) override;

    // A look is a lettering and the colour that its face shades into.
    std::vector<TextStyle> fontArrs;
    std::vector<Color> matArrs;
    TextStyle defaultFont;
    Color defaultMaterial;

protected:
    void OnCreated() override;

private:
    void Show(int score, const TextStyle& font, Color material);
    Routine showMe();
    void SetShown(bool isShown);

    Ref<TextMesh> myLabel;
    TextStyle m_MeasuringFont;
    Vec3 showSize{1};
    Vec3 hideSize{0};
};

}  // namespace marlune
