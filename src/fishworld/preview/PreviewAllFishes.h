// The preview tool's first view: the fish side by side, in rows.
#pragma once

#include <map>

#include "engine/scene/SceneObject.h"

namespace marlune {

class Button;

class PreviewAllFishes : public Component {
public:
    // Lays the fish out anew.
    void SwitchOnClick();
    // Gives the fish back to the pool and goes over to the one-fish view.
    void CloseAllFishesView(int fishId);

    void ListFields(FieldList& fields) override;

protected:
    void OnStarted() override;

private:
    Routine AllFishesCreater();
    void PlaceBesideLast(int fishId) const;
    float DepthOfRowBefore(int fishId) const;
    void ReleaseAllFish();

    int column = 0;
    int rowDistance = 0;
    // How many the last layout shows.
    int fishesTotal = 0;
    std::map<int, Ref<SceneObject>> AllFishesDic;
    Ref<Button> switchButton;
};

}  // namespace marlune
