// Particle systems read from property-list files: emitted at a rate for a duration, each
// particle moving, turning, growing and changing colour over its life; drawn as textured quads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/PropertyList.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
  public:
    static constexpr float DURATION_INFINITY = -1.0f;
    // A finish size of -1 keeps the start size.
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;
    // Far above any effect's need; a file asking for more gets this many, after one log line.
    static constexpr int MAX_PARTICLES = 10000;

    enum class EmitterMode { Gravity, Radius };
    // Free: emitted particles stay where they were born when the system moves; Grouped: they
    // move with it.
    enum class PositionType { Free, Grouped };

    // Null (with one log line) when the file is missing or not a particle definition. A
    // missing texture logs once and the system runs without drawing.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int count);

    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const PlistValue& dictionary, const std::string& folder,
                            const std::string& name);

    // ---- life ----------------------------------------------------------------------------
    // Removes the system from its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    int getTotalParticles() const { return totalParticles_; }
    // Kept within 0 and MAX_PARTICLES.
    void setTotalParticles(int count);
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    void setRandomSeed(uint32_t seed) { random_ = seed ? seed : 1u; }

    // ---- look ------------------------------------------------------------------------------
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_ = texture; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    EmitterMode getEmitterMode() const { return mode_; }

    // Parameters, public for code that builds a system by hand (all in points, seconds and
    // degrees; variances are the +/- range around the value).
    struct Settings {
        float life = 1.0f, lifeVar = 0.0f;
        float angle = 90.0f, angleVar = 0.0f;
        float startSize = 10.0f, startSizeVar = 0.0f;
        float endSize = START_SIZE_EQUAL_TO_END_SIZE, endSizeVar = 0.0f;
        float startSpin = 0.0f, startSpinVar = 0.0f, endSpin = 0.0f, endSpinVar = 0.0f;
        Color4F startColor{1, 1, 1, 1}, startColorVar{0, 0, 0, 0};
        Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
        Vec2 sourcePositionVar;
        // Gravity mode.
        Vec2 gravity;
        float speed = 0.0f, speedVar = 0.0f;
        float radialAccel = 0.0f, radialAccelVar = 0.0f;
        float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;
        bool rotationIsDir = false;
        // Radius mode.
        float startRadius = 0.0f, startRadiusVar = 0.0f, endRadius = 0.0f, endRadiusVar = 0.0f;
        float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;
    };
    Settings& settings() { return settings_; }

    // ---- frame -------------------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    // Simulation, in the scheduler's animation phase while the system runs.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    ParticleSystem() = default;

  private:
    struct Particle {
        Vec2 position;
        Vec2 startPosition;  // the system's position at birth (free particles)
        Color4F color, deltaColor;
        float size = 0.0f, deltaSize = 0.0f;
        float rotation = 0.0f, deltaRotation = 0.0f;
        float timeToLive = 0.0f;
        // Gravity mode.
        Vec2 direction;
        float radialAccel = 0.0f, tangentialAccel = 0.0f;
        // Radius mode.
        float angle = 0.0f, degreesPerSecond = 0.0f, radius = 0.0f, deltaRadius = 0.0f;
    };
    void addParticle();
    float randomMinus1To1();

    Settings settings_;
    std::vector<Particle> particles_;
    int totalParticles_ = 0;
    float duration_ = DURATION_INFINITY;
    float emissionRate_ = 0.0f;
    float emitCounter_ = 0.0f;
    float elapsed_ = 0.0f;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    EmitterMode mode_ = EmitterMode::Gravity;
    PositionType positionType_ = PositionType::Free;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    uint32_t random_ = 0x9E3779B9u;
};

// Holds particle systems that share a texture; they draw as its children, in order.
class ParticleBatchNode : public Node {
  public:
    static ParticleBatchNode* create(const std::string& imageFile, int capacity = 500);
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = 500);
    Texture2D* getTexture() const { return texture_.get(); }
    // Systems added get the batch's texture when they have none.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

  protected:
    ParticleBatchNode() = default;

  private:
    void adopt(Node* child);
    RefPtr<Texture2D> texture_;
};

}  // namespace engine
