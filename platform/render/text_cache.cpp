/*
 * Turns strings into white textures that can be tinted, and keeps them between frames along with
 * the opened fonts. Get looks a request up by a key built from its fields; on a miss it opens the
 * font, breaks the text into lines, renders them to a surface, uploads that and stores the block.
 * Measure uses the same font lookup and line breaking, so both break a text alike for the same
 * size, weight and wrap width. bytes_ follows the pixel sizes of the stored blocks, and Trim
 * compares it with the budget.
 */
#include "platform/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/log.h"

namespace sk {

namespace {

constexpr size_t kMaxBytes = 48u << 20;
constexpr size_t kMaxBlocks = 1024;

const char* const kFontFolders[] = {
    "assets/fonts/",
    "/usr/share/fonts/truetype/dejavu/",
    "/usr/share/fonts/dejavu/",
    "/usr/share/fonts/TTF/",
};

// The text goes last, after the bar, so nothing in it can be mistaken for another field. "Hi" at
// size 24, regular, unwrapped, centred and without outline gives "24r0/1/0|Hi".
std::string Key(const TextCache::Request& r) {
    return std::to_string(r.size) + (r.bold ? "b" : "r") + std::to_string(r.wrapWidth) + "/" +
           std::to_string(static_cast<int>(r.align)) + "/" + std::to_string(r.outline) + "|" + r.text;
}

// Consumes `surface`: it is freed whether or not the upload works, so callers must read its size
// beforehand. A null surface gives an invalid Texture.
Texture Upload(SDL_Renderer* renderer, const std::weak_ptr<void>& token, SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!tex) {
        log::Warn("Text: cannot make a texture: ", SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return Texture(tex, w, h, token);
}

}  // namespace

// Fonts must be closed before TTF_Quit, which runs only if Font has started the library.
TextCache::~TextCache() {
    ClearTextures();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

// Outline is part of the key because SDL_ttf stores it in the font object, so plain and outlined
// glyphs need separate fonts. Any failure sets fontMissing_, after which calls return null at
// once, without searching the folders or logging again.
TTF_Font* TextCache::Font(int size, bool bold, int outline) {
    if (fontMissing_) return nullptr;
    size = std::clamp(size, 1, kMaxFontSize);
    auto key = std::make_tuple(size, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            log::Error("Text: SDL_ttf does not start: ", TTF_GetError());
            fontMissing_ = true;
            return nullptr;
        }
        ttfStarted_ = true;
    }
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    TTF_Font* font = nullptr;
    for (const char* folder : kFontFolders) {
        font = TTF_OpenFont((std::string(folder) + file).c_str(), size);
        if (font) break;
    }
    if (!font) {
        log::Error("Text: font ", file, " not found; texts will not be drawn");
        fontMissing_ = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = font;
    return font;
}

// Empty paragraphs stay as empty lines: "a\n\nb" gives three lines, and an empty text gives one,
// so the result is never empty.
std::vector<std::string> TextCache::Lines(TTF_Font* font, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wrapWidth <= 0 || para.empty()) {
            lines.push_back(para);
        } else {
            // Greedy: as many words as fit; a word wider than the line stands alone.
            std::string line;
            size_t pos = 0;
            while (pos <= para.size()) {
                size_t sp = para.find(' ', pos);
                std::string word = para.substr(pos, sp == std::string::npos ? std::string::npos : sp - pos);
                // The joined candidate is measured rather than the sum of its words, so that
                // spaces and kerning count. With room for ten equally wide glyphs, "one two three"
                // needs 13 and breaks into "one two" and "three".
                std::string candidate = line.empty() ? word : line + " " + word;
                int w = 0, h = 0;
                TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
                if (w > wrapWidth && !line.empty()) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                pos = sp + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

Vec2 TextCache::Measure(const std::string& text, int size, bool bold, int wrapWidth) {
    size = std::clamp(size, 1, kMaxFontSize);
    TTF_Font* font = Font(size, bold, 0);
    if (!font) {
        // No font: a rough box so that layouts still get a size.
        int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        // "ab\ncd" at size 10 has 5 bytes in 2 lines: 0.6 * 10 * 5 / 2 = 15 wide and 1.2 * 10 * 2
        // = 24 high.
        return {0.6f * size * static_cast<float>(text.size()) / lines, 1.2f * size * lines};
    }
    std::vector<std::string> lines = Lines(font, text, wrapWidth);
    int width = 0;
    for (const std::string& l : lines) {
        int w = 0, h = 0;
        if (!l.empty()) TTF_SizeUTF8(font, l.c_str(), &w, &h);
        width = std::max(width, w);
    }
    // The first line takes the full font height; each further one adds the distance between
    // baselines.
    int height = TTF_FontHeight(font) + static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(font);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The returned pointer refers into blocks_ and holds until its entry is erased, by Trim,
// ClearTextures or a later Get that rebuilds it. Adding other blocks does not move it.
const TextCache::Block* TextCache::Get(SDL_Renderer* renderer, const std::weak_ptr<void>& token,
                                       const Request& req, long frame) {
    if (!renderer || req.text.empty()) return nullptr;
    std::string key = Key(req);
    if (auto it = blocks_.find(key); it != blocks_.end()) {
        if (it->second.block.text.valid()) {
            it->second.lastUsed = frame;
            return &it->second.block;
        }
        // The texture's renderer is gone, so the block is built again below. Its bytes must leave
        // the total first, or they would be counted twice.
        bytes_ -= it->second.bytes;
        blocks_.erase(it);
    }
    TTF_Font* font = Font(req.size, req.bold, 0);
    if (!font) return nullptr;
    std::vector<std::string> lines = Lines(font, req.text, req.wrapWidth);
    std::string joined;
    bool any = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) joined += '\n';
        joined += lines[i];
        any = any || !lines[i].empty();
    }
    // A text of nothing but line breaks has no glyphs to draw.
    if (!any) return nullptr;
    const int align = req.align == HAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                      : req.align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
    const SDL_Color white{255, 255, 255, 255};

    Entry e;
    // Alignment is a setting of the font, which blocks share, so it is set before each render. The
    // wrap length of 0 makes SDL_ttf break only at the newlines joined in above.
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, joined.c_str(), white, 0);
    if (!s) {
        log::Warn("Text: cannot render \"", req.text, "\": ", TTF_GetError());
        return nullptr;
    }
    e.block.width = s->w;
    e.block.height = s->h;
    // Blended surfaces have four bytes per pixel.
    e.bytes = static_cast<size_t>(s->w) * s->h * 4;
    e.block.text = Upload(renderer, token, s);
    if (!e.block.text.valid()) return nullptr;
    // The outline comes from a second font and is optional: if it fails, the block is kept with an
    // invalid outline texture.
    if (req.outline > 0) {
        if (TTF_Font* of = Font(req.size, req.bold, req.outline)) {
            TTF_SetFontWrappedAlign(of, align);
            SDL_Surface* os = TTF_RenderUTF8_Blended_Wrapped(of, joined.c_str(), white, 0);
            if (os) e.bytes += static_cast<size_t>(os->w) * os->h * 4;
            e.block.outline = Upload(renderer, token, os);
        }
    }
    e.lastUsed = frame;
    bytes_ += e.bytes;
    auto [it, inserted] = blocks_.emplace(key, std::move(e));
    return &it->second.block;
}

// Does nothing until 48 MiB or 1024 blocks is exceeded, then drops the longest unused first until
// both are at three quarters, 36 MiB and 768 blocks, so that the next new string does not set it
// off again. Blocks used in `frame` are spared, even if that leaves the cache over budget.
void TextCache::Trim(long frame) {
    if (bytes_ <= kMaxBytes && blocks_.size() <= kMaxBlocks) return;
    std::vector<std::pair<long, std::string>> byAge;
    byAge.reserve(blocks_.size());
    for (auto& [key, e] : blocks_)
        if (e.lastUsed < frame) byAge.emplace_back(e.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (auto& [used, key] : byAge) {
        if (bytes_ <= kMaxBytes * 3 / 4 && blocks_.size() <= kMaxBlocks * 3 / 4) break;
        auto it = blocks_.find(key);
        bytes_ -= it->second.bytes;
        blocks_.erase(it);
    }
}

void TextCache::ClearTextures() {
    blocks_.clear();
    bytes_ = 0;
}

}  // namespace sk
