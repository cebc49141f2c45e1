/*
 * Stores the pending reminders as a JSON object whose "notifications" array has one object per
 * reminder. Load returns what it can and sets unreadable_ when a file it could not use is still in
 * place; Save then refuses to overwrite that file. The flag lives in the store object, so a change
 * has to Load and Save through the same one.
 */
#include "platform/services/notification_store.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/file_read.h"
#include "platform/core/file_write.h"
#include "platform/core/json_whole.h"
#include "platform/core/log.h"

namespace sk {
namespace {
// The size limit is 1048576 bytes. The saved form nests four deep: document, list, entry, colour
// array.
constexpr size_t kMaxBytes = 1 << 20, kMaxDepth = 4;

nlohmann::json ToJson(const LocalNotification& n) {
    // The colour is written from the highest byte to the lowest: 0x11223344 becomes [17, 34, 51,
    // 68]. FromJson reads it in the same order.
    uint32_t c = n.color.ToRGBA8();
    return {{"id", n.id},
            {"title", n.title},
            {"text", n.text},
            {"color", {c >> 24, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff}},
            {"sound", n.sound},
            {"vibrate", n.vibrate},
            {"lights", n.lights},
            {"largeIcon", n.largeIcon},
            {"channel", n.channel},
            {"due", n.dueUnixMs}};
}

// Stops at the first field that is missing or of the wrong kind, possibly leaving n half filled,
// so n is usable only after true. Unknown keys are ignored.
bool FromJson(const nlohmann::json& j, LocalNotification& n) {
    if (!j.is_object()) return false;
    auto str = [&](const char* k, std::string& out) {
        auto it = j.find(k);
        if (it == j.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    auto flag = [&](const char* k, bool& out) {
        auto it = j.find(k);
        if (it == j.end() || !it->is_boolean()) return false;
        out = it->get<bool>();
        return true;
    };
    auto id = j.find("id"), due = j.find("due"), color = j.find("color");
    int64_t idValue = 0;
    // These bounds make the narrowing to int below lossless.
    if (id == j.end() || !JsonWhole(*id, INT32_MIN, INT32_MAX, idValue)) return false;
    if (due == j.end() || !JsonWhole(*due, INT64_MIN, INT64_MAX, n.dueUnixMs)) return false;
    n.id = static_cast<int>(idValue);
    if (!str("title", n.title) || !str("text", n.text) || !str("largeIcon", n.largeIcon) || !str("channel", n.channel))
        return false;
    if (!flag("sound", n.sound) || !flag("vibrate", n.vibrate) || !flag("lights", n.lights)) return false;
    if (color == j.end() || !color->is_array() || color->size() != 4) return false;
    int rgba[4];
    for (int i = 0; i < 4; ++i) {
        const auto& v = (*color)[i];
        int64_t byte = 0;
        if (!JsonWhole(v, 0, 255, byte)) return false;
        rgba[i] = static_cast<int>(byte);
    }
    n.color = Color::Bytes(rgba[0], rgba[1], rgba[2], rgba[3]);
    return true;
}
}  // namespace

std::vector<LocalNotification> NotificationStore::Load() const {
    // Each Load judges the file anew; an earlier failure does not linger.
    unreadable_ = false;
    std::vector<LocalNotification> out;
    // No file simply means no reminders yet: no warning, and Save may create it.
    if (::access(path_.c_str(), F_OK) != 0) return out;
    std::string text, why;
    if (!ReadRegularFile(path_, kMaxBytes, text, why)) {
        log::Warn("notifications: ", path_, " cannot be read (", why, "); it is left as it is");
        unreadable_ = true;
        return out;
    }
    nlohmann::json doc;
    // Text nested too deeply leaves doc null, and a syntax error gives a discarded value instead
    // of an exception. Neither is an object, so both take the damaged path below.
    if (JsonNestingDepth(text) <= kMaxDepth) doc = nlohmann::json::parse(text, nullptr, false);
    auto list = doc.is_object() ? doc.find("notifications") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        // Once the damaged file is moved, the path is free and Save may write there.
        const std::string aside = MoveAside(path_, path_ + ".damaged");
        if (!aside.empty()) {
            log::Warn("notifications: ", path_, " is damaged; it is kept as ", aside, " and the reminders start afresh");
        } else {
            log::Warn("notifications: ", path_, " is damaged and cannot be moved aside; it is left as it is");
            unreadable_ = true;
        }
        return out;
    }
    for (const auto& entry : *list) {
        LocalNotification n;
        // A bad entry costs only itself, and it leaves the file at the next Save.
        if (FromJson(entry, n)) out.push_back(std::move(n));
        else log::Warn("notifications: an entry of ", path_, " lacks a field or has one of the wrong kind; it is dropped");
    }
    return out;
}

bool NotificationStore::Save(const std::vector<LocalNotification>& pending) const {
    // Load gave an empty list in this case, so writing would wipe reminders that may still be in
    // the file.
    if (unreadable_) {
        log::Warn("notifications: ", path_, " could not be read, so it is not replaced; the change is lost");
        return false;
    }
    // The file is replaced as a whole: a reminder left out of `pending` is gone from it.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : pending) list.push_back(ToJson(n));
    std::string why;
    if (!WriteFileAtomically(path_, nlohmann::json{{"notifications", list}}.dump(2) + "\n", why)) {
        log::Warn("notifications: cannot be saved (", why, ")");
        return false;
    }
    return true;
}

}  // namespace sk
