// Rasterised art kept on disk between runs, so that a start draws its first frame without
// rasterising the same shapes again. One file per art and size in one folder, named by a hash
// of the art's definition. A file that does not check out (another format version, another
// definition, damaged or cut short) is ignored and written anew; the folder is held under a
// size budget by removing the files used longest ago.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/pixel_buffer.h"

namespace sk {

class ArtCache {
public:
    static constexpr size_t kDefaultBudgetBytes = size_t{48} << 20;
    // Bumped whenever the file layout changes; files of other versions are ignored.
    static constexpr uint32_t kFormatVersion = 1;
    // A file larger than this is neither read nor written: no art at any size comes near it.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    // `folder` is created on the first store; `budgetBytes` bounds the files kept there.
    explicit ArtCache(std::string folder, size_t budgetBytes = kDefaultBudgetBytes);

    // The pixels stored for `definition` at `width` x `height` (the whole picture, margins
    // included) into `out`; false when there are none that check out.
    bool Load(const std::string& definition, int width, int height, PixelBuffer& out) const;
    // Keeps `pixels` for `definition`, replacing what was there; written to a temporary name and
    // renamed, so a reader never sees half a file. False (and one logged line a run) on failure.
    bool Store(const std::string& definition, const PixelBuffer& pixels);

    const std::string& folder() const { return folder_; }
    // The file that holds `definition` at `width` x `height`.
    std::string PathFor(const std::string& definition, int width, int height) const;

private:
    void KeepWithinBudget(size_t incoming);

    std::string folder_;
    size_t budget_;
    bool listed_ = false;       // the folder's size is known (from the first store of the run)
    size_t bytes_ = 0;          // bytes of cache files in the folder, as far as this run knows
    bool warned_ = false;
};

}  // namespace sk
