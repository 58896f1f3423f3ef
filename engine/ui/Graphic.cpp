/*
 * Links an enabled graphic to its object's RectTransform, which holds one graphic at a time, the
 * last enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Reflect(Reflector& r) {
    r.Field("color", color_);
    r.Field("raycastTarget", raycastTarget_);
}

void Graphic::OnEnable() {
    RectTransform& rt = RectTransform::Of(*gameObject());
    rect_ = &rt;
    if (rt.graphic_ && rt.graphic_ != this)
        Runtime::Current().Log().Warning("\"{}\" has two graphics; only the last enabled one draws",
                                         gameObject()->Name());
    rt.graphic_ = this;
}

void Graphic::OnDisable() {
    // A graphic that was displaced by a later one must not clear the newer link.
    if (RectTransform* rt = rect_.Get(); rt && rt->graphic_ == this) rt->graphic_ = nullptr;
}

// Before the first enable nothing is cached, so the component is looked up.
RectTransform* Graphic::Rect() const { return rect_.Get() ? rect_.Get() : gameObject()->GetComponent<RectTransform>(); }

}  // namespace engine
