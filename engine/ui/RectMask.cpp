/*
 * Sets a clipping flag on the object's RectTransform for as long as the mask is enabled.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::OnEnable() {
    RectTransform& rt = RectTransform::Of(*gameObject());
    rect_ = &rt;
    rt.clips_ = true;
}

void RectMask::OnDisable() {
    if (RectTransform* rt = rect_.Get()) rt->clips_ = false;
}

}  // namespace engine
