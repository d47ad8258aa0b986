// Particle emission, simulation and drawing.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Turns a property-list definition into settings, then emits, ages and draws particles from them.
// Both factories end in an autoreleased node. Entering the scene schedules update, which births
// particles through addParticle, moves the survivors and may take the node out of its parent; draw
// only reads the resulting list and sends one quad per visible particle. Birth fixes each
// particle's start values and rates of change, so later edits to the settings mostly affect new
// particles. The batch node at the end simply lends its texture to systems added without one.
constexpr const char* TAG = "render";

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Each channel falls back on its own, so a definition that gives only the red part keeps the other
// three from the fallback.
Color4F readColor(const PlistValue& d, const std::string& prefix, const Color4F& fallback) {
    return {d[prefix + "Red"].asFloat(fallback.r), d[prefix + "Green"].asFloat(fallback.g),
            d[prefix + "Blue"].asFloat(fallback.b), d[prefix + "Alpha"].asFloat(fallback.a)};
}

uint8_t toByte(float v) {
    // std::clamp lets NaN through; the cast turns it into 0.
    return clampedCast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0 + 0.5);
}

// Keeps the trailing slash so a file name can be appended directly: "fx/fire.plist" gives "fx/". A
// bare name gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    // On failure the creation reference is dropped at once, which frees the half-built system;
    // autorelease is reached only by one that initialised.
    if (!system->initWithFile(plistFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

// The result has the default settings, an emission rate of 0 and no texture, so it emits nothing
// until a rate is set and draws nothing until a texture is.
ParticleSystem* ParticleSystem::createWithTotalParticles(int count) {
    ParticleSystem* system = initAndAutorelease(new ParticleSystem());
    if (system) {
        system->setTotalParticles(count);
    }
    return system;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    std::string text;
    if (!render_detail::readContentText(plistFile, text)) {
        logError(TAG, "\"%s\": particle file not found", plistFile.c_str());
        return false;
    }
    PlistValue root;
    std::string error;
    // Text that parses but has something other than a dictionary at the top is refused too; the
    // parser then has no error to report, hence the substitute message below.
    if (!PlistValue::parse(text, root, error) || !root.isDict()) {
        logError(TAG, "\"%s\": not a particle definition: %s", plistFile.c_str(),
                 error.empty() ? "no top dictionary" : error.c_str());
        return false;
    }
    return initWithDictionary(root, folderOf(plistFile), plistFile);
}

bool ParticleSystem::initWithDictionary(const PlistValue& d, const std::string& folder,
                                        const std::string& name) {
    if (!Node::init()) {
        return false;
    }
    const float maxParticles = d["maxParticles"].asFloat(0.0f);
    // Written as a negated comparison so that NaN is refused along with 0, negatives and fractions
    // below 1.
    if (!(maxParticles >= 1.0f)) {
        logError(TAG, "\"%s\": particle definition without \"maxParticles\"", name.c_str());
        return false;
    }
    if (maxParticles > static_cast<float>(MAX_PARTICLES)) {
        logWarning(TAG, "\"%s\": \"maxParticles\" %g is above %d; %d are used", name.c_str(),
                   static_cast<double>(maxParticles), MAX_PARTICLES, MAX_PARTICLES);
    }
    // The limit is applied while the value is still a float, before the conversion to int. This
    // must come before the emission rate is worked out, since the fallback rate divides
    // totalParticles_.
    setTotalParticles(clampedCast<int>(std::min(maxParticles, static_cast<float>(MAX_PARTICLES))));
    Settings& s = settings_;
    s.angle = d["angle"].asFloat(s.angle);
    s.angleVar = d["angleVariance"].asFloat();
    duration_ = d["duration"].asFloat(DURATION_INFINITY);
    s.startColor = readColor(d, "startColor", s.startColor);
    s.startColorVar = readColor(d, "startColorVariance", Color4F::TRANSPARENT);
    s.endColor = readColor(d, "finishColor", s.endColor);
    s.endColorVar = readColor(d, "finishColorVariance", Color4F::TRANSPARENT);
    s.startSize = d["startParticleSize"].asFloat(s.startSize);
    s.startSizeVar = d["startParticleSizeVariance"].asFloat();
    // A file without a finish size leaves the -1 marker in place, and addParticle then gives the
    // particle no growth.
    s.endSize = d["finishParticleSize"].asFloat(s.endSize);
    s.endSizeVar = d["finishParticleSizeVariance"].asFloat();
    // The source position becomes the node's own position, replacing whatever was set before;
    // particle positions are offsets from it.
    setPosition(d["sourcePositionx"].asFloat(), d["sourcePositiony"].asFloat());
    s.sourcePositionVar = {d["sourcePositionVariancex"].asFloat(),
                           d["sourcePositionVariancey"].asFloat()};
    s.startSpin = d["rotationStart"].asFloat();
    s.startSpinVar = d["rotationStartVariance"].asFloat();
    s.endSpin = d["rotationEnd"].asFloat();
    s.endSpinVar = d["rotationEndVariance"].asFloat();
    // Only code 1 selects Radius; a missing or unknown type runs as Gravity.
    mode_ = d["emitterType"].asInt(0) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    s.gravity = {d["gravityx"].asFloat(), d["gravityy"].asFloat()};
    s.speed = d["speed"].asFloat();
    s.speedVar = d["speedVariance"].asFloat();
    s.radialAccel = d["radialAcceleration"].asFloat();
    s.radialAccelVar = d["radialAccelVariance"].asFloat();
    s.tangentialAccel = d["tangentialAcceleration"].asFloat();
    s.tangentialAccelVar = d["tangentialAccelVariance"].asFloat();
    s.rotationIsDir = d["rotationIsDir"].asBool();
    // The larger radius is the starting one, so with usual values particles spiral inwards from
    // maxRadius to minRadius.
    s.startRadius = d["maxRadius"].asFloat();
    s.startRadiusVar = d["maxRadiusVariance"].asFloat();
    s.endRadius = d["minRadius"].asFloat();
    s.endRadiusVar = d["minRadiusVariance"].asFloat();
    s.rotatePerSecond = d["rotatePerSecond"].asFloat();
    s.rotatePerSecondVar = d["rotatePerSecondVariance"].asFloat();
    // Read before the rate, whose fallback needs it: 100 particles living 2 seconds give 50 per
    // second. The floor there keeps a life of 0 from dividing by zero.
    s.life = d["particleLifespan"].asFloat(s.life);
    s.lifeVar = d["particleLifespanVariance"].asFloat();
    // Files without a rate spread their particles over one life.
    emissionRate_ = d.has("emissionRate")
                        ? d["emissionRate"].asFloat()
                        : static_cast<float>(totalParticles_) / std::max(s.life, 0.0001f);
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    // An unknown code puts the default back, whatever the failed lookup left in the variable.
    if (d.has("blendFuncSource") && !blendFactorFromCode(d["blendFuncSource"].asInt(), src)) {
        src = BlendFactor::One;
    }
    if (d.has("blendFuncDestination") &&
        !blendFactorFromCode(d["blendFuncDestination"].asInt(), dst)) {
        dst = BlendFactor::OneMinusSrcAlpha;
    }
    // Fragments are already premultiplied: scaling the source by its alpha again would square it.
    blend_ = {src == BlendFactor::SrcAlpha ? BlendFactor::One : src, dst};
    const std::string textureName = d["textureFileName"].asString();
    FileUtils* files = FileUtils::getInstance();
    if (!textureName.empty()) {
        // An image next to the definition wins over one of the same name found through the general
        // search.
        const std::string beside = folder + textureName;
        const std::string path =
            !folder.empty() && !files->fullPathForFilename(beside).empty() ? beside : textureName;
        if (!files->fullPathForFilename(path).empty()) {
            texture_ = TextureCache::getInstance()->addImage(path);
        }
    }
    // Reached when no image file was named, found or loaded, so the embedded picture is only a
    // substitute.
    if (!texture_ && !d["textureImageData"].asString().empty()) {
        // A picture inside the file: base64 of a gzip- or zlib-packed PNG.
        const std::string key = name + "#textureImageData";
        // The key is derived from the definition's name, so a second system from the same file can
        // reuse the cached texture without unpacking the data again.
        texture_ = TextureCache::getInstance()->findTexture(key);
        std::vector<uint8_t> png;
        if (!texture_ && render_detail::unpackEmbeddedData(d["textureImageData"].asString(), png)) {
            RefPtr<Image> image(new Image());
            // The RefPtr has taken its own reference, so this gives up the one from creation and
            // leaves the RefPtr as sole owner. Releasing before the RefPtr held it would destroy
            // the image.
            image->release();
            if (image->initWithImageData(png, key)) {
                texture_ = TextureCache::getInstance()->addImage(image.get(), key);
            }
        }
    }
    // Not a failure: the simulation works without a texture, and setTexture or a batch node can
    // still supply one.
    if (!texture_) {
        logError(TAG, "\"%s\": particle texture \"%s\" not loaded; the particles are not drawn",
                 name.c_str(), textureName.c_str());
    }
    return true;
}

void ParticleSystem::setTotalParticles(int count) {
    totalParticles_ = std::clamp(count, 0, MAX_PARTICLES);
    // With room reserved for the full count, births do not reallocate the list. Lowering the count
    // removes no living particles; it only holds back new ones until enough have died.
    particles_.reserve(static_cast<size_t>(totalParticles_));
}

// Ends emission only. Living particles keep ageing in update until the list is empty, and
// resetSystem is what starts emission again.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0.0f;
}

// Starts over with an empty list. The random state is left alone, so a second run differs from the
// first unless the seed is set again.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate(UpdatePhase::Animation);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

float ParticleSystem::randomMinus1To1() {
    // xorshift32: the same seed gives the same particles.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Maps the 32-bit state onto -1 to 1: a state of 2147483648 gives about 0, and the largest
    // gives 1. The state must never be 0, since xorshift would stay there; setRandomSeed turns 0
    // into 1.
    return static_cast<float>(random_) / 2147483647.5f - 1.0f;
}

// The order of the random draws is part of the result: adding, removing or moving one changes
// every particle a given seed produces. Braced lists evaluate left to right, so the draws inside
// them have a fixed order as well.
void ParticleSystem::addParticle() {
    const Settings& s = settings_;
    Particle p;
    p.timeToLive = std::max(0.0f, s.life + s.lifeVar * randomMinus1To1());
    p.position = {s.sourcePositionVar.x * randomMinus1To1(),
                  s.sourcePositionVar.y * randomMinus1To1()};
    auto channel = [this](float base, float variance) {
        return std::clamp(base + variance * randomMinus1To1(), 0.0f, 1.0f);
    };
    p.color = {
        channel(s.startColor.r, s.startColorVar.r), channel(s.startColor.g, s.startColorVar.g),
        channel(s.startColor.b, s.startColorVar.b), channel(s.startColor.a, s.startColorVar.a)};
    const Color4F end{
        channel(s.endColor.r, s.endColorVar.r), channel(s.endColor.g, s.endColorVar.g),
        channel(s.endColor.b, s.endColorVar.b), channel(s.endColor.a, s.endColorVar.a)};
    // Floors the divisor for the rates below. A particle born with a life of 0 still dies in the
    // update that created it.
    const float life = std::max(p.timeToLive, 0.0001f);
    // Rates are per second of this particle's own life: alpha going from 1 to 0 over 2 seconds
    // gives -0.5.
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life,
                    (end.b - p.color.b) / life, (end.a - p.color.a) / life};
    p.size = std::max(0.0f, s.startSize + s.startSizeVar * randomMinus1To1());
    if (s.endSize != START_SIZE_EQUAL_TO_END_SIZE) {
        const float endSize = std::max(0.0f, s.endSize + s.endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = s.startSpin + s.startSpinVar * randomMinus1To1();
    const float endSpin = s.endSpin + s.endSpinVar * randomMinus1To1();
    p.deltaRotation = (endSpin - p.rotation) / life;
    p.startPosition = getPosition();
    const float angle = radians(s.angle + s.angleVar * randomMinus1To1());
    if (mode_ == EmitterMode::Gravity) {
        const float speed = s.speed + s.speedVar * randomMinus1To1();
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = s.radialAccel + s.radialAccelVar * randomMinus1To1();
        p.tangentialAccel = s.tangentialAccel + s.tangentialAccelVar * randomMinus1To1();
        if (s.rotationIsDir) {
            // draw negates the rotation, so negating here makes the quad turn by the direction's
            // angle: a particle heading at 90 degrees stores -90 and is drawn at +90.
            p.rotation = -p.direction.angle() * 180.0f / std::numbers::pi_v<float>;
        }
    } else {
        // In this mode update recomputes the position from angle and radius, which replaces the
        // random offset chosen above.
        p.radius = s.startRadius + s.startRadiusVar * randomMinus1To1();
        p.deltaRadius = (s.endRadius + s.endRadiusVar * randomMinus1To1() - p.radius) / life;
        p.angle = angle;
        // Despite the field's name the value is in radians per second, because update adds it
        // straight to an angle in radians: 90 degrees is stored as about 1.57.
        p.degreesPerSecond = radians(s.rotatePerSecond + s.rotatePerSecondVar * randomMinus1To1());
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Removal from the parent at the end may drop the last outside reference; this one keeps the
    // object alive until the function returns.
    const RefPtr<ParticleSystem> held(this);
    // The rate test guards the division below. With a rate of 0 the elapsed time does not advance
    // either, so the duration cannot run out.
    if (active_ && emissionRate_ > 0.0f) {
        const float interval = 1.0f / emissionRate_;
        // No time is saved up while the system is full; otherwise a long full spell would be
        // followed by a burst of births.
        if (static_cast<int>(particles_.size()) < totalParticles_) {
            emitCounter_ += dt;
        }
        // Time left over carries to the next frame. At 50 per second the interval is 0.02, so a
        // frame of 0.05 seconds births two particles and keeps 0.01.
        while (static_cast<int>(particles_.size()) < totalParticles_ && emitCounter_ > interval) {
            addParticle();
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // Checked after emission, so the frame in which the duration runs out still births its
        // particles.
        if (duration_ != DURATION_INFINITY && duration_ < elapsed_) {
            stopSystem();
        }
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.0f) {
            // The last particle fills the gap, making removal constant-time at the cost of draw
            // order. The index stays put so that the moved particle is also simulated this frame.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (mode_ == EmitterMode::Gravity) {
            const Vec2 radial = p.position.normalized() * p.radialAccel;
            const Vec2 tangential = Vec2(-radial.y, radial.x).normalized() * p.tangentialAccel;
            p.direction += (radial + tangential + settings_.gravity) * dt;
            // Uses the direction just updated, so acceleration shows in the position within the
            // same frame.
            p.position += p.direction * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The minus signs place the particle opposite its angle: angle 0 with radius 100 gives
            // (-100, 0).
            p.position = Vec2(-std::cos(p.angle), -std::sin(p.angle)) * p.radius;
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) {
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || particles_.empty()) {
        return;
    }
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Vec2 current = getPosition();
    TexturedQuad quad;
    quad.texture = texture_.get();
    quad.textureRect = {0, 0, w, h};
    quad.blend = blend_;
    for (const Particle& p : particles_) {
        // Free particles stay where the system was when they were born.
        Vec2 position = p.position;
        if (positionType_ == PositionType::Free) {
            // Cancels the system's own movement since birth: born at x = 100 with the system now
            // at 130, the offset is -30, which offsets the 30 that nodeToWorld adds. Movement of a
            // parent is not cancelled.
            position += p.startPosition - current;
        }
        const float side = p.size;
        if (side <= 0.0f) {
            continue;
        }
        // Centred on the origin so that the rotation turns the quad about its middle; the
        // translation has to come after it.
        quad.quad = {-side / 2, -side / 2, side, side};
        quad.transform = AffineTransform::rotation(-radians(p.rotation))
                             .then(AffineTransform::translation(position.x, position.y))
                             .then(nodeToWorld);
        quad.color = {toByte(p.color.r), toByte(p.color.g), toByte(p.color.b),
                      toByte(p.color.a * opacity)};
        renderer.drawQuad(quad);
    }
}

ParticleBatchNode* ParticleBatchNode::create(const std::string& imageFile, int capacity) {
    return createWithTexture(TextureCache::getInstance()->addImage(imageFile), capacity);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int) {
    ParticleBatchNode* batch = initAndAutorelease(new ParticleBatchNode());
    if (batch) {
        // The batch keeps its own reference to the texture, which later serves every system it
        // adopts.
        batch->texture_ = texture;
    }
    return batch;
}

// Gives the texture once, at the time of adding. Systems with a texture of their own and children
// of other kinds pass through unchanged.
void ParticleBatchNode::adopt(Node* child) {
    if (auto* system = dynamic_cast<ParticleSystem*>(child); system && !system->getTexture()) {
        system->setTexture(texture_.get());
    }
}

// Each overload must call adopt itself before handing over to Node; one that did not would let
// systems in without a texture.
void ParticleBatchNode::addChild(Node* child) {
    adopt(child);
    Node::addChild(child);
}

void ParticleBatchNode::addChild(Node* child, int localZOrder) {
    adopt(child);
    Node::addChild(child, localZOrder);
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, int tag) {
    adopt(child);
    Node::addChild(child, localZOrder, tag);
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    adopt(child);
    Node::addChild(child, localZOrder, name);
}

}  // namespace engine
