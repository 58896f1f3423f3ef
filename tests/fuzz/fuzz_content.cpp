// One input is put into a content folder of its own as a scene, a template and
// a data asset, with every engine and game type registered, and loaded as each.
// A load or a clean error is fine; a crash, a sanitizer report, a hang or a
// runaway allocation is a bug. Seeds: the files of content/.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Clock.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/scene/Scene.h"
#include "game/GameTypes.h"

namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path content;
    fs::path data;
};

const Folders& MakeFolders() {
    static const Folders folders = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "vendrel-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        Folders f{fs::path(pattern) / "content", fs::path(pattern) / "data"};
        for (const char* sub : {"scenes", "templates", "assets"}) fs::create_directories(f.content / sub);
        std::ofstream(f.content / "build.json") << R"({"scenes": ["Fuzz"]})";
        return f;
    }();
    return folders;
}

void RegisterAll(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    Vendrel::RegisterGameTypes(types);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Folders& folders = MakeFolders();
    for (const char* file : {"scenes/Fuzz.json", "templates/Fuzz.json", "assets/Fuzz.json"})
        std::ofstream(folders.content / file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    engine::RuntimeOptions options;
    options.headless = true;
    options.logToStderr = false;
    options.contentRoot = folders.content;
    options.dataDir = folders.data;
    options.clock = std::make_unique<engine::ManualClock>();
    options.urlOpener = std::make_unique<engine::RecordingUrlOpener>();
    options.registerTypes = RegisterAll;
    engine::Runtime runtime(std::move(options));
    engine::Content& content = runtime.GetContent();

    nlohmann::json doc;
    if (content.ParseFile("scenes/Fuzz.json", doc).ok) {
        engine::Scene scene("Fuzz", 0, engine::Scene::Kind::Loaded);
        std::vector<engine::GameObject*> roots;
        if (content.BuildScene(doc, "scenes/Fuzz.json", scene, roots).ok)
            for (engine::GameObject* root : roots) runtime.DestroyImmediate(root);
    }
    (void)content.Template("templates/Fuzz.json");
    (void)content.Asset("assets/Fuzz.json");
    return 0;
}
