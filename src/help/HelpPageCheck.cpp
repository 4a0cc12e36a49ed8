#include "help/HelpPageCheck.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace huefinder {
namespace {

// The elements whose place in the tree the reader decides by rule; every
// other name, known or not, nests where it stands.
enum class Kind : std::uint8_t {
  Other,
  Table,
  Tr,
  Td,
  Th,
  Thead,
  Tbody,
  Tfoot,
  Caption,
  Ul,
  Ol,
  Dl,
  Dd,
  Dt,
  P,
  Li,
  Body,
  Head,
  Childless,  // img, hr, br, meta: closed as soon as opened
};

// How the reader displays an element: only "block" ones stop the search for
// an open paragraph, and everything inside a hidden element is hidden too.
enum class Display : std::uint8_t { Inline, Block, Hidden, Table };

struct ElementRule {
  std::u16string_view Name;
  Kind Role;
  Display Mode;
};

constexpr ElementRule Rules[] = {
    {u"blockquote", Kind::Other, Display::Block},
    {u"body", Kind::Body, Display::Block},
    {u"br", Kind::Childless, Display::Inline},
    {u"caption", Kind::Caption, Display::Block},
    {u"center", Kind::Other, Display::Block},
    {u"dd", Kind::Dd, Display::Block},
    {u"div", Kind::Other, Display::Block},
    {u"dl", Kind::Dl, Display::Block},
    {u"dt", Kind::Dt, Display::Block},
    {u"h1", Kind::Other, Display::Block},
    {u"h2", Kind::Other, Display::Block},
    {u"h3", Kind::Other, Display::Block},
    {u"h4", Kind::Other, Display::Block},
    {u"h5", Kind::Other, Display::Block},
    {u"h6", Kind::Other, Display::Block},
    {u"head", Kind::Head, Display::Hidden},
    {u"hr", Kind::Childless, Display::Block},
    {u"img", Kind::Childless, Display::Inline},
    {u"li", Kind::Li, Display::Block},
    {u"link", Kind::Other, Display::Hidden},
    {u"meta", Kind::Childless, Display::Hidden},
    {u"ol", Kind::Ol, Display::Block},
    {u"p", Kind::P, Display::Block},
    {u"pre", Kind::Other, Display::Block},
    {u"qt", Kind::Body, Display::Block},
    {u"script", Kind::Other, Display::Hidden},
    {u"style", Kind::Other, Display::Hidden},
    {u"table", Kind::Table, Display::Table},
    {u"tbody", Kind::Tbody, Display::Table},
    {u"td", Kind::Td, Display::Block},
    {u"tfoot", Kind::Tfoot, Display::Table},
    {u"th", Kind::Th, Display::Block},
    {u"thead", Kind::Thead, Display::Table},
    {u"title", Kind::Other, Display::Hidden},
    {u"tr", Kind::Tr, Display::Table},
    {u"ul", Kind::Ul, Display::Block},
};

ElementRule RuleFor(std::u16string_view name) {
  for (const ElementRule &rule : Rules) {
    if (rule.Name == name) return rule;
  }
  return {name, Kind::Other, Display::Inline};
}

bool Counted(Kind kind) {
  return kind == Kind::Table || kind == Kind::Ul || kind == Kind::Ol || kind == Kind::Dl;
}

// May an element of this kind stand directly inside one of that kind? The
// reader moves it up to the nearest ancestor where it may, or to the top.
bool AllowedIn(Kind kind, Kind parent) {
  switch (kind) {
    case Kind::Dd:
    case Kind::Dt:
      return parent == Kind::Dl;
    case Kind::Tr:
      return parent == Kind::Table || parent == Kind::Thead || parent == Kind::Tbody ||
             parent == Kind::Tfoot;
    case Kind::Th:
    case Kind::Td:
      return parent == Kind::Tr;
    case Kind::Thead:
    case Kind::Tbody:
    case Kind::Tfoot:
    case Kind::Caption:
      return parent == Kind::Table;
    case Kind::Body:
      return parent != Kind::Head;
    default:
      return true;
  }
}

// Unicode's separators and the ASCII and Latin-1 controls that count as space.
bool IsSpace(char16_t c) {
  return c == 0x20 || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f ||
         c == 0x3000;
}

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// "&#116;" or "&#x74;" -> "t". Named references never stand for a letter, so
// they are kept as written: for a tag name only letters matter.
bool NumericReference(std::u16string_view body, std::u16string &out) {
  if (body.size() < 2 || body[0] != u'#') return false;
  body.remove_prefix(1);
  unsigned base = 10;
  if (AsciiLower(body[0]) == u'x') {
    base = 16;
    body.remove_prefix(1);
  }
  if (!body.empty() && body[0] == u'+') body.remove_prefix(1);
  if (base == 16 && body.size() > 2 && body[0] == u'0' && AsciiLower(body[1]) == u'x') {
    body.remove_prefix(2);
  }
  if (body.empty()) return false;
  std::uint64_t value = 0;
  for (char16_t c : body) {
    unsigned digit;
    if (c >= u'0' && c <= u'9') {
      digit = c - u'0';
    } else if (base == 16 && AsciiLower(c) >= u'a' && AsciiLower(c) <= u'f') {
      digit = AsciiLower(c) - u'a' + 10;
    } else {
      return false;
    }
    if (digit >= base) return false;
    value = value * base + digit;
    if (value > 0xffffffffu) return false;
  }
  // Anything beyond one UTF-16 unit is no letter; one stand-in keeps names apart.
  out += value <= 0xffff ? char16_t(value) : char16_t(0xfffd);
  return true;
}

class NestingReader {
 public:
  NestingReader(std::u16string_view text, int stopAbove) : t_(text), stopAbove_(stopAbove) {}

