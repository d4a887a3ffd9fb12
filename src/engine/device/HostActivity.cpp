/*
 * Hands out the installed host, or a default one that can only copy text.
 */
#include "engine/device/HostActivity.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"

namespace marlune {
namespace {

std::shared_ptr<HostActivity> installedHost;

}  // namespace

std::shared_ptr<HostActivity> HostActivity::Current() {
    // Without an installed host each call makes a new one, so two results are not the same object.
    return installedHost ? installedHost : std::make_shared<HostActivity>();
}

void HostActivity::Install(std::shared_ptr<HostActivity> host) {
    installedHost = std::move(host);
    Engine::AtShutdown([] { installedHost.reset(); });
}

bool HostActivity::Send(const std::string& method, const std::string& data) {
    if (method != "CopyTextToClipboard") {
        return false;
    }
    Device::SetClipboard(data);
    return true;
}

std::shared_ptr<HostObject> HostActivity::GetStatic(const std::string& /*className*/, const std::string& /*method*/) {
    // An object that ignores its calls, so callers need no check for null.
    return std::make_shared<HostObject>();
}

}  // namespace marlune
