/*
 * Passes the restore request to Purchases and turns the returned count into a message.
 */
#include "flow/purchase_restore.h"

#include "flow/purchases.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace flow {

STYLEDUEL_COMPONENT(PurchaseRestore) {
    t.Field("messagePanel", &PurchaseRestore::messagePanel);
    t.Field("message", &PurchaseRestore::message);
    t.Method("Restore", &PurchaseRestore::Restore);
}

void PurchaseRestore::Restore() {
    // The answer may come after this component is gone, so the callback holds a handle and drops
    // the result when it is empty.
    Purchases::Instance().Restore([self = engine::Handle<PurchaseRestore>(this)](int restored) {
        if (!self) return;
        // The count picks the wording: 0, 1, or a plural such as "3 purchases restored."
        const std::string text = restored == 0 ? "There is nothing to restore: this account has bought nothing yet."
                                 : restored == 1
                                     ? "1 purchase restored."
                                     : std::to_string(restored) + " purchases restored.";
        if (self->message) self->message->SetText(text);
        if (self->messagePanel) self->messagePanel->SetShown(true);
    });
}

}  // namespace flow