  int Run() {
    while (pos_ < t_.size() && deepest_ <= stopAbove_) {
      const std::size_t lt = t_.find(u'<', pos_);
      if (lt == std::u16string_view::npos) break;
      pos_ = lt + 1;
      Tag();
    }
    return deepest_;
  }

 private:
  struct Open {
    std::u16string Name;
    Kind Role;
    bool Block;
    bool Hidden;
    std::int64_t NearestBlock;  // index of the nearest block at or below, or -1
  };

  bool At(char16_t c, std::size_t ahead = 0) const {
    return pos_ + ahead < t_.size() && t_[pos_ + ahead] == c;
  }

  void EatSpace() {
    while (pos_ < t_.size() && IsSpace(t_[pos_]) && t_[pos_] != 0x2029) ++pos_;
  }

  // After "&": a character reference up to ";" (at most nine characters, no
  // space), or the "&" alone with the text after it read again.
  void Reference(std::u16string &word) {
    const std::size_t start = pos_;
    std::size_t length = 0;
    bool broken = false;
    while (pos_ < t_.size()) {
      const char16_t c = t_[pos_++];
      if (IsSpace(c) || pos_ - start > 9) {
        broken = true;
        break;
      }
      if (c == u';') break;
      ++length;
    }
    if (!broken && length > 0 && NumericReference(t_.substr(start, length), word)) return;
    pos_ = start;
    word += u'&';
  }

  // A quoted or plain word, as names and attributes are read.
  std::u16string Word() {
    std::u16string word;
    if (At(u'"')) {
      ++pos_;
      while (pos_ < t_.size()) {
        const char16_t c = t_[pos_++];
        if (c == u'"') break;
        if (c == u'&') {
          Reference(word);
        } else {
          word += c;
        }
      }
    } else if (At(u'\'')) {
      ++pos_;
      while (pos_ < t_.size()) {
        const char16_t c = t_[pos_++];
        // A quote after a backslash does not end the word.
        if (c == u'\'' && t_[pos_ - 2] != u'\\') break;
        word += c;
      }
    } else {
      while (pos_ < t_.size()) {
        const char16_t c = t_[pos_++];
        if (c == u'>' || (c == u'/' && At(u'>')) || c == u'<' || c == u'=' || IsSpace(c)) {
          --pos_;
          break;
        }
        if (c == u'&') {
          Reference(word);
        } else {
          word += c;
        }
      }
    }
    return word;
  }

  void Attributes() {
    while (pos_ < t_.size()) {
      EatSpace();
      if (At(u'>') || At(u'/')) break;
      if (Word().empty()) break;
      EatSpace();
      if (At(u'=')) {
        ++pos_;
        EatSpace();
        Word();
      }
    }
  }

  void SkipPast(char16_t c) {
    while (pos_ < t_.size() && t_[pos_++] != c) {
    }
  }

  static std::u16string Lower(std::u16string name) {
    for (char16_t &c : name) c = AsciiLower(c);
    return name;
  }

