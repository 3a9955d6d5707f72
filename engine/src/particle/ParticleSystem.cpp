// The particle emitter: reading particle files, spawning and advancing particles, and drawing them as one quad batch.
#include <eng/base/Log.h>
#include <eng/data/Base64.h>
#include <eng/data/Inflate.h>
#include <eng/data/Value.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/Image.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>

#include "sprite/VertexColor.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr const char* kKind = "particle file";

std::atomic<std::uint32_t> gSeed{0x5eed};
// Counts the systems made since the last setRandomSeed(), so that each starts its generator from a
// different value.
std::atomic<std::uint32_t> gSystemsMade{0};

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
float degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

float number(const ValueMap& map, const char* key, float fallback = 0) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second.asFloat();
}

// Components missing from the file read as 0, and that includes alpha: a colour without its Alpha
// key is fully transparent.
Color4F color(const ValueMap& map, const std::string& prefix) {
    return {number(map, (prefix + "Red").c_str()), number(map, (prefix + "Green").c_str()),
            number(map, (prefix + "Blue").c_str()), number(map, (prefix + "Alpha").c_str())};
}

// The last four arguments are random factors in -1..1, one per channel, so channels vary
// independently. Each result is clamped: 0.9 with variance 0.5 and factor 0.4 gives 1.1, stored as
// 1.
Color4F plus(const Color4F& c, const Color4F& var, float r, float g, float b, float a) {
    const auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {clamp01(c.r + var.r * r), clamp01(c.g + var.g * g), clamp01(c.b + var.b * b), clamp01(c.a + var.a * a)};
}

// A particle that lives no time still needs finite rates of change.
float perSecond(float change, float life) { return change / std::max(life, 1e-4f); }

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. The clamp also catches colours
// that have drifted slightly outside 0..1 while being advanced.
std::uint8_t byte(float unit) { return std::uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

// The plain numbers of a particle file and where they go; a missing key keeps the field's default.
struct FloatKey {
    const char* key;
    // A pointer to member, so one loop in fromValue() can fill all these fields; a new plain
    // number needs only a new row in the table.
    float ParticleConfig::*field;
};

constexpr FloatKey kFloatKeys[] = {
    {"particleLifespan", &ParticleConfig::life},
    {"particleLifespanVariance", &ParticleConfig::lifeVar},
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVar},
    {"startParticleSize", &ParticleConfig::startSize},
    {"startParticleSizeVariance", &ParticleConfig::startSizeVar},
    {"finishParticleSize", &ParticleConfig::endSize},
    {"finishParticleSizeVariance", &ParticleConfig::endSizeVar},
    {"rotationStart", &ParticleConfig::startSpin},
    {"rotationStartVariance", &ParticleConfig::startSpinVar},
    {"rotationEnd", &ParticleConfig::endSpin},
    {"rotationEndVariance", &ParticleConfig::endSpinVar},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVar},
    {"radialAcceleration", &ParticleConfig::radialAccel},
    {"radialAccelVariance", &ParticleConfig::radialAccelVar},
    {"tangentialAcceleration", &ParticleConfig::tangentialAccel},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelVar},
    {"maxRadius", &ParticleConfig::startRadius},
    {"maxRadiusVariance", &ParticleConfig::startRadiusVar},
    {"minRadius", &ParticleConfig::endRadius},
    {"minRadiusVariance", &ParticleConfig::endRadiusVar},
    {"rotatePerSecond", &ParticleConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &ParticleConfig::rotatePerSecondVar},
};

} // namespace

