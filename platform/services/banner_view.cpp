/*
 * Keeps a banner's flags, position and load serial, while AdNetwork runs the loads and works out
 * the rectangle. Create registers each new banner; LoadAd then starts a load whose answer arrives
 * in a lambda that updates the flags and calls the handlers. Show, Hide and SetPosition only
 * change fields that onScreen and screenRect use.
 */
#include "platform/services/banner_view.h"

#include "platform/services/ad_network.h"

namespace sk {

std::shared_ptr<BannerView> BannerView::Create(const std::string& unitId, AdSize size, AdPosition position) {
    AdNetwork& network = AdNetwork::Current();
    std::shared_ptr<BannerView> b(new BannerView(unitId, size, position));
    network.Register(b);
    return b;
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() = default;

void BannerView::Check(const char* call) const {
    if (destroyed_) throw AdException(std::string("ads: ") + call + " on a destroyed banner");
    if (!network_) throw AdException(std::string("ads: ") + call + " on a banner whose network is gone");
}

void BannerView::LoadAd(const AdRequest&) {
    Check("LoadAd");
    // Two loads in a row get serials 1 and 2; the answer to the first then finds loadSerial_ at 2
    // and is ignored, handlers included.
    unsigned long serial = ++loadSerial_;
    AdFormat format = size_ == AdSize::Banner ? AdFormat::Banner : AdFormat::MediumRectangle;
    // Weak, so a pending load does not keep a banner alive that its owner has let go.
    std::weak_ptr<BannerView> self = shared_from_this();
    network_->StartLoad(format, unitId_, [self, serial](AdNetwork&, std::optional<AdError> error) {
        auto b = self.lock();
        if (!b || b->destroyed_ || b->loadSerial_ != serial) return;
        // A failure leaves loaded_ alone, so an advertisement from an earlier load stays up.
        if (error) {
            if (b->onLoadFailed) { auto fn = b->onLoadFailed; fn(*error); }
            return;
        }
        b->loaded_ = true;
        b->paid_ = false;
        // Called through a copy, so the handler may replace onLoaded while it runs.
        if (b->onLoaded) { auto fn = b->onLoaded; fn(); }
    });
}

void BannerView::Show() { Check("Show"); visible_ = true; }
void BannerView::Hide() { Check("Hide"); visible_ = false; }
void BannerView::SetPosition(AdPosition position) { Check("SetPosition"); position_ = position; }

void BannerView::Destroy() {
    destroyed_ = true;
    visible_ = false;
}

Rect BannerView::screenRect() const { return network_ ? network_->BannerRect(size_, position_) : Rect{}; }

}  // namespace sk
