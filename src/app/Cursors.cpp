/*
 * Turns 32 by 32 text pictures into two-colour cursors and keeps cursors in one process-wide map
 * by id. The Make functions only build a cursor; it has to go through RegisterCursor before
 * CursorById can find it. The first registration made while an application object exists also
 * arranges for the map to be emptied when that object goes.
 */
#include "app/Cursors.h"

#include <map>

#include <QBitmap>
#include <QCoreApplication>
#include <QImage>

namespace huefinder {
namespace {

// One row of text per cursor row: '#' black, '.' white, ' ' transparent.
constexpr const char *DropperPicture[32] = {
    "                            ... ",
    "                          ...#..",
    "                        ...####.",
    "                       ..#####..",
    "                    ....######. ",
    "                   ..#.######.. ",
    "                   .#########.  ",
    "                   ..#######..  ",
    "                  ..#######..   ",
    "                 ..##..###..    ",
    "                ..##...####.    ",
    "               ..##...##.#..    ",
    "              ..##...##....     ",
    "             ..##...##..        ",
    "            ..##...##..         ",
    "        .....##...##..          ",
    "        .#..##...##..           ",
    "        .#..#...##..            ",
    "        .#..#..##..             ",
    "        .#..####..              ",
    "        .#.#.....               ",
    "  ........#......               ",
    "  .#####.#.#####.               ",
    "  ...............               ",
    "        .#.                     ",
    "        .#.                     ",
    "        .#.                     ",
    "        .#.                     ",
    "        .#.                     ",
    "        ...                     ",
    "                                ",
    "                                ",
};

// Row 11, column 5 is the black centre of the cross-hair and the hotspot MakeGrabCursor passes. If
// the drawing is shifted, those two numbers must shift with it.
constexpr const char *GrabPicture[32] = {
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "    ...                         ",
    "    .#.                         ",
    "    .#.                         ",
    "    .#.       ###############   ",
    "...........  ##..#...#..#...#   ",
    ".###.#.###.  #...#...#..#...#   ",
    "...........  #...#...#..#...#   ",
    "    .#.      #...#...#..#...#   ",
    "    .#.      #...#...#..#...#   ",
    "    .#.      #..............#   ",
    "    ...      #..............#   ",
    "            ##..............#   ",
    "           ##...............#   ",
    "           #................#   ",
    "           ##########.......#   ",
    "             #..............#   ",
    "             #..............#   ",
    "             #..............#   ",
    "             #..............#   ",
    "             ##............##   ",
    "              ###.........##    ",
    "                #.........#     ",
    "                #.........#     ",
    "                ###########     ",
    "                                ",
    "                                ",
};

// The parameter type accepts exactly 32 rows, so a picture with a row too few or too many does not
// compile. The length of a row is not checked by the type: each needs 32 characters, as x runs to
// 31.
QCursor CursorFromPicture(const char *const (&rows)[32], int hotX, int hotY) {
  QImage picture(32, 32, QImage::Format_MonoLSB);
  QImage mask(32, 32, QImage::Format_MonoLSB);
  // Bitmap convention: black is a set bit (ink, or opaque in the mask).
  const QList<QRgb> table = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
  picture.setColorTable(table);
  mask.setColorTable(table);
  // A new QImage holds undefined pixels, and the loop below only sets bits, so both images must
  // start at zero.
  picture.fill(0);
  mask.fill(0);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // '#' sets both bits and gives black, '.' sets only the mask and gives white, and ' ' sets
      // neither and stays transparent.
      const char c = rows[y][x];
      if (c == '#') picture.setPixel(x, y, 1);
      if (c != ' ') mask.setPixel(x, y, 1);
    }
  }
  return QCursor(QBitmap::fromImage(picture), QBitmap::fromImage(mask), hotX, hotY);
}

std::map<int, QCursor> &Registry() {
  static std::map<int, QCursor> registry;
  return registry;
}

bool cleanupAdded = false;

// Cursors hold pixmaps, which must go before the application object does.
void ClearRegistry() {
  Registry().clear();
  cleanupAdded = false;
}

}  // namespace

void RegisterCursor(int id, const QCursor &cursor) {
  // Without an application object the routine is left for a later registration to add. The flag
  // keeps it from being added twice.
  if (!cleanupAdded && QCoreApplication::instance()) {
    qAddPostRoutine(ClearRegistry);
    cleanupAdded = true;
  }
  // Registering an id again replaces its cursor.
  Registry()[id] = cursor;
}

QCursor CursorById(int id) {
  // Looks up with find, not [], so asking for an unknown id adds no entry.
  const auto found = Registry().find(id);
  return found != Registry().end() ? found->second : QCursor(Qt::ArrowCursor);
}

QCursor MakeDropperCursor() { return CursorFromPicture(DropperPicture, 9, 22); }

QCursor MakeGrabCursor() { return CursorFromPicture(GrabPicture, 5, 11); }

}  // namespace huefinder
