// Opens and closes the purchase popup on its two events.
#pragma once

#include "core/ui/ViewBaseCreator.h"

namespace marlune {

class CommonShopViewCreator : public SingleScreenCreator {
public:
    CommonShopViewCreator();

private:
    void Open(const Message& msg) override;
    void Close(const Message& msg) override;
};

}  // namespace marlune
