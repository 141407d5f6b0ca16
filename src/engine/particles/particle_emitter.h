/// Throws out short-lived sprites, on the board or in a canvas. docs/engine/motion.md explains the fields.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace nuvora {

class ParticleEmitter final : public Drawable {
public:
    // These three take the emitters below this one along.
    /// Begins a new round; particles in the air stay.
    void Play();
    /// Emits no more; particles in the air live out their time.
    void Stop();
    void Clear();

    /// While it emits or has particles in the air.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Seconds from `Play` until the last particle of one round is gone.
    float Duration() const { return _delay + (_rate > 0 || _ratePerDistance > 0 ? _duration : 0) + _life.y; }

    /// What its particles show.
    const std::vector<Asset<Sprite>>& Sprites() const { return _sprites; }
    /// For the particles still to come. `SetColor` tints those in the air as well.
    void SetStartColor(Color color) { _colors = {color}; }
    /// A hidden emitter runs on unseen.
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    void Draw(Painter& painter) const override;

private:
    struct Particle {
        /// The node's place at its birth, for `worldSpace`.
        Affine space;
        Vec2 position{0};
        Vec2 velocity{0};
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float flutterPhase = 0;
        Color color;
        const Sprite* sprite = nullptr;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void Begin();
    void Simulate(float seconds);
    void Emit(float seconds);
    void Spawn(int count, Vec2 from, Vec2 to);
    Particle NewParticle() const;
    void DrawParticle(Painter& painter, const Particle& particle) const;

    int _burst = 0;
    float _rate = 0;
    float _ratePerDistance = 0;
    float _duration = 1;
    float _delay = 0;
    bool _loop = false;
    bool _prewarm = false;
    bool _playOnEnable = true;
    bool _realTime = false;

    Vec2 _radius{0};
    Vec2 _area{0};
    bool _worldSpace = false;

    Vec2 _life{1};
    Vec2 _speed{0};
    float _direction = 90;
    float _spread = 360;
    bool _radial = false;
    float _gravity = 0;
    float _drag = 0;

    std::vector<Asset<Sprite>> _sprites;
    std::vector<Color> _colors;
    Vec2 _size{1};
    Vec2 _rot{0};
    Vec2 _spin{0};
    float _flutter = 0;
    bool _align = false;
    bool _additive = false;
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife;

    std::vector<Particle> _particles;
    bool _visible = true;
    bool _emitting = false;
    bool _justBegun = false;
    bool _burstDue = false;
    /// Into the present round; negative during the delay.
    float _time = 0;
    /// The fraction of a particle that the rates have built up.
    float _owed = 0;
    Vec2 _lastPosition{0};

    NV_COMPONENT(ParticleEmitter, Drawable, _burst, _rate, _ratePerDistance, _duration, _delay, _loop, _prewarm,
                 _playOnEnable, _realTime, _radius, _area, _worldSpace, _life, _speed, _direction, _spread, _radial,
                 _gravity, _drag, _sprites, _colors, _size, _rot, _spin, _flutter, _align, _additive, _sizeOverLife,
                 _alphaOverLife, Play, Stop)
};

}  // namespace nuvora
