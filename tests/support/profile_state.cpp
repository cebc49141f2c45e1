/*
 * Writes each key's value as text with its kind in front, so an int 5 and a string "5" stay
 * different when two profiles are compared.
 */
#include "tests/support/profile_state.h"

#include <cstdio>
#include <cstring>

namespace sk::test {

ProfileState StateOf(const KeyValueStore& s) {
    ProfileState out;
    for (const KeyEntry& k : s.Keys()) {
        switch (k.kind) {
            case ValueKind::Int: out[k.key] = "int " + std::to_string(s.GetInt(k.key)); break;
            case ValueKind::Float: {
                float f = s.GetFloat(k.key);
                uint32_t bits;
                // Comparing the bits keeps apart floats that print alike or compare equal, such as
                // 0.0 and -0.0.
                std::memcpy(&bits, &f, sizeof bits);
                char buf[16];
                std::snprintf(buf, sizeof buf, "%08x", bits);
                out[k.key] = std::string("float 0x") + buf;
                break;
            }
            case ValueKind::String: out[k.key] = "string " + s.GetString(k.key); break;
        }
    }
    return out;
}

}  // namespace sk::test
