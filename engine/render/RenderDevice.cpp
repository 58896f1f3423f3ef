/*
 * Draws meshes, sky, particles and UI with OpenGL, into the target chosen by SetTarget. Init must
 * succeed before anything is drawn, since it builds the programs, samplers, vertex arrays and
 * caches the draws use. A frame runs from BeginFrame to EndFrame; BeginScene and EndScene may
 * enclose a part drawn at lower resolution and stretched afterwards. Per-frame data goes through
 * stream buffers that BeginFrame rewinds, and attribute pointers are set again after each upload
 * because the data's place changes. Draws set the GL state they need and turn depth writes back on
 * if they turned them off.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/Logger.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderDeviceImpl.h"

namespace engine::gl {

namespace {

// 25 floats, so an instance takes 100 bytes and its normal matrix starts at byte 64. DrawMeshes
// writes this layout and PointInstancesAt reads it; change them together.
constexpr GLsizei kInstanceFloats = 16 + 9;  // model matrix, normal matrix
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);

// Position 3, normal 3, uv 2 and colour 4 floats make 12.
static_assert(sizeof(MeshVertex) == 12 * sizeof(float), "MeshVertex must stay tightly packed");
static_assert(offsetof(Particle, size) == offsetof(Particle, position) + 3 * sizeof(float),
              "a particle's size must follow its position: they are read as one vec4");

// With a buffer bound, GL reads these pointer arguments as byte offsets into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// Appends `bytes` to a stream buffer and returns where they start. The buffer
// fills up over a frame and starts again at the next: storage is replaced only
// when a frame needs more (the capacity doubles), never orphaned every frame.
std::size_t Stream(GLenum target, StreamBuffer& stream, const void* data, std::size_t bytes) {
    glBindBuffer(target, stream.buffer.Id());
    // Rounds up to a multiple of 16: a cursor of 100 becomes 112.
    std::size_t at = (stream.cursor + 15) & ~std::size_t(15);
    if (at + bytes > stream.capacity) {
        // With capacity 1000 and cursor 900, a request for 200 bytes would end at 1112, so the
        // capacity becomes 2000 and writing restarts at 0. GL keeps the old storage alive for
        // draws already issued, but offsets returned earlier no longer fit the buffer, so set
        // pointers after streaming and draw before the next call.
        stream.capacity = std::max(bytes, stream.capacity * 2);
        glBufferData(target, GLsizeiptr(stream.capacity), nullptr, GL_STREAM_DRAW);
        at = 0;
    }
    if (bytes > 0) glBufferSubData(target, GLintptr(at), GLsizeiptr(bytes), data);
    stream.cursor = at + bytes;
    return at;
}

// Changes the bound vertex array, so the mesh's own must be bound first. The draw call carries no
// first instance; the pointers are shifted instead: instance 3 of data at offset 0 starts at byte
// 300. A matrix attribute takes one location per column.
void PointInstancesAt(GLuint buffer, std::size_t offset, std::size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const std::size_t base = offset + firstInstance * kInstanceStride;
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kAttribModel + c, 4, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(base + c * 16));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(kAttribNormalMatrix + c, 3, GL_FLOAT, GL_FALSE, kInstanceStride,
                              Offset(base + 64 + c * 12));
}

void PointParticlesAt(GLuint buffer, std::size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Reads four floats from position on, so the size arrives as the fourth; the assertion above
    // guards this.
    glVertexAttribPointer(kAttribCenterSize, 4, GL_FLOAT, GL_FALSE, sizeof(Particle),
                          Offset(offset + offsetof(Particle, position)));
    glVertexAttribPointer(kAttribParticleColor, 4, GL_FLOAT, GL_FALSE, sizeof(Particle),
                          Offset(offset + offsetof(Particle, color)));
    glVertexAttribPointer(kAttribRotation, 1, GL_FLOAT, GL_FALSE, sizeof(Particle),
                          Offset(offset + offsetof(Particle, rotation)));
}

// Gives -1 for a name the linked program does not use; GL silently ignores setting a uniform at
// -1.
GLint Uniform(const Program& p, const char* name) { return glGetUniformLocation(p.Id(), name); }

}  // namespace

Device::Device(Api api, Logger& log, const std::filesystem::path& contentRoot)
    : api_(api), log_(log), contentRoot_(contentRoot) {}

Device::~Device() = default;

// Needs a current GL context. It stops at the first program that fails to build, with the reason
// in `error`, and then the buffers, primitives and caches below do not exist.
bool Device::Init(std::string& error) {
    mesh_.program = BuildProgram(api_, "mesh", kMeshVertex, kMeshFragment, error);
    if (!mesh_.program) return false;
    sky_.program = BuildProgram(api_, "sky", kSkyVertex, kSkyFragment, error);
    if (!sky_.program) return false;
    particle_.program = BuildProgram(api_, "particle", kParticleVertex, kParticleFragment, error);
    if (!particle_.program) return false;
    ui_.program = BuildProgram(api_, "ui", kUiVertex, kUiFragment, error);
    if (!ui_.program) return false;

    const Program& m = mesh_.program;
    mesh_.viewProj = Uniform(m, "uViewProj");
    mesh_.uvTransform = Uniform(m, "uUvTransform");
    mesh_.texture = Uniform(m, "uTexture");
    mesh_.color = Uniform(m, "uColor");
    mesh_.emission = Uniform(m, "uEmission");
    mesh_.unlit = Uniform(m, "uUnlit");
    mesh_.ambient = Uniform(m, "uAmbient");
    mesh_.sunDirection = Uniform(m, "uSunDirection");
    mesh_.sunColor = Uniform(m, "uSunColor");
    mesh_.pointCount = Uniform(m, "uPointCount");
    mesh_.pointPosition = Uniform(m, "uPointPosition");
    mesh_.pointColor = Uniform(m, "uPointColor");
    mesh_.cameraPosition = Uniform(m, "uCameraPosition");
    mesh_.fog = Uniform(m, "uFog");
    mesh_.fogColor = Uniform(m, "uFogColor");
    sky_.inverseViewProj = Uniform(sky_.program, "uInverseViewProj");
    sky_.top = Uniform(sky_.program, "uTop");
    sky_.horizon = Uniform(sky_.program, "uHorizon");
    sky_.bottom = Uniform(sky_.program, "uBottom");
    const Program& p = particle_.program;
    particle_.viewProj = Uniform(p, "uViewProj");
    particle_.cameraRight = Uniform(p, "uCameraRight");
    particle_.cameraUp = Uniform(p, "uCameraUp");
    particle_.texture = Uniform(p, "uTexture");
    particle_.additive = Uniform(p, "uAdditive");
    particle_.cameraPosition = Uniform(p, "uCameraPosition");
    particle_.fog = Uniform(p, "uFog");
    particle_.fogColor = Uniform(p, "uFogColor");
    ui_.screen = Uniform(ui_.program, "uScreen");
    ui_.texture = Uniform(ui_.program, "uTexture");

    // A bound sampler overrides a texture's own wrap and filter settings. Meshes use this one, so
    // textures can tile and scroll past 1; it reads mipmaps, so mesh textures need a full set.
    repeatSampler_ = Sampler::Make();
    glSamplerParameteri(repeatSampler_.Id(), GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(repeatSampler_.Id(), GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(repeatSampler_.Id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(repeatSampler_.Id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // For particles and UI: clamping keeps the opposite edge from bleeding in, and the plain
    // linear filter needs no mipmaps.
    clampSampler_ = Sampler::Make();
    glSamplerParameteri(clampSampler_.Id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(clampSampler_.Id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(clampSampler_.Id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(clampSampler_.Id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    // Must exist before the first Upload, which records it in each mesh's vertex array.
    instances_.buffer = Buffer::Make();
    // Starts after None, whose entry stays null.
    for (int t = int(PrimitiveType::Cube); t <= int(PrimitiveType::Quad); ++t)
        primitives_[t] = Upload(BuildPrimitive(PrimitiveType(t)));

    // Core GL refuses to draw without a bound vertex array, even when no attribute is read, as for
    // the sky.
    emptyVao_ = VertexArray::Make();

    particleVao_ = VertexArray::Make();
    particleCorners_ = Buffer::Make();
    particleStream_.buffer = Buffer::Make();
    glBindVertexArray(particleVao_.Id());
    // In triangle strip order: bottom left, bottom right, top left, top right. The size of 1 lets
    // a particle's size scale it directly.
    const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners_.Id());
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kAttribCorner);
    glVertexAttribPointer(kAttribCorner, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), Offset(0));
    for (GLuint a : {kAttribCenterSize, kAttribParticleColor, kAttribRotation}) {
        glEnableVertexAttribArray(a);
        // Divisor 1 advances these once per particle, while the corner advances per vertex.
        glVertexAttribDivisor(a, 1);
    }
    PointParticlesAt(particleStream_.buffer.Id(), 0);

    uiVao_ = VertexArray::Make();
    uiVertices_.buffer = Buffer::Make();
    uiIndices_.buffer = Buffer::Make();
    glBindVertexArray(uiVao_.Id());
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    // The index buffer binding belongs to the bound vertex array, so it is recorded here. The
    // vertex pointers are not set yet; DrawUi does that after each upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_.buffer.Id());
    glBindVertexArray(0);

    textures_ = std::make_unique<TextureCache>(log_, contentRoot_);
    texts_ = std::make_unique<TextCache>(log_, contentRoot_);
    return true;
}

// Copies the geometry into static buffers, so `g` is not needed afterwards. Bounds and index count
// are kept beside them for the caller and the draw. Leaves no vertex array bound.
std::unique_ptr<GpuMesh> Device::Upload(const MeshGeometry& g) const {
    auto mesh = std::make_unique<GpuMesh>();
    mesh->vao = VertexArray::Make();
    mesh->vertices = Buffer::Make();
    mesh->indices = Buffer::Make();
    mesh->indexCount = GLsizei(g.indices.size());
    mesh->center = g.boundsCenter;
    mesh->radius = g.boundsRadius;
    glBindVertexArray(mesh->vao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.vertices.size() * sizeof(MeshVertex)), g.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(kAttribPosition);
    // The pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so the mesh's
    // vertices must still be bound here.
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kAttribNormal);
    glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kAttribUv);
    glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kAttribColor);
    glVertexAttribPointer(kAttribColor, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, color)));
    // Recorded in the mesh's vertex array, so binding that array is enough to draw with these
    // indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(g.indices.size() * sizeof(std::uint32_t)), g.indices.data(),
                 GL_STATIC_DRAW);
    // The instance attributes point into the shared instance buffer per draw.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.buffer.Id());
    // Covers the four columns of the model matrix and the three of the normal matrix, each
    // advancing once per instance.
    for (GLuint a = kAttribModel; a < kAttribNormalMatrix + 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    PointInstancesAt(instances_.buffer.Id(), 0, 0);
    glBindVertexArray(0);
    return mesh;
}

// Also used to change size: the new handles replace the old ones. An incomplete framebuffer is
// logged but kept. Leaves the new framebuffer bound.
void Device::Buffers::Make(int w, int h, Logger& log) {
    width = w;
    height = h;
    framebuffer = Framebuffer::Make();
    color = Renderbuffer::Make();
    depth = Renderbuffer::Make();
    glBindRenderbuffer(GL_RENDERBUFFER, color.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log.Error("render: the framebuffer of {}x{} is incomplete", w, h);
}

void Device::Buffers::Reset() {
    framebuffer.Reset();
    color.Reset();
    depth.Reset();
    // A size of 0 never equals a requested one, which is at least 1, so BeginScene makes the
    // buffers again.
    width = height = 0;
}

void Device::SetTarget(int width, int height, bool offscreen) {
    // Window sizes can be 0, for instance when minimised; renderbuffers and divisions by the size
    // need at least 1.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    target_.Reset();
    // Its size follows from the target's, so BeginScene builds it anew when a scaled scene needs
    // it.
    scene_.Reset();
    if (offscreen) target_.Make(width_, height_, log_);
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer());
}

void Device::BeginFrame() {
    counters_ = {};
    // Rewinds without freeing, so the capacity reached in earlier frames is used again.
    for (StreamBuffer* s : {&instances_, &particleStream_, &uiVertices_, &uiIndices_}) s->cursor = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer());
    glViewport(0, 0, width_, height_);
    // glClear obeys the scissor box and the write masks, so leftovers from earlier drawing must go
    // first or parts would stay uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Device::BeginScene(float scale) {
    // At practically full scale the scene goes straight to the target and EndScene has nothing to
    // do.
    sceneScaled_ = scale < 0.999f;
    if (!sceneScaled_) return;
    // Adding 0.5 rounds to the nearest pixel: 1280 x 720 at 0.75 becomes 960 x 540. The buffers
    // are remade only when this size changes, so a steady scale costs nothing.
    const int w = std::max(1, int(float(width_) * scale + 0.5f));
    const int h = std::max(1, int(float(height_) * scale + 0.5f));
    if (scene_.width != w || scene_.height != h) scene_.Make(w, h, log_);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer.Id());
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Stretches the small scene over the whole target, then makes the target current again, so later
// drawing is at full resolution. Without a scaled scene it returns at once.
void Device::EndScene() {
    if (!sceneScaled_) return;
    sceneScaled_ = false;
    // The scissor box would also cut the blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, TargetFramebuffer());
    // Only colour is copied, since GL allows linear filtering for nothing else. The scene's depth
    // is therefore not there for later draws.
    glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer());
    glViewport(0, 0, width_, height_);
}

// Starts one camera's picture. DepthOnly keeps the colours already drawn, so a camera can draw
// over an earlier one; the background's alpha is ignored.
void Device::Clear(CameraClear clear, const Color& background, const Environment& env, const ViewSetup& view) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (clear) {
        case CameraClear::SolidColor:
            glClearColor(background.r, background.g, background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Sky:
            glClear(GL_DEPTH_BUFFER_BIT);
            // With the test off GL writes no depth either, so the sky leaves the cleared depth as
            // it is and everything later lands in front of it.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            glDisable(GL_CULL_FACE);
            glUseProgram(sky_.program.Id());
            glUniformMatrix4fv(sky_.inverseViewProj, 1, GL_FALSE, glm::value_ptr(view.skyInverse));
            glUniform3fv(sky_.top, 1, glm::value_ptr(env.skyTop));
            glUniform3fv(sky_.horizon, 1, glm::value_ptr(env.skyHorizon));
            glUniform3fv(sky_.bottom, 1, glm::value_ptr(env.skyBottom));
            glBindVertexArray(emptyVao_.Id());
            // Three vertices without attributes or buffers; the vertex shader has to make their
            // positions itself.
            glDrawArrays(GL_TRIANGLES, 0, 3);
            ++counters_.drawCalls;
            break;
    }
}

// Null for None, so callers must check before drawing.
const GpuMesh* Device::Primitive(PrimitiveType type) const {
    return type == PrimitiveType::None ? nullptr : primitives_[int(type)].get();
}

// Uploads on first use and keeps the result by object id; later calls do not look at the data
// again. Data that fails the check is kept as null, so the warning appears once and the mesh is
// not tried each frame.
const GpuMesh* Device::Custom(const MeshData& data) {
    if (auto it = custom_.find(data.Id()); it != custom_.end()) return it->second.get();
    MeshGeometry g;
    std::string error;
    std::unique_ptr<GpuMesh> mesh;
    if (BuildMeshGeometry(data, g, error))
        mesh = Upload(g);
    else
        log_.Warning("mesh data \"{}\": {}; not drawn", data.Name(), error);
    return custom_.emplace(data.Id(), std::move(mesh)).first->second.get();
}

// Remembers the texture per material and asks the cache by path only when the version has moved,
// which spares a lookup per draw. It holds a plain pointer, so it relies on the cache's entries
// staying where they are.
const GpuTexture& Device::TextureOf(const Material& material) {
    MaterialTexture& memo = materialTextures_[material.Id()];
    if (!memo.texture || memo.version != material.TextureVersion())
        memo = {material.TextureVersion(), &textures_->Get(material.Texture())};
    return *memo.texture;
}

// Draws runs of neighbours with the same mesh and material as one instanced call and never
// reorders, so the caller's order decides both the blending and the number of calls: meshes A A B
// A with one material take three calls. Each draw needs a mesh that is not null.
void Device::DrawMeshes(std::span<const MeshDraw> draws, bool transparent, const ViewSetup& view,
                        const LightSetup& lights, const Environment& env, float seconds) {
    if (draws.empty()) return;
    instanceData_.resize(draws.size() * kInstanceFloats);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        float* out = &instanceData_[i * kInstanceFloats];
        const Mat4& m = draws[i].model;
        const glm::mat3 linear(m);
        // The inverse transpose keeps normals at right angles to the surface under uneven scale: a
        // scale of (2, 1, 1) gives (0.5, 1, 1). A matrix flattened to almost no volume has no
        // usable inverse, so its own linear part stands in.
        const glm::mat3 normal = std::abs(glm::determinant(linear)) > 1e-12f ? glm::inverseTranspose(linear) : linear;
        std::copy_n(glm::value_ptr(m), 16, out);
        std::copy_n(glm::value_ptr(normal), 9, out + 16);
    }
    // All instances go up in one upload; each run below only moves the pointers within it.
    const std::size_t instancesAt =
        Stream(GL_ARRAY_BUFFER, instances_, instanceData_.data(), instanceData_.size() * sizeof(float));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces are clockwise, as MeshData and FaceOutwards have them.
    glFrontFace(GL_CW);
    if (transparent) {
        glEnable(GL_BLEND);
        // Colour is mixed by alpha, while the target's alpha gathers coverage: 0.5 over 0.5 gives
        // 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still hidden by opaque ones, but writing depth would let them
        // hide each other.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glUseProgram(mesh_.program.Id());
    glUniformMatrix4fv(mesh_.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniform3fv(mesh_.cameraPosition, 1, glm::value_ptr(view.position));
    glUniform3fv(mesh_.ambient, 1, glm::value_ptr(env.ambient));
    glUniform4fv(mesh_.fog, 1, glm::value_ptr(env.fog));
    glUniform3fv(mesh_.fogColor, 1, glm::value_ptr(env.fogColor));
    glUniform3fv(mesh_.sunDirection, 1, glm::value_ptr(lights.sunDirection));
    glUniform3fv(mesh_.sunColor, 1, glm::value_ptr(lights.sunColor));
    glUniform1i(mesh_.pointCount, lights.pointCount);
    // With no point lights the count of 0 is enough and the arrays are not read.
    if (lights.pointCount > 0) {
        glUniform4fv(mesh_.pointPosition, lights.pointCount, glm::value_ptr(lights.pointPosition[0]));
        glUniform3fv(mesh_.pointColor, lights.pointCount, glm::value_ptr(lights.pointColor[0]));
    }
    glUniform1i(mesh_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, repeatSampler_.Id());

    const Material* bound = nullptr;
    // A null material is valid and equals the initial `bound`, so the first run needs this flag to
    // set its uniforms at all.
    bool first = true;
    for (std::size_t start = 0; start < draws.size();) {
        const MeshDraw& d = draws[start];
        std::size_t end = start + 1;
        while (end < draws.size() && draws[end].mesh == d.mesh && draws[end].material == d.material) ++end;
        if (first || d.material != bound) {
            first = false;
            bound = d.material;
            if (const Material* mat = d.material) {
                const Color c = mat->Color();
                glUniform4f(mesh_.color, c.r, c.g, c.b, c.a);
                glUniform3fv(mesh_.emission, 1, glm::value_ptr(Rgb(mat->Emission())));
                glUniform1i(mesh_.unlit, mat->Unlit() ? 1 : 0);
                const Vec2 scale = mat->TextureScale();
                const Vec2 offset = mat->TextureOffset() + mat->ScrollSpeed() * seconds;
                // Keeps only the fraction, which looks the same with a repeating texture and stays
                // precise in long sessions: 0.5 per second after 601.5 seconds is 300.75, sent as
                // 0.75. A negative offset of -0.25 also becomes 0.75.
                glUniform4f(mesh_.uvTransform, scale.x, scale.y, offset.x - std::floor(offset.x),
                            offset.y - std::floor(offset.y));
                glBindTexture(GL_TEXTURE_2D, TextureOf(*mat).handle.Id());
            } else {
                // These values must be set in full, because uniforms keep what the previous
                // material left.
                glUniform4f(mesh_.color, 1, 1, 1, 1);
                glUniform3f(mesh_.emission, 0, 0, 0);
                glUniform1i(mesh_.unlit, 0);
                glUniform4f(mesh_.uvTransform, 1, 1, 0, 0);
                glBindTexture(GL_TEXTURE_2D, textures_->White().handle.Id());
            }
        }
        glBindVertexArray(d.mesh->vao.Id());
        // The vertex array has to be bound already, since the pointers are stored in it.
        PointInstancesAt(instances_.buffer.Id(), instancesAt, start);
        glDrawElementsInstanced(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(end - start));
        ++counters_.drawCalls;
        // Ten cubes of 36 indices count as 120 triangles.
        counters_.triangles += int(d.mesh->indexCount / 3 * GLsizei(end - start));
        start = end;
    }
    glBindVertexArray(0);
    // Depth writes must be on again, because a depth clear obeys this mask too.
    glDepthMask(GL_TRUE);
}

// Draws all the particles in one instanced call, in the order given. They are tested against the
// scene's depth but write none, so they do not cut into each other.
void Device::DrawParticles(std::span<const Particle> particles, std::string_view texture, bool additive,
                           const ViewSetup& view, const Environment& env) {
    if (particles.empty()) return;
    glBindVertexArray(particleVao_.Id());
    // Stream runs before the pointers are set, as its result is an argument, so they refer to the
    // storage the data really went to.
    PointParticlesAt(particleStream_.buffer.Id(),
                     Stream(GL_ARRAY_BUFFER, particleStream_, particles.data(), particles.size_bytes()));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Billboards have no back to hide.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Additive blending ignores alpha here and does not depend on order; uAdditive tells the
    // shader which mode is in use.
    if (additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(particle_.program.Id());
    glUniformMatrix4fv(particle_.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
    glUniform3fv(particle_.cameraRight, 1, glm::value_ptr(view.right));
    glUniform3fv(particle_.cameraUp, 1, glm::value_ptr(view.up));
    glUniform3fv(particle_.cameraPosition, 1, glm::value_ptr(view.position));
    glUniform4fv(particle_.fog, 1, glm::value_ptr(env.fog));
    glUniform3fv(particle_.fogColor, 1, glm::value_ptr(env.fogColor));
    glUniform1i(particle_.additive, additive ? 1 : 0);
    glUniform1i(particle_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, clampSampler_.Id());
    // An empty path selects the built-in soft dot.
    glBindTexture(GL_TEXTURE_2D,
                  texture.empty() ? textures_->SoftDot().handle.Id() : textures_->Get(texture).handle.Id());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(particles.size()));
    ++counters_.drawCalls;
    counters_.triangles += int(particles.size()) * 2;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Collects one quad for DrawUi. Only the last batch can take it, and only with the same texture
// and clip; joining an earlier batch would draw it beneath items that came in between.
void Device::PushUiQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color& color, GLuint texture,
                        const UiRect& clip) {
    const auto base = std::uint32_t(uiVertexData_.size());
    for (int i = 0; i < 4; ++i) uiVertexData_.push_back({corners[i], uvs[i], color});
    const auto first = GLsizei(uiIndexData_.size());
    // Corners go round the quad; the second quad has base 4 and gets 4, 5, 6 and 4, 6, 7.
    uiIndexData_.insert(uiIndexData_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    if (!uiBatches_.empty()) {
        UiBatch& last = uiBatches_.back();
        if (last.texture == texture && last.clip.x == clip.x && last.clip.y == clip.y &&
            last.clip.width == clip.width && last.clip.height == clip.height) {
            last.count += 6;
            return;
        }
    }
    uiBatches_.push_back({texture, clip, first, 6});
}

// A width of 0 or less means no clipping, while a height below 0 counts as 0.
void Device::ApplyClip(const UiRect& clip) const {
    if (clip.width <= 0.0f) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so partly covered pixels are kept: x 10.4 and width 20.2 give pixels 10 up
    // to 31, a width of 21.
    const int x = int(std::floor(clip.x)), y = int(std::floor(clip.y));
    const int w = int(std::ceil(clip.x + clip.width)) - x, h = int(std::ceil(clip.y + std::max(clip.height, 0.0f))) - y;
    // UI y runs down from the top but GL's scissor runs up from the bottom: in a target 720 high,
    // y 10 and height 100 start at 610.
    glScissor(x, height_ - (y + h), std::max(w, 0), std::max(h, 0));
}

// Turns the canvas items, in order, into quads and batches, uploads them once and draws each
// batch. Items whose index is out of range, and texts without a texture, are skipped.
void Device::DrawUi(const UiCanvasDraw& canvas, std::int64_t frame) {
    if (canvas.items.empty()) return;
    uiVertexData_.clear();
    uiIndexData_.clear();
    uiBatches_.clear();
    for (const UiDrawItem& item : canvas.items) {
        if (item.kind == UiDrawItem::Kind::Quad) {
            if (item.index >= canvas.quads.size()) continue;
            const UiQuad& q = canvas.quads[item.index];
            PushUiQuad(q.corners, q.uvs, q.color, textures_->Get(q.texture).handle.Id(), q.clip);
            continue;
        }
        if (item.index >= canvas.texts.size()) continue;
        const UiTextRun& run = canvas.texts[item.index];
        const GpuTexture* text = texts_->Get(run, frame);
        if (!text) continue;
        const int a = int(run.align);
        // Reads the alignment as a cell of a 3 x 3 grid, row by row: 5 has column 2 and row 1, so
        // fx = 1 and fy = 0.5, right and halfway down.
        const float fx = float(a % 3) * 0.5f, fy = float(a / 3) * 0.5f;
        const float w = float(text->width), h = float(text->height);
        // Whole pixels make the text's texels fall exactly on screen pixels; between them the
        // linear filter would blur it. A run 80 wide, right-aligned in a rect at 100 with width
        // 200, starts at 220.
        const float x = std::round(run.rect.x + (run.rect.width - w) * fx);
        const float y = std::round(run.rect.y + (run.rect.height - h) * fy);
        const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        PushUiQuad(corners, uvs, run.color, text->handle.Id(), run.clip);
    }
    // Every item may have been skipped, which leaves nothing to upload.
    if (uiBatches_.empty()) return;
    // Bound before the uploads: Stream binds the index buffer, and that binding goes into
    // whichever vertex array is current.
    glBindVertexArray(uiVao_.Id());
    const std::size_t verticesAt =
        Stream(GL_ARRAY_BUFFER, uiVertices_, uiVertexData_.data(), uiVertexData_.size() * sizeof(UiVertex));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          Offset(verticesAt + offsetof(UiVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(verticesAt + offsetof(UiVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(verticesAt + offsetof(UiVertex, color)));
    const std::size_t indicesAt = Stream(GL_ELEMENT_ARRAY_BUFFER, uiIndices_, uiIndexData_.data(),
                                         uiIndexData_.size() * sizeof(std::uint32_t));
    // UI is layered by draw order alone, and flipped quads must stay visible.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(ui_.program.Id());
    glUniform2f(ui_.screen, float(width_), float(height_));
    glUniform1i(ui_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, clampSampler_.Id());
    for (const UiBatch& b : uiBatches_) {
        ApplyClip(b.clip);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        // `first` counts indices, so it is turned into bytes and added to where this upload
        // starts.
        glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT, Offset(indicesAt + std::size_t(b.first) * sizeof(std::uint32_t)));
        ++counters_.drawCalls;
        counters_.triangles += b.count / 3;
    }
    // Otherwise the last clip would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Call it after the frame's last draw, with the same frame count that DrawUi passes to the text
// cache.
void Device::EndFrame(std::int64_t frame) {
    texts_->Sweep(frame);
    // A sampler left on unit 0 would override the settings of textures that other code binds
    // there.
    glBindSampler(0, 0);
    // Nothing presents an offscreen frame, and Mesa keeps every unfinished
    // one's commands and buffers: without this, memory grows each frame.
    if (target_.framebuffer) glFinish();
}

// Returns the target's current pixels as RGBA, top row first. It waits until GL has finished
// drawing them, so it is slow to call every frame.
Bitmap Device::ReadPixels() const {
    Bitmap image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(std::size_t(width_) * std::size_t(height_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer());
    // Rows then follow each other without padding, as the buffer size of width x height x 4
    // assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows start at the bottom; a screen has no transparency.
    const std::size_t row = std::size_t(width_) * 4;
    // Swaps rows from both ends: with a height of 5, rows 0 and 4, then 1 and 3, while row 2
    // stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(image.rgba.begin() + std::ptrdiff_t(std::size_t(y) * row),
                         image.rgba.begin() + std::ptrdiff_t(std::size_t(y + 1) * row),
                         image.rgba.begin() + std::ptrdiff_t(std::size_t(height_ - 1 - y) * row));
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine::gl
