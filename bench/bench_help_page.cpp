// Checking a help page before it is shown: the time must grow with the page's
// length alone, whatever its markup. Pages of 64 KB to 2 MB (the largest one
// that is read), each built to make a careless reader walk back and forth:
// deep inline nesting closed by names that are never open, tables that stop
// the count early, and text with neither.
#include <benchmark/benchmark.h>

#include <string>

#include "help/HelpPageCheck.h"

using namespace huefinder;

namespace {

std::u16string Page(std::u16string_view open, std::u16string_view then, std::size_t bytes) {
  std::u16string page;
  while (page.size() * 2 < bytes / 2) page += open;
  while (page.size() * 2 < bytes) page += then;
  page.resize(bytes / 2);
  return page;
}

void Check(benchmark::State &state, const std::u16string &page) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(TableAndListNesting(page));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(page.size() * 2));
  state.SetComplexityN(static_cast<std::int64_t>(page.size()));
}

void BM_HelpPageInlineNestingWithStrayCloses(benchmark::State &state) {
  Check(state, Page(u"<b>", u"</x>", static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_HelpPageInlineNestingWithStrayCloses)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 2 << 20)
    ->Complexity(benchmark::oN);

void BM_HelpPageParagraphsInInlineNesting(benchmark::State &state) {
  Check(state, Page(u"<span>", u"<p>x", static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_HelpPageParagraphsInInlineNesting)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 2 << 20)
    ->Complexity(benchmark::oN);

void BM_HelpPageTablesOpenAndClosed(benchmark::State &state) {
  Check(state, Page(u"<table><tr><td>x</td></tr></table>", u"<ul><li>y</ul>",
                    static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_HelpPageTablesOpenAndClosed)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 2 << 20)
    ->Complexity(benchmark::oN);

void BM_HelpPageUnclosedQuote(benchmark::State &state) {
  Check(state, Page(u"<a title=\"", u"<table> &#116; ", static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_HelpPageUnclosedQuote)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 2 << 20)
    ->Complexity(benchmark::oN);

}  // namespace
