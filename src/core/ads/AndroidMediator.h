// Small services of the host application.
#pragma once

#include "core/SingletonComponent.h"
#include "engine/device/HostActivity.h"

namespace marlune {

class AndroidMediator : public SingletonComponent<AndroidMediator> {
public:
    void CopyToClipboard(const std::string& value) const { _ajc->Send("CopyTextToClipboard", value); }

protected:
    void OnCreated() override { _ajc = HostActivity::Current(); }

private:
    // Set in OnCreated, and CopyToClipboard sends through it, so the component must have been
    // created before anything is copied.
    std::shared_ptr<HostActivity> _ajc;
};

}  // namespace marlune
