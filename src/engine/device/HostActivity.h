// The way to the phone application that hosts the game: its methods are called by name, with one text.
// A desktop has no host. There every call does nothing and answers false, but for copying to the clipboard.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace marlune {

// An object that lives on the host's side.
class HostObject {
public:
    virtual ~HostObject() = default;
    virtual void Call(const std::string& /*method*/, const std::vector<std::shared_ptr<HostObject>>& /*arguments*/) {}
};

class HostActivity : public HostObject {
public:
    static std::shared_ptr<HostActivity> Current();
    // For a port, or a test. It lasts until the Engine ends.
    static void Install(std::shared_ptr<HostActivity> host);

    virtual bool Send(const std::string& method, const std::string& data);
    // What a static method of one of the host's classes gives.
    virtual std::shared_ptr<HostObject> GetStatic(const std::string& className, const std::string& method);
};

}  // namespace marlune
