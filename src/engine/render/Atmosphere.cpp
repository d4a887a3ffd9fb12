/*
 * Copies the background and lighting to the main camera when the component starts; values changed
 * afterwards are not passed on, and without a main camera nothing happens.
 */
#include "engine/render/Atmosphere.h"

#include "engine/reflect/FieldList.h"
#include "engine/render/Camera.h"

namespace marlune {

void Atmosphere::ListFields(FieldList& fields) {
    fields.Add("background", background);
    fields.Add("lighting", lighting);
}

void Atmosphere::OnStarted() {
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->background = background;
        camera->lighting = lighting;
    }
}

}  // namespace marlune