// Builds the settings in a local and moves them to out at the very end, so a failed read leaves
// out untouched and sets error instead.
bool ParticleConfig::fromValue(const Value& file, ParticleConfig& out, std::string& error) {
    if (!file.isMap()) {
        error = "not a particle description (no dictionary at the top)";
        return false;
    }
    const ValueMap& m = file.asMap();
    if (!m.count("maxParticles")) {
        error = "not a particle description (no maxParticles)";
        return false;
    }
    ParticleConfig c;
    c.totalParticles = int(number(m, "maxParticles"));
    // Both ends are allowed: 0 gives a system that holds no particles, 100000 is the largest pool
    // a file may ask for.
    if (c.totalParticles < 0 || c.totalParticles > 100000) {
        error = "maxParticles out of range";
        return false;
    }
    c.duration = number(m, "duration", kDurationInfinity);
    // A missing duration and any negative one both mean endless emission, so later code has a
    // single value to compare with.
    if (c.duration < 0) c.duration = kDurationInfinity;
    c.emitter = number(m, "emitterType") == 1 ? Emitter::Radius : Emitter::Gravity;
    const int position = int(number(m, "positionType"));
    c.positionType = position == 1   ? PositionType::Relative
                     : position == 2 ? PositionType::Grouped
                                     : PositionType::Free;

    // The current field value is passed as the fallback, which is how an absent key keeps its
    // default.
    for (const FloatKey& k : kFloatKeys) c.*k.field = number(m, k.key, c.*k.field);
    // Must come before the emission rate, which divides by life.
    c.life = std::max(0.0f, c.life);
    // Without an explicit rate, the pool is refilled once per lifespan: 200 particles living 4
    // seconds give 50 per second. A life of 0 would divide by zero, so the particle count itself
    // serves as the rate.
    c.emissionRate = m.count("emissionRate") ? number(m, "emissionRate")
                     : c.life > 0            ? float(c.totalParticles) / c.life
                                             : float(c.totalParticles);
    c.sourcePosition = {number(m, "sourcePositionx"), number(m, "sourcePositiony")};
    c.posVar = {number(m, "sourcePositionVariancex"), number(m, "sourcePositionVariancey")};
    c.gravity = {number(m, "gravityx"), number(m, "gravityy")};
    c.startColor = color(m, "startColor");
    c.startColorVar = color(m, "startColorVariance");
    c.endColor = color(m, "finishColor");
    c.endColorVar = color(m, "finishColorVariance");
    c.rotationIsDir = number(m, "rotationIsDir") != 0;

    c.blend = {std::uint32_t(number(m, "blendFuncSource", float(blend::kSrcAlpha))),
               std::uint32_t(number(m, "blendFuncDestination", float(blend::kOne)))};
    if (const auto found = m.find("textureFileName"); found != m.end()) c.textureFileName = found->second.asString();
    if (const auto found = m.find("textureImageData"); found != m.end()) c.textureImageData = found->second.asString();
    out = std::move(c);
    return true;
}

// Also restarts the count of systems, so the same seed followed by systems created in the same
// order gives the same random sequences.
void ParticleSystem::setRandomSeed(std::uint32_t seed) {
    gSeed.store(seed);
    gSystemsMade.store(0);
}

// The count is added to the scaled seed: after setRandomSeed(0) the first system starts from 1 and
// the second from 2.
ParticleSystem::ParticleSystem() : random_(gSeed.load() * 2654435761u + gSystemsMade.fetch_add(1) + 1) {}

ParticleSystem::~ParticleSystem() = default;

// A negative count means that the file's own maxParticles is kept.
bool ParticleSystem::init(const std::string& plistFile) { return init(plistFile, -1); }

// Reads and checks the file, loads its picture, then hands over to the init() that takes settings.
// Each failing step returns false, after a message that names the file where this method does the
// reporting.
bool ParticleSystem::init(const std::string& plistFile, int totalParticles) {
    const std::string path = FileUtils::instance().fullPathForFilename(plistFile);
    const std::optional<std::string> data = path.empty() ? std::nullopt : FileUtils::instance().getDataFromFile(path);
    if (!data) {
        reportMissingResource(kKind, plistFile, "not found or unreadable");
        return false;
    }
    const Value parsed = parsePlistData(*data, plistFile);
    if (parsed.isNull()) return false; // the property-list reader has named the file and the fault
    ParticleConfig config;
    std::string error;
    if (!ParticleConfig::fromValue(parsed, config, error)) {
        reportMissingResource(kKind, plistFile, error);
        return false;
    }
    // Replaces only the pool size. The emission rate was already settled in fromValue() and stays
    // as it was.
    if (totalParticles >= 0) config.totalParticles = totalParticles;
    // file_ and config_ must be set before loadTexture(), which reads the picture's name and data
    // from config_ and uses file_ in its messages and cache key.
    file_ = plistFile;
    config_ = std::move(config);
    if (!loadTexture(path)) return false;
    // The file's source position places the emitter; callers usually move it afterwards.
    const Vec2 place = config_.sourcePosition;
    // Moved from the settings to the node. addParticle() adds sourcePosition to every particle, so
    // leaving it here would apply the offset twice.
    config_.sourcePosition = {};
    if (!init(config_, texture_)) return false;
    setPosition(place);
    return true;
}

