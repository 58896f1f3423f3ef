// Mipmaps made at upload match the driver's own generation of the same image,
// level by level, for sides that halve exactly and sides that do not.
#include <epoxy/gl.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/TextureCacheImpl.h"

namespace {

// Reads one mipmap level back as RGBA bytes and reports its size. A level that does not exist has
// size 0 x 0 and gives an empty vector, which the caller uses to find the end of the chain.
std::vector<std::uint8_t> Level(GLuint texture, int level, int& width, int& height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

struct MipmapTest : render_test::OffscreenTest {};

TEST_F(MipmapTest, EveryLevelMatchesTheDriversOwnGeneration) {
    struct Size {
        int width, height;
    };
    // 64 x 32 halves evenly for several levels, while 37 x 20 goes to 18 x 10 and 9 x 5, and 1 x 9
    // shrinks along one side only.
    for (const Size size : {Size{64, 32}, Size{37, 20}, Size{5, 3}, Size{1, 9}}) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        // A noisy image with a hard edge, so that every filter tap counts.
        std::vector<std::uint8_t> image(std::size_t(size.width) * std::size_t(size.height) * 4);
        // A fixed seed gives the same image on every run.
        std::uint32_t seed = 12345;
        for (std::size_t i = 0; i < image.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            // i / 4 is the pixel and its remainder by the width is the column. At width 37,
            // columns 0 to 17 are noise and the rest is 255. The noise takes the top byte because
            // the low bits of such a generator repeat quickly.
            image[i] = i / 4 % std::size_t(size.width) < std::size_t(size.width) / 2 ? std::uint8_t(seed >> 24) : 255;
        }
        const engine::gl::GpuTexture ours =
            engine::gl::UploadRgba(image.data(), size.width, size.height, size.width, true);

        GLuint theirs = 0;
        glGenTextures(1, &theirs);
        glBindTexture(GL_TEXTURE_2D, theirs);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
        glGenerateMipmap(GL_TEXTURE_2D);

        int levels = 0;
        // Starts at 1, since level 0 is the uploaded image itself.
        for (int level = 1;; ++level) {
            int w = 0, h = 0, tw = 0, th = 0;
            const std::vector<std::uint8_t> a = Level(ours.handle.Id(), level, w, h);
            const std::vector<std::uint8_t> b = Level(theirs, level, tw, th);
            // Both sizes must agree before the bytes are compared, because the loop below indexes
            // b by the length of a.
            ASSERT_EQ(w, tw);
            ASSERT_EQ(h, th);
            if (w == 0) break;
            ++levels;
            int worst = 0;
            for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
            // One step of difference per channel is allowed for rounding.
            EXPECT_LE(worst, 1) << "level " << level;
            if (w == 1 && h == 1) break;
        }
        // Guards against passing without having compared a single level.
        EXPECT_GE(levels, 1);
        glDeleteTextures(1, &theirs);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
