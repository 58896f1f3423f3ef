#pragma once
// Text runs rasterised with SDL2_ttf into textures, one per distinct run,
// kept while they are drawn and recycled a few seconds after they stop being.
// Entries and their index are reused, so a text that changes (a countdown, the
// frame time) costs a rasterisation but no allocation once the cache has grown.
// Private to engine/render.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextureCacheImpl.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
class Logger;
}

namespace engine::gl {

class TextCache {
public:
    TextCache(Logger& log, const std::filesystem::path& contentRoot);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The run's text as white glyphs on transparent, laid out (wrapped and
    // aligned line by line) for its box; null for empty text or without a font.
    const GpuTexture* Get(const UiTextRun& run, std::int64_t frame);
    // Frees the texts not drawn for a while; call once per frame.
    void Sweep(std::int64_t frame);

private:
    struct Font;
    struct Entry {
        std::uint64_t key = 0;
        std::string text;
        int size = 0;
        int wrapWidth = 0;
        bool bold = false;
        int align = 0;
        bool live = false;
        GpuTexture texture;
        std::int64_t lastUsed = 0;
    };
    Font* FontFor(int size, bool bold);
    // Open addressing over entries_ by key; -1 marks an empty slot.
    [[nodiscard]] int Find(std::uint64_t key, const UiTextRun& run, int size, int wrapWidth, int align) const;
    void Index(int entry);
    void Reindex();
    int Take();

    Logger& log_;
    std::string regularFile_;
    std::string boldFile_;
    bool warned_ = false;
    std::map<int, std::unique_ptr<Font>> fonts_;  // by size x 2 + bold
    std::vector<Entry> entries_;
    std::vector<int> free_;
    std::vector<int> slots_;  // a power of two, at least twice the entries
    std::int64_t lastSweep_ = 0;
};

}  // namespace engine::gl
