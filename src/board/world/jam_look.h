/// The six colours that the jam shader paints a plank with.
#pragma once

#include "base/math.h"

namespace nuvora {

class Material;

struct JamLook {
    Color target;
    Color outline;
    Color dropShadow;
    Color innerShadow;
    Color circle;
    Color circleEdge;

    static JamLook Colored(int layerColorIndex);
    static JamLook Gray();

    JamLook Invisible() const;
    /// These colours, as opaque as those of `other`.
    JamLook WithAlphasOf(const JamLook& other) const;
    void ApplyTo(Material& material) const;
};

JamLook Lerp(const JamLook& from, const JamLook& to, float t);

}  // namespace nuvora
