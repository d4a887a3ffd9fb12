// The base of every screen's interface, which is all that a controller sees of its view.
#pragma once

#include <functional>
#include <string>

namespace marlune {

class SceneObject;

using Action = std::function<void()>;

// ViewBase implements both operations, so a screen's interface lists only what is its own.
class IViewBase {
public:
    virtual SceneObject& GetView() = 0;
    // Adds to the clicks of the button that the view gave this name; any other name does nothing.
    // The action ends with the view, so it may capture the controller's `this`.
    virtual void ButtonAddAction(const std::string& name, Action action) = 0;

protected:
    ~IViewBase() = default;
};

}  // namespace marlune
