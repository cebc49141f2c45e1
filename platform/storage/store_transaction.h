// Writes that belong together (a battle's end with its payout, an import, the first start): made
// while a StoreTransaction lives, they reach the profile file together when the outermost one ends,
// so a kill leaves the file as it was before or after, never between. Reads see every write at
// once, as outside a transaction.
#pragma once
#include "platform/storage/key_value_store.h"

namespace sk {

class StoreTransaction {
public:
    explicit StoreTransaction(KeyValueStore& store) : store_(&store) { store.BeginTransaction(); }
    ~StoreTransaction() { End(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // Ends it now; false when the writes did not reach the disk (they are kept for this run).
    bool End() {
        if (!store_) return ok_;
        ok_ = store_->EndTransaction();
        store_ = nullptr;
        return ok_;
    }

private:
    KeyValueStore* store_;
    bool ok_ = true;
};

}  // namespace sk
