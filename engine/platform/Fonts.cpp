/*
 * Finds system fonts that cover Chinese through fontconfig, then measures and rasterises
 * characters with SDL_ttf. The first public call opens both a regular and a bold face, which stay
 * open until the program ends. A font name does no more than choose between the two; the face
 * answers from its caches, or sizes its single font and asks SDL_ttf. Nothing here is locked, so
 * calls have to come from one thread at a time.
 */
#include "engine/platform/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace engine::fonts {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Walks the candidates from the best match down and takes the first that has the character and
// that SDL_ttf can open. When none does, the result holds null, for which unique_ptr does not call
// the deleter.
Owned<TTF_Font> openChineseFace(FcConfig* config, const char* style) {
    const Owned<FcPattern> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(style)),
                                  FcPatternDestroy);
    // Both substitutions have to come before the sort: they apply the configured rules and fill in
    // what the style leaves open.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    // FcFalse keeps fonts that add no new characters, so they remain as further choices when an
    // earlier one cannot be opened.
    const Owned<FcFontSet> candidates(FcFontSort(config, wanted.get(), FcFalse, nullptr, &result),
                                      FcFontSetDestroy);
    for (int i = 0; candidates && i < candidates->nfont; ++i) {
        const FcPattern* candidate = candidates->fonts[i];
        FcCharSet* characters = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        // The set and the path still belong to the pattern and are not freed here. A missing
        // property leaves the initial value.
        FcPatternGetCharSet(candidate, FC_CHARSET, 0, &characters);
        FcPatternGetString(candidate, FC_FILE, 0, &file);
        FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
        // One character stands for the whole script, since the sorted list also holds fonts
        // without Chinese.
        if (!file || !characters || !FcCharSetHasChar(characters, U'远')) continue;
        // The index picks a face within a collection file. Size 24 is just a start; Face::resize
        // sets the real one.
        if (TTF_Font* font = TTF_OpenFontIndex(reinterpret_cast<const char*>(file), 24, index)) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            return {font, TTF_CloseFont};
        }
    }
    return {nullptr, TTF_CloseFont};
}

/// Cuts the ink out of a rendered character whose pen stood at (`penX`, `baseline`).
Glyph cutOut(const SDL_Surface& surface, int penX, int baseline) {
    // The pitch counts bytes and may include padding, so it is divided by 4 to step over rows of
    // 32-bit pixels. Alpha is the top byte.
    const auto alpha = [&](int x, int y) {
        const auto* pixels = static_cast<const Uint32*>(surface.pixels);
        return static_cast<std::uint8_t>(pixels[y * (surface.pitch / 4) + x] >> 24);
    };
    // These start crossed over, so a surface without ink leaves last below first.
    int first = surface.h;
    int last = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            first = std::min(first, y);
            last = y;
        }
    }
    if (last < first) return {};

    // Only empty rows are cut; the width stays that of the surface. With the baseline at 30 and
    // ink in rows 8 to 31, top is -22 and height is 24.
    Glyph glyph{-penX, first - baseline, surface.w, last - first + 1, {}};
    for (int y = first; y <= last; ++y) {
        for (int x = 0; x < surface.w; ++x) glyph.coverage.push_back(alpha(x, y));
    }
    return glyph;
}

/// One open font, resized as needed: a Chinese font is too large to open once for each size.
class Face {
public:
    Face(FcConfig* config, const char* style) : font_(openChineseFace(config, style)) {}

    bool usable() const { return font_ != nullptr; }

    // The entry is made before the font is sized, so a size that fails is remembered as 0 and not
    // tried again.
    int advance(int size, char32_t character) {
        const auto [entry, isNew] = advances_.try_emplace(key(size, character), 0);
        if (isNew && resize(size)) {
            TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr,
                               &entry->second);
        }
        return entry->second;
    }

    // The reference stays valid while the cache grows, because an unordered_map does not move its
    // elements and nothing is erased.
    const Glyph& glyph(int size, char32_t character) {
        const auto [entry, isNew] = glyphs_.try_emplace(key(size, character));
        if (isNew && resize(size)) entry->second = rasterise(character);
        return entry->second;
    }

private:
    // The size fills the upper half and the character the lower: size 24 with U+8FDC gives
    // 0x1800008FDC.
    static std::uint64_t key(int size, char32_t character) {
        return static_cast<std::uint64_t>(size) << 32 | character;
    }

    // size_ follows only a change that SDL_ttf accepted, so after a failure it still tells the
    // font's true size.
    bool resize(int size) {
        if (font_ && size != size_ && TTF_SetFontSize(font_.get(), size) == 0) size_ = size;
        return size == size_;
    }

    Glyph rasterise(char32_t character) const {
        int minX = 0;
        int maxY = 0;
        TTF_GlyphMetrics32(font_.get(), character, &minX, nullptr, nullptr, &maxY, nullptr);
        const Owned<SDL_Surface> surface(
            TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}),
            SDL_FreeSurface);
        if (!surface) return {};
        // Ink that starts left of the pen shifts the pen to the right: a minX of -3 puts it at
        // column 3, and Glyph::left becomes -3. A character that rises above the ascent lowers the
        // baseline in the same way.
        return cutOut(*surface, std::max(0, -minX), std::max(maxY, TTF_FontAscent(font_.get())));
    }

    Owned<TTF_Font> font_;
    int size_ = -1;
    std::unordered_map<std::uint64_t, int> advances_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

struct Faces {
    Face regular;
    Face bold;
};

Faces openFaces() {
    TTF_Init();
    // The configuration is needed just while the files are chosen; the open fonts outlive it.
    const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    return {{config.get(), "Noto Sans CJK SC,sans-serif:lang=zh-cn:regular"},
            {config.get(), "Noto Sans CJK SC,sans-serif:lang=zh-cn:bold"}};
}

Face& face(std::string_view font) {
    static Faces faces = openFaces();
    return font.ends_with("-Bold") ? faces.bold : faces.regular;
}

}  // namespace

bool available() {
    return face("").usable();
}

int advance(std::string_view font, int size, char32_t character) {
    return face(font).advance(size, character);
}

const Glyph& glyph(std::string_view font, int size, char32_t character) {
    return face(font).glyph(size, character);
}

}  // namespace engine::fonts
