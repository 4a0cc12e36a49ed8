// Which files the picture commands open, and the checks that run before a
// bitmap reaches Qt's reader and a metafile its converter.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "EmfWriter.h"
#include "picture/BitmapFile.h"
#include "picture/LittleEndian.h"
#include "picture/Metafile.h"
#include "picture/PictureKind.h"
#include "picture/PictureMemory.h"
#include "picture/PngColourTags.h"

using namespace huefinder;

namespace {

struct KindCase {
  const char *Path;
  // Expected with its dot and in lower case, whatever the case in Path.
  const char *Extension;
  PictureKind Kind;
};

class PictureKindTest : public ::testing::TestWithParam<KindCase> {};

// Checks the extension as well as the kind, so a wrong kind can be traced either to cutting the
// name or to looking up the result.
TEST_P(PictureKindTest, ExtensionDecidesTheKind) {
  const KindCase &c = GetParam();
  EXPECT_EQ(LowerExtension(c.Path), c.Extension);
  EXPECT_EQ(PictureKindOf(c.Path), c.Kind);
}

// A name that is nothing but ".png" counts as having that extension, unlike in std::filesystem,
// where it has none. In the last row the two bytes before MF are one accented letter in UTF-8: MF
// is lowered and those bytes are kept.
INSTANTIATE_TEST_SUITE_P(Names, PictureKindTest,
                         ::testing::Values(KindCase{"/p/a.bmp", ".bmp", PictureKind::Bitmap},
                                           KindCase{"/p/a.jpg", ".jpg", PictureKind::Jpeg},
                                           KindCase{"/p/a.jpeg", ".jpeg", PictureKind::Jpeg},
                                           KindCase{"/p/a.emf", ".emf", PictureKind::Metafile},
                                           KindCase{"/p/a.gif", ".gif", PictureKind::Gif},
                                           KindCase{"/p/a.png", ".png", PictureKind::Png},
                                           KindCase{"/p/PHOTO.JPG", ".jpg", PictureKind::Jpeg},
                                           KindCase{"/p/Chart.Png", ".png", PictureKind::Png},
                                           KindCase{"/p/a.GIF", ".gif", PictureKind::Gif},
                                           KindCase{"/p/a.webp", ".webp", PictureKind::Webp},
                                           KindCase{"/p/a.tif", ".tif", PictureKind::Tiff},
                                           KindCase{"/p/a.TIFF", ".tiff", PictureKind::Tiff},
                                           // The last dot counts; a dot in a folder name does not.
                                           KindCase{"/p/a.png.txt", ".txt", PictureKind::None},
                                           KindCase{"/p/a.tif.png", ".png", PictureKind::Png},
                                           KindCase{"/p/x.png/noext", "", PictureKind::None},
                                           KindCase{"/p/a.", ".", PictureKind::None},
                                           KindCase{"/p/.png", ".png", PictureKind::Png},
                                           KindCase{"a.pngx", ".pngx", PictureKind::None},
                                           KindCase{"", "", PictureKind::None},
                                           // Non-ASCII letters stay as they are and never match.
                                           KindCase{"/p/a.\xc3\x89MF", ".\xc3\x89mf",
                                                    PictureKind::None}));

// The smallest useful drawing: a frame of 50 by 40 mm, one red brush and one rectangle. The tests
// below damage copies of it, so it has to pass the check itself.
std::string GoodMetafile() {
  emftest::EmfWriter w(5000, 4000, 188, 150);
  w.SolidBrush(1, emftest::Rgb(255, 0, 0)).Select(1).Rectangle(10, 10, 90, 60);
  return w.Bytes();
}

// Overwrites four bytes in place, lowest first, as metafiles store numbers: 0x12345678 becomes 78
// 56 34 12. The caller must leave room for all four from the given position.
void PutU32(std::string &bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

TEST(MetafileCheck, WholeFileGivesItsFrameAndLength) {
  const std::string bytes = GoodMetafile();
  // Twelve bytes follow the end record. They must neither spoil the check nor be counted, so that
  // a caller can cut the file to its real length.
  const MetafileCheck check = CheckMetafile(bytes + std::string(12, 'x'));  // trailing bytes
  ASSERT_TRUE(check.Ok) << check.Reason;
  EXPECT_EQ(check.Frame.Right, 5000);
  EXPECT_EQ(check.Frame.Bottom, 4000);
  EXPECT_EQ(check.Length, bytes.size());
}

TEST(MetafileCheck, DamagedFilesAreRefusedWithAReason) {
  const std::string good = GoodMetafile();
  const std::size_t secondRecord = 88;  // the writer's header is the fixed part alone
  struct Case {
    const char *Name;
    std::string Bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", ""});
  // One byte less than the fixed header of 88, the largest size that must be refused before any
  // field is trusted.
  cases.push_back({"shorter than a header", good.substr(0, 87)});
  // The end record is 20 bytes long, so this takes away exactly that record and leaves whole
  // records before it. The next case stops in the middle of it instead.
  cases.push_back({"no end record", good.substr(0, good.size() - 20)});
  cases.push_back({"cut inside a record", good.substr(0, good.size() - 7)});
  std::string png = good;
  // Replaces the first eight bytes, the header's type and size, and keeps the length, so the
  // refusal cannot come from a short file.
  png.replace(0, 8, "\x89PNG\r\n\x1a\n");
  cases.push_back({"another kind", png});
  std::string signature = good;
  // Byte 40 begins the signature field, which follows the type, the size and two boxes of 16 bytes
  // each.
  signature[40] = 'X';
  cases.push_back({"wrong signature", signature});
  // Size 0 would keep a reader on the same record for ever, 4 is less than the type and size
  // fields take, and 10 is not a multiple of four. 0xfffffff0 added to position 88 wraps in 32
  // bits to 72, which would look like a place inside the file.
  for (std::uint32_t size : {0u, 4u, 10u, 0xfffffff0u}) {
    std::string bad = good;
    PutU32(bad, secondRecord + 4, size);
    cases.push_back({"record size", bad});
  }
  std::string shortHeader = good;
  // The header's own size field sits at byte 4; 80 is less than the 88 bytes its fixed fields
  // take.
  PutU32(shortHeader, 4, 80);
  cases.push_back({"header record too short", shortHeader});
  for (const Case &c : cases) {
    const MetafileCheck check = CheckMetafile(c.Bytes);
    EXPECT_FALSE(check.Ok) << c.Name;
    // The reason is meant to be shown, so a refusal without a text counts as a failure too.
    EXPECT_FALSE(check.Reason.empty()) << c.Name;
  }
}

TEST(MetafileCheck, RandomAndTruncatedBytesNeverReadOutside) {
  // Run under the sanitizers: any read past the bytes is caught there.
  const std::string good = GoodMetafile();
  // Tries every length from nothing to the whole file. Only the whole one may pass, because any
  // shorter one has lost at least part of the end record.
  for (std::size_t n = 0; n <= good.size(); ++n) {
    // A copy of exactly n bytes is checked, not a view of the whole file, so the bytes behind the
    // cut are not there to be read by mistake.
    const std::string cut(good.data(), n);
    const MetafileCheck check = CheckMetafile(cut);
    EXPECT_EQ(check.Ok, n == good.size()) << n;
  }
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes = good;
    // One to eight bytes are replaced, and a new value may happen to equal the old one. The length
    // is then cut at random, so damage and truncation come together.
    const int flips = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
    bytes.resize(random() % (bytes.size() + 1));
    const MetafileCheck check = CheckMetafile(bytes);
    // A changed file can still be valid, for instance when only the brush colour was hit. What
    // must hold then is that the length stays within the bytes given.
    if (check.Ok) {
      EXPECT_LE(check.Length, bytes.size());
    }
  }
}

TEST(MetafilePixelSize, FrameInHundredthsOfAMillimetreAtTheScreenResolution) {
  struct Case {
    MetafileFrame Frame;
    double Dpi;
    // 64 bits wide, because the widest frame spans more than a signed 32-bit number can hold.
    std::int64_t Width, Height;
  };
  // The size is the span over 2540, times the resolution: 5000 / 2540 * 96 is 188.98 and gives
  // 189, and 4000 gives 151.18 and so 151. In the last row the span is 4294967295, which needs
  // 64-bit subtraction, while 10 units of height round to 0. Spans below zero count as 0.
  const Case cases[] = {
      {{0, 0, 2540, 2540}, 96, 96, 96},        // one inch
      {{0, 0, 5000, 4000}, 96, 189, 151},      // 50 by 40 mm, rounded
      {{100, 200, 5100, 4200}, 96, 189, 151},  // the origin does not matter
      {{0, 0, 5000, 4000}, 120, 236, 189},
      {{0, 0, 0, 4000}, 96, 0, 151},        // no width
      {{500, 500, 100, 4000}, 96, 0, 132},  // inverted
      {{-2147483647 - 1, 0, 2147483647, 10}, 96, 162329473, 0},
  };
  for (const Case &c : cases) {
    const PixelSize size = MetafilePixelSize(c.Frame, c.Dpi);
    EXPECT_EQ(size.Width, c.Width) << c.Frame.Right << " at " << c.Dpi;
    EXPECT_EQ(size.Height, c.Height) << c.Frame.Bottom << " at " << c.Dpi;
  }
}

// A bitmap's two headers: the file header and an information header of the
// given size (12 for the old OS/2 one, 40 and more for the Windows ones).
std::string BitmapHead(std::uint32_t infoSize, std::int32_t width, std::int32_t height, int bits,
                       std::uint32_t compression = 0, std::uint32_t pixelsAt = 0) {
  std::string b = "BM";
  // Appends the low byte first. Both helpers take unsigned values, so a negative height arrives in
  // its two's complement form, as the file format stores it.
  auto u16 = [&b](std::uint32_t v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>((v >> 8) & 0xff);
  };
  auto u32 = [&u16](std::uint32_t v) {
    u16(v & 0xffff);
    u16(v >> 16);
  };
  // The file size and the reserved field stay zero, which shows that the check does not rely on
  // the size the file claims for itself.
  u32(0);
  u32(0);
  // Without a given position the pixels start right behind the two headers, for example at 14 + 40
  // = 54.
  u32(pixelsAt ? pixelsAt : 14 + infoSize);
  u32(infoSize);
  // The old header has 16-bit sides: its own size and four such fields make 12 bytes. The newer
  // ones have 32-bit sides and go on with the compression.
  if (infoSize == 12) {
    u16(static_cast<std::uint32_t>(width));
    u16(static_cast<std::uint32_t>(height));
    u16(1);
    u16(static_cast<std::uint32_t>(bits));
  } else {
    u32(static_cast<std::uint32_t>(width));
    u32(static_cast<std::uint32_t>(height));
    u16(1);
    u16(static_cast<std::uint32_t>(bits));
    // The fields written so far fill 20 bytes of the information header; the loop below pads the
    // rest with zeros up to the size it claims.
    u32(compression);
    while (b.size() < 14 + infoSize) b += '\0';
  }
  return b;
}

// For each head the check is asked with one byte too few and with exactly enough, which pins the
// needed size to the byte.
TEST(BitmapShortfall, RowsMustAllBeInTheFile) {
  struct Case {
    const char *Name;
    std::string Head;
    std::uint64_t NeededSize;  // 0: the check does not judge this head
  };
  // Rows are padded to four bytes: 33 pixels of one bit need 5 bytes and take 8, so two rows are
  // 16. The OS/2 row has 256 colours of 3 bytes before its pixels. In the huge row, nearly 2^34
  // bytes a row times 2^31 rows is about 2^65, more than 64 bits hold.
  const Case cases[] = {
      // 3 pixels of 24 bits: 9 bytes, padded to 12 a row.
      {"24-bit", BitmapHead(40, 3, 2, 24), 54 + 24},
      {"top-down", BitmapHead(40, 3, -2, 24), 54 + 24},
      {"32-bit with masks", BitmapHead(124, 5, 4, 32, 3), 138 + 80},
      {"1-bit", BitmapHead(40, 33, 2, 1, 0, 62), 62 + 16},
      {"OS/2 header", BitmapHead(12, 4, 4, 8, 0, 26 + 768), 794 + 16},
      {"pixels said to start inside the header", BitmapHead(40, 3, 2, 24, 0, 20), 54 + 24},
      // Beyond any file: the product does not wrap round.
      {"huge", BitmapHead(40, 0x7fffffff, -0x7fffffff - 1, 64), UINT64_MAX},
      {"run-length", BitmapHead(40, 100, 100, 8, 1), 0},
      {"embedded PNG", BitmapHead(40, 100, 100, 32, 5), 0},
      {"no width", BitmapHead(40, 0, 100, 24), 0},
      {"not a bitmap", std::string("GIF89a") + std::string(60, '\0'), 0},
      {"too short a head", BitmapHead(40, 3, 2, 24).substr(0, 30), 0},
  };
  for (const Case &c : cases) {
    // These heads are left to the reader. They are asked with a small and a tiny file size, to
    // show that the answer does not depend on it.
    if (c.NeededSize == 0) {
      EXPECT_FALSE(BitmapShortfall(c.Head, 1000).has_value()) << c.Name;
      EXPECT_FALSE(BitmapShortfall(c.Head, 10).has_value()) << c.Name;
      continue;
    }
    EXPECT_TRUE(BitmapShortfall(c.Head, c.NeededSize - 1).has_value()) << c.Name;
    // For the huge head the needed size stands for more than can be expressed, so there is no size
    // at which it would pass.
    if (c.NeededSize != UINT64_MAX) {
      EXPECT_FALSE(BitmapShortfall(c.Head, c.NeededSize).has_value()) << c.Name;
    }
  }
}

// The result is ignored, as random heads have no right answer; the test is that the call returns
// and that the sanitizers stay quiet. Lengths run from 0 to the full 54 bytes.
TEST(BitmapShortfall, RandomHeadsNeverReadOutside) {
  std::mt19937 random(11);
  const std::string good = BitmapHead(40, 3, 2, 24);
  for (int round = 0; round < 2000; ++round) {
    std::string head = good;
    for (int i = 0; i < 4; ++i) head[random() % head.size()] = static_cast<char>(random());
    head.resize(random() % (head.size() + 1));
    (void)BitmapShortfall(head, random());
  }
}

}  // namespace

// ---- what a PNG file says about its colours ----

namespace {

// PNG stores its numbers with the highest byte first, the other way round from bitmaps and
// metafiles.
std::string BigEndian(std::uint32_t v) {
  return {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. A chunk built in any other way is damaged to a reader.
std::string Chunk(const std::string &type, const std::string &data) {
  return BigEndian(std::uint32_t(data.size())) + type + data + BigEndian(PngChunkCrc(type + data));
}

// The chunk holds the gamma times 100000, so 45455 stands for 1/2.2.
std::string Gama(std::uint32_t gamma) { return Chunk("gAMA", BigEndian(gamma)); }

std::string Chrm(std::array<std::uint32_t, 8> points) {
  std::string data;
  for (std::uint32_t p : points) data += BigEndian(p);
  return Chunk("cHRM", data);
}

// White, red, green and blue, each as x and y times 100000, in the order in which the chunk stores
// them.
constexpr std::array<std::uint32_t, 8> Srgb = {31270, 32900, 64000, 33000,
                                               30000, 60000, 15000, 6000};

// A 1 by 1 PNG with the given chunks between its header and its pixels.
std::string Png(const std::string &colourChunks) {
  // The strings are given with their lengths because several contain zero bytes, at which a plain
  // literal would end.
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         Chunk("IHDR", BigEndian(1) + BigEndian(1) + std::string("\x08\x02\x00\x00\x00", 5)) +
         colourChunks +
         Chunk("IDAT", std::string("\x78\x9c\x63\x60\x60\x60\x00\x00\x00\x04\x00\x01", 12)) +
         Chunk("IEND", "");
}

// Shifts one coordinate and leaves the other seven. The sum is formed in signed numbers so that a
// negative step works; index 2 is red's x and index 1 is white's y.
std::array<std::uint32_t, 8> Moved(std::size_t index, std::int32_t by) {
  std::array<std::uint32_t, 8> points = Srgb;
  points[index] = std::uint32_t(std::int32_t(points[index]) + by);
  return points;
}

struct TagCase {
  const char *Name;
  std::string Bytes;
  // True when the gamma, and the chromaticities if there are any, describe sRGB closely enough.
  // Files with an sRGB chunk or a profile of their own give false, since they already say what
  // they are.
  bool TakenAsSrgb;
};

std::vector<TagCase> TagCases() {
  std::string badCrc = Gama(45455);
  // Changing one bit of the last checksum byte is enough to make the chunk damaged while its data
  // still reads 45455.
  badCrc.back() ^= 1;
  const std::string palette = Chunk("PLTE", std::string(3, '\0'));
  // The accepted gammas run from 43182 to 47727, both included, about five per cent either way. A
  // coordinate may be off by 100, which is 0.001, but not by 101. Order matters as well: a gamma
  // or profile behind the palette is ignored, and so is a second gamma.
  return {
      {"gamma 1/2.2 alone", Png(Gama(45455)), true},
      {"gamma 1/2.2 and sRGB's chromaticities", Png(Gama(45455) + Chrm(Srgb)), true},
      {"chromaticities first", Png(Chrm(Srgb) + Gama(45455)), true},
      {"lowest gamma libpng takes for sRGB", Png(Gama(43182)), true},
      {"just below", Png(Gama(43181)), false},
      {"highest gamma libpng takes for sRGB", Png(Gama(47727)), true},
      {"just above", Png(Gama(47728)), false},
      {"gamma 1/1.8", Png(Gama(55556)), false},
      {"linear", Png(Gama(100000)), false},
      {"chromaticities within the tolerance", Png(Gama(45455) + Chrm(Moved(2, 100))), true},
      {"red off by more", Png(Gama(45455) + Chrm(Moved(2, 101))), false},
      {"white off by more", Png(Gama(45455) + Chrm(Moved(1, -101))), false},
      {"Adobe RGB's green",
       Png(Gama(45455) + Chrm({31270, 32900, 64000, 33000, 21000, 71000, 15000, 6000})), false},
      {"with an sRGB chunk", Png(Chunk("sRGB", std::string(1, '\0')) + Gama(45455)), false},
      {"with a profile", Png(Chunk("iCCP", std::string("p\0\0x", 4)) + Gama(45455)), false},
      {"no colour chunks", Png(""), false},
      {"damaged gamma chunk", Png(badCrc), false},
      {"gamma after the palette", Png(palette + Gama(45455)), false},
      {"profile after the palette does not count", Png(Gama(45455) + palette + Chunk("iCCP", "x")),
       true},
      {"second gamma does not count", Png(Gama(45455) + Gama(55556)), true},
      {"gamma chunk of the wrong length", Png(Chunk("gAMA", BigEndian(45455) + "x")), false},
      {"not a PNG", "GIF89a" + Gama(45455), false},
  };
}

}  // namespace

// Reads the tags and judges them in one go, so each row covers both steps; the row's name tells
// which rule failed.
TEST(PngColourTags, GammaTaggedFilesAreSrgbWithinLibpngsTolerance) {
  for (const TagCase &c : TagCases()) {
    EXPECT_EQ(GammaTaggedSrgb(ReadPngColourTags(c.Bytes)), c.TakenAsSrgb) << c.Name;
  }
}

TEST(PngColourTags, ChunksAreReadUpToThePixels) {
  const std::string png = Png(Gama(45455) + Chrm(Srgb));
  const PngColourTags tags = ReadPngColourTags(png);
  EXPECT_TRUE(tags.Complete);
  EXPECT_EQ(tags.Gamma, 45455u);
  // Must be an ASSERT, as the next line looks into the optional value.
  ASSERT_TRUE(tags.Chromaticities);
  EXPECT_EQ(*tags.Chromaticities, Srgb);
  // Cut anywhere before the pixel data, the tags are not complete and the
  // file is left to Qt's reader as it is.
  const std::size_t pixels = png.find("IDAT") - 4;
  // A chunk starts with its length, four bytes before its type, so the first eight bytes of the
  // pixel chunk end at pixels + 8. Up to there a colour chunk could still follow; once the type
  // has been read the tags are complete, even without a single pixel byte.
  for (std::size_t cut = 0; cut < pixels + 8; ++cut) {
    EXPECT_FALSE(ReadPngColourTags(png.substr(0, cut)).Complete) << cut;
    EXPECT_FALSE(GammaTaggedSrgb(ReadPngColourTags(png.substr(0, cut)))) << cut;
  }
  EXPECT_TRUE(ReadPngColourTags(png.substr(0, pixels + 8)).Complete);
}

TEST(PngColourTags, RandomBytesNeverReadOutside) {
  std::mt19937 random(2202);
  const std::string png = Png(Gama(45455) + Chrm(Srgb));
  for (int round = 0; round < 3000; ++round) {
    // The prefix can be empty, and then no byte is changed, because a remainder by a size of zero
    // is undefined.
    std::string bytes = png.substr(0, random() % (png.size() + 1));
    for (int i = 0; i < 3 && !bytes.empty(); ++i) bytes[random() % bytes.size()] = char(random());
    ReadPngColourTags(bytes);
  }
}

// That chunk has no data, so its checksum is taken over the four letters of the type alone.
TEST(PngColourTags, ChunkChecksumIsPngs) {
  // The IEND chunk of every PNG file.
  EXPECT_EQ(PngChunkCrc("IEND"), 0xae426082u);
}

// ---- how large a picture may be ----

TEST(PictureMemory, AQuarterOfThePhysicalMemoryAndAtMost4GiB) {
  // A quarter of 8 GiB is 2 GiB, while a quarter of 24 GiB would be 6 and is held at 4. A memory
  // size of 0 gives the full 4 GiB, so a computer that cannot tell its memory can still open
  // pictures.
  const struct {
    std::uint64_t Physical, Limit;
  } cases[] = {
      {1 * GiB, GiB / 4},  {8 * GiB, 2 * GiB},   {16 * GiB, 4 * GiB},
      {24 * GiB, 4 * GiB}, {512 * GiB, 4 * GiB}, {0, 4 * GiB},  // not known
  };
  for (const auto &c : cases) EXPECT_EQ(PictureMemoryLimit(c.Physical), c.Limit) << c.Physical;
  // Asks the computer that runs the test, so nothing more exact than a size above zero can be
  // expected.
  EXPECT_GT(PhysicalMemoryBytes(), 0u);
}

TEST(PictureMemory, RefusedPicturesNameTheirSizeAndTheLimit) {
  // The crafted JPEG of 289 bytes that claims 65000 by 65000 pixels.
  const auto huge = PictureTooLarge(65000, 65000, 4, 4 * GiB);
  ASSERT_TRUE(huge);
  EXPECT_EQ(*huge,
            "it is too large: 65000 x 65000 pixels would take 15.7 GiB of memory, and a picture "
            "may take at most 4.0 GiB on this computer");
  // A 100-megapixel photo opens on a machine of 2 GiB and more.
  EXPECT_FALSE(PictureTooLarge(12240, 8160, 4, PictureMemoryLimit(2 * GiB)));
  EXPECT_TRUE(PictureTooLarge(12240, 8160, 4, PictureMemoryLimit(1 * GiB)));
  // Exactly at the limit opens; a byte more does not.
  EXPECT_FALSE(PictureTooLarge(1024, 1024, 4, 4u << 20));
  EXPECT_TRUE(PictureTooLarge(1024, 1024, 4, (4u << 20) - 1));
  // 16-bit channels take twice the memory.
  EXPECT_TRUE(PictureTooLarge(1024, 1024, 8, 4u << 20));
  // Sides of 32 bits do not wrap around.
  const auto widest = PictureTooLarge(0xffffffffu, 0xffffffffu, 8, 4 * GiB);
  ASSERT_TRUE(widest);
  EXPECT_NE(widest->find("4294967295 x 4294967295"), std::string::npos);
  // A picture without width takes no memory, so this check lets it through whatever its height.
  EXPECT_FALSE(PictureTooLarge(0, 0xffffffffu, 4, 4 * GiB));
  EXPECT_EQ(MemoryText(640u << 10), "640 KiB");
  // Sizes below a GiB are rounded up to whole units, so a single byte over 1 MiB already reads 2
  // MiB.
  EXPECT_EQ(MemoryText((1u << 20) + 1), "2 MiB");
  EXPECT_EQ(MemoryText(300u << 20), "300 MiB");
}

// ---- metafiles whose header is not in device units ----

namespace {

std::string FixtureEmf(const char *name) {
  // Binary mode keeps the bytes as they are; translated line ends would shift the records on some
  // platforms.
  std::ifstream in(std::string(HUEFINDER_SOURCE_DIR "/tests/fixtures/emf/") + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Finds the first record of type 17, which sets the mapping mode, and returns its value. 0 means
// that there is none, as the real modes start at 1.
std::uint32_t MapModeOf(const std::string &bytes) {
  // The walk starts behind the header, whose own size stands at byte 4, and each record's size
  // leads to the next. The condition leaves room for the three numbers read below.
  for (std::size_t at = U32At(bytes, 4); at + 12 <= bytes.size(); at += U32At(bytes, at + 4)) {
    if (U32At(bytes, at) == 17) return U32At(bytes, at + 8);
    // A size of zero would keep the walk on the same record for ever.
    if (U32At(bytes, at + 4) == 0) break;
  }
  return 0;
}

struct MappingCase {
  const char *Name;
  std::string Bytes;
  // Empty when the header has to stay as it is, either because there is nothing to map or because
  // the mapping cannot be followed.
  std::optional<MetafileFrame> Bounds;  // the header's bounds mapped into device units
};

std::vector<MappingCase> MappingCases() {
  using emftest::EmfWriter;
  // Takes the writer by value and draws on the copy, so one prepared writer can serve two rows.
  // The rectangle comes after the mapping records, as the mapping has to be set before anything is
  // drawn.
  const auto drawn = [](EmfWriter w) {
    return w.SolidBrush(1, emftest::Rgb(255, 0, 0)).Select(1).Rectangle(0, 0, 10, 10).Bytes();
  };
  // A 1/15 scale, as pstoedit's 1440 logical units to 96 device pixels.
  EmfWriter pstoeditLike(90000, 60000, 3600, 2400);
  // 96 device pixels for 1440 units: the bounds of 3600 by 2400 shrink to 240 by 160.
  pstoeditLike.MapModeAnisotropic(1440, 1440, 96, 96);
  EmfWriter mirrored(1000, 1000, 100, 100);
  // The negative extent turns the vertical axis round, so 0..100 becomes 0..-50. The expected box
  // has its edges sorted again, with top -50 and bottom 0.
  mirrored.MapModeAnisotropic(100, -100, 50, 50);
  EmfWriter isotropic(1000, 1000, 100, 100);
  // Records 17, 9 and 11 set the mode, the window extent and the viewport extent. The scales are
  // 50/100 and 25/100, and the isotropic mode uses the smaller for both axes, giving 25 by 25.
  isotropic.Raw(17, {7}).Raw(9, {100, 100}).Raw(11, {50, 25});
  EmfWriter shifted(1000, 1000, 100, 100);
  // The origin is subtracted: 0..100 becomes -40..60 across and -20..80 down.
  shifted.Raw(10, {40, 20});  // window origin; the plain mode keeps the scale
  EmfWriter plain(1000, 1000, 100, 100);
  plain.Raw(17, {1});
  // The mapping is the same as in the first case, so the empty result must come from the world
  // transform record, even though its matrix changes nothing.
  EmfWriter transformed(1000, 1000, 100, 100);
  transformed.MapModeAnisotropic(1440, 1440, 96, 96)
      .Raw(36, {0x3f800000, 0, 0, 0x3f800000, 0, 0, 1});
  EmfWriter metric(1000, 1000, 100, 100);
  metric.Raw(17, {6});  // MM_TWIPS
  EmfWriter late(1000, 1000, 100, 100);
  // The first rectangle is drawn before the mapping is set, so no single scale holds for the whole
  // picture.
  late.SolidBrush(1, 0).Select(1).Rectangle(0, 0, 5, 5).MapModeAnisotropic(1440, 1440, 96, 96);
  EmfWriter zero(1000, 1000, 100, 100);
  // A window extent of zero would mean a division by zero when the scale is worked out.
  zero.MapModeAnisotropic(0, 1440, 96, 96);
  return {
      {"pstoedit's scale", drawn(pstoeditLike), MetafileFrame{0, 0, 240, 160}},
      {"mirrored", drawn(mirrored), MetafileFrame{0, -50, 50, 0}},
      {"isotropic takes the smaller scale", drawn(isotropic), MetafileFrame{0, 0, 25, 25}},
      {"window origin", drawn(shifted), MetafileFrame{-40, -20, 60, 80}},
      {"plain mode, no origin", drawn(plain), std::nullopt},
      {"no mapping", drawn(EmfWriter(1000, 1000, 100, 100)), std::nullopt},
      {"world transform", drawn(transformed), std::nullopt},
      {"fixed metric mode", drawn(metric), std::nullopt},
      {"mapping set after drawing", drawn(late), std::nullopt},
      {"zero extent", drawn(zero), std::nullopt},
      {"cut short", drawn(pstoeditLike).substr(0, 120), std::nullopt},
  };
}

}  // namespace

TEST(MetafileHeader, BoundsMappedThroughTheFirstMapping) {
  for (const MappingCase &c : MappingCases()) {
    const auto mapped = HeaderMappedToDevice(c.Bytes);
    // ASSERT covers both directions, a mapping where none is expected and none where one is, and
    // keeps the lines below from reading an empty value.
    ASSERT_EQ(mapped.has_value(), c.Bounds.has_value()) << c.Name;
    if (!mapped) continue;
    EXPECT_EQ(mapped->Bounds.Left, c.Bounds->Left) << c.Name;
    EXPECT_EQ(mapped->Bounds.Top, c.Bounds->Top) << c.Name;
    EXPECT_EQ(mapped->Bounds.Right, c.Bounds->Right) << c.Name;
    EXPECT_EQ(mapped->Bounds.Bottom, c.Bounds->Bottom) << c.Name;
  }
}

// pstoedit's own file: its shapes lie in the mapped bounds, 75 by 54 mm.
TEST(MetafileHeader, PstoeditsHeaderMapsOntoItsDrawing) {
  const std::string bytes = FixtureEmf("pstoedit.emf");
  const MetafileCheck check = CheckMetafile(bytes);
  ASSERT_TRUE(check.Ok);
  EXPECT_EQ(check.Bounds.Top, 13040);  // in twips, far below what it draws
  const auto mapped = HeaderMappedToDevice(bytes);
  ASSERT_TRUE(mapped);
  EXPECT_EQ(mapped->Bounds.Left, 13);
  EXPECT_EQ(mapped->Bounds.Top, 869);
  EXPECT_EQ(mapped->Bounds.Right, 254);
  EXPECT_EQ(mapped->Bounds.Bottom, 1043);
  // The frame is in hundredths of a millimetre, so 7500 is 75 mm and 5416 is a little over 54.
  EXPECT_EQ(mapped->Frame.Right - mapped->Frame.Left, 7500);
  EXPECT_EQ(mapped->Frame.Bottom - mapped->Frame.Top, 5416);
  // The first 40 bytes hold the type, the size, the bounds and the frame. Only the two boxes may
  // be rewritten, and the result has to pass the file check again.
  const std::string rewritten = WithHeaderBox(bytes, *mapped);
  const MetafileCheck again = CheckMetafile(rewritten);
  ASSERT_TRUE(again.Ok);
  EXPECT_EQ(again.Bounds.Top, 869);
  EXPECT_EQ(again.Frame.Right, mapped->Frame.Right);
  EXPECT_EQ(rewritten.substr(40), bytes.substr(40));  // nothing else changes
  // Inkscape's files are in device units already.
  EXPECT_FALSE(HeaderMappedToDevice(FixtureEmf("inkscape.emf")));
}

TEST(MetafileHeader, ScaledMappingWithoutExtentsIsThePlainMode) {
  const std::string oo = FixtureEmf("pstoedit-oo.emf");
  // Makes sure that the fixture really sets the scaled mode 8; otherwise the change to mode 1
  // below would prove nothing.
  ASSERT_EQ(MapModeOf(oo), 8u);
  const auto plain = WithoutIdleMapping(oo);
  ASSERT_TRUE(plain);
  EXPECT_EQ(MapModeOf(*plain), 1u);
  // The mode is replaced within its record, not by removing it, so record sizes and the total
  // length in the header stay right.
  EXPECT_EQ(plain->size(), oo.size());
  EXPECT_TRUE(CheckMetafile(*plain).Ok);
  // With extents the mapping scales: it stays.
  EXPECT_FALSE(WithoutIdleMapping(FixtureEmf("pstoedit.emf")));
  EXPECT_FALSE(WithoutIdleMapping(FixtureEmf("inkscape.emf")));
  // And random bytes never read outside.
  std::mt19937 random(99);
  // Shortened and changed copies go through both functions that walk the records, and their
  // results are ignored, as in the other random tests.
  for (int round = 0; round < 500; ++round) {
    std::string bytes = oo.substr(0, random() % (oo.size() + 1));
    for (int i = 0; i < 3 && !bytes.empty(); ++i) bytes[random() % bytes.size()] = char(random());
    (void)WithoutIdleMapping(bytes);
    (void)HeaderMappedToDevice(bytes);
  }
}
