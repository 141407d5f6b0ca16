/*
 * Simulates and draws an emitter's particles. `Begin` only sets up the round; the next `OnAnimate`
 * notes the position, prewarms if asked and then simulates. Each `Simulate` moves the particles in
 * the air, lets `Emit` add new ones and drops the expired. Positions are relative to a transform
 * that is applied only in drawing.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/render/painter.h"
#include "engine/scene/register.h"
#include "platform/random.h"
#include "platform/time.h"

namespace nuvora {
namespace {

constexpr int kMaxParticles = 1000;
constexpr float kPrewarmStep = 1.f / 20;

/// A stream of their own, so that no effect ever changes what the game draws from the shared one.
RandomGenerator& Dice() {
    static RandomGenerator dice(1);
    return dice;
}

float Chance() { return static_cast<float>(Dice().NextDouble()); }
float Within(Vec2 range) { return Lerp(range.x, range.y, Chance()); }

template <class T>
const T& OneOf(const std::vector<T>& list) {
    return list[Dice().Next(static_cast<int>(list.size()))];
}

// Takes the factors as evenly spaced over the life and blends between neighbours. For {0, 1, 0}
// and a fraction of 0.75, the place is 1.5, halfway between the second and third, which gives 0.5.
float FactorAt(const std::vector<float>& factors, float fraction) {
    if (factors.empty()) return 1;
    const float place = fraction * static_cast<float>(factors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(factors[index], factors[std::min(index + 1, factors.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

NV_REGISTER(ParticleEmitter)

void ParticleEmitter::Play() {
    for (const auto& emitter : GetNode().GetAllInChildren<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
    for (const auto& emitter : GetNode().GetAllInChildren<ParticleEmitter>()) emitter->_emitting = false;
}

void ParticleEmitter::Clear() {
    for (const auto& emitter : GetNode().GetAllInChildren<ParticleEmitter>()) emitter->_particles.clear();
}

void ParticleEmitter::OnEnable() {
    if (_playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleEmitter::Begin() {
    _emitting = _justBegun = _burstDue = true;
    _time = -_delay;
    _owed = 0;
}

void ParticleEmitter::OnAnimate() {
    // Not in `Begin`: whoever makes an effect places it afterwards.
    if (std::exchange(_justBegun, false)) {
        _lastPosition = GetNode().WorldPosition();
        // Runs through the longest life in advance: 2 seconds take about 40 steps. A delay uses up
        // part of that time.
        for (float left = _prewarm ? _life.y : 0; left > 0; left -= kPrewarmStep) Simulate(kPrewarmStep);
    }
    if (IsPlaying()) Simulate(_realTime ? Time::RealDelta() : Time::Delta());
}

void ParticleEmitter::Simulate(float seconds) {
    // Exponential, so that two half steps slow a particle as much as one whole step.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2(0, _gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    if (_emitting) Emit(seconds);
    // This also drops a newborn whose life is 0, so `DrawParticle` never divides by zero.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Emit(float seconds) {
    // Updated during the delay as well, so that the way covered until then owes no particles.
    const Vec2 here = GetNode().WorldPosition(), before = std::exchange(_lastPosition, here);
    _time += seconds;
    if (_time < 0) return;
    if (std::exchange(_burstDue, false)) Spawn(_burst, here, here);
    // At a rate of 45, a step of 0.1 seconds owes 4.5 particles: 4 are spawned and 0.5 is kept for
    // the next step. Distance counts in the node's own space, so scaling an effect does not change
    // its number.
    _owed += _rate * seconds + _ratePerDistance * glm::length(GetNode().ToLocal(before) - GetNode().ToLocal(here));
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Spawn(due, before, here);
    if (_time < _duration) return;
    // The excess goes into the next round: with a duration of 1, a time of 1.03 becomes 0.03. A
    // loop does not repeat the delay, and its burst comes with the next call.
    _time -= _duration;
    _emitting = _burstDue = _loop;
}

void ParticleEmitter::Spawn(int count, Vec2 from, Vec2 to) {
    // Counting from 1 puts the last particle at `to`: four of them sit at 1/4, 1/2, 3/4 and the
    // end. Those above the limit are lost, not postponed.
    for (int i = 1; i <= count && ParticleCount() < kMaxParticles; ++i) {
        Particle& particle = _particles.emplace_back(NewParticle());
        // Spread along the frame's way, so that a fast trail has no gaps.
        particle.space.origin = Lerp(from, to, static_cast<float>(i) / static_cast<float>(count));
    }
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() const {
    // The spread is centred on the direction: 90 with a spread of 40 covers 70 to 110 degrees.
    // Only a radial emitter also uses the heading for the starting place.
    const float heading = _direction + (Chance() - 0.5f) * _spread;
    const Vec2 outward = Direction(_radial ? heading : Chance() * 360);
    return {
        .space = GetNode().WorldTransform(),
        .position = outward * Within(_radius) + (Vec2{Chance(), Chance()} - 0.5f) * _area,
        .velocity = Direction(heading) * Within(_speed),
        .life = Within(_life),
        .size = Within(_size),
        .rotation = Within(_rot),
        .spin = Within(_spin),
        .flutterPhase = Chance(),
        .color = _colors.empty() ? Color::White() : OneOf(_colors),
        .sprite = _sprites.empty() ? nullptr : OneOf(_sprites).get(),
    };
}

void ParticleEmitter::Draw(Painter& painter) const {
    if (!_visible) return;
    painter.SetAdditive(_additive);
    for (const Particle& particle : _particles) DrawParticle(painter, particle);
}

void ParticleEmitter::DrawParticle(Painter& painter, const Particle& particle) const {
    const float aged = particle.age / particle.life;
    const float width = particle.size * FactorAt(_sizeOverLife, aged);
    const float height = particle.sprite ? width * particle.sprite->size.y / particle.sprite->size.x : width;
    // Swings between 1 and -1 to squash and mirror the height, like a tumbling leaf. A flutter of
    // 0.5 takes two seconds a turn, and the phase keeps particles out of step.
    const float flip = _flutter > 0 ? Direction((particle.flutterPhase + particle.age * _flutter) * 360).x : 1;
    const float angle = particle.rotation + (_align ? AngleOf(particle.velocity) : 0);
    // In world space a particle keeps the transform of its birth; otherwise it follows the node,
    // even in the air.
    const Affine& space = _worldSpace ? particle.space : GetNode().WorldTransform();
    Color color = particle.color * GetColor();
    color.a *= FactorAt(_alphaOverLife, aged);
    painter.SetTransform(space * Affine::Of(particle.position, angle, {1, flip}));
    painter.DrawSprite(particle.sprite, Rect::Around(Vec2(0), {width, height}), color);
}

}  // namespace nuvora
