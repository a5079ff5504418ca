#include "front/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "scene/Theme.h"

namespace {

// Characters every screen shows; a font without them would draw empty boxes.
constexpr FcChar32 kProbe[] = {0x4FEE, 0x4ED9, 0x91D1, 0x5E01};  // 修 仙 金 币

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

bool CoversProbe(FcPattern* font) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) return false;
    for (FcChar32 c : kProbe)
        if (!FcCharSetHasChar(charset, c)) return false;
    return true;
}

// The best font for Chinese in the family, or failing it in any family.
FontFace MatchChineseFont(FcConfig& config, const std::string& family) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>((family + ":lang=zh-cn").c_str())));
    FcConfigSubstitute(&config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(&config, pattern.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !CoversProbe(match.get()))
        throw std::runtime_error(
            "no font with Chinese characters found through fontconfig; install fonts-wqy-microhei "
            "or pass a font with --font FILE");
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontFaces FontLocator::Find(const std::string& fontFile) {
    if (!fontFile.empty()) {
        if (!std::filesystem::is_regular_file(fontFile)) throw std::runtime_error("font file not found: " + fontFile);
        return {{fontFile, 0}, {fontFile, 0}};
    }
    // A configuration of our own, released after the match, rather than fontconfig's global one.
    Config config(FcInitLoadConfigAndFonts());
    if (!config) throw std::runtime_error("fontconfig could not start; pass a font with --font FILE");
    return {MatchChineseFont(*config, Theme::kBodyFace), MatchChineseFont(*config, Theme::kDisplayFace)};
}
