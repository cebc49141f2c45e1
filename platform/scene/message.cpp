/*
 * Looks a message name up in a table, then its base tables in turn, so the nearest class's handler
 * hides an inherited one.
 */
#include "platform/scene/message.h"

namespace sk {

MessageTable::MessageTable(std::initializer_list<Entry> entries, const MessageTable* base) : base_(base) {
    for (const Entry& e : entries) handlers_[e.name] = e.handler;
}

const MessageTable::Handler* MessageTable::Find(const std::string& name) const {
    for (const MessageTable* t = this; t; t = t->base_) {
        auto it = t->handlers_.find(name);
        if (it != t->handlers_.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace sk
