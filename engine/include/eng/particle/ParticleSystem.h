// Particle effects described by .plist particle files: an emitter that spawns textured quads which move, turn,
// grow and fade over their lives, drawn as one batch through the renderer.
//
// Two emitter kinds: gravity (particles fly off at an angle and speed, pulled by gravity and by radial and
// tangential acceleration) and radius (particles circle the centre while their radius shrinks or grows). The
// position type says what particles follow once emitted: Free ones stay where they are in the world when the
// emitter moves, Relative ones stay put in the parent, Grouped ones move with the emitter.
#pragma once

#include <eng/base/Color.h>
#include <eng/base/Geometry.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Node.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace eng {

class Texture2D;
class Value;

// Every setting of a particle file. Colours are 0..1; angles are degrees, counter-clockwise from the x axis;
// sizes are design units; times are seconds. A duration of kDurationInfinity emits until stopped.
struct ParticleConfig {
    static constexpr float kDurationInfinity = -1;
    // A finish size (or end radius) of -1 keeps the start value for the whole life.
    static constexpr float kSameAsStart = -1;

    enum class Emitter { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    int totalParticles = 0;
    float duration = kDurationInfinity;
    Emitter emitter = Emitter::Gravity;
    PositionType positionType = PositionType::Free;
    // Particles emitted per second; a file gives none, so it is totalParticles / life.
    float emissionRate = 0;

    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    Vec2 sourcePosition, posVar;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    float startSize = 0, startSizeVar = 0, endSize = kSameAsStart, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;

    // Gravity emitter.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false; // each particle turned to face where it flies

    // Radius emitter.
    float startRadius = 0, startRadiusVar = 0, endRadius = kSameAsStart, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    BlendFunc blend = BlendFunc::additive();
    // The picture's name as the file gives it, and the picture embedded in the file (base64 of a PNG, often
    // gzip'd), used when no such picture is found next to the file or through the search paths.
    std::string textureFileName;
    std::string textureImageData;

    // Reads the settings of a parsed particle file; false (with `error` set) when it is no particle description.
    static bool fromValue(const Value& file, ParticleConfig& out, std::string& error);
};

class ParticleSystem : public Node {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // A particle file through the search paths. A missing or corrupt file, or one whose picture can be neither
    // found nor decoded from its embedded data, logs one line naming the file and fails.
    bool init(const std::string& plistFile);
    // The same with room for `totalParticles` instead of the file's count.
    bool init(const std::string& plistFile, int totalParticles);
    // Settings made in code, with a picture (null draws nothing but still runs the particles).
    bool init(const ParticleConfig& config, RefPtr<Texture2D> texture);
    static RefPtr<ParticleSystem> create(const std::string& plistFile) { return make<ParticleSystem>(plistFile); }
    static RefPtr<ParticleSystem> createWithTotalParticles(const std::string& plistFile, int totalParticles) {
        return make<ParticleSystem>(plistFile, totalParticles);
    }

    // Every random choice of the systems made after this call follows from `seed` (and their order).
    static void setRandomSeed(std::uint32_t seed);

    using Node::init;
    // Emitting runs while the system is in the running scene.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

    // Stops emitting; live particles play out their lives.
    void stopSystem();
    // Kills every particle and starts emitting afresh.
    void resetSystem();
    // Still emitting (not stopped, duration not over).
    bool isActive() const { return active_; }
    bool isFull() const { return int(particles_.size()) >= config_.totalParticles; }
    std::size_t getParticleCount() const { return particles_.size(); }
    // Once stopped (by the duration or stopSystem) and empty, the system removes itself from its parent.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    const ParticleConfig& getConfig() const { return config_; }
    int getTotalParticles() const { return config_.totalParticles; }
    void setTotalParticles(int count);
    float getDuration() const { return config_.duration; }
    void setDuration(float seconds) { config_.duration = seconds; }
    float getEmissionRate() const { return config_.emissionRate; }
    void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
    ParticleConfig::PositionType getPositionType() const { return config_.positionType; }
    void setPositionType(ParticleConfig::PositionType type) { config_.positionType = type; }
    const Vec2& getSourcePosition() const { return config_.sourcePosition; }
    void setSourcePosition(const Vec2& position) { config_.sourcePosition = position; }
    const Vec2& getPosVar() const { return config_.posVar; }
    void setPosVar(const Vec2& variance) { config_.posVar = variance; }
    float getStartSize() const { return config_.startSize; }
    void setStartSize(float size) { config_.startSize = size; }
    float getStartSizeVar() const { return config_.startSizeVar; }
    void setStartSizeVar(float variance) { config_.startSizeVar = variance; }
    float getEndSize() const { return config_.endSize; }
    void setEndSize(float size) { config_.endSize = size; }
    float getEndSizeVar() const { return config_.endSizeVar; }
    void setEndSizeVar(float variance) { config_.endSizeVar = variance; }
    float getLife() const { return config_.life; }
    void setLife(float seconds) { config_.life = seconds; }
    const Vec2& getGravity() const { return config_.gravity; }
    void setGravity(const Vec2& gravity) { config_.gravity = gravity; }
    float getSpeed() const { return config_.speed; }
    void setSpeed(float speed) { config_.speed = speed; }
    float getAngle() const { return config_.angle; }
    void setAngle(float degrees) { config_.angle = degrees; }
    const Color4F& getStartColor() const { return config_.startColor; }
    void setStartColor(const Color4F& color) { config_.startColor = color; }
    const Color4F& getEndColor() const { return config_.endColor; }
    void setEndColor(const Color4F& color) { config_.endColor = color; }

    const BlendFunc& getBlendFunc() const { return config_.blend; }
    void setBlendFunc(const BlendFunc& blend) { config_.blend = blend; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(RefPtr<Texture2D> texture);
    // The particle file the system came from ("" for one made in code).
    const std::string& getFile() const { return file_; }

    std::string describe() const override { return file_; }

    // One live particle, in the emitter's space (see the position type).
    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // Gravity emitter.
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // Radius emitter.
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    bool loadTexture(const std::string& plistPath);
    float random11(); // uniform in [-1, 1]
    void emit(float dt);
    void addParticle();
    void advance(Particle& p, float dt) const;
    Vec2 emitterOrigin() const;
    void finishIfDone();

    ParticleConfig config_;
    RefPtr<Texture2D> texture_;
    std::string file_;
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
    std::minstd_rand random_;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

} // namespace eng
