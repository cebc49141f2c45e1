// The plain values the advertising network's calls take and give.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace sk {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
enum class AdSize { Banner, MediumRectangle };        // 320 x 50 and 300 x 250 device units
enum class AdPosition { Top, Bottom };                // banners sit centred at one screen edge
enum class ScreenOrientation { Landscape, Portrait };

// "banner", "medium_rectangle", "interstitial", "rewarded", "app_open".
const char* AdFormatName(AdFormat format);

// What a load sends along; the local network needs nothing in it.
struct AdRequest {
    std::string keywords;
};

// The price paid for one impression.
struct AdValue {
    int64_t micros = 0;          // millionths of the currency unit
    std::string currencyCode;    // ISO 4217, e.g. "USD"
};

struct AdError {
    enum Code {
        kInternal = 0,           // the network is gone or not initialised
        kInvalidRequest = 1,     // empty unit id, or a unit id of another format
        kNoFill = 3,             // no advertisement this time
        kNotReady = 10,          // shown before loading, after expiring or a second time
        kAlreadyShowing = 11,    // another full-screen advertisement is on screen
    };
    int code = kInternal;
    std::string message;
};

// What a watched rewarded advertisement grants.
struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

// Misuse of the network's objects (a destroyed advertisement, no running engine).
class AdException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sk
