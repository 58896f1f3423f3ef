// Synthesised clips: rendered once into the data folder, read back bit for bit,
// rendered again when the cached file is stale or broken; and the sound of
// every clip pinned, so that a change to a voice cannot keep old cached files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "AudioFixture.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthCache.h"

namespace engine {
namespace {

// Short names for the two parts of the runtime LoadSynthClip needs. They refer into `t`, which
// belongs to the base class and so is built before them and outlives them.
struct SynthCacheTest : audio_test::AudioFixture {
    DataFolder& folder = t.runtime.Data();
    Logger& log = t.runtime.Log();
};

TEST_F(SynthCacheTest, RendersOnceThenReadsTheSameSamplesBack) {
    // `direct` is rendered without the data folder and serves as the reference. The folder starts
    // empty, so the first load has to render, and its samples must equal these exactly, with no
    // tolerance.
    AudioPcm direct;
    ASSERT_TRUE(SynthesizeClip("zombie_groan_1", direct));
    const auto first = LoadSynthClip("zombie_groan_1", folder, log);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->samples, direct.samples);
    EXPECT_EQ(first->frequency, direct.frequency);
    ASSERT_TRUE(folder.Exists("sound-cache/zombie_groan_1.pcm"));

    // The second load reads the file: a sample changed in it comes back changed.
    std::string bytes = *folder.Read("sound-cache/zombie_groan_1.pcm");
    // 0.125 has an exact binary form, so it can be compared with EXPECT_EQ. The file ends with raw
    // floats, so writing over its last four bytes replaces the last sample; a fresh rendering
    // would bring the original value back.
    const float marker = 0.125f;
    std::memcpy(bytes.data() + bytes.size() - sizeof marker, &marker, sizeof marker);
    ASSERT_TRUE(folder.Write("sound-cache/zombie_groan_1.pcm", bytes));
    const auto second = LoadSynthClip("zombie_groan_1", folder, log);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->samples.back(), marker);

    // An unknown name gives null here, whereas an AudioClip asset with the same name becomes a
    // silent clip.
    EXPECT_EQ(LoadSynthClip("kazoo_solo", folder, log), nullptr);
}

