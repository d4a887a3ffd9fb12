// The popup that asks which tank some fish are to go into, as its controller sees it. Its one button is "Exit".
#pragma once

#include <memory>

#include "core/ui/IViewBase.h"

namespace marlune {

class Picture;

class IFishTankMoveView : public IViewBase {
public:
    virtual void CreateFishTankItem(int num) = 0;
    virtual void SetFishTankInfo(int index, const std::string& name, const std::string& num,
                                 std::shared_ptr<Picture> icon, Action expansion, Action put, bool canPut) = 0;

protected:
    ~IFishTankMoveView() = default;
};

}  // namespace marlune
