#pragma once
// A runtime with the render and UI types and a small offscreen GL view, plus
// helpers that build cameras, cubes and plain materials in a few lines. Tests
// skip (with the reason) on machines where no GL context can be made.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiTypes.h"
#include "engine/window/OffscreenView.h"
#include "support/TestRuntime.h"

namespace render_test {

using engine::Color;
using engine::Vec3;

inline void RegisterTypes(engine::TypeRegistry& types) {
    engine::RegisterRenderTypes(types);
    engine::RegisterUiTypes(types);
}

// Channels within `tolerance` of each other (alpha ignored).
inline ::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 0.04f) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ")";
}

inline float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3.0f; }

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

class OffscreenTest : public ::testing::Test {
public:
    static constexpr int kWidth = 160, kHeight = 90;

    explicit OffscreenTest(std::filesystem::path content = testing_support::FixtureContent())
        : t(RegisterTypes, std::move(content)) {
        // The offscreen driver gives Mesa's EGL context without a display.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    ~OffscreenTest() override {
        view.reset();
        for (auto& a : assets) rt.Objects().Remove(*a);
    }

    void SetUp() override {
        if (!Open(false)) GTEST_SKIP() << "no OpenGL context on this machine: " << error;
    }

    [[nodiscard]] bool Open(bool gles) {
        view.reset();
        view = engine::OffscreenView::Create(rt, {kWidth, kHeight, gles}, error);
        return view != nullptr;
    }

    // A camera at `position` looking along +Z.
    engine::Camera* MakeCamera(const std::string& name, Vec3 position, engine::CameraClear clear, Color background,
                               float depth = 0.0f, int mask = -1) {
        engine::GameObject* go = rt.CreateObject(name);
        go->transform()->Position(position);
        auto* c = go->AddComponent<engine::Camera>();
        c->ClearFlags(clear);
        c->BackgroundColor(background);
        c->Depth(depth);
        c->CullingMask(mask);
        return c;
    }

    engine::MeshRenderer* MakeShape(const std::string& name, Vec3 position, Vec3 scale, engine::Material* material,
                                    int layer = 0, engine::PrimitiveType mesh = engine::PrimitiveType::Cube) {
        engine::GameObject* go = rt.CreateObject(name);
        go->Layer(layer);
        go->transform()->Position(position);
        go->transform()->LocalScale(scale);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->Mesh(mesh);
        r->SharedMaterial(material);
        return r;
    }

    // A data asset owned by the test.
    template <class T>
    T* MakeAsset() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        rt.Objects().Add(*raw);
        assets.push_back(std::move(owned));
        return raw;
    }
    // Unlit materials show exactly their colour.
    engine::Material* MakeMaterial(Color color, bool unlit = true) {
        auto* m = MakeAsset<engine::Material>();
        m->Color(color);
        m->Unlit(unlit);
        return m;
    }

    // Runs a frame and returns what it drew.
    engine::Bitmap Frame() {
        t.Frames(1);
        return view->Capture();
    }

    [[nodiscard]] static Color Centre(const engine::Bitmap& image) { return image.At(kWidth / 2, kHeight / 2); }

    testing_support::TestRuntime t;
    engine::Runtime& rt = t.runtime;
    std::vector<std::unique_ptr<engine::Object>> assets;
    std::unique_ptr<engine::OffscreenView> view;
    std::string error;
};

}  // namespace render_test
