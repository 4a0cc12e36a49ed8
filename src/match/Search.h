// Everything of the search in one include: the measures and distances, the
// blend table, the ranking's order, the search itself, the texts of a result,
// the combinations a blend's name gives, and the mixes of three strands.
#pragma once

#include "match/BlendRanking.h"
#include "match/BlendTable.h"
#include "match/Combinations.h"
#include "match/Distance.h"
#include "match/FindMatches.h"
#include "match/ResultText.h"
#include "match/StrandMixes.h"
#include "match/StrandSearch.h"
