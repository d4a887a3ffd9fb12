/*
 * Registers NetworkView under the name that prefabs use for it.
 */
#include "net/Register.h"

#include "net/relogin/NetworkView.h"

namespace marlune {

void RegisterNetComponents() {
    RegisterComponent<NetworkView>("NetworkView");
}

}  // namespace marlune
