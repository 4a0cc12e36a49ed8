// The metafile helper run as the window runs it: a drawing at the metafile's
// own size over white, a one-line reason for a file it refuses, and a normal
// end, never a crash or a hang, on damaged and random files. The core build
// runs this under AddressSanitizer and UndefinedBehaviorSanitizer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "EmfWriter.h"
#include "ProgramRunner.h"
#include "TempDirTest.h"
#include "picture/Metafile.h"

extern char **environ;

namespace {

namespace fs = std::filesystem;
using emftest::EmfWriter;
using emftest::Rgb;

struct HelperRun {
  bool Exited = false;  // ended by itself, not by a signal or our time limit
  int Exit = -1;
  std::string Err;
};

// Runs the helper with a time limit. Leak reports are off for it: a process
// that ends at once has nothing to leak, and the libraries it uses keep caches.
HelperRun RunHelper(const std::vector<std::string> &args, const fs::path &dir) {
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e) {
    if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) env.emplace_back(*e);
  }
  const char *asan = std::getenv("ASAN_OPTIONS");
  env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0");
  std::vector<std::string> argv = {HUEFINDER_EMF_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char *> argp, envp;
  for (auto &a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);
  for (auto &e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const fs::path err = dir / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  HelperRun run;
  const int spawned =
      posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      run.Err = "timed out";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.Exited = WIFEXITED(status);
  run.Exit = run.Exited ? WEXITSTATUS(status) : -WTERMSIG(status);
  run.Err = huefinder::tests::ReadAll(err);
  return run;
}

struct Picture {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;  // 0xffRRGGBB
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

bool ReadPicture(const fs::path &path, Picture &picture) {
  const std::string bytes = huefinder::tests::ReadAll(path);
  huefinder::RawPictureHeader header{};
  if (bytes.size() < sizeof header) return false;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.Magic, "HFPX", 4) != 0) return false;
  if (bytes.size() != sizeof header + std::size_t(header.Width) * header.Height * 4) return false;
  picture.Width = int(header.Width);
  picture.Height = int(header.Height);
  picture.Pixels.resize(std::size_t(header.Width) * header.Height);
  std::memcpy(picture.Pixels.data(), bytes.data() + sizeof header, picture.Pixels.size() * 4);
  return true;
}

class MetafileHelper : public huefinder::tests::TempDirTest {
 protected:
  fs::path Write(const std::string &name, const std::string &bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
  }

  HelperRun Draw(const std::string &bytes, Picture *picture = nullptr, const char *dpi = "96") {
    const fs::path in = Write("in.emf", bytes);
    const fs::path out = dir_ / "out.raw";
    fs::remove(out);
    HelperRun run = RunHelper({in.string(), dpi, out.string()}, dir_);
    if (picture && run.Exit == 0) {
      EXPECT_TRUE(ReadPicture(out, *picture));
    }
    return run;
  }
};

// A drawing of the kinds a chart or clip art holds: outlined and plain filled
// shapes, a line and text, in device pixels on a 50 by 40 mm frame.
std::string SampleDrawing() {
  EmfWriter w(5000, 4000, 188, 150);
  w.SolidBrush(1, Rgb(255, 0, 0)).Select(1).Pen(2, 1, Rgb(0, 0, 0)).Select(2);
  w.Rectangle(10, 10, 90, 60);
  w.SolidBrush(3, Rgb(0, 0, 255)).Select(3).Select(emftest::NullPen).Ellipse(100, 10, 180, 90);
  w.SolidBrush(4, Rgb(0, 160, 0)).Select(4).Polygon({{10, 145}, {60, 95}, {110, 145}});
  w.ExtPen(5, 5, Rgb(255, 128, 0)).Select(5).Polyline({{120, 100}, {180, 140}, {120, 140}});
  w.Font(6, 20, u"DejaVu Sans").Select(6).TextColour(Rgb(128, 0, 128)).Text(10, 64, u"Hue");
  return w.Bytes();
}

int Distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
  return d;
}

// How near the nearest pixel around (x, y) comes to a colour: thin lines are
// smoothed and may fall between pixels.
int NearestAround(const Picture &p, int x, int y, std::uint32_t colour) {
  int best = 1000;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) best = std::min(best, Distance(p.At(x + dx, y + dy), colour));
  }
  return best;
}

