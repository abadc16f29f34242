// The standalone star row.
#include "styles/card_rank.h"

#include "platform/engine/registry.h"
#include "styles/star_row.h"

namespace styles {

// The rank is kept in a registered field as well as passed to the star row, and it is not clamped
// here.
void CardRank::SetRank(int _Rank) {
    cardRank = _Rank;
    ShowStars(cardStars, _Rank);
}

STYLEDUEL_COMPONENT(CardRank) {
    t.Field("cardRank", &CardRank::cardRank);
    t.Field("cardStars", &CardRank::cardStars);
    t.Method("SetRank", &CardRank::SetRank);
}

}  // namespace styles
