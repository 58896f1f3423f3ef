/*
 * Times writes and reads of the preference store against a real file. Each benchmark run opens its
 * own TempStore, so no keys carry over from another. The single writes go through MeasureWrites,
 * which cycles over the names from Keys(); the read benchmark stores those names before timing,
 * and the last one groups its writes into one transaction.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/Logger.h"
#include "engine/platform/PrefStore.h"

namespace {

// A store in a real file in a fresh temp folder, removed afterwards.
class TempStore {
public:
    TempStore() {
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the
        // real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "vendrel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        log_.EchoToStderr(false);
        store_ = engine::PrefStore::Open(folder_ / "prefs.db", log_);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;
    ~TempStore() {
        // The store is closed before its folder is deleted from under it.
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    engine::PrefStore& Store() { return *store_; }

private:
    std::filesystem::path folder_;
    // Declared before store_, so it is destroyed after the store that was opened with it.
    engine::Logger log_;
    std::unique_ptr<engine::PrefStore> store_;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) keys.push_back("settings.key" + std::to_string(i));
    return keys;
}

// Each write is one committed transaction, the cost game code pays per Set.
template <class Write>
void MeasureWrites(benchmark::State& state, Write write) {
    TempStore temp;
    const auto keys = Keys();
    std::size_t i = 0;
    for (auto _ : state) {
        // After 64 writes the names come round again: write 64 puts 64 over the 0 in the first
        // key, so later rounds update existing entries.
        write(temp.Store(), keys[i % keys.size()], i);
        ++i;
    }
}

void BM_PrefSetInt(benchmark::State& state) {
    MeasureWrites(state,
                  [](engine::PrefStore& store, const std::string& key, std::size_t i) { store.SetInt(key, int(i)); });
}
BENCHMARK(BM_PrefSetInt);

void BM_PrefSetFloat(benchmark::State& state) {
    MeasureWrites(state, [](engine::PrefStore& store, const std::string& key, std::size_t i) {
        store.SetFloat(key, float(i) * 0.5f);
    });
}
BENCHMARK(BM_PrefSetFloat);

void BM_PrefGetInt(benchmark::State& state) {
    TempStore temp;
    const auto keys = Keys();
    for (std::size_t k = 0; k < keys.size(); ++k) temp.Store().SetInt(keys[k], int(k));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(temp.Store().GetInt(keys[i % keys.size()]));
        ++i;
    }
}
BENCHMARK(BM_PrefGetInt);

// A mission credit: the next mission unlocked, its list position, cash and
// experience, as one synced commit.
void BM_PrefMissionCredit(benchmark::State& state) {
    TempStore temp;
    engine::PrefStore& store = temp.Store();
    int i = 0;
    for (auto _ : state) {
        engine::PrefStore::Transaction credit(store);
        // The unlocked mission stays one ahead of the list position: 2 and 1 at first, 21 and 20
        // at i = 19, then 2 and 1 again.
        store.SetInt("UnlockedMission", 2 + i % 20);
        store.SetInt("current Level", 1 + i % 20);
        // In the fresh store the first pass falls back to 100 and writes 600; the next reads that
        // and writes 1100.
        store.SetInt("GameCash", store.GetInt("GameCash", 100) + 500);
        store.SetInt("GameXP", store.GetInt("GameXP", 5) + 50);
        benchmark::DoNotOptimize(credit.Commit());
        ++i;
    }
}
BENCHMARK(BM_PrefMissionCredit);

}  // namespace
