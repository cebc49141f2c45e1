#include "platform/scene/object.h"

#include "platform/scene/engine.h"

namespace sk {
namespace {
uint64_t g_nextId = 1;
detail::Handle* g_freeHandles = nullptr;  // handles nobody holds any more, ready for new objects
}  // namespace

namespace detail {
HandleShare::HandleShare(Object* target) {
    if (g_freeHandles) {
        h_ = g_freeHandles;
        g_freeHandles = h_->nextFree;
    } else {
        h_ = new Handle();
    }
    h_->target = target;
    h_->holders = 1;
    h_->nextFree = nullptr;
}

void HandleShare::Free(Handle* h) {
    h->target = nullptr;
    h->nextFree = g_freeHandles;
    g_freeHandles = h;
}
}  // namespace detail

Object::Object() : handle_(this), id_(g_nextId++) {}

Object::~Object() {
    if (handle_) handle_->target = nullptr;
}

void Object::Destroy(Object* target, float delaySeconds) {
    if (Engine* e = Engine::CurrentOrNull()) e->Destroy(target, delaySeconds);
}

}  // namespace sk
