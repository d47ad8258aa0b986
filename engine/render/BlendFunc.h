// How a drawn fragment combines with the pixel under it: out = src * srcFactor + dst * dstFactor.
// Every colour in the rasteriser is premultiplied by its alpha (see docs/engine.md, "Drawing").
#pragma once

namespace engine {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }

    // Normal "over" blending of premultiplied colours: the default of every node that draws.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // For colours that are not premultiplied (src scaled by its alpha on the way in).
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    // Replaces the pixel: (ONE, ZERO).
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::One,
                                                          BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SrcAlpha,
                                                              BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::One, BlendFactor::Zero};

// The factor for a numeric code as particle and layout files store them (the GL numbering:
// 0 zero, 1 one, 0x300 source colour ... 0x307 one minus destination colour); false if unknown.
bool blendFactorFromCode(int code, BlendFactor& factor);

}  // namespace engine
