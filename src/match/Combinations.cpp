// Reading a blend's name into its two-thread combinations.
#include "match/Combinations.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace huefinder {

namespace {

constexpr auto None = std::string_view::npos;

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Where something is first found at or after a position, for positions that
// never go back: the answer of the last search stands as long as it still lies
// ahead, so each byte of the text is looked at about once per search.
template <typename Search>
class ForwardFinder {
 public:
  explicit ForwardFinder(Search search) : search_(search) {}

  std::size_t From(std::size_t position) {
    if (!searched_ || position < from_ || (found_ != None && found_ < position)) {
      found_ = search_(position);
      searched_ = true;
    }
    from_ = position;
    return found_;
  }

 private:
  Search search_;
  bool searched_ = false;
  std::size_t from_ = 0;
  std::size_t found_ = None;
};

// The searches of a name's text that the reading repeats.
struct NextNonBlank {
  std::string_view Text;
  std::size_t operator()(std::size_t from) const {
    for (std::size_t i = from; i < Text.size(); ++i)
      if (!IsBlank(Text[i])) return i;
    return None;
  }
};

struct NextSpace {
  std::string_view Text;
  std::size_t operator()(std::size_t from) const { return Text.find(' ', from); }
};

struct NextNonSpace {
  std::string_view Text;
  std::size_t operator()(std::size_t from) const { return Text.find_first_not_of(' ', from); }
};

struct NextText {
  std::string_view Text;
  std::string_view What;
  std::size_t operator()(std::size_t from) const { return Text.find(What, from); }
};

// The lowest index in Threads of a thread number. Most names hold a pair or
// two, looked up by a plain scan; a name of many pairs gets a table, made once.
class ThreadIndex {
 public:
  explicit ThreadIndex(const DynamicArray<DMCColourData> &threads) : threads_(threads) {}

  std::int32_t Of(const std::string &number) {
    if (scans_ < MaxScans) {
      ++scans_;
      for (std::size_t i = 0; i < threads_.size(); ++i)
        if (threads_[i].Number == number) return static_cast<std::int32_t>(i);
      return -1;
    }
    if (table_.empty() && !threads_.empty()) {
      table_.reserve(threads_.size());
      for (std::size_t i = 0; i < threads_.size(); ++i)
        table_.try_emplace(threads_[i].Number,
                           static_cast<std::int32_t>(i));  // the first one stays
    }
    const auto found = table_.find(number);
    return found == table_.end() ? -1 : found->second;
  }

 private:
  static constexpr int MaxScans = 16;
  const DynamicArray<DMCColourData> &threads_;
  std::unordered_map<std::string_view, std::int32_t> table_;
  int scans_ = 0;
};

// The passes of the reading below over the text t of a name: the name up to
// its last non-blank, which ends at `end`, then the added space. The trimmed
// rest of a pass is t[a, end); a == end when it is empty.
class PassReader {
 public:
  PassReader(std::string_view t, std::size_t end)
      : t_(t),
        end_(end),
        high_(NextNonBlank{t}),
        space_(NextSpace{t}),
        nonSpace_(NextNonSpace{t}),
        plus_(NextText{t, "+ "}),
        andSpace_(NextText{t, "and "}) {}

  // The trimmed rest of the first pass, when the rest starts at `start`.
  std::size_t FirstRest(std::size_t start) {
    const std::size_t h = high_.From(std::min(start, end_));
    return h != None && h < end_ ? h : end_;
  }

  // Reads the texts of one combination from the trimmed rest at a; the
  // trimmed rest of the next pass.
  std::size_t Read(std::size_t a, tweedcolour &c) {
    // first: before the trimmed rest's first space (the added one does not count).
    const std::size_t s1 = space_.From(a);
    if (s1 < end_) c.FirstText.assign(t_.substr(a, TrimmedEnd(a, s1) - a));

    // After the first "+ " that lies within the trimmed rest.
    const std::size_t p = a < end_ ? plus_.From(a) : None;
    const std::size_t q = p != None && p + 2 <= end_ ? p + 2 : a;

    // second: the next word of t[q, ...), which ends in the added space.
    std::size_t u = q;  // where the rest goes on after second
    const std::size_t r = nonSpace_.From(q);
    if (r != None) {
      const std::size_t wordEnd = space_.From(r);
      const std::size_t b1 = high_.From(r);
      if (b1 < wordEnd) {
        const std::size_t b2 = TrimmedEnd(b1, wordEnd);
        c.SecondText.assign(t_.substr(b1, b2 - b1));
        u = b2;
      }
    }

    // ("and " cannot be there without "and", so only "and " is looked for.)
    std::size_t v = u;
    if (const std::size_t k = andSpace_.From(u); k != None) v = k + 4;
    // Only blanks lie between q and the word's end when second is empty, so
    // the search for the next non-blank may start past them.
    const std::size_t next = high_.From(r == None ? v : std::max(v, r));
    return next != None && next < end_ ? next : end_;
  }

