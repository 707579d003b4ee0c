#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Health;
class LineRenderer;
class Slider;
class Text;

/// The caster's beam. It runs along its object's backward axis and hurts whatever it meets first.
class MRC_Laser : public Component {
public:
    /// One entry in each for every style of beam.
    std::vector<TemplateId> beamLineRendererTemplate;
    std::vector<TemplateId> beamStartTemplate;
    std::vector<TemplateId> beamEndTemplate;
    int currentBeam = 0;
    int damage = 2;
    float rejectionFactor = 2;
    bool autoStart = false;
    /// How far in front of the surface the beam ends.
    float beamEndOffset = 1;
    float textureScrollSpeed = 8;
    /// Metres to one repeat of the texture.
    float textureLengthScale = 3;
    // Optional controls for tuning it.
    Ref<Slider> endOffSetSlider;
    Ref<Slider> scrollSpeedSlider;
    Ref<Text> textBeamName;

    bool started = false;

    void StartBeam();
    void StopBeam();
    void ShootBeamInDir(Vec3 start, Vec3 dir);
    /// The next beam has that style.
    void SetBeamId(int id) { currentBeam = id; }
    void UpdateEndOffset();
    void UpdateScrollSpeed();

    static void Describe(Type<MRC_Laser>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { StopBeam(); }
    void OnFrame() override;

    TemplateId OfStyle(const std::vector<TemplateId>& styles) const;
    void Burn(Health& target) const;

    Ref<Object> beamStart;
    Ref<Object> beamEnd;
    Ref<Object> beam;
    Ref<LineRenderer> line;
};

}  // namespace Tavrisk
