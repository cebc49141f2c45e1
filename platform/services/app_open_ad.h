// A full-screen advertisement shown when the application comes back to the foreground; see
// full_screen_ad.h. The network never expires it: the caller decides how old is too old.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/full_screen_ad.h"

namespace sk {

class AppOpenAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    static void Load(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback done);

    void Show();
    ScreenOrientation orientation() const { return orientation_; }

private:
    friend class AdNetwork;
    AppOpenAd(std::string unitId, ScreenOrientation o)
        : FullScreenAd(AdFormat::AppOpen, std::move(unitId)), orientation_(o) {}
    ScreenOrientation orientation_;
};

}  // namespace sk
