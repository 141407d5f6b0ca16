/// The hammer's strike. Its clip cracks the jam with the first blow and breaks it with the second.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace nuvora {

class JamItem;
class ParticleEmitter;

class HammerAni final : public Component {
public:
    /// The splinters take the jam's colour.
    void Init(Color color, const Ref<JamItem>& jam);

private:
    void SpawnCracks();
    void DestroyJam();

    Ref<ParticleEmitter> _splinters;
    Ref<JamItem> _jam;

    NV_COMPONENT(HammerAni, Component, _splinters, SpawnCracks, DestroyJam)
};

}  // namespace nuvora
