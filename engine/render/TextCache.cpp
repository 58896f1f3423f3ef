/*
 * Draws text runs into GPU textures with SDL_ttf and keeps them for reuse while text, size,
 * weight, wrap width and alignment stay the same. Get hashes these into a key and looks it up in
 * slots_, an open-addressed table of indices into entries_; on a miss it takes an entry, indexes
 * it and renders. Sweep, given the same frame counter, retires entries that have gone unused.
 * Returned pointers point into entries_, which a later miss may grow and move, so use them before
 * the next Get or Sweep.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <system_error>

#include "engine/platform/Logger.h"
#include "engine/render/TextCacheImpl.h"

namespace engine::gl {

namespace {

constexpr std::int64_t kKeepFrames = 300;  // about five seconds at 60 Hz
// With a Sweep call each frame, an idle entry goes 301 to 360 frames after its last use.
constexpr std::int64_t kSweepEvery = 60;

// The bundled font of the content folder first, then the system's copy.
std::string FindFont(const std::filesystem::path& contentRoot, const char* name) {
    const std::filesystem::path candidates[] = {contentRoot / "fonts" / name,
                                                std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name};
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    std::error_code ec;
    for (const auto& c : candidates)
        if (std::filesystem::is_regular_file(c, ec)) return c.string();
    return {};
}

// Only the horizontal part matters for laying out lines inside the texture; the vertical part is
// dropped, so runs differing only in that share an entry.
int WrappedAlign(UiTextAlign align) {
    switch (align) {
        case UiTextAlign::UpperCenter:
        case UiTextAlign::MiddleCenter:
        case UiTextAlign::LowerCenter:
            return TTF_WRAPPED_ALIGN_CENTER;
        case UiTextAlign::UpperRight:
        case UiTextAlign::MiddleRight:
        case UiTextAlign::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// Shifting h into the sum makes the order of mixing count. Collisions cost only extra probes, as
// Find compares the real fields.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }

}  // namespace

// Closes its font on destruction, so it must die before TTF_Quit. A null font records a size that
// could not be opened.
struct TextCache::Font {
    TTF_Font* font = nullptr;
    ~Font() {
        if (font) TTF_CloseFont(font);
    }
};

// If the library fails to start, both file names stay empty and FontFor gives null for every size;
// setting warned_ here prevents a second warning.
TextCache::TextCache(Logger& log, const std::filesystem::path& contentRoot) : log_(log) {
    if (TTF_Init() != 0) {
        log_.Warning("text: cannot start the font library: {}; texts are not drawn", TTF_GetError());
        warned_ = true;
        return;
    }
    regularFile_ = FindFont(contentRoot, "DejaVuSans.ttf");
    boldFile_ = FindFont(contentRoot, "DejaVuSans-Bold.ttf");
    if (boldFile_.empty()) boldFile_ = regularFile_;
}

TextCache::~TextCache() {
    entries_.clear();  // textures first, fonts next, the library last
    fonts_.clear();
    if (TTF_WasInit()) TTF_Quit();
}

// Size and weight share one key: 14 regular is 28, 14 bold is 29. Failures are stored as well, so
// a font file is tried once per key.
TextCache::Font* TextCache::FontFor(int size, bool bold) {
    const int key = size * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second->font ? it->second.get() : nullptr;
    auto font = std::make_unique<Font>();
    const std::string& file = bold ? boldFile_ : regularFile_;
    if (!file.empty()) font->font = TTF_OpenFont(file.c_str(), size);
    if (!font->font && !warned_) {
        warned_ = true;
        log_.Warning("text: no DejaVu font (install fonts-dejavu-core or add fonts/DejaVuSans.ttf to the content): {}",
                     file.empty() ? "not found" : TTF_GetError());
    }
    Font* raw = font->font ? font.get() : nullptr;
    fonts_.emplace(key, std::move(font));
    return raw;
}

// Probes linearly from the key's home slot until a match or an empty slot. The mask needs a
// power-of-two table, and the loop ends only because Take keeps at least half the slots empty.
int TextCache::Find(std::uint64_t key, const UiTextRun& run, int size, int wrapWidth, int align) const {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = std::size_t(key) & mask;; i = (i + 1) & mask) {
        const int e = slots_[i];
        if (e < 0) return -1;
        const Entry& x = entries_[std::size_t(e)];
        if (x.key == key && x.text == run.text && x.size == size && x.bold == run.bold && x.wrapWidth == wrapWidth &&
            x.align == align)
            return e;
    }
}

// Does not look for duplicates and reads the entry's key, so set the key first and call it only
// after Find has missed.
void TextCache::Index(int entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = std::size_t(entries_[std::size_t(entry)].key) & mask;
    while (slots_[i] >= 0) i = (i + 1) & mask;
    slots_[i] = entry;
}

// Rebuilds the whole table, since emptying single slots would cut probe chains that run through
// them. Sizes double from 16: 8 entries need 16 slots, 9 need 32. The table never shrinks.
void TextCache::Reindex() {
    std::size_t want = 16;
    while (want < entries_.size() * 2) want *= 2;
    if (slots_.size() < want) slots_.resize(want);
    std::fill(slots_.begin(), slots_.end(), -1);
    for (std::size_t e = 0; e < entries_.size(); ++e)
        if (entries_[e].live) Index(int(e));
}

int TextCache::Take() {
    if (!free_.empty()) {
        const int e = free_.back();
        free_.pop_back();
        return e;
    }
    entries_.emplace_back();
    free_.reserve(entries_.capacity());  // so that sweeping never allocates
    // Checked only when entries_ grows; a recycled index leaves the count, and so the load,
    // unchanged.
    if (slots_.size() < entries_.size() * 2) Reindex();
    return int(entries_.size() - 1);
}

// Returns null for empty text and for runs that could not be rendered.
const GpuTexture* TextCache::Get(const UiTextRun& run, std::int64_t frame) {
    if (run.text.empty()) return nullptr;
    // Rounds to whole points with a floor of 1: 12.5 becomes 13, 0.3 becomes 1.
    const int size = std::max(1, int(std::lround(run.fontSize)));
    // A width of 0 makes SDL_ttf break only at newlines.
    const int wrapWidth = run.wrap ? std::max(0, int(run.rect.width)) : 0;
    const int align = WrappedAlign(run.align);
    std::uint64_t key = std::hash<std::string_view>{}(run.text);
    key = Mix(key, std::uint64_t(size) * 2 + (run.bold ? 1 : 0));
    key = Mix(key, std::uint64_t(wrapWidth) * 4 + std::uint64_t(align));
    if (const int found = Find(key, run, size, wrapWidth, align); found >= 0) {
        Entry& e = entries_[std::size_t(found)];
        e.lastUsed = frame;
        return e.texture.handle ? &e.texture : nullptr;
    }
    const int index = Take();
    Entry& e = entries_[std::size_t(index)];
    e.key = key;
    // Room to spare, so that a recycled entry takes the next text without reallocating.
    if (e.text.capacity() < run.text.size()) e.text.reserve(std::max<std::size_t>(128, run.text.size() * 2));
    e.text.assign(run.text);
    e.size = size;
    e.wrapWidth = wrapWidth;
    e.bold = run.bold;
    e.align = align;
    e.live = true;
    e.lastUsed = frame;
    // Every early return below leaves this empty handle, which later hits report as null.
    e.texture = {};
    Index(index);
    // A run that cannot be drawn stays in the cache too, so it is not retried every frame.
    Font* font = FontFor(size, run.bold);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font->font, align);
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended_Wrapped(font->font, e.text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapWidth));
    if (!glyphs) return nullptr;
    // RGBA32 means bytes in R, G, B, A order on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return nullptr;
    // Rows can be padded, so the stride in pixels comes from the pitch, at 4 bytes each, rather
    // than from the width.
    e.texture = UploadRgba(rgba->pixels, rgba->w, rgba->h, rgba->pitch / 4, false);
    SDL_FreeSurface(rgba);
    return &e.texture;
}

void TextCache::Sweep(std::int64_t frame) {
    if (frame - lastSweep_ < kSweepEvery) return;
    lastSweep_ = frame;
    bool dropped = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.live || frame - e.lastUsed <= kKeepFrames) continue;
        e.live = false;
        e.texture = {};
        free_.push_back(int(i));
        dropped = true;
    }
    // Must happen before the next Find, which does not test live and would still match a dropped
    // entry by its old key and text.
    if (dropped) Reindex();
}

}  // namespace engine::gl
