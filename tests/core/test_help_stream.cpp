// The stream in which huefinder-chm hands the help file's pages to the window.
// The window decodes it, so every length in it is checked.
#include <gtest/gtest.h>

#include <string>

#include "help/HelpStream.h"

using namespace huefinder;

namespace {

std::string ValidStream() {
  std::string stream = HelpStreamHeader();
  EXPECT_TRUE(AppendHelpEntry(stream, "/help.html", "<h1>Help</h1>\n"));
  EXPECT_TRUE(AppendHelpEntry(stream, "/images/window.png", std::string("\x89PNG\0\n\r", 7)));
  EXPECT_TRUE(AppendHelpEntry(stream, "/empty.css", ""));
  return stream + HelpStreamEnd();
}

}  // namespace

TEST(HelpStream, CarriesPagesAndPicturesUnchanged) {
  const auto entries = DecodeHelpStream(ValidStream());
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].Path, "/help.html");
  EXPECT_EQ((*entries)[0].Bytes, "<h1>Help</h1>\n");
  EXPECT_EQ((*entries)[1].Path, "/images/window.png");
  EXPECT_EQ((*entries)[1].Bytes, std::string("\x89PNG\0\n\r", 7));
  EXPECT_EQ((*entries)[2].Bytes, "");
  EXPECT_EQ(DecodeHelpStream(HelpStreamHeader() + HelpStreamEnd())->size(), 0u);
}

TEST(HelpStream, EveryCutShortStreamIsRefused) {
  const std::string stream = ValidStream();
  for (std::size_t length = 0; length < stream.size(); ++length)
    EXPECT_FALSE(DecodeHelpStream(stream.substr(0, length)).has_value()) << length;
}

TEST(HelpStream, RefusesMalformedStreams) {
  const std::string head = HelpStreamHeader();
  const std::string end = HelpStreamEnd();
  for (const std::string &stream : {
           std::string("HUEFINDER-HELP 2\n") + end,                 // another version
           head + "/a.html\n5\nabc" + end,                          // shorter than it says
           head + "/a.html\n99999999999999999999999\nabc\n" + end,  // size beyond any count
           head + "/a.html\n67108865\n" + end,                      // beyond the entry limit
           head + "/a.html\n-3\nabc" + end,                         // negative size
           head + "/a.html\n3x\nabc" + end,                         // size with a tail
           head + "/a.html\n\nabc" + end,                           // no size
           head + "a.html\n3\nabc" + end,                           // not under "/"
           head + "/#SYSTEM\n3\nabc" + end,                         // the file's bookkeeping
           head + "::DataSpace/NameList\n3\nabc" + end,
           head + "/images/\n0\n" + end,                     // a directory
           head + "/a.html\n3\nabc" + end + "/b.html\n0\n",  // data after the end
           head + "/a.html\n3\nabc" + end + end,
       }) {
    EXPECT_FALSE(DecodeHelpStream(stream).has_value()) << stream;
  }
}

TEST(HelpStream, OnlyContentPathsAreWritten) {
  std::string stream;
  for (const char *path :
       {"", "/", "help.html", "/#SYSTEM", "/$FIftiMain", "/images/", "/a::b", "/two\nlines"}) {
    EXPECT_FALSE(AppendHelpEntry(stream, path, "x")) << path;
  }
  EXPECT_TRUE(stream.empty());
  EXPECT_TRUE(IsHelpContentPath("/images/window@2x.png"));
  EXPECT_FALSE(IsHelpContentPath("/" + std::string(600, 'a')));
}
