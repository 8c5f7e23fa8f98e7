/*
 * Builds a burst of stars: the style is filled in, coloured from the theme's light shades and
 * moved into a particle component on a centred child, which goes back to the caller to be played.
 */
#include "scenes/theme/Confetti.h"

#include "platform/render/Particles.h"
#include "platform/ui/CanvasParticles.h"

namespace velmora {

engine::Particles& AddConfetti(const Widget& parent, int count) {
    engine::ParticleStyle style{.duration = 0.1f,
                                .bursts = {{.count = count}},
                                .speed = {700, 1900},
                                .life = {0.7f, 1.3f},
                                .gravity = 1100,
                                .drag = 2.6f,
                                .shape = engine::ParticleStyle::Shape::Star,
                                .size = {40, 90},
                                .endSize = 0.4f,
                                .spin = 300};
    // Gold is listed twice, so it fills two of the five colour entries and the other tones one
    // each.
    for (const Tone tone : {Tone::Gold, Tone::Gold, Tone::Pink, Tone::Blue, Tone::Green}) {
        style.colors.push_back(theme::ShadesOf(tone).light);
    }
    const Widget confetti = parent.Child("confetti").Anchor(engine::anchor::kCenter);
    confetti.Add<engine::CanvasParticles>();
    return confetti.Add<engine::Particles>(std::move(style));
}

}  // namespace velmora