TEST_F(SynthCacheTest, StaleOrBrokenFilesAreRenderedAgain) {
    AudioPcm direct;
    ASSERT_TRUE(SynthesizeClip("dog_bark", direct));
    ASSERT_NE(LoadSynthClip("dog_bark", folder, log), nullptr);
    // Read after the load above, which is what creates the file; these bytes are the pattern every
    // repaired file must match.
    const std::string good = *folder.Read("sound-cache/dog_bark.pcm");
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string otherKey = good;
    // XOR with a nonzero value changes the byte whatever it held, so the key is sure to differ
    // while the size and the samples stay right.
    otherKey[8] = char(otherKey[8] ^ 0x5a);
    // Each case breaks something else: the key alone, the length alone, everything including the
    // header, and the contents at the right length.
    const Case cases[] = {
        {"another key (an older synthesiser)", otherKey},
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"not a cache file", std::string(good.size(), 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(folder.Write("sound-cache/dog_bark.pcm", c.bytes));
        const auto pcm = LoadSynthClip("dog_bark", folder, log);
        ASSERT_NE(pcm, nullptr);
        // Right samples alone would also come from a loader that rendered but left the bad file in
        // place, and so rendered again on every start. The next check compares the file byte for
        // byte with the first one.
        EXPECT_EQ(pcm->samples, direct.samples);
        EXPECT_EQ(*folder.Read("sound-cache/dog_bark.pcm"), good) << "the file is written anew";
    }
}

TEST_F(SynthCacheTest, AClipKnowsItsLengthBeforeItsSamplesAreMade) {
    // Reading Samples() is what renders the clip, so Length and Frequency are asked first, and the
    // check that no file exists has to stay above that call.
    const AudioClip& clip = *Clip("reload", R"({"synth": "reload"})");
    EXPECT_NEAR(clip.Length(), 1.3f, 1e-4f);
    EXPECT_EQ(clip.Frequency(), 22050);
    EXPECT_FALSE(folder.Exists("sound-cache/reload.pcm")) << "nothing rendered for the length";
    AudioPcm direct;
    // SynthesizeClip is given no folder, so the cache file found at the end comes from the clip's
    // own Samples().
    ASSERT_TRUE(SynthesizeClip("reload", direct));
    ASSERT_EQ(clip.Samples().size(), direct.samples.size());
    EXPECT_TRUE(std::equal(direct.samples.begin(), direct.samples.end(), clip.Samples().begin()));
    EXPECT_TRUE(folder.Exists("sound-cache/reload.pcm"));
}

// Each clip's key and two measures of its sound (loudness, and brightness as
// the mean step between samples). A voice that changes fails here: raise
// kSynthVersion in Synth.cpp (so players' cached files are made again) and
// write the new values in.
struct Pinned {
    // Name passed to the synthesiser to look the clip up; rows are found by it, so their order in
    // the table is free.
    const char* name;
    // Compared exactly, unlike the two measures. Several keys are above the signed 64-bit range,
    // so the literals need their ull suffix.
    std::uint64_t key;
    double rms, brightness;
};
const Pinned kPinned[] = {
    {"pistol_shot", 16197784394101634183ull, 0.11629928954974567, 0.014116023641994987},
    {"rifle_shot", 14670938249953131688ull, 0.1134446912106809, 0.016782408684592135},
    {"smg_shot", 16533986794605589363ull, 0.10222406495083418, 0.020218696771387639},
    {"shotgun_shot", 5400893476397662131ull, 0.12180752763464618, 0.0096090852810916116},
    {"sniper_shot", 11748865540154943754ull, 0.084107688047415377, 0.0093226292573808829},
    {"rocket_launch", 4354938813092873632ull, 0.15433317971608274, 0.041227880988029632},
    {"explosion_1", 5569431295268516871ull, 0.13543487121478753, 0.0060572815521045828},
    {"explosion_2", 12357305788434954480ull, 0.12035192770427391, 0.0056198904428236387},
    {"empty_click", 16900095395149489018ull, 0.054085333538829522, 0.017109770774062547},
    {"reload", 475677585745271371ull, 0.070444797378382842, 0.013588975301844388},
    {"shotgun_pump", 7862323619023552298ull, 0.088180348038892797, 0.016514613682982914},
    {"weapon_ready", 14160642533287223223ull, 0.059833027836876516, 0.0135655982669906},
    {"weapon_switch", 17891684593200054693ull, 0.072223351745896197, 0.020140463686035295},
    {"knife_swing_1", 7525324356193411677ull, 0.14272916242865263, 0.071197685219902246},
    {"knife_swing_2", 1391079625844643099ull, 0.15521304458042595, 0.089809006415636092},
    {"grenade_throw", 7153535396541479510ull, 0.106540027305605, 0.035396830833970078},
    {"footstep", 11398803243930604993ull, 0.081879272591801042, 0.0062438274475947429},
    {"footsteps_walk", 1284635059491170812ull, 0.053336669457015456, 0.0037365008210565602},
    {"footsteps_run", 10836087357534725464ull, 0.067150166463303032, 0.0048871529628113598},
    {"footsteps_crouch", 16363418158540124778ull, 0.02957177688138489, 0.0020355178477327635},
    {"ladder_climb", 1922166601819618646ull, 0.057512543832750285, 0.0061593221010368951},
    {"jump", 4953527468105130129ull, 0.10896792699301759, 0.02276323159373329},
    {"land", 1553574986463779800ull, 0.12570107676588194, 0.0017039472559371967},
    {"pain_grunt_1", 2600174393557176913ull, 0.21114223085000899, 0.032325990801807578},
    {"pain_grunt_2", 7754019095249196413ull, 0.21038615242577263, 0.031962324408337656},
    {"pain_grunt_3", 11740112813592077990ull, 0.21624314435954234, 0.030472437211505211},
    {"zombie_groan_1", 18141489220164646862ull, 0.12499395617650651, 0.022234612843770912},
    {"zombie_groan_2", 1110312310511483741ull, 0.13241965190143823, 0.01726198062229764},
    {"zombie_groan_3", 16531843535479999891ull, 0.13655945736290756, 0.026269256144195098},
    {"zombie_attack_1", 14214458887169985092ull, 0.14075025559289239, 0.034541865695579724},
    {"zombie_attack_2", 11708654403374923026ull, 0.16595090364933093, 0.039678521743408315},
    {"dog_bark", 1925667335021883545ull, 0.11355940075501735, 0.018883137650129354},
    {"boss_roar", 4492269723935282404ull, 0.20974373940120436, 0.0067122445071149985},
    {"headshot_voice", 13606270704115087119ull, 0.15999503211733485, 0.0535006781570386},
    {"menu_click", 12670357587190398273ull, 0.082623077285407714, 0.018154636674419886},
    {"spin_tick", 15881763648767259509ull, 0.056583427190372459, 0.018720101452479737},
    {"popup", 7588541247297941781ull, 0.14481364686426487, 0.035125694094920105},
    {"coins", 12359554751505038056ull, 0.12521885849562339, 0.068148896849025739},
    {"music_menu", 13529125388646915253ull, 0.16113000303501523, 0.011861420916064503},
    {"music_gameplay", 13186053079744690620ull, 0.14663389332005258, 0.010022639367313303},
    {"mission_success", 1932427811888973472ull, 0.10746788442372132, 0.014681249752170453},
    {"mission_failed", 12240831812703784895ull, 0.15872853898996758, 0.011879391151037635},
    {"alert_sting", 9986982564796579975ull, 0.10511426648328366, 0.021148879593464617},
};

TEST(SynthSound, EveryClipSoundsAsPinnedUnderItsKey) {
    // A clip added to the synthesiser without a row here fails on the count; a row whose name is
    // unknown fails at DescribeSynthClip below.
    ASSERT_EQ(std::size(kPinned), SynthClipNames().size());
    for (const Pinned& p : kPinned) {
        SCOPED_TRACE(p.name);
        SynthClipInfo info;
        // A failed ASSERT ends the whole test, while the EXPECT checks further down let the loop
        // go on, so one run reports every clip that has changed.
        ASSERT_TRUE(DescribeSynthClip(p.name, info));
        AudioPcm pcm;
        ASSERT_TRUE(SynthesizeClip(p.name, pcm));
        // Summed in double to keep rounding small over many samples. For samples 0, 0.5, -0.5
        // energy is 0.5 and steps is 1.5, giving an rms of sqrt(0.5 / 3), about 0.41, and a
        // brightness of 1.5 / 2 = 0.75.
        double energy = 0.0, steps = 0.0;
        for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
            energy += double(pcm.samples[i]) * pcm.samples[i];
            if (i > 0) steps += std::fabs(double(pcm.samples[i]) - pcm.samples[i - 1]);
        }
        const double rms = std::sqrt(energy / double(pcm.samples.size()));
        // One less than the sample count, because the first sample has no step before it.
        const double brightness = steps / double(pcm.samples.size() - 1);
        // The described frame count lets a clip give its length before it is rendered, so it must
        // agree with what rendering produces.
        EXPECT_EQ(info.frames, pcm.samples.size());
        // The relative part lets the last digits of floating-point maths differ, and the fixed
        // part keeps the allowance from vanishing for small values: an rms of 0.116 may be off by
        // about 0.000002.
        EXPECT_NEAR(rms, p.rms, 1e-6 + 1e-5 * p.rms);
        EXPECT_NEAR(brightness, p.brightness, 1e-6 + 1e-5 * p.brightness);
        // The message is a complete row to paste into the table, printed when the key differs. A
        // voice changed under the same key fails at the two measures above without it; once the
        // version is raised the keys differ and the new rows appear.
        EXPECT_EQ(info.key, p.key) << "now: {\"" << p.name << "\", " << info.key << "ull, " << rms << ", " << brightness
                                   << "},";
    }
}

}  // namespace
}  // namespace engine