  // After "<".
  void Tag() {
    EatSpace();
    if (At(u'!')) {
      ++pos_;
      if (At(u'-') && At(u'-', 1)) {
        const std::size_t end = t_.find(u"-->", pos_ + 2);
        pos_ = end == std::u16string_view::npos ? t_.size() : end + 3;
      } else {
        SkipPast(u'>');
      }
      return;
    }
    if (At(u'/')) {
      ++pos_;
      std::u16string name = Lower(Word());
      SkipPast(u'>');
      Close(Trimmed(name));
      return;
    }
    const std::u16string name = Lower(Word());
    if (pos_ < t_.size() && IsSpace(t_[pos_])) Attributes();
    bool selfClosed = false;
    while (pos_ < t_.size() && t_[pos_] != u'>') {
      if (t_[pos_] == u'/') selfClosed = true;
      ++pos_;
    }
    if (pos_ < t_.size()) ++pos_;
    // A nameless tag is read as text.
    if (!name.empty()) OpenElement(name, selfClosed);
  }

  static std::u16string Trimmed(const std::u16string &name) {
    std::size_t begin = 0, end = name.size();
    while (begin < end && IsSpace(name[begin])) ++begin;
    while (end > begin && IsSpace(name[end - 1])) --end;
    return name.substr(begin, end - begin);
  }

  Kind TopKind() const { return stack_.empty() ? Kind::Other : stack_.back().Role; }

  // Elements the reader adds itself are not given the display of their parent.
  void Push(const std::u16string &name, Kind kind, Display display, bool added = false) {
    const bool hiddenParent = !added && !stack_.empty() && stack_.back().Hidden;
    Open open{name, kind, display == Display::Block && !hiddenParent,
              display == Display::Hidden || hiddenParent, -1};
    const std::int64_t index = static_cast<std::int64_t>(stack_.size());
    open.NearestBlock = open.Block ? index : (index > 0 ? stack_.back().NearestBlock : -1);
    stack_.push_back(std::move(open));
    ++names_[name];
    ++kinds_[static_cast<int>(kind)];
    if (Counted(kind)) deepest_ = std::max(deepest_, ++depth_);
  }

  void Pop() {
    const Open &top = stack_.back();
    if (--names_[top.Name] == 0) names_.erase(top.Name);
    --kinds_[static_cast<int>(top.Role)];
    if (Counted(top.Role)) --depth_;
    stack_.pop_back();
  }

  bool Has(Kind kind) const { return kinds_[static_cast<int>(kind)] > 0; }

  void OpenElement(const std::u16string &name, bool selfClosed) {
    const ElementRule rule = RuleFor(name);
    // Rows and cells outside a table get one of their own.
    if (rule.Role == Kind::Td && !Has(Kind::Tr)) {
      Push(u"table", Kind::Table, Display::Inline, true);
      Push(u"tr", Kind::Tr, Display::Inline, true);
    }
    if (rule.Role == Kind::Tr && !Has(Kind::Table)) {
      Push(u"table", Kind::Table, Display::Inline, true);
    }
    // A paragraph inside a paragraph, with nothing but inline elements
    // between, ends the first one.
    if (rule.Role == Kind::P && !stack_.empty()) {
      const std::int64_t block = stack_.back().NearestBlock;
      if (block >= 0 && stack_[block].Role == Kind::P) {
        while (static_cast<std::int64_t>(stack_.size()) > block + 1) Pop();
      }
    }
    if ((rule.Role == Kind::P || rule.Role == Kind::Li) && TopKind() == rule.Role) Pop();
    while (!stack_.empty() && !AllowedIn(rule.Role, stack_.back().Role)) Pop();
    if (rule.Role != Kind::Childless && !selfClosed) Push(name, rule.Role, rule.Mode);
  }

  // A closing tag closes the nearest open element of its name and everything
  // inside it; without one it does nothing.
  void Close(const std::u16string &name) {
    if (name.empty() || names_.find(name) == names_.end()) return;
    for (;;) {
      const bool match = stack_.back().Name == name;
      Pop();
      if (match) return;
    }
  }

  std::u16string_view t_;
  std::size_t pos_ = 0;
  const int stopAbove_;
  std::vector<Open> stack_;
  std::unordered_map<std::u16string, int> names_;
  int kinds_[static_cast<int>(Kind::Childless) + 1] = {};
  int depth_ = 0;
  int deepest_ = 0;
};

}  // namespace

int TableAndListNesting(std::u16string_view html, int stopAbove) {
  return NestingReader(html, stopAbove).Run();
}

HelpPageVerdict CheckHelpPage(std::size_t fileBytes, std::u16string_view html) {
  if (fileBytes > MaxHelpPageBytes) return HelpPageVerdict::TooLarge;
  if (TableAndListNesting(html, MaxHelpPageNesting) > MaxHelpPageNesting) {
    return HelpPageVerdict::TooDeep;
  }
  return HelpPageVerdict::Shown;
}

}  // namespace huefinder
