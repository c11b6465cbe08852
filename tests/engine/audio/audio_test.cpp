/*
 * Checks sound at three levels: the requests that Audio accepts, the decoding of one stream, and
 * what a sound card would really play. The first needs no device and reads a SoundLog. The last
 * opens SDL's disk driver for each test and watches the end of the file it writes, while the
 * game's time is advanced separately with RunSeconds.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/ogg_stream.h"
#include "engine/audio/sound_device.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "support/expect_errors.h"
#include "support/frames.h"
#include "support/sound_log.h"

namespace tilenook {
namespace {

constexpr const char* kClick = "Sounds/SFX/button_click";

class AudioTest : public testing::Test {
 protected:
  // Mutes are kept in the preferences, so one left by an earlier run would silence these tests.
  AudioTest() { Preferences::DeleteAll(); }
};

TEST_F(AudioTest, WithoutADeviceMutesStillHoldAndUnknownPathsAreErrors) {
  SoundLog sounds;
  Audio::PlaySound(kClick);
  Audio::PlayMusic("Sounds/BGM_Menu");
  {
    ExpectErrors errors(2);
    Audio::PlaySound("Nowhere/click");
    Audio::PlayMusic("Nowhere/tune");
  }
  Audio::SetSoundMuted(true);
  Audio::PlaySound(kClick);
  // Neither the unknown path nor the click made while muted is logged.
  EXPECT_THAT(sounds.played, testing::ElementsAre(kClick));
  EXPECT_EQ(Audio::CurrentMusic(), "Sounds/BGM_Menu");
  EXPECT_EQ(Preferences::GetInt("SFXMute"), 1);

  Audio::DuckMusic(0.25f);
  EXPECT_EQ(Audio::MusicVolume(), 1);
}

TEST(OggStream, LoopsAndRefusesDamagedFiles) {
  EXPECT_EQ(OggStream::Open(std::string("OggS but no more")), nullptr);
  const auto stream = OggStream::Open(Resources::LoadText(kClick));
  ASSERT_NE(stream, nullptr);
  stream->volume = 1;
  std::vector<int16_t> samples(size_t{OggStream::kSampleRate} * 2 * 5);
  stream->MixInto(samples);
  // The last fifth is the fifth second; a short click is heard there only if the stream has
  // started over.
  EXPECT_GT(*std::max_element(samples.end() - samples.size() / 5, samples.end()), 1000);
}

// SDL's disk driver writes what a card would play.
class SoundCardTest : public AudioTest {
 protected:
  void SetUp() override {
    // Set before the device is opened, since SDL chooses its driver then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    SoundDevice::Open();
    ASSERT_TRUE(SoundDevice::IsOpen());
  }

  void TearDown() override {
    SoundDevice::Close();
    Files::Delete(recording);
  }

  // Waits until the card's latest output is sound, or silence.
  bool Becomes(bool audible) const {
    constexpr size_t kLatestBytes = 16384;
    for (int attempt = 0; attempt < 2000; ++attempt) {
      const std::string played = Files::Read(recording).value_or("");
      // Too short a recording counts as neither sound nor silence, and the wait goes on.
      const bool isEnough = played.size() >= kLatestBytes;
      // Silence is written as zero bytes, so a single other byte in the tail means sound.
      if (isEnough &&
          (played.find_first_not_of('\0', played.size() - kLatestBytes) != played.npos) == audible)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // The process id keeps test processes that run side by side out of each other's recording.
  std::string recording = testing::TempDir() + "tilenook_sound_" + std::to_string(getpid());
};

TEST_F(SoundCardTest, EffectsAndMusicAreHeardUntilMutedOrStopped) {
  Audio::PlaySound("Sounds/SFX/level_complete");
  EXPECT_TRUE(Becomes(true));
  Audio::PlayMusic("Sounds/BGM_Menu");
  Audio::SetMusicMuted(true);
  RunSeconds(1);
  // Holds only when the effect has ended as well as the music being muted.
  EXPECT_TRUE(Becomes(false));

  Audio::SetMusicMuted(false);
  Audio::PlayMusic("Sounds/BGM_Game");
  RunFrames();
  EXPECT_TRUE(Becomes(true));
  Audio::StopMusic();
  RunSeconds(1.1);
  EXPECT_TRUE(Becomes(false));
}

TEST_F(SoundCardTest, ForgottenEffectsFinishAndPlayAgain) {
  Audio::PlaySound("Sounds/SFX/level_complete");
  // Game time runs ahead of the card here, so the effect is still to be heard when it is
  // forgotten.
  RunSeconds(200);
  SoundDevice::ForgetEffects(0);
  EXPECT_TRUE(Becomes(true));
  EXPECT_TRUE(Becomes(false));
  Audio::ForgetSounds();
  Audio::PlaySound("Sounds/SFX/level_complete");
  EXPECT_TRUE(Becomes(true));
}

}  // namespace
}  // namespace tilenook
