#include "platform/scene/object.h"

#include <cstring>

#include "platform/core/recycled_blocks.h"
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

namespace {
// In front of each object's memory: its size, for the delete that only knows the pointer (a
// component's memory kept for a later one of its type is freed so). Keeps 16-byte alignment.
constexpr size_t kSizeHeader = 16;
}  // namespace

void* Object::operator new(size_t bytes) {
    char* block = static_cast<char*>(recycled::Take(bytes + kSizeHeader, recycled::Shelf::Objects));
    std::memcpy(block, &bytes, sizeof bytes);
    return block + kSizeHeader;
}

void Object::operator delete(void* memory) {
    if (!memory) return;
    char* block = static_cast<char*>(memory) - kSizeHeader;
    size_t bytes;
    std::memcpy(&bytes, block, sizeof bytes);
    recycled::Give(block, bytes + kSizeHeader, recycled::Shelf::Objects);
}

Object::~Object() {
    if (handle_) handle_->target = nullptr;
}

void Object::Destroy(Object* target, float delaySeconds) {
    if (Engine* e = Engine::CurrentOrNull()) e->Destroy(target, delaySeconds);
}

}  // namespace sk
