#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Image;
class PropertyList;

/// A fountain of glowing specks, blended additively and described by a packaged property list
/// (docs/art.md has the keys). One that has burnt out removes itself.
class Particles : public Node {
public:
    static Particles* create(const std::string& file);
    explicit Particles(const PropertyList& file);

    Rect extent() const override { return {{-500, -500}, {1000, 1000}}; }
    void draw(Canvas& canvas, const Transform& toWindow) override;

private:
    /// A value that differs from speck to speck by up to `spread` either way.
    struct Varied {
        float middle;
        float spread;

        float pick() const;
    };

    struct Speck {
        Vec2 position;
        Vec2 velocity;
        float life;
        float extraSize;
        float age;
    };

    void emit();
    void advance(float seconds);

    std::shared_ptr<Image> texture_;
    float emissionLeft_;  ///< Seconds; infinite for an endless fountain.
    float rate_;
    float gravity_;
    Varied life_, x_, y_, direction_, speed_, extraSize_;
    float startSize_, endSize_;
    std::array<float, 4> startColor_, endColor_;

    float owed_;  ///< Specks that are due but not yet emitted.
    std::vector<Speck> specks_;
};

}  // namespace engine
