// The layout of every server message, by its number. Safe on any thread.
#pragma once

#include <map>

#include "net/wire/Layout.h"

namespace marlune::wire {

const std::map<int, Layout>& AllLayouts();
// Null for a number that names no message, the heartbeat's among them.
const Layout* FindLayout(int id);

}  // namespace marlune::wire
