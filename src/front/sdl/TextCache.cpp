/*
 * Turns styled labels into textures and keeps one for each owner, so that a label whose look has
 * not changed costs a comparison instead of a rendering. Get compares the style, made opaque, with
 * the one stored for the owner and calls Render when they differ. Render settles the font size,
 * breaks the lines and paints plates, outline and text, in that order, into one surface that
 * becomes the texture. Get marks its entry as used and Sweep frees the unmarked ones, so Sweep
 * belongs after a frame's Gets.
 */
#include "front/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/RichText.h"
#include "front/canvas/LabelPlacement.h"
#include "front/canvas/PlateShape.h"
#include "front/canvas/RunPlates.h"
#include "front/canvas/TextLayout.h"

namespace {

SDL_Color ToSdl(const engine::Color& color) {
    // Clamped first, so a channel outside 0..1 cannot wrap round in the byte; 0.5 gives 127.5,
    // rounded to 128.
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
    // With no blending the glyph's soft edges keep their own colour and alpha. Blended onto the
    // transparent black block, they would be darkened here and then faded again when the texture
    // is drawn.
    SDL_SetSurfaceBlendMode(rendered, blend);
    SDL_Rect at{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, &block, &at);
    SDL_FreeSurface(rendered);
}

// The plates of the faint runs, painted into the block under the text.
void PaintRunPlates(const engine::LegibleGround& ground, const std::vector<TextLine>& lines,
                    const std::vector<int>& lineX, int top, int lineSkip, const TextLayout::Measure& measure,
                    float scale, SDL_Surface& block) {
    for (const PixelRect& at : RunPlates::Of(ground, lines, lineX, top, lineSkip, measure, scale))
        for (const PlateShape::Piece& piece : PlateShape::Pieces(ground.plate, at, scale, 1)) {
            const SDL_Color c = ToSdl(piece.color);
            const SDL_Rect rect{piece.at.x, piece.at.y, piece.at.w, piece.at.h};
            // SDL_FillRect overwrites pixels, so the piece's alpha lands in the block unchanged.
            // The pieces are made at opacity 1 because Get fades the whole texture later.
            SDL_FillRect(&block, &rect, SDL_MapRGBA(block.format, c.r, c.g, c.b, c.a));
        }
}

}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

// SDL destroys a renderer's textures together with it, so the renderer must outlive this cache.
TextCache::~TextCache() {
    for (auto& [owner, entry] : entries_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
}

// The reference points into the map: asking for other owners leaves it valid, but the next Get for
// this owner may overwrite it and a Sweep may erase it.
const RenderedText& TextCache::Get(const void* owner, const TextStyle& style) {
    // Rendered opaque and drawn at the label's opacity: a label fading out is not rendered anew.
    opaque_ = style;
    opaque_.color.a = 1;
    const auto opacity = static_cast<Uint8>(std::lround(std::clamp(style.color.a, 0.0f, 1.0f) * 255));
    auto found = entries_.find(owner);
    if (found == entries_.end() || !(found->second.style == opaque_)) {
        if (found != entries_.end() && found->second.rendered.texture)
            SDL_DestroyTexture(found->second.rendered.texture);
        Entry& entry = entries_[owner];
        // Stored even without a texture, as for empty text, so asking again in the same style does
        // not render again.
        entry = Entry{opaque_, Render(opaque_), true};
        found = entries_.find(owner);
    }
    Entry& entry = found->second;
    entry.used = true;
    // Set at every ask, since the texture keeps the last value; an alpha of 0.4 becomes 102. It
    // scales plates and outline along with the text.
    if (entry.rendered.texture) SDL_SetTextureAlphaMod(entry.rendered.texture, opacity);
    return entry.rendered;
}

void TextCache::Sweep() {
    // An entry asked for since the last sweep only loses its mark; if no Get sets it again, the
    // next sweep destroys it.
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
    // Makes the width function for one font size; each piece is copied because SDL_ttf needs a
    // terminated string.
    const auto measureAt = [this, &style](int pixels) -> TextLayout::Measure {
        TTF_Font* sized = &fonts_.AtSize(style.face, pixels);
        return [sized](std::string_view piece) {
            int w = 0;
            TTF_SizeUTF8(sized, std::string(piece).c_str(), &w, nullptr);
            return w;
        };
    };
    // The runs' plates take their padding at either side of the room the text has.
    const int margin = style.legibleRuns ? RunPlates::Margin(*style.legibleRuns, style.scale) : 0;
    // 0 means no wrapping, so a wrapping label keeps at least 1: a width of 10 with margins of 6
    // gives 1, not -2.
    const int room = style.wrapWidth > 0 ? std::max(1, style.wrapWidth - 2 * margin) : 0;
    const int pixels = TextLayout::FittingPixels(runs, room, style.pixels, style.fitPixels, measureAt);
    TTF_Font& font = fonts_.AtSize(style.face, pixels);
    const std::vector<TextLine> lines = TextLayout::Wrap(runs, room, measureAt(pixels));
    // Broken only at the text's own breaks, at the size already fitted. One line here against two
    // in `lines` means that wrapping took place.
    const std::vector<TextLine> unwrapped = TextLayout::Wrap(runs, 0, measureAt(pixels));
    int unwrappedWidth = 0;
    for (const TextLine& line : unwrapped) unwrappedWidth = std::max(unwrappedWidth, line.width);
    // An outline widens the block by its width at every side, and the runs' plates by their padding.
    const int rim = style.outlinePixels;
    int width = 1;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    const int textWidth = width;
    width += 2 * rim + 2 * margin;
    const int lineSkip = TTF_FontLineSkip(&font);
    const int height = lineSkip * static_cast<int>(lines.size()) + 2 * rim;
    std::vector<int> lineX;
    for (const TextLine& line : lines)
        lineX.push_back(rim + margin + LabelPlacement::LineOffset(style.justify, textWidth, line.width));

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return {};
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 0, 0, 0, 0));
    if (style.legibleRuns)
        PaintRunPlates(*style.legibleRuns, lines, lineX, rim, lineSkip, measureAt(pixels), style.scale, *block);
    if (rim > 0) {
        TTF_SetFontOutline(&font, rim);
        for (size_t i = 0; i < lines.size(); ++i)
            for (TextPiece piece : lines[i].pieces) {
                // The outlined glyphs reach `rim` pixels further at each side, so they start `rim`
                // to the left of and above the text: with a rim of 2 and no margin, outline at 0
                // and text at 2.
                piece.color = style.outlineColor;
                BlitPiece(font, piece, *block, lineX[i] - rim + piece.x, static_cast<int>(i) * lineSkip);
            }
        // The font comes from the shared set, so the outline must be off again before the text
        // below and any later label use it.
        TTF_SetFontOutline(&font, 0);
    }
    for (size_t i = 0; i < lines.size(); ++i)
        for (const TextPiece& piece : lines[i].pieces)
            BlitPiece(font, piece, *block, lineX[i] + piece.x, rim + static_cast<int>(i) * lineSkip,
                      rim > 0 || style.legibleRuns ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer_, block);
    SDL_FreeSurface(block);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, width, height, lines.size() > unwrapped.size(), unwrappedWidth};
}