TEST_F(MetafileHelper, DrawsShapesLinesAndTextAtTheFramesSizeOverWhite) {
  Picture p;
  const HelperRun run = Draw(SampleDrawing(), &p);
  ASSERT_EQ(run.Exit, 0) << run.Err;
  // 50 by 40 mm at 96 dots per inch.
  ASSERT_EQ(p.Width, 189);
  ASSERT_EQ(p.Height, 151);
  EXPECT_EQ(p.At(50, 35), 0xffff0000u);                   // inside the rectangle
  EXPECT_LT(NearestAround(p, 10, 35, 0xff000000u), 200);  // its black outline
  EXPECT_EQ(p.At(140, 50), 0xff0000ffu);                  // the ellipse's centre
  EXPECT_EQ(p.At(60, 135), 0xff00a000u);                  // inside the triangle
  EXPECT_EQ(p.At(2, 2), 0xffffffffu);                     // background
  EXPECT_EQ(p.At(186, 148), 0xffffffffu);
  EXPECT_LT(NearestAround(p, 150, 140, 0xffff8000u), 30);  // on the wide line
  int ink = 0;                                             // the text's purple, below the rectangle
  for (int y = 62; y < 90; ++y) {
    for (int x = 8; x < 80; ++x) ink += Distance(p.At(x, y), 0xff800080u) < 60;
  }
  EXPECT_GT(ink, 40);
  for (std::uint32_t pixel : p.Pixels) ASSERT_EQ(pixel >> 24, 0xffu);
}

TEST_F(MetafileHelper, ScalesWithTheScreenResolution) {
  Picture p;
  const HelperRun run = Draw(SampleDrawing(), &p, "144");
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(p.Width, 283);
  EXPECT_EQ(p.Height, 227);
  EXPECT_EQ(p.At(75, 52), 0xffff0000u);
}

TEST_F(MetafileHelper, AFrameWithoutExtentGivesAWhitePictureOf105Pixels) {
  EmfWriter w(0, 4000, 10, 10);
  w.SolidBrush(1, Rgb(255, 0, 0)).Select(1).Rectangle(0, 0, 10, 10);
  Picture p;
  const HelperRun run = Draw(w.Bytes(), &p);
  ASSERT_EQ(run.Exit, 0) << run.Err;
  EXPECT_EQ(p.Width, 105);
  EXPECT_EQ(p.Height, 105);
  for (std::uint32_t pixel : p.Pixels) ASSERT_EQ(pixel, 0xffffffffu);
}

TEST_F(MetafileHelper, RefusesWithOneLineAndNoPicture) {
  const std::string good = SampleDrawing();
  const fs::path in = Write("in.emf", good);
  const fs::path bad = Write("bad.emf", good.substr(0, good.size() / 2));
  const fs::path huge = Write("huge.emf", EmfWriter(2000000, 2000000, 10, 10).Bytes());
  const fs::path out = dir_ / "out.raw";
  const std::vector<std::vector<std::string>> cases = {
      {in.string(), "96"},
      {in.string(), "abc", out.string()},
      {in.string(), "0", out.string()},
      {in.string(), "1e9", out.string()},
      {(dir_ / "missing.emf").string(), "96", out.string()},
      {bad.string(), "96", out.string()},
      {huge.string(), "96", out.string()},
      {in.string(), "96", (dir_ / "no-such-folder" / "out.raw").string()},
  };
  for (const auto &args : cases) {
    const HelperRun run = RunHelper(args, dir_);
    EXPECT_TRUE(run.Exited) << args[0];
    EXPECT_EQ(run.Exit, 1) << args[0] << " " << args[1];
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_FALSE(fs::exists(out)) << args[1];
  }
}

// The same shapes from pstoedit (whose header is in logical units, and whose
// -OO files set a scaled mapping without extents) and from Inkscape: each
// draws its red rectangle low on the left, its blue circle high on the right
// and its green triangle low on the right, at its frame's size.
TEST_F(MetafileHelper, FilesOfRealProducersDrawTheirShapes) {
  const struct {
    const char *Name;
    int Width, Height;
  } files[] = {
      {"pstoedit.emf", 283, 205}, {"pstoedit-oo.emf", 213, 154}, {"inkscape.emf", 268, 200}};
  const std::uint32_t red = 0xffff0000u, blue = 0xff0000ffu, green = 0xff00a000u;
  for (const auto &file : files) {
    Picture p;
    const HelperRun run = Draw(
        huefinder::tests::ReadAll(fs::path(HUEFINDER_SOURCE_DIR "/tests/fixtures/emf") / file.Name),
        &p);
    ASSERT_EQ(run.Exit, 0) << file.Name << ": " << run.Err;
    EXPECT_EQ(p.Width, file.Width) << file.Name;
    EXPECT_EQ(p.Height, file.Height) << file.Name;
    // Where each colour lies, on average, and how much of it there is.
    struct Spot {
      double X = 0, Y = 0;
      int Count = 0;
    };
    std::map<std::uint32_t, Spot> spots;
    for (int y = 0; y < p.Height; ++y) {
      for (int x = 0; x < p.Width; ++x) {
        Spot &spot = spots[p.At(x, y)];
        spot.X += x;
        spot.Y += y;
        ++spot.Count;
      }
    }
    for (std::uint32_t colour : {red, blue, green}) {
      Spot &spot = spots[colour];
      ASSERT_GT(spot.Count, p.Width * p.Height / 20) << file.Name << " " << std::hex << colour;
      spot.X /= spot.Count * double(p.Width);
      spot.Y /= spot.Count * double(p.Height);
    }
    EXPECT_LT(spots[red].X, 0.4) << file.Name;
    EXPECT_GT(spots[red].Y, 0.5) << file.Name;
    EXPECT_GT(spots[blue].X, 0.6) << file.Name;
    EXPECT_LT(spots[blue].Y, 0.5) << file.Name;
    EXPECT_GT(spots[green].X, 0.6) << file.Name;
    EXPECT_GT(spots[green].Y, 0.6) << file.Name;
  }
}

