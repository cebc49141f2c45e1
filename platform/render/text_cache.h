// Fonts per size and the textures of recently drawn strings, for the renderer's text calls.
// Strings not drawn for a while are dropped once the cache grows past its budget.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/text_align.h"
#include "platform/render/texture.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace sk {

class TextCache {
public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Block {
        Texture text;      // white glyphs, tinted when drawn
        Texture outline;   // white outline glyphs, or invalid
        int width = 0, height = 0;  // of the text texture, pixels
    };
    struct Request {
        std::string text;
        int size = 24;     // em pixels
        bool bold = false;
        int wrapWidth = 0; // pixels, 0 for none
        HAlign align = HAlign::Center;  // of lines within the block
        int outline = 0;   // pixels
    };

    // The block for `req`, made on first use; null for empty text or when no font loads.
    const Block* Get(SDL_Renderer* renderer, const std::weak_ptr<void>& token, const Request& req, long frame);
    // Size of the block in pixels; an estimate when no font loads.
    Vec2 Measure(const std::string& text, int size, bool bold, int wrapWidth);
    // Drops blocks unused this frame while over budget.
    void Trim(long frame);
    void ClearTextures();
    size_t blockCount() const { return blocks_.size(); }

    static constexpr int kMaxFontSize = 256;

private:
    TTF_Font* Font(int size, bool bold, int outline);
    // The lines of `text` after breaking at "\n" and, with a wrap width, between words.
    std::vector<std::string> Lines(TTF_Font* font, const std::string& text, int wrapWidth);

    struct Entry {
        Block block;
        long lastUsed = 0;
        size_t bytes = 0;
    };
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> blocks_;
    size_t bytes_ = 0;
    bool ttfStarted_ = false;
    bool fontMissing_ = false;
};

}  // namespace sk