// The common end of all init() paths. It empties the pool and restarts the clock and emission.
bool ParticleSystem::init(const ParticleConfig& config, RefPtr<Texture2D> texture) {
    if (!Node::init()) return false;
    // The file-based init() passes config_ itself, which needs no copy.
    if (&config != &config_) config_ = config;
    setTexture(std::move(texture));
    setAnchorPoint({0.5f, 0.5f});
    particles_.clear();
    // Room for the whole pool is taken up front, so spawning up to that number does not
    // reallocate.
    particles_.reserve(std::size_t(std::max(0, config_.totalParticles)));
    active_ = true;
    emitCounter_ = elapsed_ = 0;
    scheduleUpdate();
    return true;
}

// Tries, in order: a file beside the particle file, one on the search paths, a texture already
// cached under the picture's name, and last the embedded data. Sets texture_ and returns true at
// the first that works.
bool ParticleSystem::loadTexture(const std::string& plistPath) {
    const std::string& name = config_.textureFileName;
    TextureCache& cache = TextureCache::instance();
    if (!name.empty()) {
        // Next to the particle file first, then through the search paths.
        const std::string beside = FileUtils::fullPathFromRelativeFile(name, plistPath);
        for (const std::string& candidate : {beside, FileUtils::instance().fullPathForFilename(name)}) {
            if (candidate.empty() || !FileUtils::instance().isFileExist(candidate)) continue;
            // With no embedded data to fall back on, the first existing file decides the result,
            // even if it cannot be loaded.
            if (config_.textureImageData.empty()) {
                texture_ = cache.get(candidate);
                return texture_ != nullptr;
            }
            // With embedded data as a fallback, a broken file on disk is not worth a failure of its own.
            if (RefPtr<Texture2D> found = cache.get(candidate)) {
                texture_ = std::move(found);
                return true;
            }
        }
        // Finds pictures with no file of their own, including one that an earlier system decoded
        // from embedded data and added under this name below.
        if (Texture2D* shared = cache.find(name)) {
            texture_ = shared;
            return true;
        }
    }
    if (config_.textureImageData.empty()) {
        reportMissingResource(kKind, file_, "its picture \"" + name + "\" is missing and none is embedded");
        return false;
    }
    std::optional<std::string> bytes = base64Decode(config_.textureImageData);
    // The embedded bytes may be the picture itself or a compressed copy, so they are inflated only
    // when they look compressed.
    if (bytes && looksDeflated(*bytes)) bytes = inflateData(*bytes);
    // Preset for the case where the bytes cannot be unpacked and Image::decode(), which takes the
    // string for its own message, is never reached.
    std::string error = "not base64 of a (gzip'd) picture";
    std::optional<Image> image = bytes ? Image::decode(*bytes, error) : std::nullopt;
    if (!image) {
        reportMissingResource(kKind, file_, "its embedded picture cannot be read: " + error);
        return false;
    }
    texture_ = Texture2D::createWithImage(*image);
    if (!texture_) {
        reportMissingResource(kKind, file_, "no GL context for its picture");
        return false;
    }
    // Shared under the picture's name so that other systems from the same file decode it only once.
    const std::string key = name.empty() ? file_ + "#embedded" : name;
    texture_->setPath(key);
    cache.add(key, texture_);
    // The embedded data is no longer needed; keep the settings small.
    config_.textureImageData.clear();
    return true;
}

void ParticleSystem::setTexture(RefPtr<Texture2D> texture) { texture_ = std::move(texture); }

void ParticleSystem::setTotalParticles(int count) {
    config_.totalParticles = std::max(0, count);
    // Lowering the limit removes surplus live particles at once, from the end of the list, rather
    // than letting them run out.
    if (int(particles_.size()) > config_.totalParticles) particles_.resize(std::size_t(config_.totalParticles));
    particles_.reserve(std::size_t(config_.totalParticles));
}

// Draws from this system's own generator, so the order of calls is part of the result: adding,
// removing or swapping a call changes every later particle for a given seed.
float ParticleSystem::random11() { return std::uniform_real_distribution<float>(-1, 1)(random_); }

