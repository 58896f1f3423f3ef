#pragma once
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClear { Sky = 0, SolidColor = 1, DepthOnly = 2 };

// A perspective view of the scene. Enabled cameras draw every frame in
// ascending Depth() order, each over what the lower ones drew (a weapon camera
// with depth 1 and DepthOnly clearing draws the weapon over the world).
//
// Screen coordinates are pixels of the drawable with the origin at the top
// left (the same space as the UI draw list); screen z is the distance in
// world units along the camera's forward axis.
class Camera final : public Component {
public:
    // The enabled camera tagged "MainCamera" (the first one enabled), cached per frame; null if none.
    [[nodiscard]] static Camera* Main();

    [[nodiscard]] float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void FieldOfView(float degrees) { fieldOfView_ = Clamp(degrees, 1.0f, 179.0f); }
    [[nodiscard]] float NearClipPlane() const { return near_; }
    void NearClipPlane(float distance) { near_ = distance; }
    [[nodiscard]] float FarClipPlane() const { return far_; }
    void FarClipPlane(float distance) { far_ = distance; }
    [[nodiscard]] float Depth() const { return depth_; }
    void Depth(float depth) { depth_ = depth; }
    // Bit n set = objects on layer n are drawn; -1 draws every layer.
    [[nodiscard]] int CullingMask() const { return cullingMask_; }
    void CullingMask(int mask) { cullingMask_ = mask; }
    [[nodiscard]] bool SeesLayer(int layer) const { return (unsigned(cullingMask_) >> unsigned(layer)) & 1u; }
    [[nodiscard]] CameraClear ClearFlags() const { return clear_; }
    void ClearFlags(CameraClear clear) { clear_ = clear; }
    [[nodiscard]] engine::Color BackgroundColor() const { return background_; }
    void BackgroundColor(const engine::Color& color) { background_ = color; }

    // Width over height of the screen.
    [[nodiscard]] float Aspect() const;
    [[nodiscard]] Mat4 ViewMatrix() const;
    [[nodiscard]] Mat4 ProjectionMatrix() const;

    // The ray from the near plane through a screen point.
    [[nodiscard]] Ray ScreenPointToRay(const Vec2& screen) const;
    // Screen (x, y) pixels plus distance along the view axis; z = 0 gives the camera position.
    [[nodiscard]] Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    [[nodiscard]] Vec3 WorldToScreenPoint(const Vec3& world) const;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClear clear_ = CameraClear::Sky;
    engine::Color background_{0.19f, 0.3f, 0.47f, 1.0f};
    int slot_ = -1;  // place in the renderer's list while enabled
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::CameraClear> {
    static constexpr EnumName<engine::CameraClear> names[] = {{"Sky", engine::CameraClear::Sky},
                                                              {"SolidColor", engine::CameraClear::SolidColor},
                                                              {"DepthOnly", engine::CameraClear::DepthOnly}};
};