 private:
  // The end of [from, to) without its trailing blanks.
  std::size_t TrimmedEnd(std::size_t from, std::size_t to) const {
    while (to > from && IsBlank(t_[to - 1])) --to;
    return to;
  }

  std::string_view t_;
  std::size_t end_;
  ForwardFinder<NextNonBlank> high_;
  ForwardFinder<NextSpace> space_;
  ForwardFinder<NextNonSpace> nonSpace_;
  ForwardFinder<NextText> plus_;
  ForwardFinder<NextText> andSpace_;
};

}  // namespace

// A name reads "<anything> of 12 + 34 and 56 + 78": pairs joined by "+ ",
// separated by "and ". Odd names are read by the same rules without complaint
// (words after the last pair become a combination with an empty first part).
//
// The rules, on the text after the first "of " (the whole name without one):
// while that rest is not empty (the first time) or holds more than blanks:
//  - trim blanks (bytes of code 32 or below) from both ends;
//  - first: the text before the rest's first space, trimmed (empty without a space);
//  - the rest becomes what follows its first "+ " (all of it without one),
//    with one space added at its end;
//  - second: after any leading spaces, the text before the next space, trimmed;
//  - the rest becomes what follows second's first occurrence in it (second
//    stands where it was found: only blanks lie before it);
//  - if the rest holds "and" anywhere, it becomes what follows its first
//    "and " (unchanged without one).
// Every pass consumes at least one byte, so the reading ends.
//
// The whole reading is done in one pass over a copy of the name: the rest is
// always a tail of the name up to its last non-blank, plus the added space,
// so it is kept as an offset, and every search moves forward only.
DynamicArray<tweedcolour> BuildCombinations(std::string_view name,
                                            const DynamicArray<DMCColourData> &threads) {
  DynamicArray<tweedcolour> combinations;
  const std::size_t of = name.find("of ");
  const std::size_t start = of == None ? 0 : of + 3;
  if (start >= name.size()) return combinations;

  // The name up to its last non-blank, then the one space every pass adds.
  std::size_t end = name.size();
  while (end > 0 && IsBlank(name[end - 1])) --end;
  std::string text(name.substr(0, end));
  text.push_back(' ');
  const std::string_view t = text;

  // Names of many pairs are the long ones: room for one combination a pair.
  std::size_t pairs = 0;
  for (std::size_t at = t.find("+ ", start); at != None; at = t.find("+ ", at + 2)) ++pairs;
  combinations.reserve(pairs + 1);

  PassReader reader(t, end);
  ThreadIndex index(threads);
  std::size_t a = reader.FirstRest(start);
  do {
    tweedcolour &c = combinations.emplace_back();
    a = reader.Read(a, c);
    c.Text = c.FirstText + " + " + c.SecondText;
    c.First = index.Of(c.FirstText);
    c.Second = index.Of(c.SecondText);
  } while (a < end);
  return combinations;
}

DynamicArray<CombinationStrand> StrandsOf(const tweedcolour &combination) {
  DynamicArray<CombinationStrand> strands;
  for (std::int32_t k = 0; k < combination.FirstStrands; ++k)
    strands.push_back({combination.First, combination.FirstText});
  for (std::int32_t k = 0; k < combination.SecondStrands; ++k)
    strands.push_back({combination.Second, combination.SecondText});
  if (combination.Third >= 0 || !combination.ThirdText.empty())
    strands.push_back({combination.Third, combination.ThirdText});
  return strands;
}

}  // namespace huefinder
