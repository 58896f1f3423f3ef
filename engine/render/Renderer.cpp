/*
 * Turns the registered cameras, meshes, lights, settings and texts into one drawn frame.
 * Components add and remove themselves through the Add and Remove overloads, which keep raw
 * pointers, so a component must be removed before it dies. Once a device is attached,
 * AfterLateUpdate computes the world matrices, draws each camera by rising depth inside the scaled
 * scene, then lays world texts, UI canvases and the statistics overlay on top at full size.
 * DrawCamera culls and sorts the meshes and asks ChooseLights which lights to send. Scratch
 * vectors are members, so their storage is reused from frame to frame.
 */
#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDeviceImpl.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Swap-and-pop registers: each component keeps its place in the list in the
// slot that `slotOf` gives.
template <class T, class SlotOf>
void AddTo(std::vector<T*>& list, T& item, SlotOf slotOf) {
    assert(slotOf(&item) < 0 && "registered twice");
    slotOf(&item) = int(list.size());
    list.push_back(&item);
}

// The last entry moves into the freed place, so removal takes constant time but changes the order:
// taking A out of A, B, C leaves C, B, and C's slot becomes 0. An item that is not listed has a
// negative slot and is ignored.
template <class T, class SlotOf>
void RemoveFrom(std::vector<T*>& list, T& item, SlotOf slotOf) {
    const int slot = slotOf(&item);
    if (slot < 0) return;
    assert(list[std::size_t(slot)] == &item);
    T* last = list.back();
    list[std::size_t(slot)] = last;
    slotOf(last) = slot;
    list.pop_back();
    // Has to come last: when the item is itself the last entry, slotOf(last) has just written its
    // old slot back, and this overwrites it.
    slotOf(&item) = -1;
}

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Six planes in world space, taken from the view-projection matrix. A point is inside when -w <=
// x, y, z <= w in clip space, so each plane is the fourth row plus or minus one of the others. GLM
// stores columns first, hence m[column][row].
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
        const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
        const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
        const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
        const Vec4 p[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
        // Dividing by the length of the normal makes the plane equation give a distance in world
        // units, which Sees can compare with a radius.
        for (int i = 0; i < 6; ++i) planes[i] = p[i] / glm::length(Vec3(p[i]));
    }
    // A sphere is rejected only when it lies wholly behind one plane: with radius 2, a centre 1.5
    // behind is kept and one 2.5 behind is dropped. Near a corner a sphere outside the view may
    // still pass, which costs a draw but hides nothing.
    [[nodiscard]] bool Sees(const Vec3& centre, float radius) const {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

// Length of the longest transformed axis, so a bounding sphere still covers a mesh that is scaled
// unevenly: a scale of 1, 3, 2 gives 3. The squares are compared first, which leaves a single root
// to take.
float MaxScale(const Mat4& m) {
    return std::sqrt(std::max(
        {glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])), glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// What each quality level below the top gives up, for a phone's fill rate:
// a quarter of the scene's resolution each step (the UI stays sharp), and
// half of the point lights a surface takes.
struct QualityCost {
    float sceneScale;
    std::size_t pointLights;
};
// Counts steps down from the last, highest level and stops at two. With three names, level 2 gives
// scale 1 and all the point lights, level 0 gives scale 0.5 and a quarter of them; with five
// names, level 0 gives the same as level 2.
QualityCost CostOf(const QualitySettings& quality) {
    const int below = std::clamp(int(quality.Names().size()) - 1 - quality.Level(), 0, 2);
    return {1.0f - 0.25f * float(below), std::size_t(gl::kMaxPointLights >> below)};
}

// Without settings, a default-constructed RenderSettings supplies the values, so the defaults live
// in that class alone. The fog mode is shifted by one because 0 means off here:
// ExponentialSquared, 2, becomes 3. With fog off the vector stays zero.
gl::Environment EnvironmentOf(const RenderSettings* s) {
    static const RenderSettings defaults;
    if (!s) s = &defaults;
    gl::Environment env;
    env.ambient = Rgb(s->AmbientColor());
    if (s->Fog()) env.fog = {float(int(s->FogMode()) + 1), s->FogDensity(), s->FogStart(), s->FogEnd()};
    env.fogColor = Rgb(s->FogColor());
    env.skyTop = Rgb(s->SkyTop());
    env.skyHorizon = Rgb(s->SkyHorizon());
    env.skyBottom = Rgb(s->SkyBottom());
    return env;
}

}  // namespace

Renderer::Renderer(Runtime& runtime) : runtime_(runtime) {}

// The palette's materials were entered in the runtime's object registry by ColorMaterial, so they
// are taken out before their owning pointers free them. The runtime must therefore outlive the
// renderer.
Renderer::~Renderer() {
    Detach();
    for (auto& m : palette_) runtime_.Objects().Remove(*m);
}

// The old device goes first, and the new one is kept only after Init succeeds, so a failure leaves
// the renderer detached and AfterLateUpdate does nothing.
bool Renderer::Attach(const RenderTarget& target, std::string& error) {
    Detach();
    auto device = std::make_unique<gl::Device>(target.gles ? gl::Api::Es : gl::Api::Desktop, runtime_.Log(),
                                               runtime_.GetContent().Root());
    if (!device->Init(error)) return false;
    device_ = std::move(device);
    // Fetched here rather than while drawing: making a service inside a frame hook would reorder the hooks.
    ui_ = &runtime_.Get<UiSystem>();
    particles_ = &runtime_.Get<ParticleSystemManager>();
    target_ = target;
    Resize(target.width, target.height);
    // A zero time point marks that no frame has been drawn yet, so the first one reports 0 ms
    // instead of the time spent detached.
    lastFrame_ = {};
    return true;
}

void Renderer::Detach() { device_.reset(); }

void Renderer::Resize(int width, int height) {
    // At least one pixel each way, so a window reported as 0 by 0 still gives a valid target and a
    // height that can be divided by.
    target_.width = std::max(width, 1);
    target_.height = std::max(height, 1);
    runtime_.GetScreen().width = target_.width;
    runtime_.GetScreen().height = target_.height;
    if (device_) device_->SetTarget(target_.width, target_.height, target_.offscreen);
}

Bitmap Renderer::ReadPixels() const { return device_ ? device_->ReadPixels() : Bitmap{}; }

// The search runs once per frame and its result is kept, even when it is null. Adding or removing
// a camera sets mainFrame_ to -1, which forces a new search and keeps a removed camera from being
// returned. A tag changed after the search counts from the next frame. If several cameras carry
// the tag, the first in the list wins, and removals can reorder that list.
Camera* Renderer::MainCamera() {
    const std::int64_t frame = runtime_.GetTime().FrameCount();
    if (mainFrame_ != frame) {
        mainFrame_ = frame;
        main_ = nullptr;
        for (Camera* c : cameras_)
            if (c->CompareTag("MainCamera")) {
                main_ = c;
                break;
            }
    }
    return main_;
}

// Callers asking for equal colours share one material, so changing it changes every user's look.
// The palette owns it through a unique_ptr, so the address stays valid as the vector grows, until
// the renderer is destroyed.
Material* Renderer::ColorMaterial(const Color& color, const Color& emission) {
    for (auto& m : palette_)
        if (m->Color() == color && m->Emission() == emission) return m.get();
    auto m = std::make_unique<Material>();
    m->Name(fmt::format("built-in {:.2f} {:.2f} {:.2f}", color.r, color.g, color.b));
    m->Color(color);
    m->Emission(emission);
    m->Transparent(color.a < 1.0f);
    runtime_.Objects().Add(*m);
    palette_.push_back(std::move(m));
    return palette_.back().get();
}

void Renderer::Add(Camera& camera) {
    AddTo(cameras_, camera, [](Camera* c) -> int& { return c->slot_; });
    mainFrame_ = -1;
}
void Renderer::Remove(Camera& camera) {
    RemoveFrom(cameras_, camera, [](Camera* c) -> int& { return c->slot_; });
    mainFrame_ = -1;
}
void Renderer::Add(MeshRenderer& renderer) {
    AddTo(meshes_, renderer, [](MeshRenderer* r) -> int& { return r->slot_; });
}
void Renderer::Remove(MeshRenderer& renderer) {
    RemoveFrom(meshes_, renderer, [](MeshRenderer* r) -> int& { return r->slot_; });
}
void Renderer::Add(Light& light) {
    AddTo(lights_, light, [](Light* l) -> int& { return l->slot_; });
}
void Renderer::Remove(Light& light) {
    RemoveFrom(lights_, light, [](Light* l) -> int& { return l->slot_; });
}
// The settings enabled last win, so removal keeps the order.
void Renderer::Add(RenderSettings& settings) { settings_.push_back(&settings); }
void Renderer::Remove(RenderSettings& settings) { std::erase(settings_, &settings); }
void Renderer::Add(WorldText& text) {
    AddTo(worldTexts_, text, [](WorldText* w) -> int& { return w->slot_; });
}
void Renderer::Remove(WorldText& text) {
    RemoveFrom(worldTexts_, text, [](WorldText* w) -> int& { return w->slot_; });
}

void Renderer::AfterLateUpdate(const Time& time) {
    if (!device_) return;
    const auto start = std::chrono::steady_clock::now();
    const float frameMs = lastFrame_ == std::chrono::steady_clock::time_point{}
                              ? 0.0f
                              : std::chrono::duration<float, std::milli>(start - lastFrame_).count();
    lastFrame_ = start;

    device_->BeginFrame();
    const gl::Environment env = EnvironmentOf(settings_.empty() ? nullptr : settings_.back());
    // One matrix per mesh, at the same index as in meshes_, computed once for all cameras. The
    // list must not change until the last camera is drawn.
    worldMatrices_.resize(meshes_.size());
    for (std::size_t i = 0; i < meshes_.size(); ++i) worldMatrices_[i] = meshes_[i]->transform()->LocalToWorldMatrix();
    // Insertion sort: a handful of cameras, stable for equal depths, and (unlike std::stable_sort) no buffer.
    sortedCameras_.clear();
    for (Camera* c : cameras_) {
        // Only strictly greater depths are passed: with 0 and 2 placed, 1 goes between them, while
        // a second 2 lands after the first.
        auto at = sortedCameras_.end();
        while (at != sortedCameras_.begin() && (*(at - 1))->Depth() > c->Depth()) --at;
        sortedCameras_.insert(at, c);
    }
    device_->BeginScene(CostOf(runtime_.Quality()).sceneScale);
    for (const Camera* camera : sortedCameras_) DrawCamera(*camera, env, time.Seconds());
    device_->EndScene();

    BuildWorldTexts();
    device_->DrawUi(worldTextCanvas_, time.FrameCount());
    for (const UiCanvasDraw& canvas : ui_->DrawList().canvases) device_->DrawUi(canvas, time.FrameCount());
    if (overlay_) {
        // Built before stats_ is updated below, so the overlay shows this frame's interval beside
        // the previous frame's render time, draws and triangles.
        BuildOverlay(frameMs);
        device_->DrawUi(overlayCanvas_, time.FrameCount());
    }
    device_->EndFrame(time.FrameCount());

    stats_.frameMilliseconds = frameMs;
    stats_.drawCalls = device_->Counters().drawCalls;
    stats_.triangles = device_->Counters().triangles;
    stats_.renderMilliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::DrawCamera(const Camera& camera, const gl::Environment& env, float seconds) {
    const Transform* t = camera.transform();
    const Mat4 projection = camera.ProjectionMatrix();
    gl::ViewSetup view;
    view.viewProj = projection * camera.ViewMatrix();
    // The conjugate of a unit quaternion is its inverse rotation. Leaving the position out keeps
    // the sky from shifting as the camera moves.
    view.skyInverse = glm::inverse(projection * glm::mat4_cast(glm::conjugate(t->Rotation())));
    view.position = t->Position();
    view.right = t->Right();
    view.up = t->Up();
    device_->Clear(camera.ClearFlags(), camera.BackgroundColor(), env, view);

    const Frustum frustum(view.viewProj);
    const Vec3 forward = t->Forward();
    opaque_.clear();
    transparent_.clear();
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        const MeshRenderer& r = *meshes_[i];
        if (!camera.SeesLayer(r.gameObject()->Layer())) continue;
        const MeshData* data = r.meshData_.Get();
        // Mesh data takes precedence over the primitive type. Broken data yields null, and the
        // renderer is then skipped.
        const gl::GpuMesh* mesh = data ? device_->Custom(*data) : device_->Primitive(r.mesh_);
        if (!mesh) continue;
        const Mat4& model = worldMatrices_[i];
        const Vec3 centre = Vec3(model * Vec4(mesh->center, 1.0f));
        if (!frustum.Sees(centre, mesh->radius * MaxScale(model))) continue;
        const Material* material = r.material_.Get();
        // Depth along the view direction, not the straight-line distance, so objects on a plane
        // facing the camera get equal values.
        const float distance = glm::dot(centre - view.position, forward);
        if (material && material->Transparent())
            transparent_.push_back({mesh, material, model, distance});
        else
            opaque_.push_back({mesh, material, model, distance});
    }
    // Grouping by material, then mesh, puts identical pairs side by side, which lets DrawMeshes
    // merge them into instanced calls. std::less gives unrelated pointers a total order, which a
    // plain < does not promise.
    std::sort(opaque_.begin(), opaque_.end(), [](const gl::MeshDraw& a, const gl::MeshDraw& b) {
        if (a.material != b.material) return std::less<>{}(a.material, b.material);
        return std::less<>{}(a.mesh, b.mesh);
    });
    // Farthest first, since blending needs what lies behind to be drawn already; for the same
    // reason this list goes out after the opaque one.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const gl::MeshDraw& a, const gl::MeshDraw& b) { return a.distance > b.distance; });

    gl::LightSetup lights;
    ChooseLights(view.position, lights);
    device_->DrawMeshes(opaque_, false, view, lights, env, seconds);
    device_->DrawMeshes(transparent_, true, view, lights, env, seconds);

    for (const ParticleSystem* system : particles_->Systems()) {
        if (!camera.SeesLayer(system->gameObject()->Layer())) continue;
        device_->DrawParticles(system->Particles(), system->texture, system->additive, view, env);
    }
}

// Picks one sun and the most relevant point lights for a viewer. The strongest directional light
// wins, the earlier one on a tie; starting from -1 lets even a light of zero intensity qualify.
// Without any, the sun colour in out stays as the caller set it.
void Renderer::ChooseLights(const Vec3& viewer, gl::LightSetup& out) {
    const Light* sun = nullptr;
    float sunStrength = -1.0f;
    pointScratch_.clear();
    for (const Light* light : lights_) {
        const Color c = light->Color();
        if (light->Type() == LightType::Directional) {
            const float strength = light->Intensity() * std::max({c.r, c.g, c.b});
            if (strength > sunStrength) {
                sun = light;
                sunStrength = strength;
            }
        } else if (light->Intensity() > 0.0f && light->Range() > 0.0f) {
            // Ranks by distance to the edge of the light's range, negative when the viewer is
            // inside it. A light 30 away with range 25 scores 5 and beats one 12 away with range
            // 4, which scores 8.
            pointScratch_.emplace_back(Distance(light->transform()->Position(), viewer) - light->Range(), light);
        }
    }
    if (sun) {
        out.sunDirection = sun->transform()->Forward();
        out.sunColor = Rgb(sun->Color()) * sun->Intensity();
    }
    // The quality limit never exceeds kMaxPointLights, so the writes below stay inside the fixed
    // arrays. Only the first count entries need sorting.
    const auto count = std::min(pointScratch_.size(), CostOf(runtime_.Quality()).pointLights);
    std::partial_sort(pointScratch_.begin(), pointScratch_.begin() + std::ptrdiff_t(count), pointScratch_.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    out.pointCount = int(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Light& l = *pointScratch_[i].second;
        out.pointPosition[i] = Vec4(l.transform()->Position(), l.Range());
        out.pointColor[i] = Rgb(l.Color()) * l.Intensity();
    }
}

void Renderer::BuildWorldTexts() {
    UiCanvasDraw& canvas = worldTextCanvas_;
    canvas.items.clear();
    const Camera* camera = worldTexts_.empty() ? nullptr : MainCamera();
    if (!camera) return;
    // Runs keep their strings from frame to frame, so texts that fit their
    // capacity cost no allocation.
    std::uint32_t used = 0;
    for (const WorldText* text : worldTexts_) {
        const std::optional<Vec2> at = WorldTextScreenPoint(*camera, text->transform()->Position());
        if (!at || text->text_.empty()) continue;
        if (used == canvas.texts.size()) canvas.texts.emplace_back();
        UiTextRun& run = canvas.texts[used];
        run.text.assign(text->text_);
        run.rect = {at->x, at->y, 0.0f, 0.0f};  // centred on the point
        run.fontSize = text->fontSize_;
        run.bold = text->bold_;
        run.align = UiTextAlign::MiddleCenter;
        run.wrap = false;
        run.color = text->color_;
        canvas.items.push_back({UiDrawItem::Kind::Text, used});
        ++used;
    }
}

void Renderer::BuildOverlay(float frameMs) {
    // Refreshed four times a second, so the text stays readable and is not rasterised every frame.
    const double now = runtime_.GetTime().UnscaledSecondsPrecise();
    if (!overlayCanvas_.items.empty() && now < overlayRefreshAt_) return;
    overlayRefreshAt_ = now + 0.25;
    // The first call builds one backing quad and one text run, and later calls only rewrite the
    // string. The quad's item comes first so that the text lies over it.
    if (overlayCanvas_.items.empty()) {
        const float w = 620.0f, h = 26.0f, x = 8.0f, y = 8.0f;
        UiQuad back;
        back.corners[0] = {x, y};
        back.corners[1] = {x + w, y};
        back.corners[2] = {x + w, y + h};
        back.corners[3] = {x, y + h};
        back.color = {0, 0, 0, 0.6f};
        overlayCanvas_.quads.push_back(back);
        UiTextRun text;
        text.rect = {x + 8.0f, y, w - 16.0f, h};
        text.fontSize = 14.0f;
        text.align = UiTextAlign::MiddleLeft;
        text.wrap = false;
        text.color = {1.0f, 1.0f, 0.6f, 1.0f};
        text.text.reserve(128);
        overlayCanvas_.texts.push_back(std::move(text));
        overlayCanvas_.items.push_back({UiDrawItem::Kind::Quad, 0});
        overlayCanvas_.items.push_back({UiDrawItem::Kind::Text, 0});
    }
    // Clearing keeps the reserved capacity, so a line within 128 characters needs no allocation. A
    // frame time of 0, as on the first frame, shows 0 fps instead of dividing by zero; 16.7 ms
    // shows 60.
    std::string& line = overlayCanvas_.texts[0].text;
    line.clear();
    fmt::format_to(
        std::back_inserter(line), "frame {:.1f} ms ({:.0f} fps)   render {:.1f} ms   {} draws   {} triangles", frameMs,
        frameMs > 0.0f ? 1000.0f / frameMs : 0.0f, stats_.renderMilliseconds, stats_.drawCalls, stats_.triangles);
}

}  // namespace engine
