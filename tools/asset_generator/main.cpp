// make_assets FILES_DIR: writes every generated picture and sound into the run-time Files/ tree.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ogg_encoder.h"
#include "png_writer.h"
#include "sheets.h"
#include "sounds.h"
#include "wav_writer.h"

namespace fs = std::filesystem;

namespace {
// Counts failed writes. main turns any nonzero count into exit status 1 after every asset has been
// attempted.
int failures = 0;

// Reports a failed write and counts it, so one bad file does not stop the rest.
void Check(bool ok, const fs::path& path) {
  if (!ok) {
    std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
    ++failures;
  }
}

// Zero-pads to three digits: 7 becomes "007", giving sound effect names 001.wav to 009.wav.
std::string Three(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_assets FILES_DIR\n");
    // Wrong usage exits with 2, which is distinct from the 1 used for failed writes.
    return 2;
  }
  const fs::path files = argv[1];
  const fs::path common = files / "Common", game = files / "234", drums = files / "Instruments";
  std::error_code ec;
  // ec is not read afterwards, so a directory that could not be made shows up as a failed write
  // for each file in it.
  for (const fs::path& dir : {common, game, drums}) fs::create_directories(dir, ec);

  auto png = [](const fs::path& p, const Image& img) { Check(WritePng(p.string(), img), p); };
  auto wav = [](const fs::path& p, const Sound& s) { Check(WriteWav(p.string(), s), p); };

  png(common / "icons.png", MakeIcons());
  png(common / "logo.png", MakeWendlemarLogo());
  png(common / "Brimquay.png", MakeBrimquayLogo());
  wav(common / "badgeget.wav", MakeBadgeJingle());

  png(game / "badges.png", MakeBadges());
  png(game / "train.png", MakeTrain());
  png(game / "bg.png", MakeBridgeSheet());
  png(game / "bush.png", MakeBushes());
  // Sound effect n is written as 00n.wav for n from 1 to 9, and drum n as dn.wav for n from 1 to
  // 6.
  for (int n = 1; n <= 9; ++n) wav(game / (Three(n) + ".wav"), MakeSoundEffect(n));
  for (int n = 1; n <= 6; ++n) wav(drums / ("d" + std::to_string(n) + ".wav"), MakeDrum(n));

  const fs::path music = game / "Train.ogg";
  // The music goes through the Vorbis encoder at quality 0.4 rather than WriteWav.
  Check(WriteOggVorbis(music.string(), MakeTrainTune(), 0.4f), music);
  return failures == 0 ? 0 : 1;
}