// Ends emission only. Particles already alive keep moving in update() until their time is up.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// Unlike stopSystem(), this discards the live particles too and begins a new run from time zero.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// The emitter's place in the space its particles are tied to: the world for Free, the parent for
// Relative. Grouped particles move with the node, so zero will do. addParticle() stores the value
// at birth and draw() compares it with the current one.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (config_.positionType) {
    case ParticleConfig::PositionType::Free:
        return convertToWorldSpace({});
    case ParticleConfig::PositionType::Relative:
        return getPosition();
    case ParticleConfig::PositionType::Grouped:
        break;
    }
    return {};
}

// Picks start and end values for each property and stores the start plus a rate of change, so that
// advance() only needs to add. The caller must check that the pool has room.
void ParticleSystem::addParticle() {
    const ParticleConfig& c = config_;
    Particle p;
    // The variance may push the life below zero. Such a particle gets 0 and is removed in the same
    // update() that spawned it, before it is drawn.
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * random11());
    const float life = p.timeToLive;
    p.pos = {c.sourcePosition.x + c.posVar.x * random11(), c.sourcePosition.y + c.posVar.y * random11()};

    // Drawn into named variables first, because the order in which function arguments are
    // evaluated is unspecified and results for one seed could then differ between compilers.
    const float r0 = random11(), g0 = random11(), b0 = random11(), a0 = random11();
    p.color = plus(c.startColor, c.startColorVar, r0, g0, b0, a0);
    const float r1 = random11(), g1 = random11(), b1 = random11(), a1 = random11();
    const Color4F end = plus(c.endColor, c.endColorVar, r1, g1, b1, a1);
    p.deltaColor = {perSecond(end.r - p.color.r, life), perSecond(end.g - p.color.g, life),
                    perSecond(end.b - p.color.b, life), perSecond(end.a - p.color.a, life)};

    p.size = std::max(0.0f, c.startSize + c.startSizeVar * random11());
    // A size that should not change skips both the random draw and the rate. Otherwise a particle
    // going from 10 to 30 over 2 seconds grows by 10 per second.
    if (c.endSize != ParticleConfig::kSameAsStart) {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVar * random11());
        p.deltaSize = perSecond(endSize - p.size, life);
    }
    p.rotation = c.startSpin + c.startSpinVar * random11();
    const float endSpin = c.endSpin + c.endSpinVar * random11();
    p.deltaRotation = perSecond(endSpin - p.rotation, life);
    // Remembered so that draw() can tell how far the emitter has moved since this birth.
    p.startPos = emitterOrigin();

    const float angle = radians(c.angle + c.angleVar * random11());
    if (c.emitter == ParticleConfig::Emitter::Gravity) {
        const float speed = c.speed + c.speedVar * random11();
        p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = c.radialAccel + c.radialAccelVar * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * random11();
        // Replaces the start spin with the flight direction. The minus cancels the one in draw():
        // flying straight up gives atan2 90, stored as -90 and drawn as a turn of +90. The spin
        // rate computed above still applies.
        if (c.rotationIsDir) p.rotation = -degrees(std::atan2(p.dir.y, p.dir.x));
    } else {
        p.radius = c.startRadius + c.startRadiusVar * random11();
        if (c.endRadius != ParticleConfig::kSameAsStart) {
            const float endRadius = c.endRadius + c.endRadiusVar * random11();
            p.deltaRadius = perSecond(endRadius - p.radius, life);
        }
        // In radius mode advance() recomputes the position from angle and radius, so the position
        // picked above is overwritten at the first step.
        p.angle = angle;
        // Holds radians per second in spite of its name, since advance() adds it to an angle in
        // radians.
        p.degreesPerSecond = radians(c.rotatePerSecond + c.rotatePerSecondVar * random11());
    }
    particles_.push_back(p);
}

// Turns elapsed time into whole particles and carries the remainder to the next frame. At 50 per
// second the interval is 0.02, so a frame of 0.05 spawns two and leaves 0.01.
void ParticleSystem::emit(float dt) {
    if (!active_ || config_.emissionRate <= 0) return;
    const float interval = 1 / config_.emissionRate;
    // Time spent with a full pool is not saved up; otherwise a burst would follow as soon as
    // places became free.
    if (!isFull()) emitCounter_ += dt;
    while (!isFull() && emitCounter_ > interval) {
        addParticle();
        emitCounter_ -= interval;
    }
    elapsed_ += dt;
    if (config_.duration != ParticleConfig::kDurationInfinity && config_.duration < elapsed_) stopSystem();
}

