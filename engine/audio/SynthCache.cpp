/*
 * Returns a synthesised clip from its stored file when that still fits the clip's current
 * description, and otherwise renders it and writes the file anew. The description supplies the
 * expected key, frame count and frequency, so a stale file is found without rendering. Writing is
 * best effort: the caller gets the samples either way.
 */
#include "engine/audio/SynthCache.h"

#include <fmt/format.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Logger.h"

namespace engine {

namespace {

// Layout: magic, key, frame count, frequency, then the samples as
// little-endian 32-bit floats (the renderer's own values, bit for bit).
constexpr char kMagic[8] = {'V', 'S', 'Y', 'N', 'P', 'C', 'M', '1'};
// 8 + 8 + 8 + 4 = 28 bytes, summed by hand because a struct could be padded.
constexpr std::size_t kHeader = sizeof kMagic + 8 + 8 + 4;
static_assert(sizeof(float) == 4);

template <class T>
T ReadAt(const std::string& bytes, std::size_t at) {
    // Copying the bytes avoids a misaligned read through a cast pointer.
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string NameOf(std::string_view clip) { return fmt::format("sound-cache/{}.pcm", clip); }

bool Matches(const std::string& bytes, const SynthClipInfo& info) {
    // The size is tested first, and && stops there on a mismatch, so the reads at 8, 16 and 24
    // stay inside the string. A clip of 22050 frames needs exactly 28 + 88200 = 88228 bytes.
    return bytes.size() == kHeader + info.frames * sizeof(float) && std::memcmp(bytes.data(), kMagic, 8) == 0 &&
           ReadAt<std::uint64_t>(bytes, 8) == info.key && ReadAt<std::uint64_t>(bytes, 16) == info.frames &&
           ReadAt<std::int32_t>(bytes, 24) == info.frequency;
}

}  // namespace

std::shared_ptr<const AudioPcm> LoadSynthClip(std::string_view name, DataFolder& folder, Logger& log) {
    static_assert(std::endian::native == std::endian::little, "the cache stores little-endian floats");
    SynthClipInfo info;
    if (!DescribeSynthClip(name, info)) return nullptr;
    const std::string file = NameOf(name);
    auto pcm = std::make_shared<AudioPcm>();
    pcm->channels = 1;
    pcm->frequency = info.frequency;
    if (const auto bytes = folder.Read(file); bytes && Matches(*bytes, info)) {
        pcm->samples.resize(info.frames);
        std::memcpy(pcm->samples.data(), bytes->data() + kHeader, info.frames * sizeof(float));
        return pcm;
    }
    const auto started = std::chrono::steady_clock::now();
    // Replaces the samples, channels and frequency in pcm. An unreadable file and a mismatched one
    // both end up here.
    if (!SynthesizeClip(name, *pcm)) return nullptr;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    std::string bytes;
    bytes.reserve(kHeader + pcm->samples.size() * sizeof(float));
    bytes.append(kMagic, sizeof kMagic);
    Append(bytes, info.key);
    // The casts fix the stored widths that Matches reads back; changing one means changing kHeader
    // and the offsets too.
    Append(bytes, std::uint64_t(info.frames));
    Append(bytes, std::int32_t(info.frequency));
    bytes.append(reinterpret_cast<const char*>(pcm->samples.data()), pcm->samples.size() * sizeof(float));
    if (folder.Write(file, bytes))
        log.Info("sound: rendered {} in {:.1f} ms, kept as {}", name, took.count(), file);
    else
        log.Warning("sound: rendered {} in {:.1f} ms but could not keep it in {}", name, took.count(), file);
    return pcm;
}

}  // namespace engine
