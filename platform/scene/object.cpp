#include "platform/scene/object.h"

#include "platform/scene/engine.h"

namespace sk {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : handle_(std::make_shared<detail::Handle>()), id_(g_nextId++) { handle_->target = this; }

Object::~Object() { handle_->target = nullptr; }

void Object::Destroy(Object* target, float delaySeconds) {
    if (Engine* e = Engine::CurrentOrNull()) e->Destroy(target, delaySeconds);
}

}  // namespace sk
