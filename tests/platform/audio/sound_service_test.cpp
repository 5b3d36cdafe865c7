/*
 * Drives the sound service through its public calls: playing clips and tracks by name, stopping,
 * muting, adding sounds and shutting down. The fixture's parameter picks the output, and
 * withDevice() turns it into the value expected of hasDevice() and musicPlaying(), so one test
 * body covers both runs. Return values, the current track's name and the mute flag must be alike
 * in both; mixer volumes are read only with a device. The last test takes the shared instance
 * instead, and puts its mute state back.
 */
#include "platform/audio/sound_service.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/synthesized_sounds.h"
#include "platform/core/log.h"

namespace clay::audio {
namespace {

using Output = SoundService::Output;

// Every case runs with the inaudible dummy device and with no device at all:
// the service must behave the same, apart from what the mixer reports.
class SoundServiceTest : public ::testing::TestWithParam<Output> {
protected:
    // Runs once before the first case, so the variable is set before a SoundService opens SDL
    // audio; the 1 replaces a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    bool withDevice() const { return GetParam() == Output::Device; }
};

TEST_P(SoundServiceTest, OpensWithTheGamesOwnSoundsAndNoWarnings) {
    // Declared before the service, so warnings from its constructor are caught too, also when
    // there is no device.
    log::LogCapture capture;
    SoundService sound(GetParam());
    EXPECT_EQ(sound.hasDevice(), withDevice());
    EXPECT_TRUE(sound.playMusic(jungleTrackName));
    EXPECT_TRUE(sound.playClip(clickClipName));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_P(SoundServiceTest, MusicLoopsUntilStoppedAndIsNotRestartedByTheSameName) {
    SoundService sound(GetParam());
    EXPECT_EQ(sound.currentMusic(), "");
    ASSERT_TRUE(sound.playMusic(jungleTrackName));
    EXPECT_EQ(sound.currentMusic(), jungleTrackName);
    // The name is kept even without a device, while musicPlaying() is then false.
    EXPECT_EQ(sound.musicPlaying(), withDevice());
    EXPECT_TRUE(sound.playClip(clickClipName)) << "a clip does not take the music's channel";
    EXPECT_TRUE(sound.playMusic(jungleTrackName));
    EXPECT_EQ(sound.musicPlaying(), withDevice());
    sound.stopMusic();
    EXPECT_EQ(sound.currentMusic(), "");
    EXPECT_FALSE(sound.musicPlaying());
    EXPECT_TRUE(sound.playMusic(jungleTrackName)) << "plays again after a stop";
    EXPECT_EQ(sound.musicPlaying(), withDevice());
}

TEST_P(SoundServiceTest, UnknownNamesWarnAndLeaveTheMusicAsItWas) {
    SoundService sound(GetParam());
    sound.playMusic(jungleTrackName);
    log::LogCapture capture;
    EXPECT_FALSE(sound.playMusic("no-such-track"));
    EXPECT_TRUE(capture.contains("\"no-such-track\""));
    EXPECT_FALSE(sound.playClip("no-such-clip"));
    EXPECT_TRUE(capture.contains("\"no-such-clip\""));
    EXPECT_FALSE(sound.playMusic(clickClipName)) << "clips and tracks are kept apart";
    EXPECT_EQ(sound.currentMusic(), jungleTrackName);
    EXPECT_EQ(sound.musicPlaying(), withDevice());
}

TEST_P(SoundServiceTest, MuteSilencesEverythingAndKeepsTheMusicGoing) {
    SoundService sound(GetParam());
    EXPECT_FALSE(sound.muted());
    sound.playMusic(jungleTrackName);
    sound.setMuted(true);
    EXPECT_TRUE(sound.muted());
    EXPECT_TRUE(sound.playClip(clickClipName));
    EXPECT_EQ(sound.musicPlaying(), withDevice());
    if (withDevice()) {
        // An argument of -1 makes both mixer calls report without changing anything: the number of
        // channels here, a channel's volume below.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            EXPECT_EQ(Mix_Volume(channel, -1), 0) << "channel " << channel;
        }
    }
    sound.setMuted(false);
    EXPECT_FALSE(sound.muted());
    if (withDevice()) {
        EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    }
}

TEST_P(SoundServiceTest, AddedSoundsPlayByNameAndEmptyOnesAreRefused) {
    SoundService sound(GetParam());
    sound.addClip("tick", synthesizeClick(22050));
    EXPECT_TRUE(sound.playClip("tick"));
    log::LogCapture capture;
    sound.addClip("nothing", PcmBuffer{44100, 2, {}});
    // Three samples cannot be split evenly over two channels (3 % 2 = 1), so this buffer is
    // refused like the empty one.
    sound.addMusic("odd", PcmBuffer{44100, 2, {1, 2, 3}});
    EXPECT_TRUE(capture.contains("\"nothing\""));
    EXPECT_TRUE(capture.contains("\"odd\""));
    EXPECT_FALSE(sound.playClip("nothing"));
    EXPECT_FALSE(sound.playMusic("odd"));
}

TEST_P(SoundServiceTest, AfterShutdownEveryCallStillWorksSilently) {
    SoundService sound(GetParam());
    sound.playMusic(jungleTrackName);
    sound.shutdown();
    EXPECT_FALSE(sound.hasDevice());
    EXPECT_FALSE(sound.musicPlaying());
    // From here a service opened with a device acts like the silent one: known names still return
    // true.
    EXPECT_TRUE(sound.playClip(clickClipName));
    EXPECT_TRUE(sound.playMusic(jungleTrackName));
    sound.setMuted(true);
    EXPECT_TRUE(sound.muted());
    sound.shutdown();  // twice is harmless
}

INSTANTIATE_TEST_SUITE_P(Outputs, SoundServiceTest,
                         ::testing::Values(Output::Device, Output::Silent), [](const auto& named) {
                             // These become the test name's suffix, which googletest requires to
                             // be unique and free of spaces.
                             return named.param == Output::Device ? "DummyDevice" : "NoDevice";
                         });

TEST(SoundServiceInstance, IsOneSharedServiceThatRemembersMute) {
    // A plain TEST does not run the fixture's setup, so the driver is chosen here, ahead of this
    // test's first instance() call.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundService& shared = SoundService::instance();
    EXPECT_EQ(&shared, &SoundService::instance());
    shared.setMuted(true);
    EXPECT_TRUE(SoundService::instance().muted());
    shared.setMuted(false);
}

}  // namespace
}  // namespace clay::audio
