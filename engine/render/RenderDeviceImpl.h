#pragma once
// Everything the renderer does with GL: programs, meshes on the GPU, the
// offscreen framebuffer, and the passes (sky, meshes, particles, UI). The
// Renderer decides what to draw; this draws it. Private to engine/render.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/math/Math.h"
#include "engine/particles/Particle.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshGeometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadersImpl.h"
#include "engine/render/TextCacheImpl.h"
#include "engine/render/TextureCacheImpl.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
class Logger;
class Material;
class MeshData;
}  // namespace engine

namespace engine::gl {

struct GpuMesh {
    VertexArray vao;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount = 0;
    Vec3 center{0.0f};  // bounding sphere in mesh space
    float radius = 0.0f;
};

// Consecutive draws of the same mesh and material go out as one instanced call.
struct MeshDraw {
    const GpuMesh* mesh = nullptr;
    const Material* material = nullptr;  // null: plain white, lit
    Mat4 model{1.0f};
    float distance = 0.0f;  // from the camera, for sorting transparent draws
};

struct LightSetup {
    Vec3 sunDirection{0, -1, 0};
    Vec3 sunColor{0.0f};
    int pointCount = 0;
    Vec4 pointPosition[kMaxPointLights];  // xyz, range
    Vec3 pointColor[kMaxPointLights];
};

struct Environment {
    Vec3 ambient{0.35f, 0.37f, 0.42f};
    Vec4 fog{0.0f};  // mode (0 off, 1 linear, 2 exp, 3 exp2), density, start, end
    Vec3 fogColor{0.5f};
    Vec3 skyTop{0.0f}, skyHorizon{0.0f}, skyBottom{0.0f};
};

struct ViewSetup {
    Mat4 viewProj{1.0f};
    Mat4 skyInverse{1.0f};  // inverse of projection x rotation-only view
    Vec3 position{0.0f};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
};

// A buffer of per-frame data (instances, particles, UI vertices) that a frame
// appends to and the next frame starts over.
struct StreamBuffer {
    Buffer buffer;
    std::size_t capacity = 0;  // bytes of storage
    std::size_t cursor = 0;    // bytes written this frame
};

struct FrameCounters {
    int drawCalls = 0;
    int triangles = 0;
};

class Device {
public:
    Device(Api api, Logger& log, const std::filesystem::path& contentRoot);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Compiles the programs and uploads the primitives; false with the reason.
    [[nodiscard]] bool Init(std::string& error);
    // Offscreen targets get a framebuffer of this size; the window draws to its own.
    void SetTarget(int width, int height, bool offscreen);

    void BeginFrame();
    // The cameras between these two draw at `scale` (0 ... 1) of the target's
    // size into a buffer of their own, stretched over the target at the end;
    // at full scale they draw straight to the target. The UI stays sharp.
    void BeginScene(float scale);
    void EndScene();
    void Clear(CameraClear clear, const Color& background, const Environment& env, const ViewSetup& view);
    [[nodiscard]] const GpuMesh* Primitive(PrimitiveType type) const;
    // Uploaded on first use; null (logged once) when the data is broken.
    const GpuMesh* Custom(const MeshData& data);
    void DrawMeshes(std::span<const MeshDraw> draws, bool transparent, const ViewSetup& view, const LightSetup& lights,
                    const Environment& env, float seconds);
    void DrawParticles(std::span<const Particle> particles, std::string_view texture, bool additive,
                       const ViewSetup& view, const Environment& env);
    void DrawUi(const UiCanvasDraw& canvas, std::int64_t frame);
    void EndFrame(std::int64_t frame);

    [[nodiscard]] Bitmap ReadPixels() const;
    [[nodiscard]] const FrameCounters& Counters() const { return counters_; }

private:
    struct MeshProgram {
        Program program;
        GLint viewProj, uvTransform, texture, color, emission, unlit, ambient, sunDirection, sunColor, pointCount,
            pointPosition, pointColor, cameraPosition, fog, fogColor;
    };
    struct SkyProgram {
        Program program;
        GLint inverseViewProj, top, horizon, bottom;
    };
    struct ParticleProgram {
        Program program;
        GLint viewProj, cameraRight, cameraUp, texture, additive, cameraPosition, fog, fogColor;
    };
    struct UiProgram {
        Program program;
        GLint screen, texture;
    };
    struct UiVertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    struct UiBatch {
        GLuint texture;
        UiRect clip;
        GLsizei first, count;
    };
    struct MaterialTexture {
        std::uint32_t version;
        const GpuTexture* texture;
    };

    std::unique_ptr<GpuMesh> Upload(const MeshGeometry& geometry) const;
    const GpuTexture& TextureOf(const Material& material);
    void ApplyClip(const UiRect& clip) const;
    void PushUiQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color& color, GLuint texture,
                    const UiRect& clip);

    Api api_;
    Logger& log_;
    std::filesystem::path contentRoot_;
    // A framebuffer with its colour and depth storage.
    struct Buffers {
        Framebuffer framebuffer;
        Renderbuffer color, depth;
        int width = 0, height = 0;
        void Make(int w, int h, Logger& log);
        void Reset();
    };
    [[nodiscard]] GLuint TargetFramebuffer() const { return target_.framebuffer ? target_.framebuffer.Id() : 0; }

    int width_ = 1, height_ = 1;
    Buffers target_;  // offscreen targets only; the window's is 0
    Buffers scene_;   // the cameras' smaller buffer below full scale
    bool sceneScaled_ = false;

    MeshProgram mesh_{};
    SkyProgram sky_{};
    ParticleProgram particle_{};
    UiProgram ui_{};
    Sampler repeatSampler_, clampSampler_;

    std::unique_ptr<GpuMesh> primitives_[7];
    std::unordered_map<ObjectId, std::unique_ptr<GpuMesh>> custom_;
    std::unordered_map<ObjectId, MaterialTexture> materialTextures_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;

    StreamBuffer instances_;
    std::vector<float> instanceData_;
    VertexArray emptyVao_;
    VertexArray particleVao_;
    Buffer particleCorners_;
    StreamBuffer particleStream_;
    VertexArray uiVao_;
    StreamBuffer uiVertices_;
    StreamBuffer uiIndices_;
    std::vector<UiVertex> uiVertexData_;
    std::vector<std::uint32_t> uiIndexData_;
    std::vector<UiBatch> uiBatches_;

    FrameCounters counters_;
};

}  // namespace engine::gl
