/*
 * Follows a texture's pixels as they leave memory for the driver and come back when the graphics
 * context ends. A second bitmap receives the same pastes in plain memory and serves as the
 * expected result, for one and four channels and for a texture made blank.
 */
#include "engine/render/graphics.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

#include <optional>

using namespace Engine;

namespace
{

using TextureTest = EngineTest;

// Steps of 7 repeat only after 256 bytes, so shifted pixels show up, and different seeds tell the
// pictures apart.
Bitmap Filled(int width, int height, int channels, std::uint8_t seed)
{
    Bitmap picture(width, height, channels);
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i)
        picture.Pixels[i] = static_cast<std::uint8_t>(i * 7 + seed);
    return picture;
}

}

TEST_F(TextureTest, MemoryLetsGoOfWhatTheDriverHoldsAndGetsItBackForTheNextContext)
{
    for (const auto& [channels, isBlank] : {std::pair(4, false), std::pair(1, false), std::pair(4, true)})
    {
        SCOPED_TRACE(testing::Message() << channels << (isBlank ? " blank" : ""));
        // Declared before the contexts, so the texture outlives each of them.
        std::optional<Texture> texture;
        Bitmap expected = isBlank ? Bitmap(37, 20, channels) : Filled(37, 20, channels, 3);
        if (isBlank)
            texture.emplace(37, 20, channels);
        else
            texture.emplace(Filled(37, 20, channels, 3));
        const Bitmap early = Filled(5, 4, channels, 90);
        // At 28, 17 this picture reaches exactly the right and bottom edges: 28 + 9 = 37 and 17 +
        // 3 = 20.
        const Bitmap late = Filled(9, 3, channels, 200);
        texture->Paste(early, 2, 1);
        expected.Paste(early, 2, 1);
        {
            const OffscreenContext context;
            Graphics graphics;
            texture->Bind();
            EXPECT_EQ(texture->InMemory(), nullptr);
            // Pasted after the upload, it waits for the next bind, or for the context to end.
            texture->Paste(late, 28, 17);
            expected.Paste(late, 28, 17);
            EXPECT_EQ(texture->InMemory(), nullptr);
        }
        ASSERT_NE(texture->InMemory(), nullptr);
        // Includes the late paste, although no bind came after it.
        EXPECT_EQ(texture->InMemory()->Pixels, expected.Pixels);
        EXPECT_EQ(texture->InMemory()->Channels, channels);

        const OffscreenContext context;
        Graphics graphics;
        texture->Bind();
        EXPECT_EQ(texture->InMemory(), nullptr);
    }
}
