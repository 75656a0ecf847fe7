/*
 * Writes small films with VideoWriter and plays them with VideoPlayer to check timing, looping,
 * errors and sizes. The fixture's film carries its picture number in the red of its upper half, so
 * ShownPicture can read from the output which one is on show. Two handlers count the ends and the
 * failures; tests that play several files set the failures back to zero where they expect them.
 */
#include <fstream>

#include "engine/render/texture.h"
#include "engine/video/video_player.h"
#include "engine/video/video_writer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// One picture of this size, in a file of its own.
std::filesystem::path StillOf(const std::filesystem::path& folder, int width, int height) {
    const std::filesystem::path still = folder / fmt::format("{}x{}.mp4", width, height);
    VideoWriter writer(still, width, height, 10);
    writer.Add(Image(width, height));
    writer.Finish();
    return still;
}

// One second of ten pictures, whose upper half grows redder by 25 with each.
class Video : public EngineTest {
protected:
    Video() {
        VideoWriter writer(file, 54, 96, 10);
        for (int index = 0; index < 10; ++index) {
            Image picture(54, 96);
            // Four bytes to a pixel, red first. 54 * 48 pixels are the upper 48 of 96 rows, and
            // the last picture's 25 * 9 = 225 still fits a byte.
            for (int pixel = 0; pixel < 54 * 48; ++pixel) picture.pixels[4 * pixel] = 25 * index;
            writer.Add(picture);
        }
        writer.Finish();
        player.OnEnded.Add(this, [this] { ++ends; });
        player.OnError.Add(this, [this] { ++failures; });
        player.SetFile(file);
    }

    // Reads the red of column 20 in row 10, which holds for an output 54 pixels wide. Adding 12
    // rounds to the nearest step of 25 and so forgives what compression changes: any red from 63
    // to 87 gives picture 3.
    int ShownPicture() const { return (player.Output().Pixels()[4 * (54 * 10 + 20)] + 12) / 25; }

    std::filesystem::path file = TemporaryFolder() / "ramp.mp4";
    VideoPlayer& player = Spawn<VideoPlayer>(R"({"VideoPlayer": {}})");
    int ends = 0;
    int failures = 0;
};

TEST_F(Video, ShowsEachPictureInItsTimeAndEndsOnce) {
    player.Play();
    // Each picture lasts 0.1 seconds, so 0.35 falls in the middle of picture 3, well away from a
    // change.
    StepSeconds(0.35f);
    ASSERT_EQ(player.Output().Width(), 54);
    EXPECT_EQ(ShownPicture(), 3);
    player.Pause();
    StepSeconds(2.0f);
    EXPECT_EQ(ShownPicture(), 3);
    player.Play();
    // The pause does not count: 0.35 + 0.6 = 0.95 seconds is inside the last picture, just before
    // the end.
    StepSeconds(0.6f);
    EXPECT_EQ(ShownPicture(), 9);
    EXPECT_EQ(ends, 0);
    StepSeconds(2.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(failures, 0);
}

TEST_F(Video, LoopsUntilItIsDisabled) {
    player.SetLooping(true);
    player.Play();
    StepSeconds(2.3f);
    // A looping player reports an end at each wrap, here after one and after two seconds.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(ShownPicture(), 2);
    player.SetEnabled(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Video, ABadFileGivesOneErrorEvent) {
    std::filesystem::copy_file(file, TemporaryFolder() / "cut.mp4");
    std::filesystem::resize_file(TemporaryFolder() / "cut.mp4", std::filesystem::file_size(file) / 2);
    // A playlist in text under a film's name. It points to a film that plays, and must be refused
    // all the same.
    std::ofstream(TemporaryFolder() / "list.mp4") << "ffconcat version 1.0\nfile ramp.mp4\n";
    for (const char* name : {"missing.mp4", "cut.mp4", "list.mp4"}) {
        failures = 0;
        player.SetFile(TemporaryFolder() / name);
        player.Play();
        // Several frames, so that a player that tried again and failed again would be caught by
        // the count.
        Step(5);
        EXPECT_EQ(failures, 1) << name;
        EXPECT_FALSE(player.IsPlaying());
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(Video, RefusesPicturesLargerThanAllowedEitherWayUp) {
    player.SetLargestPicture({64, 96});
    // The limit is compared side by side in either orientation: 96 x 64 fits 64 x 96 when turned,
    // while 96 x 66 is too large by its shorter side and 98 x 64 by its longer one.
    const struct {
        int width;
        int height;
        bool isRefused;
    } cases[] = {{64, 96, false}, {96, 64, false}, {66, 96, true}, {64, 98, true}, {98, 64, true}, {96, 66, true}};
    for (const auto& [width, height, isRefused] : cases) {
        failures = 0;
        player.SetFile(StillOf(TemporaryFolder(), width, height));
        player.Play();
        Step(2);
        EXPECT_EQ(failures, isRefused ? 1 : 0) << width << "x" << height;
        EXPECT_EQ(player.IsPlaying(), !isRefused) << width << "x" << height;
    }
}

TEST_F(Video, ShrinksPicturesToTheScreenKeepingTheirShape) {
    // The tighter side sets the scale. 1280 x 720 is shrunk by 540 / 1280, which makes the height
    // 303.75 and so 304; 480 x 1200 is shrunk by 960 / 1200 to 384 x 960. The smallest is not
    // enlarged.
    const struct {
        Vector2Int size;
        Vector2Int shown;
    } cases[] = {
        {{1080, 1080}, {540, 540}}, {{1280, 720}, {540, 304}}, {{480, 1200}, {384, 960}}, {{54, 96}, {54, 96}}};
    for (const auto& [size, shown] : cases) {
        player.SetFile(StillOf(TemporaryFolder(), size.x, size.y));
        player.Play();
        Step(2);
        EXPECT_EQ(Vector2Int(player.Output().Width(), player.Output().Height()), shown) << size.x << "x" << size.y;
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace engine
