#pragma once
// A fresh runtime with the engine's and the game's types, on the game's own
// content folder.
#include "engine/EngineTypes.h"
#include "game/GameTypes.h"
#include "support/TestRuntime.h"

namespace testing_support {

inline void RegisterAllTypes(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    Vendrel::RegisterGameTypes(types);
}

struct GameRuntime : TestRuntime {
    // Headless: the game's tests need no sound device.
    GameRuntime() : TestRuntime(RegisterAllTypes, VENDREL_SOURCE_CONTENT_DIR, true) {}
};

}  // namespace testing_support
