// The widgets of the purchase sheet, built once and updated only when the sheet changes.
#include "standins/store/sheet_screen.h"

#include "engine/object.h"
#include "engine/ui/built_widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "standins/store/store.h"

namespace store {
namespace {

using engine::Color;
using engine::SceneObject;

// Shows the open purchase as a card docked at the bottom of a dimmed screen. Sync compares the
// version it last drew with the store's and does nothing while they match; otherwise it shows or
// hides the root and copies title and price into the labels kept in Widgets. Build makes the
// objects when a sheet is up and there is no root; a closed sheet only hides them. Presses travel
// the other way, from the two buttons into PurchaseSheet.
constexpr Color kShade{0, 0, 0, 0.45f};
constexpr Color kCard{0.97f, 0.97f, 0.98f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kMuted{0.45f, 0.45f, 0.5f, 1};
constexpr Color kBuy{0.0f, 0.48f, 1.0f, 1};
constexpr Color kLine{0.85f, 0.85f, 0.88f, 1};

// A strip across the card at `top` pixels from its top edge.
SceneObject* Row(SceneObject* card, const char* name, float top, float height, float inset = 80) {
    // The strip stretches with the card, so its size is added to the card's width: the default
    // inset of 80 gives -160, which leaves 80 pixels free on each side, and an inset of 0 runs
    // edge to edge.
    return ui::AddRectChild(card, name, {0, 0}, {1, 0}, {0.5f, 0}, {-2 * inset, height}, {0, top});
}

ui::Text* Label(SceneObject* o, const char* text, int size, Color color,
                ui::Alignment alignment = ui::Alignment::middleLeft) {
    ui::Text* label = ui::AddLabel(o, size, color, alignment);
    label->text = text;
    return label;
}

struct Widgets {
    engine::Handle<SceneObject> root;
    engine::Handle<ui::Text> title, price;
    unsigned version = ~0u;
};
Widgets& W() {
    static Widgets widgets;
    return widgets;
}

void Build() {
    Widgets& w = W();
    // Puts `version` back to ~0u, so the Sync that called Build goes on to fill the empty labels.
    w = Widgets{};
    SceneObject* root = ui::AddOverlayRoot("PurchaseSheet", SheetScreen::kSortingOrder);
    root->AddComponent<ui::Image>()->color = kShade;  // also takes every press meant for the game
    w.root = root;

    SceneObject* card = ui::AddRectChild(root, "Card", {0, 1}, {1, 1}, {0.5f, 1}, {0, 760});
    card->AddComponent<ui::Image>()->color = kCard;
    Label(Row(card, "Header", 40, 70), "In-App Purchase", 44, kMuted, ui::Alignment::middleCenter);
    Row(card, "Rule", 130, 3, 0)->AddComponent<ui::Image>()->color = kLine;
    w.title = Label(Row(card, "Product", 180, 110), "", 62, kInk);
    w.price = Label(Row(card, "Price", 300, 90), "", 58, kInk);
    Label(Row(card, "Account", 400, 60), "Sandbox account: no money is charged", 34, kMuted);

    SceneObject* buy = Row(card, "BuyBtn", 490, 130);
    buy->AddComponent<ui::Image>()->color = kBuy;
    buy->AddComponent<ui::Button>()->onClick.AddListener([] { PurchaseSheet::Buy(); }, "PurchaseSheet.Buy");
    Label(ui::AddFillingChild(buy, "Label"), "Buy", 56, {1, 1, 1, 1},
          ui::Alignment::middleCenter);
    SceneObject* cancel = Row(card, "CancelBtn", 630, 100);
    cancel->AddComponent<ui::Button>()->onClick.AddListener([] { PurchaseSheet::Cancel(); }, "PurchaseSheet.Cancel");
    // Fully transparent: the button has an image like Buy's, but only its label is seen.
    cancel->AddComponent<ui::Image>()->color = {0, 0, 0, 0};
    Label(ui::AddFillingChild(cancel, "Label"), "Cancel", 50, kBuy,
          ui::Alignment::middleCenter);
}

}  // namespace

void SheetScreen::Sync() {
    Widgets& w = W();
    const Sheet* sheet = PurchaseSheet::Current();
    if (!w.root) {
        if (!sheet) return;  // nothing was ever needed
        Build();
    }
    // Current() gives the same address for each sheet, so only the version reveals one that closed
    // and reopened between two calls.
    if (w.version == PurchaseSheet::Version()) return;
    w.version = PurchaseSheet::Version();
    w.root->SetShown(sheet != nullptr);
    if (!sheet) return;
    w.title->SetText(sheet->title);
    w.price->SetText(sheet->price);
}

engine::SceneObject* SheetScreen::Root() { return W().root.get(); }

}  // namespace store
