/*
 * Sends one notification as a blocking Notify call over D-Bus and turns the outcome into a
 * DesktopResult. ShowOnDesktop checks the strings, opens a private session-bus connection, appends
 * the arguments in the order the method expects and waits for the reply. Whenever the result is
 * not Shown, `why` holds the reason for the caller's log.
 */
#include "platform/services/desktop_notifier.h"

#include <dbus/dbus.h>

namespace sk {
namespace {
// libdbus stops the process on a string that is not UTF-8, so every string is checked first.
bool Utf8(const std::string& s) { return dbus_validate_utf8(s.c_str(), nullptr); }

// libdbus wants the address of the char pointer, not the pointer itself, hence the local variable.
void AppendString(DBusMessageIter* it, const std::string& s) {
    const char* p = s.c_str();
    dbus_message_iter_append_basic(it, DBUS_TYPE_STRING, &p);
}

// Adds one string-to-variant entry to the hints. `type`, `signature` and T must describe the same
// D-Bus type, because libdbus reads the value through an untyped pointer. Containers are closed
// innermost first.
template <typename T>
void AppendHint(DBusMessageIter* dict, const char* key, int type, const char* signature, T value) {
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, &value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(dict, &entry);
}

// Closes the bus on each way out of ShowOnDesktop. A private connection has to be closed before
// its last reference is dropped.
struct Connection {
    DBusConnection* c = nullptr;
    ~Connection() {
        if (!c) return;
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
};
}  // namespace

DesktopResult ShowOnDesktop(const std::string& appName, const LocalNotification& n, std::string& why) {
    for (const std::string* s : {&appName, &n.title, &n.text, &n.largeIcon}) {
        if (!Utf8(*s)) {
            why = "its text is not UTF-8";
            return DesktopResult::BadText;
        }
    }
    DBusError err;
    dbus_error_init(&err);
    // A private connection, closed again at once: the game keeps nothing open on the bus.
    Connection bus{dbus_bus_get_private(DBUS_BUS_SESSION, &err)};
    if (!bus.c) {
        // The message belongs to err, so it is copied before err is freed.
        why = err.message ? err.message : "no session bus";
        dbus_error_free(&err);
        return DesktopResult::NoService;
    }
    // Bus connections end the process by default when the bus goes away; a lost desktop session
    // must not take the game with it.
    dbus_connection_set_exit_on_disconnect(bus.c, false);

    DBusMessage* call = dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "Notify");
    if (!call) {
        why = "out of memory";
        return DesktopResult::NoService;
    }
    DBusMessageIter args, list;
    dbus_message_iter_init_append(call, &args);
    AppendString(&args, appName);
    // Zero replaces nothing on screen; n.id is not sent.
    dbus_uint32_t replaces = 0;
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    AppendString(&args, n.largeIcon);
    AppendString(&args, n.title);
    AppendString(&args, n.text);
    // Even an empty list has to be appended, or the arguments no longer match the method's
    // signature.
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &list);  // no actions
    dbus_message_iter_close_container(&args, &list);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &list);
    AppendHint<unsigned char>(&list, "urgency", DBUS_TYPE_BYTE, DBUS_TYPE_BYTE_AS_STRING, 1);  // normal
    // The hint is the inverse of the field: sound = true sends false.
    AppendHint<dbus_bool_t>(&list, "suppress-sound", DBUS_TYPE_BOOLEAN, DBUS_TYPE_BOOLEAN_AS_STRING, !n.sound);
    dbus_message_iter_close_container(&args, &list);
    dbus_int32_t expire = -1;  // the desktop's own default
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);

    // An error reply also comes back as null with err set, so it counts as NoService just like a
    // timeout.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus.c, call, kReplyTimeoutMs, &err);
    dbus_message_unref(call);
    if (!reply) {
        why = err.message ? err.message : "no answer from the notification service";
        dbus_error_free(&err);
        return DesktopResult::NoService;
    }
    dbus_message_unref(reply);
    return DesktopResult::Shown;
}

}  // namespace sk
