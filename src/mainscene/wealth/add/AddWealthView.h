// The add-currency popup's widgets.
#pragma once

#include "core/ui/ViewBase.h"
#include "mainscene/wealth/add/IAddWealthView.h"

namespace marlune {

// Keeps no state of its own: SetInfo looks its widgets up by path and overwrites whatever they
// showed before.
class AddWealthView : public ViewBase<IAddWealthView> {
public:
    void SetInfo(const std::string& title, const std::string& info, std::shared_ptr<Picture> sprite, int num) override;

private:
    void onViewAwake() override;
};

}  // namespace marlune