// Moves one particle by dt. In gravity mode velocity is kept and accelerated; in radius mode the
// particle circles the emitter and its position is derived anew each time.
void ParticleSystem::advance(Particle& p, float dt) const {
    if (config_.emitter == ParticleConfig::Emitter::Gravity) {
        Vec2 radial;
        const float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
        // At the very centre there is no outward direction, so radial stays zero and only gravity
        // acts; dividing by the length would give NaN.
        if (length > 0) radial = {p.pos.x / length, p.pos.y / length};
        // The outward direction turned by 90 degrees: (1, 0) becomes (0, 1), scaled by the
        // tangential acceleration.
        const Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
        const Vec2 accel{radial.x * p.radialAccel + tangential.x + config_.gravity.x,
                         radial.y * p.radialAccel + tangential.y + config_.gravity.y};
        p.dir = {p.dir.x + accel.x * dt, p.dir.y + accel.y * dt};
        // Uses the velocity just updated: with speed 100, gravity -100 and dt 0.1, the speed drops
        // to 90 and the particle moves 9, not 10.
        p.pos = {p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt};
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The signs put angle 0 on the negative x side: radius 100 gives (-100, 0).
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
               p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// Emission comes first, so new particles are aged and moved in the same frame.
void ParticleSystem::update(float dt) {
    emit(dt);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
            continue;
        }
        // Order does not matter within one additive batch: the last one takes the dead one's place.
        p = particles_.back();
        // The index is not advanced here: the particle moved into this slot has not been updated
        // yet and is handled in the next round.
        particles_.pop_back();
    }
    // Must remain the last step, because removal from the parent may release the last reference to
    // this object.
    finishIfDone();
}

// Acts only when emission has ended, the last particle has died, automatic removal is on and there
// is a parent to be removed from.
void ParticleSystem::finishIfDone() {
    if (active_ || !particles_.empty() || !autoRemove_ || !getParent()) return;
    unscheduleUpdate();
    removeFromParent();
}

// Builds one quad per particle on the CPU and sends them in a single call, which works because all
// share one texture and blend function.
void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || particles_.empty()) return;
    const bool premultiplied = texture_->hasPremultipliedAlpha();
    BlendFunc factors = config_.blend;
    // The files' factors are written for straight alpha; a premultiplied picture already carries its alpha.
    if (premultiplied && factors.src == blend::kSrcAlpha) factors.src = blend::kOne;

    const Vec2 origin = emitterOrigin();
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    // Clearing keeps the vector's memory, so later frames can refill it without allocating.
    quads_.clear();
    for (const Particle& p : particles_) {
        // Free and relative particles stay behind when the emitter moves: undo the move since their birth.
        Vec2 at = p.pos;
        // For a particle at (5, 0) born with the emitter at (100, 0), an emitter now at (130, 0)
        // gives -25, which still lands at 105. Grouped particles skip this and follow the node.
        if (config_.positionType != ParticleConfig::PositionType::Grouped)
            at = {p.pos.x - (origin.x - p.startPos.x), p.pos.y - (origin.y - p.startPos.y)};
        // The node's tint scales the particle's colour: full red under a tint of 128 comes out as
        // 128.
        const Color3B rgb{byte(p.color.r * tint.r / 255), byte(p.color.g * tint.g / 255),
                          byte(p.color.b * tint.b / 255)};
        const Color4B vertex = vertexColorFor(rgb, byte(p.color.a * opacity), premultiplied);
        const float half = p.size / 2;
        // Negated so that a positive rotation turns clockwise where y points up.
        const float turn = -radians(p.rotation);
        const float cr = std::cos(turn), sr = std::sin(turn);
        const auto corner = [&](float x, float y, float u, float v) {
            // Turns the corner about the particle's centre first and shifts it afterwards; the
            // other order would swing the particle around the node's origin.
            const Vec2 local{x * cr - y * sr + at.x, x * sr + y * cr + at.y};
            return V2F_C4B_T2F{transform.apply(local), vertex, u, v};
        };
        // The corners with the lower y take v = 1, because v = 0 is the picture's top row.
        quads_.push_back(Quad{corner(-half, -half, 0, 1), corner(half, -half, 1, 1), corner(-half, half, 0, 0),
                              corner(half, half, 1, 0)});
    }
    renderer.drawQuads(texture_.get(), factors, quads_.data(), quads_.size());
}

} // namespace eng
