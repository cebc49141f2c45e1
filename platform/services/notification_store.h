// The notifications waiting to be shown, kept in a small JSON file in the data folder so that
// a later run (or `--deliver-notifications` from a timer) can show them when the game is closed.
// Every call reads the file afresh and writes it through a temporary copy. A file that is not
// valid JSON is set aside as "<path>.damaged" (or ".damaged.1", ... when that is taken) and the
// store starts empty; an entry that lacks a field is dropped with a log line and the others are kept.
#pragma once
#include <string>
#include <vector>

#include "platform/services/local_notification.h"

namespace sk {

class NotificationStore {
public:
    explicit NotificationStore(std::string path) : path_(std::move(path)) {}

    std::vector<LocalNotification> Load() const;
    // False with a log line when the file cannot be written (or must not be: see `Load`).
    bool Save(const std::vector<LocalNotification>& pending) const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    mutable bool unreadable_ = false;  // something is there that could not be read: leave it
};

}  // namespace sk
