#include "metascreens/Register.h"

#include "metascreens/purchase/CommonShopView.h"

namespace marlune {

void RegisterMetaScreenComponents() {
    RegisterComponent<CommonShopView>("CommonShopView");
}

}  // namespace marlune
