#pragma once
// The renderer's GLSL. Sources carry no #version line: Prelude() adds
// "#version 330 core" for desktop GL or "#version 300 es" with default
// precisions for GL ES (fragment shaders then get the shared fog function),
// and the bodies stick to what both languages share: in/out, layout
// locations, texture(), one declared fragment output, gl_VertexID.
#include <string>

#include "engine/render/GlHandlesImpl.h"

namespace engine::gl {

enum class Api { Desktop, Es };

[[nodiscard]] const char* Prelude(Api api);
// Compiles and links a program; an empty handle and the compiler's log in `error` on failure.
[[nodiscard]] Program BuildProgram(Api api, const char* name, const char* vertex, const char* fragment,
                                   std::string& error);

// Lit or unlit meshes, instanced: per-instance model and normal matrices.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The sky gradient on a full-screen triangle behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing particle quads, instanced.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// UI quads and text in window pixels.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

// Attribute locations shared by the sources above and the vertex array setup.
inline constexpr GLuint kAttribPosition = 0, kAttribNormal = 1, kAttribUv = 2, kAttribColor = 3;
inline constexpr GLuint kAttribModel = 4;         // 4 ... 7: model matrix columns
inline constexpr GLuint kAttribNormalMatrix = 8;  // 8 ... 10: normal matrix columns
inline constexpr GLuint kAttribCorner = 0, kAttribCenterSize = 1, kAttribParticleColor = 2, kAttribRotation = 3;
inline constexpr int kMaxPointLights = 8;

}  // namespace engine::gl
