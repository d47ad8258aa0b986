// Blend factor codes as content files write them.
#include "engine/render/BlendFunc.h"

namespace engine {

bool blendFactorFromCode(int code, BlendFactor& factor) {
    switch (code) {
        case 0:
            factor = BlendFactor::Zero;
            return true;
        case 1:
            factor = BlendFactor::One;
            return true;
        case 0x300:
            factor = BlendFactor::SrcColor;
            return true;
        case 0x301:
            factor = BlendFactor::OneMinusSrcColor;
            return true;
        case 0x302:
            factor = BlendFactor::SrcAlpha;
            return true;
        case 0x303:
            factor = BlendFactor::OneMinusSrcAlpha;
            return true;
        case 0x304:
            factor = BlendFactor::DstAlpha;
            return true;
        case 0x305:
            factor = BlendFactor::OneMinusDstAlpha;
            return true;
        case 0x306:
            factor = BlendFactor::DstColor;
            return true;
        case 0x307:
            factor = BlendFactor::OneMinusDstColor;
            return true;
        default:
            return false;
    }
}

}  // namespace engine
