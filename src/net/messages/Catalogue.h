// The layout of every message class, by its number. Safe on any thread.
#pragma once

#include <map>

#include "net/wire/Layout.h"

namespace marlune::wire {

const std::map<int, Layout>& AllLayouts();
// Null for a number that names no message, the heartbeat's among them.
const Layout* FindLayout(int id);
// Whether the screens answer this reply by reading records that the pushes ahead of it bring up to date.
bool IsReadAfterPushes(int id);

}  // namespace marlune::wire
