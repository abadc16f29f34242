// The standalone star row.
#include "catalogue/card_rank.h"

#include "catalogue/star_row.h"
#include "engine/registry.h"

namespace catalogue {

// Records the rank as given, then lets ShowStars set the stars; both fields and SetRank are
// registered by name.
void CardRank::SetRank(int _Rank) {
    cardRank = _Rank;
    ShowStars(cardStars, _Rank);
}

STYLEDUEL_COMPONENT(CardRank) {
    t.Field("cardRank", &CardRank::cardRank);
    t.Field("cardStars", &CardRank::cardStars);
    t.Method("SetRank", &CardRank::SetRank);
}

}  // namespace catalogue
