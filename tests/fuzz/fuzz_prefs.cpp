// One input is the preference file as the game might find it after a crash, a
// bad disk or a hand edit. The store opens it (or moves it aside) and is used
// the way the game uses it: reads of every kind, single writes, a group, a
// flush, and a second open. Seeds: stores written by the game (corpus/prefs).
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/platform/Logger.h"
#include "engine/platform/PrefStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "vendrel-fuzz-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        return fs::path(pattern);
    }();
    return folder;
}

void Use(engine::PrefStore& store) {
    for (const char* key : {"GameCash", "GameXP", "GameLevel", "UnlockedMission", "LifeLine", "NamePref", "RemoveAds"}) {
        (void)store.GetInt(key, 7);
        (void)store.GetFloat(key, 1.5f);
        (void)store.GetString(key, "x");
        (void)store.HasKey(key);
    }
    store.SetInt("GameCash", store.GetInt("GameCash", 100) + 1);
    {
        engine::PrefStore::Transaction credit(store);
        store.SetInt("UnlockedMission", 2);
        store.SetFloat("LifeLine", 10.0f);
        store.SetString("NamePref", "Player");
        store.DeleteKey("GameLevel");
    }
    store.Flush();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove(entry.path(), ec);
    const fs::path file = folder / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    static engine::Logger log;
    log.EchoToStderr(false);
    log.Clear();
    for (int launch = 0; launch < 2; ++launch) {
        auto store = engine::PrefStore::Open(file, log);
        if (store) Use(*store);
    }
    return 0;
}
