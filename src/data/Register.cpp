/*
 * Registers two component types under strings that must stay as scenes spell them, even if a class
 * is renamed.
 */
#include "data/Register.h"

#include "data/sync/UserDataManager.h"
#include "data/tables/FAIUpdInfo.h"

namespace marlune {

void RegisterDataComponents() {
    RegisterComponent<FAIUpdInfo>("FAIUpdInfo");
    RegisterComponent<UserDataManager>("UserDataManager");
}

}  // namespace marlune
