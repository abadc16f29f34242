// The garment rules of the dress-up modes.
#include "styles/garment_rules.h"

namespace styles {

namespace {
// The slot's numeric value is the index into `hide`, so it must stay within 0 to 4.
void Hide(GarmentChange& change, Slot slot) { change.hide[static_cast<int>(slot)] = true; }

// The first short dress goes on when jeans are put on without a top.
void EnsureTop(Outfit& o, GarmentChange& change) {
    if (o.shortDress) return;
    o.shortDress = true;
    o.shortDressRank = 1;  // entry 0 always ranks 1
    change.defaultTop = true;
}
}  // namespace

GarmentChange PutOn(Slot slot, Garments garments, Outfit& o) {
    GarmentChange change;
    // With only long dresses there is nothing to take off or fill in, so ranks stay untouched and
    // the returned change is empty.
    if (garments == Garments::LongDressOnly) {
        if (slot == Slot::LongDress) o.longDress = true;
        return change;
    }
    switch (slot) {
        case Slot::Accessory: break;
        case Slot::LongDress:
            o.shortDressRank = o.longJeansRank = o.shortJeansRank = -1;
            o.shortDress = o.shortJeans = o.longJeans = false;
            o.longDress = true;
            Hide(change, Slot::ShortJeans), Hide(change, Slot::ShortDress), Hide(change, Slot::LongJeans);
            break;
        case Slot::ShortDress:
            o.longDressRank = -1;
            o.longDress = false;
            o.shortDress = true;
            // Coming from a long dress, no jeans are on, so long jeans go on with rank 1. Jeans
            // already worn are kept with their rank.
            if (!o.longJeans && !o.shortJeans) {
                o.longJeans = true;
                o.longJeansRank = 1;
                change.defaultJeans = true;
            }
            Hide(change, Slot::LongDress);
            break;
        // The long dress is not listed in `hide` here: while it is on the short dress is off, so
        // `EnsureTop` sets `defaultTop`, which also covers hiding the long dress.
        case Slot::LongJeans:
            o.longDressRank = o.shortJeansRank = -1;
            o.shortJeans = o.longDress = false;
            o.longJeans = true;
            EnsureTop(o, change);
            Hide(change, Slot::ShortJeans);
            break;
        case Slot::ShortJeans:
            o.longJeans = false;
            o.longDressRank = o.longJeansRank = -1;
            o.shortJeans = true;
            o.longDress = false;
            EnsureTop(o, change);
            Hide(change, Slot::LongJeans);
            break;
    }
    return change;
}

// Jeans alone or a short dress alone do not count as complete.
bool OutfitComplete(Garments garments, const Outfit& o) {
    if (garments == Garments::LongDressOnly) return o.longDress;
    return o.longDress || (o.shortDress && (o.shortJeans || o.longJeans));
}

}  // namespace styles
