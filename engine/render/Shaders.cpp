/*
 * Turns GLSL bodies into linked GL programs and holds the bodies for meshes, sky, particles and
 * UI. BuildProgram sends a vertex and a fragment source through Compile, which puts the version
 * header in front and, for fragment shaders, the fog code, then links the two. Failure at any
 * stage yields an empty Program and a message in error. In each pair the vertex outputs must match
 * the fragment inputs by name and type, or linking fails. A GL context must be current.
 */
#include <string>
#include <vector>

#include "engine/render/ShadersImpl.h"

namespace engine::gl {

// GLSL wants the version line ahead of all other code, so Compile passes this string first. GL ES
// fragment shaders have no default float precision, and without the highp lines their float
// declarations would not compile.
const char* Prelude(Api api) {
    return api == Api::Es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

namespace {

// Shared by the fragment shaders that fade into fog.
const char* const kFragmentCommon = R"(
uniform vec4 uFog;  // x: 0 off, 1 linear, 2 exponential, 3 squared; y density; z start; w end
uniform vec3 uFogColor;
float Visibility(float d) {
    if (uFog.x < 0.5) return 1.0;
    if (uFog.x < 1.5) return clamp((uFog.w - d) / max(uFog.w - uFog.z, 0.0001), 0.0, 1.0);
    float f = uFog.y * d;
    if (uFog.x < 2.5) return exp(-f);
    return exp(-f * f);
}
)";

// Returns a shader the caller must delete, or 0 with the compiler's message in log; log stays
// untouched on success.
GLuint Compile(Api api, GLenum stage, const char* source, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the three strings in order. The null length array means each one ends at its
    // terminator, so the empty string lets vertex shaders use the same count of 3.
    const char* parts[3] = {Prelude(api), stage == GL_FRAGMENT_SHADER ? kFragmentCommon : "", source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so text.data() is a valid empty string even when the driver
        // reports a log length of 0.
        std::vector<char> text(std::size_t(std::max(length, 1)));
        glGetShaderInfoLog(shader, GLsizei(text.size()), nullptr, text.data());
        log = text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The name only labels the message, and error is written only on failure, so callers test the
// returned handle or clear error beforehand.
Program BuildProgram(Api api, const char* name, const char* vertex, const char* fragment, std::string& error) {
    std::string log;
    const GLuint vs = Compile(api, GL_VERTEX_SHADER, vertex, log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return {};
    }
    const GLuint fs = Compile(api, GL_FRAGMENT_SHADER, fragment, log);
    if (!fs) {
        // No program holds the vertex shader yet, so this path has to delete it itself.
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return {};
    }
    Program program = Program::Make();
    glAttachShader(program.Id(), vs);
    glAttachShader(program.Id(), fs);
    glLinkProgram(program.Id());
    // GL only marks an attached shader for deletion and frees it along with the program, so
    // deleting here covers both the success and the failure path.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program.Id(), GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(std::size_t(std::max(length, 1)));
        glGetProgramInfoLog(program.Id(), GLsizei(text.size()), nullptr, text.data());
        error = std::string(name) + " program: " + text.data();
        return {};
    }
    return program;
}

// The mat4 constructor takes columns, so aModel3 carries the translation. A uUvTransform of (2, 2,
// 0.5, 0) moves uv (0.25, 1) to (1, 2). The normal may leave here at any length; the fragment
// stage normalises it after interpolation.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec3 aNormal0;
layout(location = 9) in vec3 aNormal1;
layout(location = 10) in vec3 aNormal2;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // scale in xy, offset in zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// Ambient is scaled by 1 on faces looking up, 0.75 on vertical ones and 0.5 on those looking down.
// Point lights fade with the square of the remaining range: at distance 5 of range 10 the factor
// is 0.25, and at 10 it is 0. Unlit surfaces return before Visibility, so fog does not touch them.
// The array size and loop bound of 8 must stay equal to kMaxPointLights.
const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;      // colour x intensity; black without a sun
uniform int uPointCount;
uniform vec4 uPointPosition[8];  // xyz position, w range
uniform vec3 uPointColor[8];
uniform vec3 uCameraPosition;
out vec4 fragColor;


void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
    if (uUnlit != 0) {
        fragColor = vec4(base.rgb + uEmission, base.a);
        return;
    }
    vec3 n = normalize(vNormal);
    // Ambient a little brighter on faces that look up, so shapes read without a sun.
    vec3 light = uAmbient * (0.75 + 0.25 * n.y) + uSunColor * max(dot(n, -uSunDirection), 0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        vec3 toLight = uPointPosition[i].xyz - vWorld;
        float d = length(toLight);
        float fade = clamp(1.0 - d / uPointPosition[i].w, 0.0, 1.0);
        light += uPointColor[i] * fade * fade * max(dot(n, toLight / max(d, 0.0001)), 0.0);
    }
    vec3 rgb = base.rgb * light + uEmission;
    fragColor = vec4(mix(uFogColor, rgb, Visibility(distance(vWorld, uCameraPosition))), base.a);
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that covers
// the screen. With z equal to w the depth is 1, so a GL_LESS test against a depth buffer cleared
// to 1 would reject it.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray is the difference of the pixel's unprojected near and far points. Exponents below 1
// make the colour leave the horizon quickly: dir.y of 0.1 is already about 0.25 of the way to
// uTop. Splitting on the sign keeps pow's base from going negative, where its result is undefined,
// and both halves meet at uHorizon.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProj;  // of the camera's rotation only
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 c = dir.y > 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6)) : mix(uHorizon, uBottom, pow(-dir.y, 0.4));
    fragColor = vec4(c, 1.0);
}
)";

// The corner is turned and scaled in the quad's own plane, then laid along the camera's right and
// up vectors. Corner (0.5, 0.5) at 90 degrees and size 2 becomes (-1, 1). The uv comes from the
// unturned corner, so the image turns with the quad.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;      // -0.5 ... 0.5
layout(location = 1) in vec4 aCenterSize;  // xyz centre, w size
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRotation;   // degrees
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    float c = cos(radians(aRotation));
    float s = sin(radians(aRotation));
    vec2 k = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y) * aCenterSize.w;
    vec3 world = aCenterSize.xyz + uCameraRight * k.x + uCameraUp * k.y;
    vWorld = world;
    vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
    vColor = aColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Additive particles fade towards black in fog, since mixing in uFogColor would add its light to
// the scene. Their colour is already multiplied by alpha, hence the output alpha of 1.
const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uAdditive;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float v = Visibility(distance(vWorld, uCameraPosition));
    if (uAdditive != 0) fragColor = vec4(c.rgb * c.a * v, 1.0);
    else fragColor = vec4(mix(uFogColor, c.rgb, v), c.a);
}
)";

// Flips y, as clip space points up: on an 800 by 600 screen pixel (0, 0) maps to (-1, 1) and (800,
// 600) to (1, -1).
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;  // pixels from the top left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// TextCache renders its glyphs in white, so for text vColor alone decides the colour.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace engine::gl
