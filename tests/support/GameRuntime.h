#pragma once
// A fresh runtime with the engine's and the game's types, on the game's own
// content folder.
#include "engine/EngineTypes.h"
#include "engine/core/Runtime.h"
#include "game/GameTypes.h"
#include "support/TestRuntime.h"

namespace testing_support {

inline void RegisterAllTypes(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    Vendrel::RegisterGameTypes(types);
}

// A player who took today's daily bonus, so its screen does not come up over
// a menu test; a store that already says otherwise is left alone.
inline void BonusCollectedNow(engine::Runtime& runtime) {
    if (runtime.Prefs().HasKey("HasLogin")) return;
    runtime.Prefs().SetInt("HasLogin", 0);
    runtime.Prefs().SetString("LoginDayTime", runtime.GetClock().Now().ToString());
}

struct GameRuntime : TestRuntime {
    // Headless: the game's tests need no sound device.
    GameRuntime() : TestRuntime(RegisterAllTypes, VENDREL_SOURCE_CONTENT_DIR, true) {}
};

}  // namespace testing_support
