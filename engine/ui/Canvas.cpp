/*
 * Registers an enabled canvas with the UI system and works out how large it is in its own units.
 * OnEnable ties the canvas to its object's RectTransform, and OnDisable undoes that. Size divides
 * the window by ScaleFactor, so the factor must stay above zero.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Reflect(Reflector& r) {
    r.Field("sortOrder", sortOrder_);
    r.Field("overrideSorting", overrideSorting_);
    r.Field("scaleMode", scaleMode_);
    r.Field("referenceResolution", referenceResolution_);
    r.Field("matchWidthOrHeight", match_);
    r.Field("scaleFactor", constantFactor_);
}

void Canvas::OnEnable() {
    RectTransform& rt = RectTransform::Of(*gameObject());
    rect_ = &rt;
    rt.canvas_ = this;
    Runtime& runtime = Runtime::Current();
    runtime.Get<UiSystem>().Register(*this);
    runtime.Get<EventSystem>();  // a canvas on screen takes pointer input
}

void Canvas::OnDisable() {
    // Another canvas may have taken the slot since, so it is cleared only if it still points here.
    if (RectTransform* rt = rect_.Get(); rt && rt->canvas_ == this) rt->canvas_ = nullptr;
    Runtime::Current().Get<UiSystem>().Unregister(*this);
}

float Canvas::ScaleFactor() const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantFactor_ > 0.0f ? constantFactor_ : 1.0f;
    const Screen& screen = Runtime::Current().GetScreen();
    // A window or reference side of zero would break the division or the logarithm below, so the
    // scale falls back to 1.
    if (screen.width <= 0 || screen.height <= 0 || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(float(screen.width) / referenceResolution_.x);
    const float logHeight = std::log2(float(screen.height) / referenceResolution_.y);
    // For a 3840x1080 window and a 1920x1080 reference the logs are 1 and 0: match 0 gives 2,
    // match 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

Vec2 Canvas::Size() const {
    const Screen& screen = Runtime::Current().GetScreen();
    return Vec2(float(screen.width), float(screen.height)) / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = transform()->Parent(); t; t = t->Parent())
        if (const auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) return false;
    return true;
}

}  // namespace engine
