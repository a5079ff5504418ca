#include "front/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/RichText.h"
#include "front/canvas/LabelPlacement.h"
#include "front/canvas/TextLayout.h"

namespace {

SDL_Color ToSdl(const engine::Color& color) {
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Pieces sit side by side: their pixels are copied as they are, alpha included; over an outline
// they blend onto it.
void BlitPiece(TTF_Font& font, const TextPiece& piece, SDL_Surface& block, int x, int y,
               SDL_BlendMode blend = SDL_BLENDMODE_NONE) {
    if (piece.text.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(&font, piece.text.c_str(), ToSdl(piece.color));
    if (!rendered) return;
    SDL_SetSurfaceBlendMode(rendered, blend);
    SDL_Rect at{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, &block, &at);
    SDL_FreeSurface(rendered);
}

}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    for (auto& [owner, entry] : entries_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
}

const RenderedText& TextCache::Get(const void* owner, const TextStyle& style) {
    // Rendered opaque and drawn at the label's opacity: a label fading out is not rendered anew.
    TextStyle opaque = style;
    opaque.color.a = 1;
    const auto opacity = static_cast<Uint8>(std::lround(std::clamp(style.color.a, 0.0f, 1.0f) * 255));
    auto found = entries_.find(owner);
    if (found == entries_.end() || !(found->second.style == opaque)) {
        if (found != entries_.end() && found->second.rendered.texture)
            SDL_DestroyTexture(found->second.rendered.texture);
        Entry& entry = entries_[owner];
        entry = Entry{opaque, Render(opaque), true};
        found = entries_.find(owner);
    }
    Entry& entry = found->second;
    entry.used = true;
    if (entry.rendered.texture) SDL_SetTextureAlphaMod(entry.rendered.texture, opacity);
    return entry.rendered;
}

void TextCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
        it = entries_.erase(it);
    }
}

RenderedText TextCache::Render(const TextStyle& style) {
    ++renders_;
    if (style.text.empty()) return {};
    const std::vector<engine::TextRun> runs = style.richText ? engine::RichText::Parse(style.text, style.color)
                                                             : std::vector<engine::TextRun>{{style.text, style.color}};
    const auto measureAt = [this, &style](int pixels) -> TextLayout::Measure {
        TTF_Font* sized = &fonts_.AtSize(style.face, pixels);
        return [sized](std::string_view piece) {
            int w = 0;
            TTF_SizeUTF8(sized, std::string(piece).c_str(), &w, nullptr);
            return w;
        };
    };
    const int pixels = TextLayout::FittingPixels(runs, style.wrapWidth, style.pixels, style.fitPixels, measureAt);
    TTF_Font& font = fonts_.AtSize(style.face, pixels);
    const std::vector<TextLine> lines = TextLayout::Wrap(runs, style.wrapWidth, measureAt(pixels));
    const std::vector<TextLine> unwrapped = TextLayout::Wrap(runs, 0, measureAt(pixels));
    int unwrappedWidth = 0;
    for (const TextLine& line : unwrapped) unwrappedWidth = std::max(unwrappedWidth, line.width);
    // An outline widens the block by its width at every side.
    const int rim = style.outlinePixels;
    int width = 1;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    width += 2 * rim;
    const int lineSkip = TTF_FontLineSkip(&font);
    const int height = lineSkip * static_cast<int>(lines.size()) + 2 * rim;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return {};
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 0, 0, 0, 0));
    if (rim > 0) {
        TTF_SetFontOutline(&font, rim);
        for (size_t i = 0; i < lines.size(); ++i) {
            const int x = LabelPlacement::LineOffset(style.justify, width - 2 * rim, lines[i].width);
            for (TextPiece piece : lines[i].pieces) {
                piece.color = style.outlineColor;
                BlitPiece(font, piece, *block, x + piece.x, static_cast<int>(i) * lineSkip);
            }
        }
        TTF_SetFontOutline(&font, 0);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const int x = rim + LabelPlacement::LineOffset(style.justify, width - 2 * rim, lines[i].width);
        for (const TextPiece& piece : lines[i].pieces)
            BlitPiece(font, piece, *block, x + piece.x, rim + static_cast<int>(i) * lineSkip,
                      rim > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer_, block);
    SDL_FreeSurface(block);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, width, height, lines.size() > unwrapped.size(), unwrappedWidth};
}