// A file that draws only outside its own frame is refused with a reason,
// not shown as white.
TEST_F(MetafileHelper, DrawingOnlyOutsideItsFrameIsRefused) {
  EmfWriter w(5000, 4000, 188, 150);
  w.SolidBrush(1, Rgb(255, 0, 0)).Select(1).Rectangle(400, 300, 500, 400);
  const HelperRun run = Draw(w.Bytes());
  EXPECT_EQ(run.Exit, 1);
  EXPECT_EQ(run.Err, "the metafile draws nothing inside its frame\n");
  // Partly inside: drawn, cut at the frame.
  EmfWriter partly(5000, 4000, 188, 150);
  partly.SolidBrush(1, Rgb(255, 0, 0)).Select(1).Rectangle(150, 100, 500, 400);
  Picture p;
  ASSERT_EQ(Draw(partly.Bytes(), &p).Exit, 0);
  EXPECT_EQ(p.At(180, 140), 0xffff0000u);
  // Nothing drawn at all: white, as an empty page is.
  ASSERT_EQ(Draw(EmfWriter(5000, 4000, 188, 150).Bytes(), &p).Exit, 0);
  EXPECT_EQ(p.At(90, 70), 0xffffffffu);
}

// The window's memory limit, as the helper's fourth argument.
TEST_F(MetafileHelper, PictureLargerThanTheMemoryLimitIsRefused) {
  const fs::path in = Write("in.emf", SampleDrawing());
  const fs::path out = dir_ / "out.raw";
  // 189 by 151 pixels take 114156 bytes.
  HelperRun run = RunHelper({in.string(), "96", out.string(), "114155"}, dir_);
  EXPECT_EQ(run.Exit, 1);
  EXPECT_EQ(run.Err,
            "it is too large: 189 x 151 pixels would take 112 KiB of memory, and a picture may "
            "take at most 112 KiB on this computer\n");
  EXPECT_FALSE(fs::exists(out));
  run = RunHelper({in.string(), "96", out.string(), "114156"}, dir_);
  EXPECT_EQ(run.Exit, 0) << run.Err;
  for (const char *bad : {"", "-5", "12x", "99999999999999999999999"}) {
    run = RunHelper({in.string(), "96", out.string(), bad}, dir_);
    EXPECT_EQ(run.Exit, 1) << bad;
  }
}

// Truncated, bit-flipped and random files: the helper draws or refuses, and
// always ends by itself. Flips inside records keep the record structure, so
// they reach the converter and the drawing library.
TEST_F(MetafileHelper, DamagedAndRandomFilesEndInAPictureOrARefusal) {
  const std::string good = SampleDrawing();
  std::vector<std::string> inputs;
  for (std::size_t n = 0; n < good.size(); n += 37) inputs.push_back(good.substr(0, n));
  std::mt19937 random(20240611);
  for (int i = 0; i < 40; ++i) {
    std::string flipped = good;
    const int flips = 1 + int(random() % 6);
    for (int f = 0; f < flips; ++f) {
      // Past the header's type, size and signature, so most files still pass the check.
      const std::size_t at = 8 + random() % (flipped.size() - 8);
      if (at >= 40 && at < 44) continue;
      flipped[at] = static_cast<char>(random());
    }
    inputs.push_back(flipped);
  }
  for (int i = 0; i < 10; ++i) {
    std::string noise(16 + random() % 2000, '\0');
    for (char &c : noise) c = static_cast<char>(random());
    inputs.push_back(noise);
    // Random records behind a good header.
    inputs.push_back(good.substr(0, 88) + noise + good.substr(good.size() - 20));
  }
  int drawn = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    Picture p;
    const HelperRun run = Draw(inputs[i], &p);
    ASSERT_TRUE(run.Exited) << "input " << i << ": " << run.Exit << " " << run.Err;
    ASSERT_TRUE(run.Exit == 0 || run.Exit == 1) << "input " << i << ": " << run.Err;
    if (run.Exit == 0) {
      ++drawn;
      EXPECT_GT(p.Width, 0);
    }
  }
  EXPECT_GT(drawn, 10);  // the flips did reach the converter
}

}  // namespace
