#pragma once
// The renderer: draws every frame, after all other services, into the GL
// context the window (or an offscreen view) attached. Without a target
// (headless runs) it keeps its registers for camera queries and never touches GL.
//
// Per frame: cameras in ascending depth, each clearing as it says and drawing
// the opaque meshes of its culling mask (batched by mesh and material), then
// the transparent ones farthest first, then the particles; then the world
// texts over the main camera's view, the UI canvases in sort order and, when
// shown, the developer overlay.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Runtime;
class Camera;
class MeshRenderer;
class Light;
class RenderSettings;
class WorldText;
class Material;
class UiSystem;
class ParticleSystemManager;
namespace gl {
class Device;
struct MeshDraw;
struct LightSetup;
struct Environment;
}  // namespace gl

struct RenderTarget {
    int width = 1280;  // pixels
    int height = 720;
    // True: the renderer draws into a framebuffer of its own of this size
    // (screenshots, tests); false: into the window's.
    bool offscreen = false;
    // The current context is GL ES 3.0 or later rather than desktop GL 3.3 core.
    bool gles = false;
};

struct RenderStats {
    float frameMilliseconds = 0;   // real time between the last two frames
    float renderMilliseconds = 0;  // CPU time of the last frame's drawing
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer final : public Subsystem {
public:
    explicit Renderer(Runtime& runtime);
    ~Renderer() override;

    // After every other service's AfterLateUpdate (particles, UI layout).
    [[nodiscard]] int Order() const override { return 10000; }
    void AfterLateUpdate(const Time& time) override;

    // Needs the target's context current from here until Detach (or the
    // renderer's end). False with the reason when the GL setup fails.
    [[nodiscard]] bool Attach(const RenderTarget& target, std::string& error);
    void Detach();
    [[nodiscard]] bool Attached() const { return device_ != nullptr; }
    // The drawable changed size; the runtime's Screen follows.
    void Resize(int width, int height);
    // The last frame drawn, top row first. Empty without a target.
    [[nodiscard]] Bitmap ReadPixels() const;

    [[nodiscard]] bool OverlayVisible() const { return overlay_; }
    void OverlayVisible(bool visible) { overlay_ = visible; }
    [[nodiscard]] const RenderStats& Stats() const { return stats_; }

    // See Camera::Main().
    [[nodiscard]] Camera* MainCamera();
    // A plain material owned by the renderer for built-in shapes, one per
    // distinct colour pair (transparent when the colour's alpha is below 1);
    // lives as long as the runtime.
    [[nodiscard]] Material* ColorMaterial(const Color& color, const Color& emission = {0, 0, 0, 1});

    // Called by the components as they are enabled and disabled.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(RenderSettings& settings);
    void Remove(RenderSettings& settings);
    void Add(WorldText& text);
    void Remove(WorldText& text);

private:
    void DrawCamera(const Camera& camera, const gl::Environment& env, float seconds);
    void ChooseLights(const Vec3& viewer, gl::LightSetup& out);
    void BuildOverlay(float frameMs);
    // Lays the world texts out for the main camera; an empty canvas without one.
    void BuildWorldTexts();

    Runtime& runtime_;
    std::unique_ptr<gl::Device> device_;
    UiSystem* ui_ = nullptr;
    ParticleSystemManager* particles_ = nullptr;
    RenderTarget target_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<Light*> lights_;
    std::vector<RenderSettings*> settings_;
    std::vector<WorldText*> worldTexts_;
    std::vector<std::unique_ptr<Material>> palette_;
    Camera* main_ = nullptr;
    std::int64_t mainFrame_ = -1;

    // Per-frame scratch, kept for its capacity.
    std::vector<Camera*> sortedCameras_;
    std::vector<Mat4> worldMatrices_;
    std::vector<gl::MeshDraw> opaque_;
    std::vector<gl::MeshDraw> transparent_;
    std::vector<std::pair<float, const Light*>> pointScratch_;
    UiCanvasDraw worldTextCanvas_;

    bool overlay_ = false;
    UiCanvasDraw overlayCanvas_;
    double overlayRefreshAt_ = 0.0;
    RenderStats stats_;
    std::chrono::steady_clock::time_point lastFrame_{};
};

}  // namespace engine
